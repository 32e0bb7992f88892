#pragma once

#include <QString>

namespace tamu {

// Look-ups in "Felder.db" of the PrgDaten directory, the headings and widths
// of the columns shown in lists. None of them fails visibly.

// Column name -> short or long heading; with umgekehrt, heading -> column
// name. The text comes back unchanged when nothing is found.
QString ZuordnungFeldNameUndBezeichnung(const QString& prgDatenVerzeichnis, const QString& text,
                                        bool umgekehrt, bool kurz);

// "P", "A", "F" or "B" in upper case; empty when not found.
QString DataKindZuFeldName(const QString& prgDatenVerzeichnis, const QString& name);

// Width in pixels; 100 when the row is missing or gives 0; 0 when the table
// cannot be opened.
int SpaltenbreiteZuFeldName(const QString& prgDatenVerzeichnis, const QString& name, bool kurz);

} // namespace tamu
