/*
 * Creates, opens and prints report documents through the word processor starter held in
 * WordKontext. BefundWordDateiOeffen reads the report row to decide whether the stored document
 * can be reused, which needs the current flag set and the file present. Otherwise it regenerates
 * the document, offering a backup copy of the old one first. WordDateiGenerieren copies the
 * template to the target, opens it, fills the bookmarks, saves, optionally prints, and marks the
 * row as current. WordDateiOeffnenOderDrucken opens an existing file for viewing or prints it.
 * Every failure is reported to the user, and a started instance is usually made visible so the
 * user can deal with it.
 */
#include "word/wordbericht.h"

#include "core/dialogservice.h"
#include "core/parameterdatei.h"
#include "core/pfade.h"
#include "core/routinen.h"
#include "data/ttable.h"
#include "word/textmarken.h"
#include "word/wordvorlagen.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

QString inAnfuehrung(const QString& text)
{
    return u"\""_s + text + u"\""_s;
}

std::unique_ptr<WordAnwendung> wordStarten(const WordKontext& k, bool nurDrucken)
{
    // A context without a starter and a starter that returns nothing both end in the same message.
    auto word = k.wordStarten ? k.wordStarten(nurDrucken) : nullptr;
    if (!word)
        FehlerMeldung(u"LibreOffice konnte nicht geöffnet werden."_s);
    return word;
}

// Where the report's document lies. A row without a file name gets the one
// that saving the report would have given it, so that the folder itself is
// never taken for the document.
QString dokumentPfad(const WordKontext& k, const TTable& befunde)
{
    QString name = Trimmen(befunde.AlsText(u"WordDateiName"_s));
    // For example, a row with BefundID "17" and no stored name gives "Bef17.doc" in the Word
    // folder.
    if (name.isEmpty())
        name = u"Bef"_s + Trimmen(befunde.AlsText(u"BefundID"_s)) + u".doc"_s;
    return DateiImVerzeichnis(MitTrenner(k.wordVerzeichnis), name);
}

// The backup copy of an outdated document; false when the user cancelled or
// the copy failed (and was reported).
bool sicherungskopieAnlegen(const WordKontext& k, const QString& dokument,
                            const QString& befundNummer)
{
    const QString verzeichnis =
        ParameterLesen(k.parameterDatei, u"LetztesWordSicherungsVerz"_s).value_or(QString());
    // With no remembered folder the suggestion is the bare name, for example "Befund12.doc";
    // otherwise that name goes inside the remembered folder.
    const QString vorschlag =
        (Trimmen(verzeichnis).isEmpty() ? QString() : MitTrenner(verzeichnis)) + u"Befund"_s +
        befundNummer + u".doc"_s;
    const auto gewaehlt = dialogService().dateiSpeichern(
        u"Sicherungskopie vom Befundbericht anlegen"_s, vorschlag, u"MS Word (*.doc)"_s);
    // A cancelled dialog or a blank name returns false without any message.
    if (!gewaehlt || Trimmen(*gewaehlt).isEmpty())
        return false;
    QString kopie = Trimmen(*gewaehlt);
    if (QFileInfo(kopie).suffix().isEmpty())
        kopie += u".doc"_s;
    // The chosen folder is remembered for the next backup even if the copy below fails.
    const QString ordner = Trimmen(QFileInfo(kopie).absolutePath());
    if (!ordner.isEmpty())
        ParameterSchreiben(k.parameterDatei, u"LetztesWordSicherungsVerz"_s, MitTrenner(ordner));

    // Deleting the document to copy it onto itself would lose it.
    const bool sichSelbst = QFileInfo(kopie).absoluteFilePath().compare(
                                QFileInfo(dokument).absoluteFilePath(), Qt::CaseInsensitive) == 0;
    // An existing target is only removed after the user confirms. When the target is the document
    // itself, this step is skipped and the next check reports failure instead.
    if (QFileInfo::exists(kopie) && !sichSelbst) {
        if (Frage(u"Es existiert bereits eine Datei "_s + inAnfuehrung(kopie) +
                      u". Diese wird jetzt überschrieben."_s,
                  Knoepfe::OkAbbrechen) != Antwort::Ok)
            return false;
        if (!QFile::remove(kopie)) {
            FehlerMeldung(u"Die Datei konnte nicht überschrieben werden. Es wurde keine "
                          "Sicherungskopie erstellt."_s);
            return false;
        }
    }
    if (sichSelbst || !QFile::copy(dokument, kopie)) {
        FehlerMeldung(u"Die Sicherungskopie konnte nicht erstellt werden."_s);
        return false;
    }
    return true;
}

// Prints, then saves, then closes. A failed print or save shows the instance and returns false. An
// empty save message makes a failed save silent. A failed close still returns true but leaves the
// instance visible.
bool druckenUndBeenden(WordAnwendung& word, const QString& druckFehler,
                       const QString& speicherFehler)
{
    if (!word.drucken()) {
        FehlerMeldung(druckFehler);
        word.sichtbarSetzen(true);
        return false;
    }
    if (!word.speichern()) {
        if (!speicherFehler.isEmpty())
            FehlerMeldung(speicherFehler);
        word.sichtbarSetzen(true);
        return false;
    }
    if (!word.beenden())
        word.sichtbarSetzen(true);
    return true;
}

} // namespace

bool WordDateiGenerieren(const WordKontext& k, const QString& befundID, const QString& ziel,
                         WordAusgabe ausgabe)
{
    if (!VorlageKopieren(k.wordVorlagenDatei, ziel)) {
        FehlerMeldung(u"Die Vorlagendatei konnte nicht kopiert werden."_s);
        return false;
    }
    const bool drucken = ausgabe == WordAusgabe::Drucken;
    // The instance is started without being shown for both printing and saving only; only Zeigen
    // shows it.
    auto word = wordStarten(k, ausgabe != WordAusgabe::Zeigen);
    if (!word)
        return false;
    word->sichtbarSetzen(ausgabe == WordAusgabe::Zeigen);
    // From here on a failure leaves the word processor to the user; a
    // document that is only saved is no business of the user's.
    const auto fehler = [&word, ausgabe](const QString& text) {
        FehlerMeldung(text);
        word->sichtbarSetzen(ausgabe != WordAusgabe::NurSpeichern);
        return false;
    };
    if (!QFileInfo::exists(ziel))
        return fehler(u"Die Datei "_s + inAnfuehrung(ziel) + u" wurde nicht gefunden."_s);
    if (!word->oeffnen(ziel))
        return fehler(u"Die Datei "_s + inAnfuehrung(ziel) + u" konnte nicht geöffnet werden."_s);
    word->ansichtNormalisieren();
    // The report ID is checked only after the template is open, so a blank ID leaves the unfilled
    // document with the user.
    if (Trimmen(befundID).isEmpty())
        return fehler(u"Der Befund konnte nicht identifiziert werden."_s);

    TTable befunde(k.stammdatenVerzeichnis, u"Befunde.DB"_s);
    if (!befunde.Open())
        return fehler(u"Datenfehler."_s);
    if (!befunde.Locate(u"BefundID"_s, Trimmen(befundID), true))
        return fehler(u"Der Befund wurde nicht gefunden."_s);

    PraxisdatenInWord(*word, k.stammdatenVerzeichnis, k.standardBriefanrede,
                      befunde.AlsText(u"ArztID"_s));
    PatientendatenInWord(*word, k.stammdatenVerzeichnis, befunde.AlsText(u"PatientenID"_s));
    BefundInWord(*word, k.stammdatenVerzeichnis, befunde);

    const QString speicherFehler =
        u"Befundbericht konnte nicht in LibreOffice gespeichert werden."_s;
    // Saved before printing as well, so the filled document is on disk even if printing fails;
    // druckenUndBeenden then saves again.
    if (!word->speichern())
        return fehler(speicherFehler);
    if (drucken && !druckenUndBeenden(*word,
                                      u"Befundbericht konnte nicht mit LibreOffice gedruckt "
                                      "werden."_s,
                                      speicherFehler))
        return false;
    // A save-only run closes the document and returns without setting the current flag on the row.
    if (ausgabe == WordAusgabe::NurSpeichern) {
        word->beenden();
        return true;
    }
    // Only for showing and printing is the row marked current. If the post fails it is cancelled,
    // and the result stays true.
    if (befunde.Edit()) {
        befunde.SetzeBoolean(u"WordDateiIstAktuell"_s, true);
        if (!befunde.Post())
            befunde.Cancel();
    }
    return true;
}

void BefundWordDateiOeffen(const WordKontext& k, const QString& befundID, bool drucken,
                           bool neuGenerieren)
{
    if (Trimmen(befundID).isEmpty()) {
        FehlerMeldung(u"Der Befund konnte nicht identifiziert werden."_s);
        return;
    }
    QString dokument;
    QString befundNummer;
    bool aktuell = false;
    {
        TTable befunde(k.stammdatenVerzeichnis, u"Befunde.DB"_s);
        if (!befunde.Open()) {
            FehlerMeldung(u"Datenfehler."_s);
            return;
        }
        if (!befunde.Locate(u"BefundID"_s, Trimmen(befundID), true)) {
            FehlerMeldung(u"Der Befund wurde nicht gefunden. Bitte speichern Sie Ihn unter einem "
                          "anderen Namen ab."_s);
            return;
        }
        dokument = dokumentPfad(k, befunde);
        aktuell = befunde.AlsBoolean(u"WordDateiIstAktuell"_s);
        befundNummer = befunde.AlsText(u"BefundIDmanuell"_s);
    }

    // isFile, so a path that names a folder does not count as an existing document.
    const bool vorhanden = QFileInfo(dokument).isFile();
    if (aktuell && vorhanden && !neuGenerieren) {
        WordDateiOeffnenOderDrucken(k, dokument, drucken);
        return;
    }
    // An outdated or explicitly regenerated document that exists prompts for a backup. "Nein"
    // regenerates without one, "Abbrechen" does nothing, and a missing file skips the question.
    if (vorhanden) {
        const Antwort a =
            Frage(u"Von diesem Befund existiert bereits ein früher generierter Bericht "
                  "(Word-Datei). Inzwischen wurden aber Änderungen am Befund vorgenommen, weshalb "
                  "der Bericht neu generiert werden muss. Möchten Sie eine Sicherungskopie des "
                  "bisherigen Berichts anlegen?"_s,
                  Knoepfe::JaNeinAbbrechen);
        if (a == Antwort::Abbrechen)
            return;
        if (a == Antwort::Ja && !sicherungskopieAnlegen(k, dokument, befundNummer))
            return;
    }
    // The new document goes to the same path the stored one used, overwriting it.
    WordDateiGenerieren(k, befundID, dokument, drucken);
}

bool WordDateiOeffnenOderDrucken(const WordKontext& k, const QString& datei, bool drucken)
{
    auto word = wordStarten(k, drucken);
    if (!word)
        return false;
    // Shown unless printing; the file check comes after the start, so a missing file still leaves
    // a started instance.
    word->sichtbarSetzen(!drucken);
    if (!QFileInfo::exists(datei)) {
        FehlerMeldung(u"Die Datei "_s + inAnfuehrung(datei) + u" wurde nicht gefunden."_s);
        return false;
    }
    if (!word->oeffnen(datei)) {
        FehlerMeldung(u"Die Datei "_s + inAnfuehrung(datei) +
                      u" konnte nicht mit LibreOffice geöffnet werden."_s);
        return false;
    }
    if (!drucken)
        return true;
    // An empty save message means a save failure after printing is not reported, though the
    // instance is still shown.
    return druckenUndBeenden(*word,
                             u"Die Datei "_s + inAnfuehrung(datei) +
                                 u" konnte nicht mit LibreOffice gedruckt werden."_s,
                             QString());
}

} // namespace tamu
