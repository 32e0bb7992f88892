#pragma once

#include <QString>

namespace tamu {

// Copies every missing table of the master data ("Aerzte", "Patienten",
// "Befunde", "Eintraege", "StandardEintr", in this order) from the delivered
// standard data, telling the user about the first three. Companion files of
// the old format are copied when present.
void TabellenBereitstellen(const QString& stammdatenVerzeichnis,
                           const QString& standardStammdatenVerzeichnis);

// Makes sure the table has the column; adds it with the type text
// ("char(100)", "Boolean") when it is missing. On failure grund receives the
// file and the reason, for the second line of a message.
bool FeldInTabellePruefenUndAnlegen(const QString& spalte, const QString& typText,
                                    const QString& verzeichnis, const QString& tabellenDatei,
                                    QString* grund = nullptr);

// The one schema extension of the program: "KVEdit" in "Befunde.DB".
bool TabellenFelderPruefen(const QString& stammdatenVerzeichnis, QString* grund = nullptr);

} // namespace tamu
