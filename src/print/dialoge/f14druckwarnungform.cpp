/*
 * Shows a fixed warning text before a print onto the preprinted form 14. Button1 closes the
 * dialog. Button2 runs the positions dialog, and Button3 runs the options window on a chosen tab
 * page; both windows are looked up among the program's top-level windows. Every close of this
 * dialog goes through done(), which stores the "do not show again" box into the file given by
 * setParameterDatei.
 */
#include "print/dialoge/f14druckwarnungform.h"

#include "core/parameterdatei.h"
#include "print/dialoge/fenstersuche.h"
#include "ui_f14druckwarnungform.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

TF14DruckWarnungForm::TF14DruckWarnungForm(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TF14DruckWarnungForm>())
{
    ui->setupUi(this);
    // This is the name DialogSuchen matches when looking for a window.
    setObjectName(u"F14DruckWarnungForm"_s);
    ui->Memo1->setPlainText(QStringList{
        u"Wichtiger Hinweis:"_s,
        QString(),
        u"Sie haben die Option \"Drucken auf Vordruck\" (Formular 14 HMV, Blatt 2) gewählt."_s,
        QString(),
        u"Bevor Sie das Formulat bedrucken, sollten Sie sich vergewissen, dass die Daten "
        u"auch an den richtigen "_s,
        u"Positionen gedruckt werden. Es ist deshalb ratsam, zunächst auf einem leeren "
        u"Blatt Papier zu drucken "_s,
        u"und anschließend die Positionen mit dem Vordruck von Formular 14 zu vergleichen."_s,
        QString(),
        u"Sollte es Abweichungen geben, passen Sie die Programmeinstellungen bitte den "
        u"Drucker an. Klicken "_s,
        u"Sie dazu unten auf die Taste \"Felder positionieren\". (Sie erreichen diese "
        u"Funktion auch über das Menü "_s,
        u"\"Extra | Voreinstellungen\", Register \"Drucken Therapiebericht\"."_s,
    }
                                .join(u'\n'));
    // Button1 ends the dialog as accepted.
    connect(ui->Button1, &QPushButton::clicked, this, &TF14DruckWarnungForm::accept);
    connect(ui->Button2, &QPushButton::clicked, this, &TF14DruckWarnungForm::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TF14DruckWarnungForm::Button3Click);
}

TF14DruckWarnungForm::~TF14DruckWarnungForm() = default;

void TF14DruckWarnungForm::Button2Click()
{
    // If no window of that name exists, nothing happens. Otherwise the dialog runs modally on top
    // of this one.
    if (QDialog* positionen = DialogSuchen(u"PositionenInFormular14Form"_s))
        positionen->exec();
}

void TF14DruckWarnungForm::Button3Click()
{
    if (QDialog* optionen = DialogSuchen(u"OptionsForm"_s)) {
        // The tab is selected before exec, so the window opens on that page.
        RegisterZeigen(optionen, u"TabSheet1_3"_s);
        optionen->exec();
    }
}

// accept, reject, Escape and the title-bar close all end here, so the checkbox is stored however
// the dialog closes. Only "1" is ever written.
void TF14DruckWarnungForm::done(int ergebnis)
{
    // Switched off for good here; only the options dialog switches it on.
    if (ui->CheckBox1->isChecked())
        ParameterSchreiben(parameterDatei_, u"F14DruckWarnungNichtMehrZeigen"_s, u"1"_s);
    QDialog::done(ergebnis);
}

} // namespace tamu
