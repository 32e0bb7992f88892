#pragma once

// The one-condition pre-selection of the list dialogs: a column chosen by
// its long heading, an operator and a value, switched on by a button.
// The dialogs keep what follows a change of the filter (messages, how the
// grid is shown anew).

#include <QString>
#include <QStringList>

class QComboBox;
class QTableView;
class QToolButton;

namespace tamu {

class TQuery;
class TQueryModell;

// The column list: a blank, then the long headings of the grid's visible
// columns; the blank chosen. Operator and value are emptied. No signal of
// the three lists is sent.
void VorauswahlAufbauen(QComboBox* spalten, QComboBox* operatoren, QComboBox* inhalte,
                        const QTableView* grid, const TQueryModell& modell,
                        const QString& prgDatenVerzeichnis);

// The result column named by the heading chosen in the column list.
QString VorauswahlFeld(const QComboBox* spalten, const QString& prgDatenVerzeichnis);

// The distinct non-empty trimmed values of feld, sorted without regard to
// case. They come from a second query with the same text, so that a filter
// on the shown result does not narrow them.
QStringList VorauswahlWerte(const TQuery& vorlage, const QString& feld);

// The value list: a blank, then werte; nothing chosen, text in the edit
// field. No signal is sent.
void VorauswahlInhalteSetzen(QComboBox* inhalte, const QStringList& werte, const QString& text);

// With a column chosen and no operator yet, "=" is taken, without a signal.
void VorauswahlOperatorVorschlagen(const QComboBox* spalten, QComboBox* operatoren);

// Column, operator and value are all given.
bool VorauswahlVollstaendig(const QComboBox* spalten, const QComboBox* operatoren,
                            const QComboBox* inhalte);

// Feld + Operator + 'Wert', inner single quotes doubled.
QString VorauswahlFilterText(const QString& feld, const QString& op, const QString& wert);

// Sets and switches on the filter. When it cannot be applied, the query is
// left without a filter and false comes back.
bool VorauswahlAnwenden(TQuery& query, const QString& filter);

// Pops the button up (without a signal) and takes the filter off the
// query. Returns whether a filter was set, that is whether the shown
// result changes.
bool VorauswahlAufheben(QToolButton* filtern, TQuery& query);

} // namespace tamu
