/*
 * Lets the user edit a findings text that may not fit its form-14 field and choose how the print
 * should adjust. On each show, the text is loaded from the befund_ record and its printed line
 * count is checked against VerfuegbareZeilen, using the printer's font and FeldBreite. OK saves
 * the edited text back into the record and records the chosen adjustment in Anpassungsart.
 * Abbrechen leaves it at DruckAbbrechen.
 */
#include "print/dialoge/memozeilenanzahlform.h"

#include "core/dialogservice.h"
#include "data/ttable.h"
#include "print/drucker.h"
#include "print/printf14.h"
#include "print/zeilenumbruch.h"
#include "ui_memozeilenanzahlform.h"

#include <QButtonGroup>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

TMemoZeilenAnzahlForm::TMemoZeilenAnzahlForm(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TMemoZeilenAnzahlForm>())
{
    ui->setupUi(this);
    setObjectName(u"MemoZeilenAnzahlForm"_s);
    // No title-bar buttons: the dialog ends with OK or Abbrechen only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The group makes the five radio buttons exclusive.
    auto* gruppe = new QButtonGroup(this);
    for (QRadioButton* r :
         {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton5, ui->RadioButton4})
        gruppe->addButton(r);
    // The refresh button is enabled only after an edit, and PruefeZeilen disables it again.
    ui->AktualisierenButton->setEnabled(false);
    connect(ui->Memo1, &QPlainTextEdit::textChanged, this,
            [this] { ui->AktualisierenButton->setEnabled(true); });
    connect(ui->AktualisierenButton, &QPushButton::clicked, this,
            &TMemoZeilenAnzahlForm::PruefeZeilen);
    connect(ui->OKButton, &QPushButton::clicked, this, &TMemoZeilenAnzahlForm::OKButtonClick);
    connect(ui->AbbrechenButton, &QPushButton::clicked, this, &TMemoZeilenAnzahlForm::reject);
}

TMemoZeilenAnzahlForm::~TMemoZeilenAnzahlForm() = default;

void TMemoZeilenAnzahlForm::showEvent(QShowEvent* ereignis)
{
    // Reset on every show, so a choice from an earlier OK never carries over.
    Anpassungsart = DruckAbbrechen;
    QString text = befund_ ? befund_->AlsText(MemoFeldName) : QString();
    text.replace(u"\r\n"_s, u"\n"_s);
    ui->Memo1->setPlainText(text);
    PruefeZeilen();
    QDialog::showEvent(ereignis);
}

void TMemoZeilenAnzahlForm::PruefeZeilen()
{
    const QString text = ui->Memo1->toPlainText();
    int n = 0;
    if (drucker_) {
        const DruckSchrift s = drucker_->Schrift();
        // The font height in 0.1 mm and FeldBreite are both divided by 10: a height of 40 becomes
        // 4.0. Without a printer the count stays 0 and the text counts as fitting.
        n = DruckZeilenAnzahl(*drucker_, text, s.name, s.fett, s.hoehe / 10.0, FeldBreite / 10.0);
    }
    // Too many lines preselects RadioButton3, which OK maps to SchriftUndAbstand. A fitting text
    // preselects RadioButton4, which maps to Unveraendert.
    if (n > VerfuegbareZeilen) {
        ui->RadioButton3->setChecked(true);
        QString meldung = u"Der Text passt nicht in das Formularfeld. Er benötigt "_s +
                          QString::number(n) + u" Zeilen, es stehen aber nur "_s +
                          QString::number(VerfuegbareZeilen) + u" Zeilen zur Verfügung."_s;
        // Breaks at the start or end of the text add lines of their own, so a hint about them is
        // appended.
        if (text.startsWith(u'\n') || text.endsWith(u'\n') || text.startsWith(u'\r') ||
            text.endsWith(u'\r'))
            meldung += u"\nPassen Sie den Text an. Beseitigen Sie zunächst die eventuell vorh. "
                       u"Zeilenumbrüche (Returns) am Anfang/Ende des Textes."_s;
        ui->Label1->setText(meldung);
    } else {
        ui->RadioButton4->setChecked(true);
        ui->Label1->setText(u"Der Text passt jetzt in das Formularfeld."_s);
        ui->OKButton->setFocus();
    }
    ui->AktualisierenButton->setEnabled(false);
}

void TMemoZeilenAnzahlForm::OKButtonClick()
{
    if (befund_) {
        // The three steps short-circuit, and a failure at any of them cancels the edit. The text
        // is written even when unchanged. A failed save still lets the dialog accept below.
        const bool gespeichert = befund_->Edit() &&
                                 befund_->SetzeText(MemoFeldName, ui->Memo1->toPlainText()) &&
                                 befund_->Post();
        if (!gespeichert) {
            befund_->Cancel();
            FehlerMeldung(u"Der geänderte Text konnte nicht im Befund gespeichert werden."_s);
        }
    }
    // The buttons map to Anpassungsart in order. When no other button is checked, the result is
    // Unveraendert.
    if (ui->RadioButton1->isChecked())
        Anpassungsart = SchriftKleiner;
    else if (ui->RadioButton2->isChecked())
        Anpassungsart = AbstandKleiner;
    else if (ui->RadioButton3->isChecked())
        Anpassungsart = SchriftUndAbstand;
    else if (ui->RadioButton5->isChecked())
        Anpassungsart = UeberschussWeglassen;
    else
        Anpassungsart = Unveraendert;
    accept();
}

void TMemoZeilenAnzahlForm::reject()
{
    // Abbrechen and Escape both end here, so the caller sees DruckAbbrechen.
    Anpassungsart = DruckAbbrechen;
    QDialog::reject();
}

} // namespace tamu
