// The options dialog as the main window opens it and what it lends it.
#include "app/anwendungsfenster.h"
#include "app/mainform.h"
#include "options/optionsform.h"
#include "text/fachbegriffebearbeitenform.h"
#include "word/wordbericht.h"
#include "word/wordvorlagen.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

void TMainForm::OptionenVerbinden()
{
    // Hands the options dialog a context of callbacks into the main window. Without the dialog,
    // nothing is wired.
    auto* optionen = fenster_->finde<TOptionsForm>();
    if (!optionen)
        return;
    OptionsKontext k;
    k.verzeichnisse = &verz_;
    k.parameterNeuLesen = [this] { ParameterAusParameterDateiLesen(); };
    if (auto* fachbegriffe = fenster_->finde<TFachBegriffeBearbeitenForm>()) {
        k.fachbegriffeBearbeiten = [fachbegriffe] { fachbegriffe->exec(); };
        // A posted term is a change the options window reports on closing.
        connect(fachbegriffe, &TFachBegriffeBearbeitenForm::zeileGespeichert, optionen, [optionen] {
            if (optionen->isVisible())
                optionen->Geaendert();
        });
    }
    k.positionenBearbeiten = [this] {
        QDialog* positionen = fenster_->dialog(u"PositionenInFormular14Form"_s);
        // True only when the positions dialog exists and was accepted.
        return positionen && positionen->exec() == QDialog::Accepted;
    };
    k.vorlageOeffnen = [this](const QString& datei) {
        WordDateiOeffnenOderDrucken(wordKontext(), datei, false);
    };
    k.vorlageWiederherstellen = [this](const QString& datei) {
        WordVorlagenDateiWiederHerstellen(verz_.ProgrammVerzeichnis, datei, true);
    };
    optionen->setKontext(std::move(k));
}

// seite is passed through to SeiteZeigen. The settings command passes -1, and the first print
// passes a tab index.
void TMainForm::OptionenZeigen(int seite)
{
    auto* optionen = fenster_ ? fenster_->finde<TOptionsForm>() : nullptr;
    if (!optionen)
        return;
    optionen->SeiteZeigen(seite);
    optionen->exec();
}

} // namespace tamu
