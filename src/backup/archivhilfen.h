#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

class QFileDevice;

namespace tamu {

// Only the letters A to Z change case: stored names must not depend on the
// locale of the machine that wrote them.
QString KleinAZ(const QString& text);
QString GrossAZ(const QString& text);

// Packed DOS date and time: date in the high 16 bits, time (two-second
// steps) in the low 16 bits, local time. Dates before 1980 become 1.1.1980.
std::uint32_t DosDatum(const QDateTime& zeit);
// Invalid for a packed value that names no real date.
QDateTime AusDosDatum(std::uint32_t dos);
// The last-write time of a file; 0 when it cannot be read.
std::uint32_t DosDatumDerDatei(const QString& pfad);
bool DosDatumSetzen(QFileDevice& datei, std::uint32_t dos);

// Names and titles are 8-bit Windows-1252 in the archive. A name that the
// code page cannot hold is written as UTF-8 instead, so that it comes back
// unchanged; the reader takes valid UTF-8 with non-ASCII bytes as such.
QByteArray NameKodieren(const QString& name);
QString NameDekodieren(const QByteArray& bytes);

// The file-name part after the last "\" or "/".
QString DateinamenTeil(const QString& gespeicherterName);

// The archive attribute of Windows. Elsewhere there is none: every file
// counts as changed and clearing does nothing.
bool ArchivAttributGesetzt(const QString& pfad);
void ArchivAttributLoeschen(const QString& pfad);

// Temporary files are created private; the file that replaces a target
// takes the target's permissions, a new one the usual ones.
void RechteUebernehmen(QFileDevice& temp, const QString& ziel);

// The volume file with the given number: the archive's extension replaced
// by the three digits (091209.tmu -> 091209.002); volume 1 is the archive.
QString VolumeName(const QString& archiv, int nummer);

} // namespace tamu
