/*
 * Edits one patient or doctor record in the master-data table. A non-spontaneous show runs
 * FormShow, which adapts labels and visibility to the kind and then either clears the fields for a
 * new record or loads one by key through DatenLaden. One table of field mappings pairs each line
 * edit with its patient and doctor column, so loading, saving and change tracking walk the same
 * list. Focus changes on the name, title, birthday, number and salutation widgets run the Exit
 * checks. Saving runs through SpeichernActionExecute or through the question asked in done.
 */
#include "masterdata/patientoderarztdetailsform.h"

#include "core/datum.h"
#include "core/dialogservice.h"
#include "core/routinen.h"
#include "data/tquery.h"
#include "data/ttable.h"
#include "dialogs/bildschirm.h"
#include "ui_patientoderarztdetailsform.h"

#include <QAction>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// Shown in the number field while no number is typed. DatenSpeichern writes no number while it
// stands there, and after posting it copies the key into the still empty number column.
const QString AutoNummerMarke = u"<<autom.>>"_s;

// Which field of each kind an edit shows; an empty name: none.
struct FeldZuordnung {
    // Pointer to a member of the generated UI class, so one static table serves every dialog
    // instance; it is resolved with ui.get()->*edit.
    QLineEdit* Ui::TPatientOderArztDetailsForm::*edit;
    QString patient;
    QString arzt;
};

const std::vector<FeldZuordnung>& Zuordnungen()
{
    using U = Ui::TPatientOderArztDetailsForm;
    // E1 has no patient column, so for patients it is neither loaded nor saved. The number field
    // E14 and the gender buttons are handled outside this table.
    static const std::vector<FeldZuordnung> z{
        {&U::E1, {}, u"PraxisName"_s},
        {&U::E2, u"Name"_s, u"ArztName"_s},
        {&U::E3, u"VorName"_s, u"ArztVorName"_s},
        {&U::E4, u"Titel"_s, u"ArztTitel"_s},
        {&U::E6, u"Geburtstag"_s, u"Geburtstag"_s},
        {&U::E7, u"Strasse"_s, u"PraxisStrasse"_s},
        {&U::E7b, u"Hausnummer"_s, u"PraxisHausnummer"_s},
        {&U::E8, u"PLZ"_s, u"PraxisPLZ"_s},
        {&U::E8b, u"Ort"_s, u"PraxisOrt"_s},
        {&U::E9, u"Land"_s, u"PraxisLand"_s},
        {&U::E10, u"Telefonnummer1"_s, u"ArztTelefonnummer1"_s},
        {&U::E11, u"Telefonnummer2"_s, u"ArztTelefonnummer2"_s},
        {&U::E12, u"Faxnummer"_s, u"ArztFaxnummer"_s},
        {&U::E13, u"Email"_s, u"ArztEmail"_s},
    };
    return z;
}

QString GeschlechtFeld(Stammart art)
{
    return art == Stammart::Patient ? u"Geschlecht"_s : u"ArztGeschlecht"_s;
}

// A checked auto-exclusive button cannot be unchecked by setChecked(false) alone. Switching
// exclusivity off for the moment lets both buttons end up unchecked.
void RadioButtonLeeren(QRadioButton* knopf)
{
    knopf->setAutoExclusive(false);
    knopf->setChecked(false);
    knopf->setAutoExclusive(true);
}

} // namespace

TPatientOderArztDetailsForm::TPatientOderArztDetailsForm(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TPatientOderArztDetailsForm>())
    , speichernAction_(new QAction(u"Speichern"_s, this))
{
    ui->setupUi(this);
    setModal(true);
    speichernAction_->setObjectName(u"SpeichernAction"_s);

    // The button is not bound to the action otherwise, so it mirrors the action's enabled state.
    connect(speichernAction_, &QAction::changed, this,
            [this] { ui->SpeichernButton->setEnabled(speichernAction_->isEnabled()); });
    connect(speichernAction_, &QAction::triggered, this,
            &TPatientOderArztDetailsForm::SpeichernActionExecute);
    connect(ui->SpeichernButton, &QPushButton::clicked, speichernAction_, &QAction::trigger);
    connect(ui->AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);

    // An enabled save action is what done and OnExitEreignisseAusfuehren treat as unsaved changes.
    // textChanged also fires on programmatic setText, which is why FormShow disables the action
    // again after filling the fields.
    const auto aendern = [this] { speichernAction_->setEnabled(true); };
    for (QLineEdit* edit : editFelder())
        connect(edit, &QLineEdit::textChanged, this, aendern);
    connect(ui->RB1, &QRadioButton::clicked, this, aendern);
    connect(ui->RB2, &QRadioButton::clicked, this, aendern);
    // A salutation the user chose or wrote is a change like any other.
    connect(ui->ComboBox1, &QComboBox::activated, this, aendern);
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, aendern);

    // Focus changes on these widgets reach eventFilter, which runs the matching Exit check.
    for (QWidget* w : {static_cast<QWidget*>(ui->E2), static_cast<QWidget*>(ui->E4),
                       static_cast<QWidget*>(ui->E6), static_cast<QWidget*>(ui->E14),
                       static_cast<QWidget*>(ui->ComboBox1)})
        w->installEventFilter(this);

    BildschirmaufloesungPruefen(this, 768, 1024);
}

TPatientOderArztDetailsForm::~TPatientOderArztDetailsForm() = default;

// The mapped edits in table order, followed by the number field E14. Used for clearing and for
// change tracking.
QList<QLineEdit*> TPatientOderArztDetailsForm::editFelder() const
{
    QList<QLineEdit*> felder;
    for (const FeldZuordnung& z : Zuordnungen())
        felder << ui.get()->*z.edit;
    felder << ui->E14;
    return felder;
}

// Without parameters in the context the directory is empty.
QString TPatientOderArztDetailsForm::stammdatenVerzeichnis() const
{
    return kontext_.parameter ? kontext_.parameter->StammdatenVerzeichnis : QString();
}

void TPatientOderArztDetailsForm::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Show events from the window system, such as restoring a minimized window, do not reload the
    // form, so edits already typed are kept.
    if (ereignis->spontaneous())
        return;
    // Reset here, so that a later close asks about unsaved changes.
    schliessenErlaubt_ = false;
    if (!FormShow()) {
        // Closing from within the showing would leave exec() without a window.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Nothing was loaded, so done must not ask about saving.
                schliessenErlaubt_ = true;
                reject();
            },
            Qt::QueuedConnection);
    }
}

bool TPatientOderArztDetailsForm::FormShow()
{
    const bool patient = art_ == Stammart::Patient;
    ui->L1->setVisible(!patient);
    ui->E1->setVisible(!patient);
    ui->ComboBox1->setVisible(!patient);
    ui->RB1->setVisible(patient);
    ui->RB2->setVisible(patient);
    ui->L5->setText(patient ? u"Geschlecht*:"_s : u"Briefanrede*:"_s);
    ui->L6->setText(patient ? u"Geburtstag*:"_s : u"Geburtstag:"_s);
    ui->L14->setText(patient ? u"Patient-Nr.:"_s : u"Arzt-Nr.:"_s);
    gespeichert_ = false;
    speichernAction_->setEnabled(false);

    // A record that is marked as not new but has no key cannot be loaded, so it is opened as a new
    // one.
    if (!neu_ && Trimmen(schluessel_).isEmpty())
        neu_ = true;
    if (neu_)
        setWindowTitle(patient ? u"Patient hinzufügen"_s : u"Arzt hinzufügen"_s);
    else
        setWindowTitle(patient ? u"Patienten-Stammdaten bearbeiten"_s
                               : u"Arzt-Stammdaten bearbeiten"_s);
    if (neu_) {
        RadioButtonLeeren(ui->RB1);
        RadioButtonLeeren(ui->RB2);
        // Clearing fires textChanged and enables saving; the action is disabled again further
        // down.
        for (QLineEdit* edit : editFelder())
            edit->clear();
        // For a new record the salutation and the country are prefilled from the parameters, when
        // parameters are set.
        ui->ComboBox1->setEditText(kontext_.parameter ? kontext_.parameter->StandardBriefanrede
                                                      : QString());
        ui->E9->setText(kontext_.parameter ? kontext_.parameter->StandardLand : QString());
        ui->E14->setText(AutoNummerMarke);
    } else if (!DatenLaden()) {
        return false;
    }

    // The salutation choices are built from the title and name just filled in.
    BriefanredeListeBefuellen();
    gespeichert_ = false;
    // vorher_ holds the name and title as they were before an edit. The salutation rules compare
    // against it, so it starts again from BriefanredeMarken at each showing.
    vorher_ = BriefanredeMarken();
    // Only changes the user makes after this point count as unsaved.
    speichernAction_->setEnabled(false);
    // The first field is entered as the window opens.
    (patient ? ui->E2 : ui->E1)->setFocus();
    // Set directly as well, because eventFilter can drop the focus event of the opening window by
    // its reason.
    if (patient)
        vorher_.name = Trimmen(ui->E2->text());
    return true;
}

bool TPatientOderArztDetailsForm::DatenLaden()
{
    const bool patient = art_ == Stammart::Patient;
    // Fails with a message when the table cannot be opened, or when the key is blank or not found.
    TTable t(stammdatenVerzeichnis(), TabellenDatei(art_));
    if (!t.Open()) {
        FehlerMeldung(patient ? u"Patientendatei konnte nicht ausgelesen werden."_s
                              : u"Ärztedatei konnte nicht ausgelesen werden."_s);
        return false;
    }
    const QString schluessel = Trimmen(schluessel_);
    if (schluessel.isEmpty() || !t.Locate(SchluesselFeld(art_), schluessel)) {
        FehlerMeldung(patient ? u"Patient wurde nicht gefunden."_s
                              : u"Arzt/Praxis wurde nicht gefunden."_s);
        return false;
    }
    for (const FeldZuordnung& z : Zuordnungen()) {
        const QString& feld = patient ? z.patient : z.arzt;
        (ui.get()->*z.edit)->setText(feld.isEmpty() ? QString() : t.AlsText(feld));
    }
    ui->E14->setText(t.AlsText(NummernFeld(art_)));
    const QString geschlecht = t.AlsText(GeschlechtFeld(art_));
    RadioButtonLeeren(ui->RB1);
    RadioButtonLeeren(ui->RB2);
    // The stored value w checks RB1 and m checks RB2. Any other value leaves both buttons
    // unchecked.
    if (geschlecht == u"w"_s)
        ui->RB1->setChecked(true);
    else if (geschlecht == u"m"_s)
        ui->RB2->setChecked(true);
    ui->ComboBox1->setEditText(t.AlsText(u"BriefAnrede"_s));
    return true;
}

// A programmatic change of the salutation emits neither activated nor textEdited, so on its own it
// does not enable saving.
void TPatientOderArztDetailsForm::BriefanredeSetzen(const QString& text)
{
    if (ui->ComboBox1->currentText() != text)
        ui->ComboBox1->setEditText(text);
}

void TPatientOderArztDetailsForm::BriefanredeListeBefuellen()
{
    const QString text = ui->ComboBox1->currentText();
    // Signals are blocked while the list is rebuilt. Setting index -1 and then restoring the text
    // keeps the salutation already shown instead of jumping to the first entry.
    const QSignalBlocker stumm(ui->ComboBox1);
    ui->ComboBox1->clear();
    ui->ComboBox1->addItems(BriefanredeListe(ui->E4->text(), ui->E2->text()));
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->setEditText(text);
}

void TPatientOderArztDetailsForm::E2Exit()
{
    const QString standard =
        kontext_.parameter ? kontext_.parameter->StandardBriefanrede : QString();
    // The current salutation, the earlier name and title, the new name, the title and the default
    // salutation decide the new salutation. The result replaces the shown text only if it differs.
    BriefanredeSetzen(BriefanredeNachName(ui->ComboBox1->currentText(), vorher_, ui->E2->text(),
                                          ui->E4->text(), standard));
    BriefanredeListeBefuellen();
}

void TPatientOderArztDetailsForm::E4Exit()
{
    BriefanredeSetzen(BriefanredeNachTitel(ui->ComboBox1->currentText(), vorher_, ui->E4->text(),
                                           ui->E2->text()));
    BriefanredeListeBefuellen();
}

bool TPatientOderArztDetailsForm::E6Exit()
{
    // A field that holds only blanks counts as no birthday and is emptied.
    if (Trimmen(ui->E6->text()).isEmpty()) {
        if (!ui->E6->text().isEmpty())
            ui->E6->clear();
        return true;
    }
    const std::optional<QDate> datum = TextZuDatum(ui->E6->text());
    if (!datum) {
        // The focus goes back to the field and the caller gets false; SpeichernActionExecute then
        // does not save.
        FehlerMeldung(u"Bitte Datum prüfen."_s);
        ui->E6->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Any text TextZuDatum accepts is rewritten in the form DatumZuText produces.
    if (const QString text = DatumZuText(*datum); ui->E6->text() != text)
        ui->E6->setText(text);
    return true;
}

bool TPatientOderArztDetailsForm::E14Exit()
{
    // An empty number becomes the marker, and the marker itself is then looked up like a typed
    // number.
    if (Trimmen(ui->E14->text()).isEmpty())
        ui->E14->setText(AutoNummerMarke);
    const QString nummer = ui->E14->text();
    TQuery q(stammdatenVerzeichnis());
    // The typed number goes in as a value, never as part of the statement.
    if (art_ == Stammart::Patient)
        q.setSQL(u"Select PatientenID,PatientenNummer from \"Patienten.db\" "
                 "where (PatientenNummer=:nummer)"_s);
    else
        q.setSQL(u"Select ArztID,ArztNummer from \"Aerzte.db\" where (ArztNummer=:nummer)"_s);
    q.setParameter(u"nummer"_s, nummer);
    // If the query cannot open, the number is accepted unchecked.
    if (!q.Open())
        return true;
    const int anzahl = q.RecordCount();
    // The number counts as taken when more than one row has it, or when the single row has a
    // different key. Editing the record with key 17 and number A5: one row with key 17 is fine,
    // one row with key 23 is a duplicate.
    const bool doppelt = anzahl > 1 || (anzahl == 1 && Trimmen(q.AlsText(SchluesselFeld(art_))) !=
                                                           Trimmen(schluessel_));
    q.Close();
    if (!doppelt)
        return true;
    FehlerMeldung(art_ == Stammart::Patient
                      ? u"Es existiert bereits ein Patient mit der Nummer \""_s + nummer +
                            u"\". Bitte tragen Sie eine andere Nummer ein."_s
                      : u"Es existiert bereits ein Arzt/eine Praxis mit der Nummer \""_s + nummer +
                            u"\". Bitte tragen Sie eine andere Nummer ein."_s);
    ui->E14->setFocus(Qt::OtherFocusReason);
    return false;
}

bool TPatientOderArztDetailsForm::DatenSpeichern()
{
    const bool patient = art_ == Stammart::Patient;
    // Name and practice name are joined before trimming, so either one alone is enough to save.
    if (Trimmen(ui->E2->text() + ui->E1->text()).isEmpty()) {
        FehlerMeldung(patient ? u"Änderungen können nur gespeichert werden, wenn ein Name "
                                "eingetragen ist."_s
                              : u"Änderungen können nur gespeichert werden, wenn der Praxisname "
                                "und/oder der Name des Arztes eingetragen ist."_s);
        ui->E2->setFocus(Qt::OtherFocusReason);
        return false;
    }
    TTable t(stammdatenVerzeichnis(), TabellenDatei(art_));
    if (!t.Open()) {
        FehlerMeldung(u"Änderungen konnten nicht gespeichert werden - Lesefehler."_s);
        return false;
    }
    if (neu_) {
        // A new record is appended; an existing one must be found by its key and switched to
        // editing.
        if (!t.Append()) {
            FehlerMeldung(u"Änderungen konnten nicht gespeichert werden - Schreibfehler."_s);
            return false;
        }
    } else {
        const QString schluessel = Trimmen(schluessel_);
        if (schluessel.isEmpty() || !t.Locate(SchluesselFeld(art_), schluessel) || !t.Edit()) {
            FehlerMeldung(patient ? u"Patient wurde nicht gefunden und konnte nicht gespeichert "
                                    "werden."_s
                                  : u"Arzt wurde nicht gefunden und konnte nicht gespeichert "
                                    "werden."_s);
            return false;
        }
    }

    // E1 is hidden for patients and has no patient column.
    if (patient)
        ui->E1->clear();
    for (const FeldZuordnung& z : Zuordnungen()) {
        const QString& feld = patient ? z.patient : z.arzt;
        if (!feld.isEmpty())
            t.SetzeText(feld, (ui.get()->*z.edit)->text());
    }
    // The salutation column is written for both kinds.
    t.SetzeText(u"BriefAnrede"_s, ui->ComboBox1->currentText());
    // With neither button checked, the gender column keeps its stored value.
    if (ui->RB1->isChecked())
        t.SetzeText(GeschlechtFeld(art_), u"w"_s);
    else if (ui->RB2->isChecked())
        t.SetzeText(GeschlechtFeld(art_), u"m"_s);
    // While the marker stands, no number is written, so a new record first has an empty number.
    if (Trimmen(ui->E14->text()) != AutoNummerMarke)
        t.SetzeText(NummernFeld(art_), ui->E14->text());

    if (!t.Post()) {
        FehlerMeldung(u"Änderungen konnten nicht gespeichert werden - Schreibfehler."_s);
        t.Close();
        return false;
    }
    if (neu_) {
        // The key is read from the posted row and kept, so later saves in the same dialog edit
        // this record instead of appending again.
        schluessel_ = t.AlsText(SchluesselFeld(art_));
        neu_ = false;
    }
    // A record without a number gets its key as its number in a second edit. If that edit fails it
    // is cancelled, but the save still counts as done.
    if (t.AlsText(NummernFeld(art_)).isEmpty() && t.Edit()) {
        if (!t.SetzeText(NummernFeld(art_), t.AlsText(SchluesselFeld(art_))) || !t.Post())
            t.Cancel();
    }
    t.Close();
    speichernAction_->setEnabled(false);
    // Callers read gespeichert() to learn that the table changed.
    gespeichert_ = true;
    return true;
}

void TPatientOderArztDetailsForm::OnExitEreignisseAusfuehren()
{
    // Runs only while there are unsaved changes. The salutation is then brought up to date even
    // when the name or title field still has the focus.
    if (!ui->SpeichernButton->isEnabled())
        return;
    E2Exit();
    E4Exit();
}

void TPatientOderArztDetailsForm::SpeichernActionExecute()
{
    // A birthday that fails the check stops the save, and the dialog stays open.
    OnExitEreignisseAusfuehren();
    // A birthday being typed is checked like on leaving its field.
    if (!E6Exit())
        return;
    if (DatenSpeichern()) {
        schliessenErlaubt_ = true;
        accept();
    }
}

// Accept, reject, Esc and the close button all pass here. When there are unsaved changes, Yes
// saves and closes, but a failed save keeps the dialog open. No closes without saving, and Cancel
// or any other answer keeps the dialog open.
void TPatientOderArztDetailsForm::done(int ergebnis)
{
    if (!schliessenErlaubt_) {
        OnExitEreignisseAusfuehren();
        if (speichernAction_->isEnabled()) {
            switch (
                Frage(u"Sollen die Änderungen gespeichert werden?"_s, Knoepfe::JaNeinAbbrechen)) {
            case Antwort::Ja:
                if (!DatenSpeichern())
                    return;
                break;
            case Antwort::Nein:
                break;
            default:
                return;
            }
        }
    }
    schliessenErlaubt_ = false;
    // While the dialog is hiding, eventFilter ignores the focus changes this causes, so no Exit
    // check or message runs during closing.
    schliessend_ = true;
    QDialog::done(ergebnis);
    schliessend_ = false;
}

bool TPatientOderArztDetailsForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type typ = ereignis->type();
    if (typ != QEvent::FocusIn && typ != QEvent::FocusOut)
        return QDialog::eventFilter(objekt, ereignis);
    const auto grund = static_cast<QFocusEvent*>(ereignis)->reason();
    // Menus, message boxes and other windows only borrow the focus.
    if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason || schliessend_ ||
        !isVisible())
        return false;
    if (typ == QEvent::FocusIn) {
        // On entering a field, the name or title before the edit is remembered. Entering the
        // salutation first applies the name rule, so the choice matches the current name.
        if (objekt == ui->E2)
            vorher_.name = Trimmen(ui->E2->text());
        else if (objekt == ui->E4)
            vorher_.titel = ui->E4->text();
        else if (objekt == ui->ComboBox1)
            E2Exit();
        return false;
    }
    // Leaving a field runs its check. Returning false lets the widget handle the focus event
    // itself as usual.
    if (objekt == ui->E2)
        E2Exit();
    else if (objekt == ui->E4)
        E4Exit();
    else if (objekt == ui->E6)
        E6Exit();
    else if (objekt == ui->E14)
        E14Exit();
    return false;
}

} // namespace tamu
