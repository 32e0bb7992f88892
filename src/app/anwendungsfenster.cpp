/*
 * Builds and owns all of the program's windows: the main form first, then the dialogs in a fixed
 * order, each with the main form as its parent. The dialogs are kept in a vector and can be looked
 * up by object name or by type. Only after every dialog exists is the Anwendungsfenster handed to
 * the main form. At normal start the dialogs are created from a callback the main form runs after
 * its first paint, so the main window appears before the rest is built.
 */
#include "app/anwendungsfenster.h"

#include "app/fragenanregungenform.h"
#include "app/hilfeform.h"
#include "app/mainform.h"
#include "app/renkoform.h"
#include "blocks/f14eintraegeauswahlform.h"
#include "blocks/gespmemotexteform.h"
#include "dialogs/bildschirm.h"
#include "dialogs/kalenderform.h"
#include "masterdata/patientoderarztbearbform.h"
#include "masterdata/patientoderarztdetailsform.h"
#include "masterdata/stdatenexportform.h"
#include "options/optionsform.h"
#include "print/dialoge/f14druckwarnungform.h"
#include "print/dialoge/memozeilenanzahlform.h"
#include "print/dialoge/positioneninformular14form.h"
#include "report/befundoeffnenform.h"
#include "report/befundspeichernform.h"
#include "text/fachbegriffebearbeitenform.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

// A linear search that returns the first dialog with this object name, or nullptr if none has it.
QDialog* Anwendungsfenster::dialog(const QString& objektName) const
{
    for (const auto& d : dialoge) {
        if (d->objectName() == objektName)
            return d.get();
    }
    return nullptr;
}

// The dialogs are destroyed before the main form. The main form is their Qt parent, so destroying
// it first would make Qt delete the dialogs while the unique_ptrs still own them. Destroying a
// child first removes it from its parent's child list.
Anwendungsfenster::~Anwendungsfenster()
{
    dialoge.clear();
    MainForm.reset();
}

std::unique_ptr<Anwendungsfenster> HauptfensterAnlegen(const QString& programmVerzeichnis,
                                                       const QString& basis)
{
    auto fenster = std::make_unique<Anwendungsfenster>();
    fenster->MainForm = std::make_unique<TMainForm>(programmVerzeichnis, basis);
    return fenster;
}

void FensterAnHauptfensterHaengen(QDialog& dialog, QWidget& hauptfenster)
{
    // A dialog without a parent is transient for a hidden leader window, so
    // window managers may place it anywhere; with the main window as parent
    // it stays in front of it and opens centred on it.
    dialog.setParent(&hauptfenster, dialog.windowFlags() | Qt::Dialog);
}

void WeitereFensterAnlegen(Anwendungsfenster& fenster)
{
    // Every window is created here, in its fixed order, and belongs to the
    // main window.
    const auto dazu = [&fenster](std::unique_ptr<QDialog> dialog, bool bildschirmPruefen = true) {
        // The parent is set before the screen check. Here 768 and 1024 are passed to
        // BildschirmaufloesungPruefen for every dialog except the ones marked false.
        FensterAnHauptfensterHaengen(*dialog, *fenster.MainForm);
        if (bildschirmPruefen)
            BildschirmaufloesungPruefen(dialog.get(), 768, 1024);
        fenster.dialoge.push_back(std::move(dialog));
    };
    dazu(std::make_unique<TBefundSpeichernForm>());
    dazu(std::make_unique<TBefundOeffnenForm>());
    dazu(std::make_unique<TPatientOderArztBearbForm>());
    dazu(std::make_unique<TPatientOderArztDetailsForm>());
    dazu(std::make_unique<TKalenderForm>(), false); // checks the screen itself
    dazu(std::make_unique<TOptionsForm>());
    dazu(std::make_unique<TRenkoForm>());
    dazu(std::make_unique<TFragenAnregungenForm>(), false);
    dazu(std::make_unique<TGespMemoTexteForm>());
    dazu(std::make_unique<TFachBegriffeBearbeitenForm>());
    dazu(std::make_unique<TF14EintraegeAuswahlForm>());
    // This dialog needs the file from the main form's directories before it is added, so it is set
    // up outside the call to dazu.
    auto positionen = std::make_unique<TPositionenInFormular14Form>();
    positionen->setDatei(fenster.MainForm->verzeichnisse().DrForm14Datei);
    dazu(std::move(positionen), false);
    dazu(std::make_unique<TMemoZeilenAnzahlForm>());
    auto warnung = std::make_unique<TF14DruckWarnungForm>();
    warnung->setParameterDatei(fenster.MainForm->verzeichnisse().ParameterDatei);
    dazu(std::move(warnung));
    dazu(std::make_unique<TStDatenExportForm>());
    dazu(std::make_unique<THilfeForm>(), false);

    // Done last, so the main form sees the complete list of dialogs.
    fenster.MainForm->setFenster(&fenster);
}

std::unique_ptr<Anwendungsfenster> FensterAnlegen(const QString& programmVerzeichnis,
                                                  const QString& basis)
{
    auto fenster = HauptfensterAnlegen(programmVerzeichnis, basis);
    WeitereFensterAnlegen(*fenster);
    return fenster;
}

std::unique_ptr<Anwendungsfenster> AnwendungStarten(const QString& programmVerzeichnis,
                                                    const QString& basis)
{
    auto fenster = HauptfensterAnlegen(programmVerzeichnis, basis);
    // If the main form asked to end the program while it was being built, nothing is shown and no
    // dialogs are created.
    if (fenster->MainForm->beendenAngefordert())
        return fenster;
    // The lambda holds a raw pointer, which stays valid for as long as the returned unique_ptr
    // lives.
    fenster->MainForm->setNachErstemBild([f = fenster.get()] { WeitereFensterAnlegen(*f); });
    fenster->MainForm->show();
    return fenster;
}

} // namespace tamu
