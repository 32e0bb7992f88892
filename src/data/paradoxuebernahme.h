#pragma once

#include <QString>

namespace tamu {

// Writes a table of the older Paradox-based generation (with its memo file)
// into a new table file of the engine: every row, column and key, keys with
// their values, the auto-increment going on from the larger of the header's
// last value and the highest key. ziel must not exist. codeseite 0 takes the
// table's own. False with a German message; then ziel does not exist.
bool ParadoxTabelleUmwandeln(const QString& quelle, const QString& ziel, QString* fehler,
                             qint64* zeilen = nullptr, int codeseite = 0);

// Run by the engine before it opens a table file. When the file is one of
// the program's tables ("Befunde.DB", "Patienten.DB", "Aerzte.DB",
// "Eintraege.DB", "StandardEintr.DB", "Felder.db") in the older format, every
// such table of its directory is converted once, the old files are moved into
// the sub-directory "Paradox-Original" and the user is told what happened. A
// table that cannot be converted stays untouched; the user is told once per
// run.
void ParadoxTabellenUebernehmen(const QString& pfad);

// The sub-directory that receives the old files.
QString ParadoxOriginalVerzeichnis();

} // namespace tamu
