#pragma once

// Internal to the table engine: the SQLite connection and statement handles,
// the layout of a table file and the German comparisons.

#include "data/ttable.h"

#include <QString>
#include <QVariant>
#include <sqlite3.h>
#include <vector>

namespace tamu::intern {

// Every table file holds one table of this name, whatever the file is called,
// so that a copied or renamed file still works.
inline constexpr const char* kInnereTabelle = "daten";
// Row order as placed; never shown to callers.
inline constexpr const char* kReihenSpalte = "_reihe";
inline constexpr int kWarteMillisekunden = 2000;

QString SqlName(const QString& name); // "name" with inner quotes doubled
// The reason of the connection's last failure in German, for the second
// line of a message; an engine text without a German counterpart as it is.
QString Meldung(sqlite3* db);
QString SqlText(const QString& text); // 'text' with inner quotes doubled

// SQLite collation DEUTSCH: sorting as a German reader expects, umlauts
// beside their base letter, case second, exact text last.
int DeutschSortieren(void* kontext, int la, const void* a, int lb, const void* b);

class Anweisung;

class Verbindung {
public:
    Verbindung() = default;
    ~Verbindung();
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    // An existing file, or a new one when anlegen is set.
    bool oeffnen(const QString& pfad, bool anlegen = false);
    void schliessen();
    sqlite3* db() const { return m_db; }
    bool offen() const { return m_db != nullptr; }

    bool ausfuehren(const QString& sql);
    bool anhaengen(const QString& pfad, const QString& schema);
    QString fehler() const;
    void setzeFehler(const QString& text) { m_fehler = text; }
    void syncSetzen();

private:
    sqlite3* m_db = nullptr;
    bool m_syncGesetzt = false;
    QString m_fehler;
};

class Anweisung {
public:
    Anweisung(Verbindung& verbindung, const QString& sql);
    ~Anweisung();
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;

    bool gueltig() const { return m_stmt != nullptr; }
    sqlite3_stmt* stmt() const { return m_stmt; }
    void binden(int index, const QVariant& wert);
    bool binden(const QString& name, const QVariant& wert);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int schritt();
    void zuruecksetzen();
    int spalten() const;
    QVariant wert(int spalte) const;
    QString text(int spalte) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
};

struct Spalte {
    QString name;
    FeldArt art = FeldArt::Text;
    QString typ;         // as declared
    int sternIndex = -1; // position in "SELECT *"
};

// The visible columns among the result columns of a prepared statement
// from column ab on; sternIndex is the result column. reiheIndex receives
// the result column of the order column, or -1.
std::vector<Spalte> SpaltenAusAnweisung(Verbindung& verbindung, Anweisung& a, const QString& schema,
                                        int ab, int* reiheIndex);

// The visible columns of the table in schema ("main", "t2"...).
std::vector<Spalte> SpaltenLesen(Verbindung& verbindung, const QString& schema,
                                 bool* hatReihe = nullptr, bool* gefunden = nullptr);
FeldArt ArtZuTyp(const QString& typ, bool schluessel);

// Creates the inner table in an opened, empty database; spalten are SQLite
// column definitions ("Name CHAR(40)", ...).
bool TabelleAnlegen(Verbindung& verbindung, const QStringList& spalten);

// Case folding for the German letters, as locate and look-ups compare.
QString Falten(const QString& text);

// A value read as yes or no: a text "true", "1" or "t" in any case, or a
// number other than 0. Null is no.
bool WertAlsBoolean(const QVariant& wert);
// A value read as a whole number; 0 when it is null or none.
qint64 WertAlsGanzzahl(const QVariant& wert);

} // namespace tamu::intern
