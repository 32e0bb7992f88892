#pragma once

// Tables of the older Paradox-based generation for the tests, written by an
// independent writer (pxlib) in a program of their own, and the values they
// hold.

#include <QString>
#include <vector>

namespace tamu::test {

struct AltPatient {
    qint64 id;
    QString nummer, name, vorname, geburtstag, ort;
};

struct AltArzt {
    qint64 id;
    QString nummer, praxis, name, vorname, ort;
};

struct AltBefund {
    qint64 id;
    QString manuell, beschreibung, arztId, patientenId;
    bool dyslalie;
    QString memo; // empty: the field is null
};

const std::vector<AltPatient>& AltePatienten();
const std::vector<AltArzt>& AlteAerzte();
const std::vector<AltBefund>& AlteBefunde();

// The last auto-increment values the headers keep: higher than any key, as
// after deleted rows.
inline constexpr qint64 kPatientenAutoWert = 7;
inline constexpr qint64 kAerzteAutoWert = 4;
inline constexpr qint64 kBefundeAutoWert = 13;

// Row i (0-based) of "Viele.DB": 1000 rows over many small blocks.
inline constexpr int kVieleZeilen = 1000;
QString VieleName(int i);

// A memo of the given length with umlauts, "€" and line breaks (CR LF).
QString AltesMemo(int laenge, int saat);

// Writes Patienten.DB, Aerzte.DB, Befunde.DB (with .MB and .PX), Typen.DB
// (every field type), Viele.DB and Dos437.DB (code page 437) into
// verzeichnis, with the writer program beside the test executable.
bool ParadoxFixturenSchreiben(const QString& verzeichnis);

} // namespace tamu::test
