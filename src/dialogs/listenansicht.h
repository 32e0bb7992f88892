#pragma once

// How the list dialogs show their grid and the label of the chosen row.

#include <QList>
#include <QString>

class QLabel;
class QTableView;
class QWidget;

namespace tamu {

// One line per row, and the last visible column takes the rest of the width.
void ListenGridEinrichten(QTableView* grid);

// Every visible column as wide as its heading and the rows now shown need,
// at least mindestens[spalte] (the width the field catalogue gives).
void SpaltenbreitenAnpassen(QTableView* grid, const QList<int>& mindestens);

// Widens the window so that the grid's visible columns fit, at most to
// the screen, and centres it again on its parent. For the first showing.
void FensterAnSpaltenAnpassen(QWidget* fenster, const QTableView* grid);

// The arrow of the sort column in the header; with spalte < 0, none.
void SortierpfeilZeigen(QTableView* grid, int spalte, bool absteigend);

// A label whose text may be longer than its place: it is cut at its own
// edge instead of pushing the buttons beside it, the whole text in its tip.
void AuswahlLabelEinrichten(QLabel* label);
void AuswahlLabelSetzen(QLabel* label, const QString& text);

} // namespace tamu
