/*
 * Refills combo boxes with the distinct values found in a table column, keeping what the user had
 * typed or selected. The caller names the directory, column and table; the values come from a
 * grouped SQL query through TQuery.
 */
#include "data/combolisten.h"

#include "core/routinen.h"
#include "data/tquery.h"

#include <QComboBox>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

void ComboBoxListeMitFeldWertenBefuellen(QComboBox* comboBox, const QString& verzeichnis,
                                         const QString& spalte, const QString& tabellenDatei)
{
    if (!comboBox)
        return;
    const QString text = comboBox->currentText();
    // Clearing and refilling would otherwise emit change signals at every step.
    const QSignalBlocker sperre(comboBox);
    auto textZurueck = [&]() {
        if (comboBox->isEditable())
            comboBox->setEditText(text);
        else
            comboBox->setCurrentIndex(comboBox->findText(text));
    };
    comboBox->clear();
    comboBox->addItem(u" "_s);
    TQuery abfrage(verzeichnis);
    abfrage.setSQL(u"select "_s + spalte + u" from \""_s + tabellenDatei + u"\" group by "_s +
                   spalte);
    if (!abfrage.Open()) {
        // On a failed query the list holds only the blank entry.
        textZurueck();
        return;
    }
    QStringList werte;
    for (int zeile = 0; zeile < abfrage.RecordCount(); ++zeile) {
        const QString wert = Trimmen(abfrage.ZellText(zeile, 0));
        // Values that differ only by surrounding blanks are one entry.
        if (!wert.isEmpty() && !werte.contains(wert))
            werte << wert;
    }
    comboBox->addItems(werte);
    textZurueck();
}

void DiagnoseUndSonstigeStComboBoxesBefuellen(QComboBox* sonstigeSt, QComboBox* logopDiagnose,
                                              const QString& stammdatenVerzeichnis)
{
    ComboBoxListeMitFeldWertenBefuellen(sonstigeSt, stammdatenVerzeichnis, u"SonstigeStComboBox"_s,
                                        u"Befunde.db"_s);
    ComboBoxListeMitFeldWertenBefuellen(logopDiagnose, stammdatenVerzeichnis,
                                        u"LogopDiagnoseComboBox"_s, u"Befunde.db"_s);
}

} // namespace tamu
