// The main window's print command and print preview.
#include "app/anwendungsfenster.h"
#include "app/mainform.h"
#include "app/platzhalterform.h"
#include "core/dialogservice.h"
#include "core/parameterdatei.h"
#include "core/routinen.h"
#include "options/optionsform.h"
#include "print/befundbrief.h"
#include "print/dialoge/memozeilenanzahlform.h"
#include "print/druckausgabe.h"
#include "print/printf14.h"
#include "print/printf14komplett.h"
#include "print/qtdrucker.h"
#include "word/wordbericht.h"

#include <QAction>
#include <QPrinter>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// A parameter counts as switched on only when its stored text is exactly "1". A missing key reads
// as off.
bool Schalter(const QString& datei, const QString& name)
{
    return ParameterLesen(datei, name).value_or(QString()) == u"1"_s;
}

} // namespace

DruckQuellen TMainForm::druckQuellen() const
{
    return {param_.StammdatenVerzeichnis, verz_.ParameterDatei};
}

QDialog* TMainForm::gebautesFenster(const QString& objektName) const
{
    QDialog* d = fenster_ ? fenster_->dialog(objektName) : nullptr;
    // A placeholder dialog counts as not built, so callers skip it as if the window did not exist.
    return qobject_cast<TPlatzhalterForm*>(d) ? nullptr : d;
}

bool TMainForm::druckenVorbereiten()
{
    // Printing needs a stored report with no unsaved changes. With neither an ID nor pending
    // changes there is nothing to print. Changes still unsaved after the question block printing,
    // and a report that has never been saved still has no ID.
    if (Trimmen(AktuelleBefundID).isEmpty() && !BefundSpeichernAction->isEnabled()) {
        FehlerMeldung(u"Kein Befundbericht zum Drucken geöffnet."_s);
        return false;
    }
    if (!FragenObSpeichern())
        return false;
    if (BefundSpeichernAction->isEnabled()) {
        InfoMeldung(u"Zum Generieren des Befundberichts müssen zunächst die Änderungen "
                    u"gespeichert werden."_s);
        return false;
    }
    return !Trimmen(AktuelleBefundID).isEmpty();
}

void TMainForm::ErsterDruckOptionenZeigen()
{
    const QString& datei = verz_.ParameterDatei;
    // Shown only before the first letter ever printed. The switch is written before the dialog
    // opens, so a cancelled options dialog is not shown again either.
    if (Schalter(datei, u"AllgBefundWurdeSchonMalGedruckt"_s))
        return;
    ParameterSchreiben(datei, u"AllgBefundWurdeSchonMalGedruckt"_s, u"1"_s);
    auto* optionen = fenster_ ? fenster_->finde<TOptionsForm>() : nullptr;
    auto* register_ = optionen ? optionen->findChild<QTabWidget*>(u"PageControl1"_s) : nullptr;
    QWidget* seite = optionen ? optionen->findChild<QWidget*>(u"TabSheet1_2"_s) : nullptr;
    // The layout settings are seen once before the first letter.
    if (register_ && seite)
        OptionenZeigen(register_->indexOf(seite));
}

int TMainForm::MemoAnpassungErfragen(Drucker& drucker, TTable& befund, const QString& feld,
                                     int zeilen, int breite)
{
    auto* dialog = fenster_ ? fenster_->finde<TMemoZeilenAnzahlForm>() : nullptr;
    // Without the dialog, the default SchriftUndAbstand is returned.
    if (!dialog)
        return SchriftUndAbstand;
    dialog->MemoFeldName = feld;
    dialog->VerfuegbareZeilen = zeilen;
    dialog->FeldBreite = breite;
    // The table and printer pointers are lent only for the modal run and are reset afterwards,
    // because they refer to the caller's objects.
    dialog->setBefund(&befund);
    dialog->setDrucker(&drucker);
    dialog->exec();
    dialog->setBefund(nullptr);
    dialog->setDrucker(nullptr);
    return dialog->Anpassungsart;
}

bool TMainForm::TherapieberichtDrucken(Drucker& drucker)
{
    const QString befundID = Trimmen(AktuelleBefundID);
    const F14DruckQuellen quellen{param_.StammdatenVerzeichnis, verz_.ParameterDatei,
                                  verz_.DrForm14Datei};
    // The parameter chooses between the complete self-drawn report and printing onto the
    // preprinted form. The preprinted form takes the memo question and a reload callback.
    if (!Schalter(verz_.ParameterDatei, u"F14VordruckBenutzen"_s))
        return TherapieberichtKomplettDrucken(drucker, quellen, befundID);
    return TherapieberichtAufVordruckDrucken(
        drucker, quellen, befundID,
        [this](Drucker& d, TTable& befund, const QString& feld, int zeilen, int breite) {
            return MemoAnpassungErfragen(d, befund, feld, zeilen, breite);
        },
        [this](const QString& id) { BefundLaden(id); });
}

void TMainForm::BefundDruckenActionExecute()
{
    if (!druckenVorbereiten())
        return;
    const QString befundID = Trimmen(AktuelleBefundID);
    // The pressed view button decides between the findings letter and the therapy report. When the
    // Word action is enabled, the letter is printed from its Word file instead.
    if (F14PageControlSpeedButton2->isChecked()) {
        if (BefundWordDateiOeffnenAction->isEnabled()) {
            BefundWordDateiOeffen(wordKontext(), befundID, true, false);
            return;
        }
        ErsterDruckOptionenZeigen();
        QPrinter printer(QPrinter::HighResolution);
        // The printer gets a default PDF name; for example, ID 42 gives Befund42.pdf.
        DruckerVorbereiten(printer, u"Befund"_s + befundID + u".pdf"_s);
        if (!dialogService().druckDialog(printer))
            return;
        QtDrucker drucker(printer);
        if (BefundberichtDrucken(drucker, druckQuellen(), befundID))
            DruckzielMelden(printer);
        return;
    }

    const QString& datei = verz_.ParameterDatei;
    // The warning is shown only when the preprinted form is in use and the user has not switched
    // the warning off.
    if (Schalter(datei, u"F14VordruckBenutzen"_s) &&
        !Schalter(datei, u"F14DruckWarnungNichtMehrZeigen"_s)) {
        if (QDialog* warnung = gebautesFenster(u"F14DruckWarnungForm"_s))
            warnung->exec();
    }
    QPrinter printer(QPrinter::HighResolution);
    DruckerVorbereiten(printer, u"Therapiebericht"_s + befundID + u".pdf"_s);
    if (!dialogService().druckDialog(printer))
        return;
    QtDrucker drucker(printer);
    if (TherapieberichtDrucken(drucker))
        DruckzielMelden(printer);
}

void TMainForm::DruckvorschauActionExecute()
{
    if (!druckenVorbereiten())
        return;
    const QString befundID = Trimmen(AktuelleBefundID);
    const bool brief = F14PageControlSpeedButton2->isChecked();
    if (brief)
        ErsterDruckOptionenZeigen();
    QPrinter printer(QPrinter::HighResolution);
    DruckerVorbereiten(printer,
                       (brief ? u"Befund"_s : u"Therapiebericht"_s) + befundID + u".pdf"_s);
    const DruckQuellen quellen = druckQuellen();
    // The preview renders through the same print routines as the print command, with the preview's
    // printer as the target.
    dialogService().druckvorschau(printer, [&](QPrinter* ziel) {
        QtDrucker drucker(*ziel);
        if (brief)
            BefundberichtDrucken(drucker, quellen, befundID);
        else
            TherapieberichtDrucken(drucker);
    });
}

} // namespace tamu
