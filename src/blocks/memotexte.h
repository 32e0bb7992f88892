#pragma once

#include <QString>
#include <QStringList>

namespace tamu {

// The search modes of "Text auswählen", stored in MemoFeldSuchModus as "A",
// "B" and "E".
enum class SuchModus { AlleBegriffe, EinBegriff, Exakt };

QChar SuchModusBuchstabe(SuchModus modus);
// "A" for anything unknown.
SuchModus SuchModusAusBuchstabe(const QString& buchstabe);

// The sort key of a memo text: the first 200 characters of the trimmed text
// followed by its last 55 (for a short text the two parts overlap).
QString MemoTextKurz(const QString& text);

// The search terms: the trimmed text cut at every blank, each piece trimmed;
// two blanks in a row give an empty term. A blank search text gives " ".
QStringList SuchStringInStringListUmwandeln(const QString& suche);

// Whether a memo text matches the search text in the mode; letters a to z
// are compared without regard to case, all others exactly.
bool SuchstringInMemoText(const QString& memoText, const QString& suche, SuchModus modus);

// Builds the work tables MemoTemp.db and MemoTemp2.db in tempVerzeichnis
// from the memo's column of every stored report: empty texts dropped, sorted
// by MemoTextKurz, the key of a repeated text emptied. False on any failure
// of the tables ("Datenfehler").
bool MemoTabellenAufbauen(const QString& tempVerzeichnis, const QString& stammdatenVerzeichnis,
                          const QString& memo);

} // namespace tamu
