/*
 * Helper functions behind the one-condition pre-selection. They fill the column, operator and
 * value combo boxes, build a filter text of field, operator and quoted value, and switch that
 * filter on or off on a TQuery. Filling runs with the boxes' signals blocked, so the dialog's
 * change handlers run only when the dialog calls them itself.
 */
#include "dialogs/vorauswahl.h"

#include "core/routinen.h"
#include "data/felder.h"
#include "data/tquery.h"
#include "dialogs/querymodell.h"

#include <QComboBox>
#include <QCompleter>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

void VorauswahlAufbauen(QComboBox* spalten, QComboBox* operatoren, QComboBox* inhalte,
                        const QTableView* grid, const TQueryModell& modell,
                        const QString& prgDatenVerzeichnis)
{
    const QSignalBlocker stumm1(spalten);
    const QSignalBlocker stumm2(operatoren);
    const QSignalBlocker stumm3(inhalte);
    spalten->clear();
    // The leading blank entry trims to empty. While it is chosen, VorauswahlVollstaendig is false
    // and no filter can be set.
    spalten->addItem(u" "_s);
    for (int spalte = 0; spalte < modell.columnCount(); ++spalte) {
        // Hidden columns, such as the key column, get no entry. The long headings added here are
        // turned back into field names by VorauswahlFeld.
        if (!grid->isColumnHidden(spalte))
            spalten->addItem(ZuordnungFeldNameUndBezeichnung(
                prgDatenVerzeichnis, modell.feldName(spalte), false, false));
    }
    spalten->setCurrentIndex(0);
    inhalte->clear();
    inhalte->setEditText(QString());
    operatoren->setCurrentIndex(0);
}

QString VorauswahlFeld(const QComboBox* spalten, const QString& prgDatenVerzeichnis)
{
    return ZuordnungFeldNameUndBezeichnung(prgDatenVerzeichnis, spalten->currentText(), true,
                                           false);
}

QStringList VorauswahlWerte(const TQuery& vorlage, const QString& feld)
{
    QStringList werte;
    // A blank field name gives an empty list without opening a second query. A field missing from
    // the result also gives an empty list, because spalte is then -1 and the loop never runs.
    if (Trimmen(feld).isEmpty())
        return werte;
    TQuery alle(vorlage.verzeichnis());
    alle.SQL() = vorlage.SQL();
    if (!alle.Open())
        return werte;
    const int spalte = alle.feldIndex(feld);
    for (int zeile = 0; spalte >= 0 && zeile < alle.RecordCount(); ++zeile) {
        const QString wert = Trimmen(alle.ZellText(zeile, spalte));
        if (!wert.isEmpty())
            werte << wert;
    }
    // Equal texts have to stand together for the duplicates to go, so ties
    // of the case-blind order go by exact order.
    std::sort(werte.begin(), werte.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    // Example: b, A, a, B, a sorts to A, a, a, B, b. std::unique, which drops only neighbouring
    // equals, then leaves A, a, B, b, so case variants stay separate entries.
    werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
    return werte;
}

void VorauswahlInhalteSetzen(QComboBox* inhalte, const QStringList& werte, const QString& text)
{
    const QSignalBlocker stumm(inhalte);
    // Completions are offered in the pop-up; the typed text stays as typed.
    if (QCompleter* vervollstaendigen = inhalte->completer())
        vervollstaendigen->setCompletionMode(QCompleter::PopupCompletion);
    inhalte->clear();
    inhalte->addItem(u" "_s);
    inhalte->addItems(werte);
    // With no item chosen, no entry text replaces the edit field. setEditText then puts back the
    // text the caller passed, usually what was typed.
    inhalte->setCurrentIndex(-1);
    inhalte->setEditText(text);
}

void VorauswahlOperatorVorschlagen(const QComboBox* spalten, QComboBox* operatoren)
{
    if (!Trimmen(operatoren->currentText()).isEmpty() || Trimmen(spalten->currentText()).isEmpty())
        return;
    const QSignalBlocker stumm(operatoren);
    // findText gives -1 when the list has no '=' entry, and that leaves no operator chosen.
    operatoren->setCurrentIndex(operatoren->findText(u"="_s));
}

bool VorauswahlVollstaendig(const QComboBox* spalten, const QComboBox* operatoren,
                            const QComboBox* inhalte)
{
    return !Trimmen(spalten->currentText()).isEmpty() &&
           !Trimmen(inhalte->currentText()).isEmpty() &&
           !Trimmen(operatoren->currentText()).isEmpty();
}

QString VorauswahlFilterText(const QString& feld, const QString& op, const QString& wert)
{
    QString text = wert;
    // Example: field Ort, operator = and value O'Hara give Ort='O''Hara'.
    text.replace(u'\'', u"''"_s);
    return feld + op + u'\'' + text + u'\'';
}

bool VorauswahlAnwenden(TQuery& query, const QString& filter)
{
    query.setFilter(filter);
    if (query.setFiltered(true))
        return true;
    // The flag and the text are both taken off again, so a rejected condition is not left on the
    // query.
    query.setFiltered(false);
    query.setFilter(QString());
    return false;
}

bool VorauswahlAufheben(QToolButton* filtern, TQuery& query)
{
    // A pressed button is released in every case, even when no filter is set on the query.
    if (filtern->isChecked()) {
        const QSignalBlocker stumm(filtern);
        filtern->setChecked(false);
    }
    // False tells the caller that the grid needs no reload.
    if (!query.Filtered() && query.Filter().isEmpty())
        return false;
    query.setFiltered(false);
    query.setFilter(QString());
    return true;
}

} // namespace tamu
