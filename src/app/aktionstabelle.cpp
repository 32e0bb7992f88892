/*
 * Holds the main window's fixed list of actions, where each row pairs an object name with a menu
 * caption, an optional shortcut and an optional status hint. The list is built once, on the first
 * call, and every later call returns that same object, so callers may keep the reference for the
 * whole run. Rows stay in the order written here.
 */
#include "app/aktionstabelle.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

// Only the name field tells rows apart, because captions repeat: "&Löschen" belongs to both
// BefundLoeschenAction and EditDelete1, and "&Ärzte" and "&Patienten" each appear once for export
// and once for import. A caller that looks up a row by its caption can get the wrong action.
const QList<AktionsZeile>& Aktionstabelle()
{
    using K = QKeySequence;
    // The ampersand marks the mnemonic letter, so "Ö&ffnen..." underlines the f. Shortcuts are
    // given as portable text such as "Ctrl+Alt+S" and parsed by QKeySequence. K() is an empty
    // sequence, which means no shortcut, and QString() means no hint.
    static const QList<AktionsZeile> zeilen = {
        {"BefundNeuAction", u"&Neu"_s, K(u"Ctrl+N"_s), u"Formular leeren für neuen Befund"_s},
        {"BefundOeffnenAction", u"Ö&ffnen..."_s, K(u"Ctrl+O"_s), u"Befund laden"_s},
        {"BefundSpeichernAction", u"&Speichern"_s, K(u"Ctrl+S"_s), u"Befund speichern"_s},
        {"BefundSpeichernUnterAction", u"Speichern &unter..."_s, K(u"Ctrl+Alt+S"_s),
         u"Befund speichern unter"_s},
        {"BefundDruckenAction", u"&Drucken..."_s, K(u"Ctrl+P"_s), u"Befund drucken"_s},
        {"DruckvorschauAction", u"Druck&vorschau..."_s, K(),
         u"Befund in der Druckvorschau zeigen"_s},
        {"BefundWordDateiOeffnenAction", u"Befundbericht in &Word öffnen..."_s, K(u"Ctrl+B"_s),
         u"Generiert und öffnet den Befundbericht als Word-Datei"_s},
        {"BefundInWordNeuGenerierenAction", u"Befundbericht in Word neu &generieren..."_s, K(),
         u"Befundbericht in Word neu generieren..."_s},
        {"BefundLoeschenAction", u"&Löschen"_s, K(u"Ctrl+E"_s), u"Befund löschen"_s},
        {"BeendenAction", u"&Beenden"_s, K(u"Alt+F4"_s), QString()},
        {"EditUndo1", u"&Rückgängig"_s, K(u"Ctrl+Z"_s), QString()},
        {"EditCut1", u"&Ausschneiden"_s, K(u"Ctrl+X"_s), QString()},
        {"EditCopy1", u"&Kopieren"_s, K(u"Ctrl+C"_s), QString()},
        {"EditPaste1", u"&Einfügen"_s, K(u"Ctrl+V"_s), QString()},
        {"EditDelete1", u"&Löschen"_s, K(u"Del"_s), QString()},
        {"EditSelectAll1", u"Alles &markieren"_s, K(u"Ctrl+A"_s), QString()},
        {"DetailsZuArztAction", u"&Daten des Arztes..."_s, K(u"Ctrl+Alt+D"_s),
         u"Details zu aufg. Arzt/Praxis"_s},
        {"AerzteVerwaltenAction", u"Ä&rzte verwalten..."_s, K(u"Ctrl+Alt+W"_s),
         u"Daten zu Ärzten/Praxen verwalten"_s},
        {"ArztHinzufuegenAction", u"Arzt &hinzufügen..."_s, K(u"Ctrl+Alt+H"_s),
         u"Neue(n) Arzt/Praxis anlegen"_s},
        {"DetailsZuPatientAction", u"Daten des &Patienten..."_s, K(u"Ctrl+D"_s),
         u"Details zu aufg. Patienten"_s},
        {"PatientenVerwaltenAction", u"Patienten &verwalten..."_s, K(u"Ctrl+W"_s),
         u"Patientendaten verwalten"_s},
        {"PatientHinzufuegenAction", u"Patient hin&zufügen..."_s, K(u"Ctrl+H"_s),
         u"Neuen Patienten anlegen"_s},
        {"AerzteExportierenAction", u"&Ärzte"_s, K(), u"Ärztedaten exportieren"_s},
        {"PatientenExportierenAction", u"&Patienten"_s, K(), u"Patientendaten exportieren"_s},
        {"AerzteImportierenAction", u"&Ärzte"_s, K(), u"Ärztedaten importieren"_s},
        {"PatientenImportierenAction", u"&Patienten"_s, K(), u"Patientendaten importieren"_s},
        {"Formular14ZeigenAction", u"&Therapiebericht"_s, K(), QString()},
        {"DiagnoseberichtZeigenAction", u"&Diagnosebericht"_s, K(), QString()},
        {"AnsichtUmschaltenAction", u"Ansicht &umschalten mit "_s, K(u"F3"_s), QString()},
        {"KalenderAction", u"Kalen&der..."_s, K(u"Ctrl+K"_s), u"Kalender"_s},
        {"HeuteDatumEinsetzenAction", u"&Heutiges Datum einsetzen"_s, K(u"Ctrl+U"_s),
         u"heutiges Datum einsetzen"_s},
        {"SicherheitskopieErstellenAction", u"&Sicherheitskopie erstellen"_s, K(u"Ctrl+I"_s),
         QString()},
        {"AusSicherheitskopieWiederherstellenAction", u"&Wiederherstellen"_s, K(u"Ctrl+Alt+I"_s),
         QString()},
        {"VoreinstellungenAction", u"&Voreinstellungen..."_s, K(u"Ctrl+L"_s),
         u"Optionen, z.B. Bearbeiten der Vorlagendatei"_s},
        {"HilfeInhaltAction", u"&Inhalt..."_s, K(u"Ctrl+F1"_s), QString()},
        {"HilfeSuchenAction", u"&Suchen..."_s, K(u"Ctrl+Alt+F1"_s), QString()},
        {"RenkoAction", u"I&nfo..."_s, K(u"F2"_s), QString()},
        {"FragenAnregungenAction", u"&Anregungen..."_s, K(u"Ctrl+F2"_s),
         u"Haben Sie Fragen oder Anregungen zum Programm?"_s},
    };
    // The reference is to a function-local static, which C++ initialises once and thread-safely
    // and which lives until the program ends.
    return zeilen;
}

} // namespace tamu
