// The report lifecycle of the main window: new, save, load, delete, the
// save question and the caption.
#include "app/anwendungsfenster.h"
#include "app/mainform.h"
#include "app/textdialog.h"
#include "core/datum.h"
#include "core/dialogservice.h"
#include "core/parameterdatei.h"
#include "core/pfade.h"
#include "core/routinen.h"
#include "data/combolisten.h"
#include "data/ttable.h"
#include "masterdata/auswahlzeile.h"
#include "masterdata/stammdatenkontext.h"
#include "report/befundformular.h"
#include "report/befundkontext.h"
#include "report/befundoeffnenform.h"
#include "report/befundspeichernform.h"
#include "report/steuerelementkatalog.h"
#include "word/wordbericht.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// File name of the findings table; every TTable in this file opens it in the master-data directory
// from param_.
const QString befundeDatei = u"Befunde.db"_s;

// The radio buttons that a new report shows checked.
bool neuGesetzt(const QString& name)
{
    // formularLeeren sets exactly these six radio buttons to true and every other radio button in
    // the catalogue to false, so a blank report starts from one fixed set of choices.
    static const QStringList erste = {u"MundmotorikRB1"_s,     u"SatzbauRB1"_s,
                                      u"WortschatzRB1"_s,      u"SprachverstRB1"_s,
                                      u"NachsprechprobeRB1"_s, u"LautdiffRB1"_s};
    return erste.contains(name);
}

// The three dates of the findings page travel with doctor and patient;
// everything else of the catalogue goes control by control.
bool istKopfdatum(const Steuerelement& s)
{
    // A control counts as a head date when its name differs from its column. formularLesen loads
    // these in a first pass, before all other controls.
    return Name(s) != Spalte(s);
}

// Shows the wait cursor for as long as the object lives. The destructor restores it on every
// return path of FormularSpeichernOderLaden, early error returns included. Copying is deleted so
// that one override is never restored twice.
class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

} // namespace

// Each report command calls this first, so whatever the form does on leaving a control is done
// before the command reads or replaces the form's values.
void TMainForm::OnExitEreignisseAusfuehren()
{
    formular_->OnExitEreignisseAusfuehren();
}

// The enabled Save action serves as the dirty flag: while it is disabled there is nothing to ask.
// Returns true when the caller may go on and replace the current report.
bool TMainForm::FragenObSpeichern()
{
    if (!BefundSpeichernAction->isEnabled())
        return true;
    switch (Frage(u"Sollen die Änderungen am aktuellen Befund gespeichert werden?"_s,
                  Knoepfe::JaNeinAbbrechen)) {
    case Antwort::Ja:
        BefundSpeichernActionExecute();
        // Saving can fail, or be diverted into Save As, whose dialog may be cancelled. Only a save
        // that really disabled the action lets the caller continue.
        return !BefundSpeichernAction->isEnabled();
    case Antwort::Nein:
        return true;
    // Cancel, or any other answer, keeps the report and stops the caller.
    default:
        return false;
    }
}

// Checks only the typed text of the two number boxes. FormularSpeichernOderLaden additionally
// checks that each text resolves to a master-data ID.
bool TMainForm::ArztUndPatientEintragVorhanden()
{
    if (!Trimmen(AerzteComboBox2->currentText()).isEmpty() &&
        !Trimmen(PatientenComboBox2->currentText()).isEmpty())
        return true;
    FehlerMeldung(
        u"Ein Befund kann nur gespeichert werden, wenn Patient und Arztpraxis angegeben sind."_s);
    return false;
}

// Without a stored report, the caption is the new-report text plus the program title.
// AktuelleBeschreibung then holds the new-report text, and BefundSpeichernActionExecute takes that
// as the sign to ask for a name.
void TMainForm::FormTitleVergeben()
{
    QString titel = NeuerBefundText() + u" - "_s + ProgrammTitel();
    AktuelleBeschreibung = NeuerBefundText();
    if (!Trimmen(AktuelleBefundID).isEmpty()) {
        TTable befunde(param_.StammdatenVerzeichnis, befundeDatei);
        if (befunde.Open() &&
            befunde.Locate(u"BefundID"_s, QString::number(TextZuZahl(AktuelleBefundID)))) {
            const QString beschreibung = Trimmen(befunde.AlsText(u"Beschreibung"_s));
            const QString nummer = Trimmen(befunde.AlsText(u"BefundIDmanuell"_s));
            // Example: description "Erstbefund" and manual number "17" give "Erstbefund
            // (Befund-Nr. 17) - " followed by the program title. An empty description with no
            // number leaves the program title alone, without the dash. If the row is not found,
            // the new-report caption stays.
            titel = beschreibung;
            AktuelleBeschreibung = beschreibung;
            if (!nummer.isEmpty())
                titel += u" (Befund-Nr. "_s + nummer + u')';
            titel = Trimmen(titel);
            if (!titel.isEmpty())
                titel += u" - "_s;
            titel += ProgrammTitel();
        }
    }
    setWindowTitle(titel);
}

// Resets every catalogue control by its kind: check boxes off, radio buttons to the neuGesetzt
// set, and everything else to an empty string.
void TMainForm::formularLeeren()
{
    for (const Steuerelement& s : Steuerelementkatalog()) {
        switch (s.art) {
        case SteuerelementArt::CheckBox:
            formular_->WertSetzen(s, false);
            break;
        case SteuerelementArt::RadioButton:
            formular_->WertSetzen(s, neuGesetzt(Name(s)));
            break;
        default:
            formular_->WertSetzen(s, QString());
            break;
        }
    }
    // Set after the loop, so these date fields end up holding today's date whatever the loop wrote
    // into them.
    const QString heute = DatumZuText(QDate::currentDate());
    for (const QString& datum : {u"BefundDatumEdit"_s, u"TherapieBeginnEdit"_s,
                                 u"ErstverordnungEdit"_s, u"F14BefundDatumEdit"_s})
        formular_->steuerelement<QLineEdit>(datum)->setText(heute);
    formular_->steuerelement<QLineEdit>(u"F14TherapieBeginnEdit"_s)->setText(heute);
    // The box starts with the text stored in the parameter file under its own name, or empty when
    // that key is absent.
    formular_->steuerelement<QComboBox>(u"SonstigeStComboBox"_s)
        ->setEditText(
            ParameterLesen(verz_.ParameterDatei, u"SonstigeStComboBox"_s).value_or(QString()));
}

void TMainForm::BefundNeuActionExecute()
{
    OnExitEreignisseAusfuehren();
    if (!FragenObSpeichern())
        return;
    // Clearing both IDs makes FormTitleVergeben fall back to the new-report caption. That in turn
    // sends the next plain Save through Save As.
    AktuellePatientenID.clear();
    AktuelleBefundID.clear();
    formular_->setAenderungBetrifftWordDatei(false);
    FormTitleVergeben();

    formular_->DiagnoseBerichtSymptomePageControl()->setCurrentIndex(0);
    // Signals are blocked while the boxes are reset, so that listeners on them do not treat the
    // reset as a user change.
    for (QComboBox* nummer : {AerzteComboBox2, PatientenComboBox2}) {
        const QSignalBlocker stumm(nummer);
        // An empty list gets index -1, otherwise the first entry. The edit text is then cleared,
        // so the number box shows nothing in either case.
        nummer->setCurrentIndex(nummer->count() > 0 ? 0 : -1);
        nummer->setEditText(QString());
    }
    for (QComboBox* anzeige : {AerzteComboBox1, PatientenComboBox1}) {
        const QSignalBlocker stumm(anzeige);
        anzeige->setCurrentIndex(anzeige->count() > 0 ? 0 : -1);
    }
    formularLeeren();

    ArztPatientButtonCaptionPruefen();
    // Disabled after filling, because filling can enable it; a fresh report counts as unchanged.
    BefundSpeichernAction->setEnabled(false);
    formular_->PageControlKomponentenPruefen();
    // Filling the form runs the change handlers like typing does; a new
    // report has nothing to say about a document yet.
    formular_->setAenderungBetrifftWordDatei(false);
    ArztFokusSetzen();
}

void TMainForm::BefundSpeichernActionExecute()
{
    OnExitEreignisseAusfuehren();
    if (!ArztUndPatientEintragVorhanden())
        return;
    // A report that still carries the new-report caption has no name yet, so plain Save turns into
    // Save As.
    if (AktuelleBeschreibung == NeuerBefundText()) {
        BefundSpeichernUnterActionExecute();
        return;
    }
    const QString patient = Trimmen(patientenAuswahl_->gewaehlteID());
    if (!Trimmen(AktuellePatientenID).isEmpty() && Trimmen(AktuellePatientenID) != patient) {
        // A report is never silently moved to another patient.
        BefundSpeichernUnterActionExecute();
        return;
    }
    // Overwrites the row whose description equals the current one, and appends a new row if none
    // matches. The empty number leaves BefundIDmanuell as it was.
    FormularSpeichernOderLaden(AktuelleBeschreibung, QString(), true, true);
}

// The dialog gets a context whose speichern callback leads back into FormularSpeichernOderLaden.
// Without an application window, or without the dialog, nothing happens.
void TMainForm::BefundSpeichernUnterActionExecute()
{
    OnExitEreignisseAusfuehren();
    if (!ArztUndPatientEintragVorhanden())
        return;
    if (auto* dialog = fenster_ ? fenster_->finde<TBefundSpeichernForm>() : nullptr) {
        dialog->setKontext(befundKontext());
        dialog->exec();
    }
}

void TMainForm::BefundOeffnenActionExecute()
{
    OnExitEreignisseAusfuehren();
    if (!FragenObSpeichern())
        return;
    // The open dialog loads through the context's befundLaden callback.
    if (auto* dialog = fenster_ ? fenster_->finde<TBefundOeffnenForm>() : nullptr) {
        dialog->setKontext(befundKontext());
        dialog->exec();
    }
}

// The form is cleared only when the row was actually deleted. BefundLoeschen itself handles the
// case where there is no stored ID.
void TMainForm::BefundLoeschenActionExecute()
{
    OnExitEreignisseAusfuehren();
    if (BefundLoeschen(AktuelleBefundID))
        BefundNeuActionExecute();
}

// Loads by ID, then lets the form re-check its page controls whether or not loading succeeded.
bool TMainForm::BefundLaden(const QString& befundID)
{
    const bool ok = FormularSpeichernOderLaden(QString(), befundID, false, false);
    formular_->PageControlKomponentenPruefen();
    return ok;
}

// One routine serves both directions. With speichern true it writes the form into the findings
// table, updating the row found by description when ueberschreiben is set and appending otherwise.
// With speichern false it reads the row whose BefundID is nummer. beschreibung matters only for
// saving, while nummer is the ID when loading and the manual number when saving.
bool TMainForm::FormularSpeichernOderLaden(const QString& beschreibung, const QString& nummer,
                                           bool ueberschreiben, bool speichern)
{
    const Sanduhr sanduhr;
    if (speichern && !ArztUndPatientEintragVorhanden())
        return false;
    // A number that matches no row would store a report that no list ever
    // shows again.
    if (speichern && (Trimmen(aerzteAuswahl_->gewaehlteID()).isEmpty() ||
                      Trimmen(patientenAuswahl_->gewaehlteID()).isEmpty())) {
        FehlerMeldung(u"Ein Befund kann nur gespeichert werden, wenn Patient und Arztpraxis "
                      "angegeben sind."_s);
        return false;
    }

    const QString verweigert =
        speichern ? u"Befund konnte nicht gespeichert werden. Datenzugriff wurde verweigert."_s
                  : u"Befund konnte nicht geladen werden. Datenzugriff wurde verweigert."_s;
    TTable befunde(param_.StammdatenVerzeichnis, befundeDatei);
    // A report is written in one transaction, with its number and document
    // name: killed halfway, the table holds it whole or not at all.
    if (!befunde.Open() || (speichern && !befunde.StartTransaction())) {
        FehlerMeldung(verweigert + u"\r\n"_s + FehlerZeile(befunde));
        return false;
    }
    // After the Refresh below, this hook copies BefundID into an empty BefundIDmanuell, so a
    // report saved without a number still shows one.
    befunde.setAfterRefresh([this](TTable& t) { BefundeTableAfterRefresh(t); });

    if (!speichern) {
        if (!befunde.Locate(u"BefundID"_s, Trimmen(nummer), true)) {
            FehlerMeldung(befunde.Lesefehler() ? verweigert + u"\r\n"_s + FehlerZeile(befunde)
                                               : u"Befund wurde nicht gefunden."_s);
            return false;
        }
    } else if (ueberschreiben && befunde.Locate(u"Beschreibung"_s, beschreibung, true)) {
        befunde.Edit();
    } else if (befunde.Lesefehler()) {
        // Not found because the table could not be read: appending would
        // make a second report of the same name.
        FehlerMeldung(verweigert + u"\r\n"_s + FehlerZeile(befunde));
        return false;
    } else {
        befunde.Append();
    }

    QTabWidget* seiten = formular_->F14PageControl();
    QTabWidget* symptome = formular_->DiagnoseBerichtSymptomePageControl();
    if (speichern) {
        befunde.SetzeText(u"Aenderungsdatum"_s, DatumZuText(QDate::currentDate()));
        befunde.SetzeText(u"AenderungsUhrzeit"_s, ZeitZuText(QTime::currentTime()));
        // Only cleared here, never set: a change that did not touch the Word document leaves the
        // stored flag as it was.
        if (formular_->aenderungBetrifftWordDatei())
            befunde.SetzeBoolean(u"WordDateiIstAktuell"_s, false);
        // Both tab indices are stored so that loading can reopen the pages that were showing.
        befunde.SetzeText(u"letztesTabsheet"_s, QString::number(symptome->currentIndex()));
        befunde.SetzeText(u"F14letztesTabsheet"_s, QString::number(seiten->currentIndex()));
        if (!Trimmen(beschreibung).isEmpty())
            befunde.SetzeText(u"Beschreibung"_s, beschreibung);
        // A number containing AutoNummerMarke() is not stored, which leaves the field as it was.
        // An empty field is then filled by the refresh hook.
        if (!Trimmen(nummer).isEmpty() && !nummer.contains(AutoNummerMarke()))
            befunde.SetzeText(u"BefundIDmanuell"_s, nummer);
        formularSchreiben(befunde);
    }
    // Cleared before the page change and the load below, which can run the form's change handlers
    // again.
    formular_->setAenderungBetrifftWordDatei(false);
    if (!speichern) {
        const int seite = TextZuZahl(befunde.AlsText(u"F14letztesTabsheet"_s));
        symptome->setCurrentIndex(TextZuZahl(befunde.AlsText(u"letztesTabsheet"_s)));
        // Only page 1 is taken as stored. Any other value, for example 2 or -1, opens page 0.
        seiten->setCurrentIndex(seite == 1 ? 1 : 0);
    }
    formular_->F14PageControlChange();
    if (!speichern)
        formularLesen(befunde);

    const QString schreibfehler = u"Fehler beim Schreiben der Daten."_s;
    // A failed Post returns here, before the Word file name step and before Commit.
    if (speichern && !befunde.Post()) {
        FehlerMeldung(schreibfehler + u"\r\n"_s + FehlerZeile(befunde));
        befunde.Close();
        return false;
    }

    // Runs for loads too. A row without a Word file name gets one built from its BefundID; for
    // example, BefundID 42 gives Bef42.doc. This is done as a separate edit after the row is
    // posted. If that second Post fails, the edit is cancelled and the name stays empty.
    if (Trimmen(befunde.AlsText(u"WordDateiName"_s)).isEmpty() && befunde.Edit()) {
        befunde.SetzeText(u"WordDateiName"_s,
                          u"Bef"_s + Trimmen(befunde.AlsText(u"BefundID"_s)) + u".doc"_s);
        if (!befunde.Post())
            befunde.Cancel();
    }
    // Refresh fires BefundeTableAfterRefresh. When saving, this is still inside the transaction,
    // so the manual number is committed together with the rest.
    befunde.Refresh();
    if (speichern && !befunde.Commit()) {
        FehlerMeldung(schreibfehler + u"\r\n"_s + FehlerZeile(befunde));
        befunde.Close();
        return false;
    }

    // The ID is read before Close. The caption, the strip buttons and the combo lists then follow
    // the stored row.
    AktuelleBefundID = befunde.AlsText(u"BefundID"_s);
    befunde.Close();
    FormTitleVergeben();
    ArztPatientButtonCaptionPruefen();
    DiagnoseUndSonstigeStComboBoxesBefuellen(
        formular_->steuerelement<QComboBox>(u"SonstigeStComboBox"_s),
        formular_->steuerelement<QComboBox>(u"LogopDiagnoseComboBox"_s),
        param_.StammdatenVerzeichnis);
    // Remembering the patient lets the next plain Save notice a patient change and switch to Save
    // As.
    AktuellePatientenID = patientenAuswahl_->gewaehlteID();
    // Success in either direction leaves the report counted as unchanged.
    BefundSpeichernAction->setEnabled(false);
    return true;
}

// Controls whose column the table lacks are skipped, so the catalogue may list controls that are
// not stored. Check boxes and radio buttons go in as booleans, and everything else as text.
void TMainForm::formularSchreiben(TTable& befunde)
{
    befunde.SetzeText(u"ArztID"_s, Trimmen(aerzteAuswahl_->gewaehlteID()));
    befunde.SetzeText(u"PatientenID"_s, Trimmen(patientenAuswahl_->gewaehlteID()));
    for (const Steuerelement& s : Steuerelementkatalog()) {
        const QString spalte = Spalte(s);
        if (!befunde.FeldVorhanden(spalte))
            continue;
        const QVariant wert = formular_->Wert(s);
        if (s.art == SteuerelementArt::CheckBox || s.art == SteuerelementArt::RadioButton)
            befunde.SetzeBoolean(spalte, wert.toBool());
        else
            befunde.SetzeText(spalte, wert.toString());
    }
}

void TMainForm::formularLesen(const TTable& befunde)
{
    // The stored IDs are turned into numbers with IDZuNummer before NummerSetzen, because the
    // strip is driven by numbers.
    aerzteAuswahl_->NummerSetzen(aerzteAuswahl_->IDZuNummer(befunde.AlsText(u"ArztID"_s)));
    patientenAuswahl_->NummerSetzen(
        patientenAuswahl_->IDZuNummer(befunde.AlsText(u"PatientenID"_s)));
    const auto katalog = Steuerelementkatalog();
    // The dates first, and the therapy page's begin with them, so that no
    // date check in between compares the loaded end with the old begin.
    for (const bool kopf : {true, false}) {
        for (const Steuerelement& s : katalog) {
            if (istKopfdatum(s) != kopf)
                continue;
            if (s.art == SteuerelementArt::CheckBox || s.art == SteuerelementArt::RadioButton)
                formular_->WertSetzen(s, befunde.AlsBoolean(Spalte(s)));
            else
                formular_->WertSetzen(s, befunde.AlsText(Spalte(s)));
        }
        // The therapy page's begin field copies the begin date just loaded into the findings page.
        if (kopf)
            formular_->steuerelement<QLineEdit>(u"F14TherapieBeginnEdit"_s)
                ->setText(formular_->steuerelement<QLineEdit>(u"TherapieBeginnEdit"_s)->text());
    }
}

// A non-empty manual number is left alone; otherwise BefundID is copied into it. For example, a
// row with BefundID 42 and no manual number gets 42. A failed Post is cancelled, leaving the field
// empty.
void TMainForm::BefundeTableAfterRefresh(TTable& befunde)
{
    if (!befunde.AlsText(u"BefundIDmanuell"_s).isEmpty() || !befunde.Edit())
        return;
    befunde.SetzeText(u"BefundIDmanuell"_s, befunde.AlsText(u"BefundID"_s));
    if (!befunde.Post())
        befunde.Cancel();
}

// Returns true only when the row was deleted.
bool TMainForm::BefundLoeschen(const QString& befundID)
{
    // With nothing stored, an edited but unsaved form is cleared instead, after the save question
    // in BefundNeuActionExecute. Returning false tells the caller that no row was deleted.
    if (Trimmen(befundID).isEmpty()) {
        if (BefundSpeichernAction->isEnabled())
            BefundNeuActionExecute();
        return false;
    }
    TTable befunde(param_.StammdatenVerzeichnis, befundeDatei);
    if (!befunde.Open()) {
        FehlerMeldung(u"Befund konnte nicht gelöscht werden. Datenfehler."_s);
        return false;
    }
    if (!befunde.Locate(u"BefundID"_s, Trimmen(befundID), true)) {
        FehlerMeldung(u"Befund konnte nicht gelöscht werden, weil er nicht gefunden wurde."_s);
        return false;
    }
    QString frage = u"Sie sind im Begriff, den Befund \""_s + befunde.AlsText(u"Beschreibung"_s) +
                    u"\" (Befund-Nr.: "_s + befunde.AlsText(u"BefundIDmanuell"_s) +
                    u") zu löschen.\r\n"_s;
    const QString wordName = Trimmen(befunde.AlsText(u"WordDateiName"_s));
    // The Word file lies in the Word directory, under the name stored in the row.
    const QString wordDatei = MitTrenner(param_.WordVerzeichnis) + wordName;
    Antwort antwort;
    // The user is asked about the file only when it exists, with Yes, No or Cancel. No deletes the
    // row and keeps the file.
    if (!wordName.isEmpty() && QFileInfo(DateiAufloesen(wordDatei)).isFile()) {
        frage +=
            u"Soll auch die dazugehörige Word-Datei \""_s + wordDatei + u"\" gelöscht werden?"_s;
        antwort = Frage(frage, Knoepfe::JaNeinAbbrechen);
        // A failed file removal is reported but does not stop the row from being deleted.
        if (antwort == Antwort::Ja && !QFile::remove(DateiAufloesen(wordDatei)))
            FehlerMeldung(u"Die Word-Datei \""_s + wordDatei +
                          u"\" konnte nicht gelöscht werden."_s);
    } else {
        frage += u"Fortfahren?"_s;
        antwort = Frage(frage, Knoepfe::OkAbbrechen);
    }
    // Ok, Yes and No all go on to delete the row; only Cancel stops.
    if (antwort == Antwort::Abbrechen)
        return false;
    return befunde.Delete();
}

// ------------------------------------------------------------ selection strip

void TMainForm::PatientenComboBoxBefuellen()
{
    patientenAuswahl_->Befuellen();
}

void TMainForm::AerzteComboBoxBefuellen()
{
    aerzteAuswahl_->Befuellen();
}

void TMainForm::ArztPatientButtonCaptionPruefen()
{
    aerzteAuswahl_->ButtonCaptionPruefen();
    patientenAuswahl_->ButtonCaptionPruefen();
}

void TMainForm::auswahlGeaendert()
{
    // Any change in either selection strip counts as a change to the report and enables Save.
    BefundSpeichernAction->setEnabled(true);
    formular_->AenderungBetrifftWordDateiSetzen();
}

// ------------------------------------------------------ for the dialogs

BefundKontext TMainForm::befundKontext()
{
    BefundKontext k;
    k.verzeichnisse = &verz_;
    k.parameter = &param_;
    k.formular = formular_;
    // Callbacks, not values: the dialogs read the current ID and patient at the moment they ask,
    // after a save or load may have changed them.
    k.aktuelleBefundID = [this] { return AktuelleBefundID; };
    k.gewaehltePatientenID = [this] { return patientenAuswahl_->gewaehlteID(); };
    // A save from a dialog always goes through FormularSpeichernOderLaden in save mode.
    k.speichern = [this](const QString& beschreibung, const QString& nummer, bool ueberschreiben) {
        return FormularSpeichernOderLaden(beschreibung, nummer, ueberschreiben, true);
    };
    k.formTitleVergeben = [this] { FormTitleVergeben(); };
    // New goes through the action, so the dialog runs the same handler as the menu entry, save
    // question included.
    k.befundNeu = [this] { aktion("BefundNeuAction")->trigger(); };
    k.befundLaden = [this](const QString& id) { return BefundLaden(id); };
    k.befundLoeschen = [this](const QString& id) { return BefundLoeschen(id); };
    // Not the action: the therapy page hides it, and a hidden action reports
    // itself disabled. The browser offers Word whenever it is switched on.
    k.wordAktiv = [this] { return param_.MitWordDrucken; };
    k.wordDateiOeffnen = [this](const QString& id) {
        BefundWordDateiOeffen(wordKontext(), id, false, false);
    };
    return k;
}

StammdatenKontext TMainForm::stammdatenKontext()
{
    StammdatenKontext k;
    k.verzeichnisse = &verz_;
    k.parameter = &param_;
    // Reads the typed text of the number box for the requested kind. nummerUebernehmen writes back
    // through that kind's selection strip.
    k.gewaehlteNummer = [this](Stammart art) {
        return (art == Stammart::Patient ? PatientenComboBox2 : AerzteComboBox2)->currentText();
    };
    k.nummerUebernehmen = [this](Stammart art, const QString& nummer) {
        (art == Stammart::Patient ? patientenAuswahl_ : aerzteAuswahl_)->NummerSetzen(nummer);
    };
    k.befundNeu = [this] { aktion("BefundNeuAction")->trigger(); };
    return k;
}

} // namespace tamu
