#pragma once

// How the list dialogs show their grid and the label of the chosen row.

#include <QList>
#include <QString>

class QLabel;
class QTableView;

namespace tamu {

// One line per row, and the last visible column takes the rest of the width.
void ListenGridEinrichten(QTableView* grid);

// Every visible column as wide as its heading and the rows now shown need,
// at least mindestens[spalte] (the width the field catalogue gives).
void SpaltenbreitenAnpassen(QTableView* grid, const QList<int>& mindestens);

// The arrow of the sort column in the header; with spalte < 0, none.
void SortierpfeilZeigen(QTableView* grid, int spalte, bool absteigend);

// A label whose text may be longer than its place: it is cut at its own
// edge instead of pushing the buttons beside it, the whole text in its tip.
void AuswahlLabelEinrichten(QLabel* label);
void AuswahlLabelSetzen(QLabel* label, const QString& text);

} // namespace tamu
