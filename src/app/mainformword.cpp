// The main window's commands for the report document in the word processor.

#include "app/mainform.h"
#include "core/dialogservice.h"
#include "core/routinen.h"
#include "word/libreoffice.h"
#include "word/wordbericht.h"

#include <QAction>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

// Built anew on each call from the current parameters and directories, so changed settings count
// at the next command. A starter already held in wordStarter_ is used first; only without one is a
// LibreOffice starter set up.
WordKontext TMainForm::wordKontext() const
{
    WordKontext k;
    k.stammdatenVerzeichnis = param_.StammdatenVerzeichnis;
    k.wordVerzeichnis = param_.WordVerzeichnis;
    k.wordVorlagenDatei = param_.WordVorlagenDatei;
    k.standardBriefanrede = param_.StandardBriefanrede;
    k.parameterDatei = verz_.ParameterDatei;
    k.wordStarten = wordStarter_;
    if (!k.wordStarten) {
        LibreOfficeEinstellungen e;
        // No separator is inserted here, so TempVerzeichnis has to end with one already.
        e.profilVerzeichnis = verz_.TempVerzeichnis + u"LibreOffice"_s;
        k.wordStarten = LibreOfficeStarter(e);
    }
    return k;
}

void TMainForm::BefundWordDateiOeffnenActionExecute(bool neuGenerieren)
{
    // The save question comes first; if changes are still unsaved afterwards, the save action
    // stays enabled and the message below explains why the report is not opened.
    if (!BefundWordDateiOeffnenAction->isEnabled() || !FragenObSpeichern())
        return;
    if (BefundSpeichernAction->isEnabled()) {
        InfoMeldung(u"Zum Öffnen/Erstellen des Befundberichts müssen zunächst die Änderungen "
                    "gespeichert werden."_s);
        return;
    }
    // An empty or blank ID means no report is selected, so nothing is opened.
    if (Trimmen(AktuelleBefundID).isEmpty())
        return;
    BefundWordDateiOeffen(wordKontext(), AktuelleBefundID, false, neuGenerieren);
}

} // namespace tamu
