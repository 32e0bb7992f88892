/*
 * Relabels the report form's switches and its KVLabel from the technical-terms table, looking each
 * control up by its object name.
 */
#include "report/komponentenbeschriftung.h"

#include "data/ttable.h"
#include "report/befundformular.h"
#include "text/fachbegriffe.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

void KomponentenBeschriftungenDefinieren(TBefundFormular& formular,
                                         const QString& stammdatenVerzeichnis)
{
    TTable fachbegriffe(stammdatenVerzeichnis, QString::fromUtf16(FachbegriffeTabelle));
    if (!fachbegriffe.Open())
        return;
    // findChildren walks every descendant widget, not just direct children.
    const QList<QWidget*> komponenten = formular.findChildren<QWidget*>();
    for (QWidget* komponente : komponenten)
        KomponentenBeschriftungHolen(komponente, fachbegriffe);
    fachbegriffe.Close();
}

void KomponentenBeschriftungHolen(QWidget* komponente, TTable& fachbegriffe)
{
    auto* knopf = qobject_cast<QAbstractButton*>(komponente);
    // Every check box and radio button is a QAbstractButton, so knopf is non-null whenever
    // schalter is true.
    const bool schalter =
        qobject_cast<QCheckBox*>(komponente) || qobject_cast<QRadioButton*>(komponente);
    // KVLabel is the only label that gets relabeled; other labels are skipped.
    auto* label =
        komponente->objectName() == u"KVLabel"_s ? qobject_cast<QLabel*>(komponente) : nullptr;
    if (!schalter && !label)
        return;
    if (!fachbegriffe.Locate(u"Komponente"_s, komponente->objectName(), true))
        return;
    const QString beschriftung = fachbegriffe.AlsText(u"TextImProgramm"_s);
    if (label)
        label->setText(beschriftung);
    else // an ampersand typed into a caption is text, not a shortcut
        knopf->setText(QString(beschriftung).replace(u'&', u"&&"_s));
    // The tooltip is set on labels and buttons alike.
    komponente->setToolTip(fachbegriffe.AlsText(u"TextImAusdruck"_s));
}

} // namespace tamu
