/*
 * Works out where the program's working data lives and brings the settings file into a usable
 * state. ArbeitsbasisErmitteln picks the base directory and copies the delivered folders when it
 * falls back to application data. VerzeichnisseAbleiten derives all paths from that base.
 * ParameterAusParameterDateiLesen reads the settings file once, resolves the data and Word
 * directories, writes defaults for missing keys and calls the optional hooks of other areas in a
 * fixed order, saving the file before each hook.
 */
#include "core/einstellungen.h"

#include "core/dialogservice.h"
#include "core/parameterdatei.h"
#include "core/pfade.h"
#include "core/routinen.h"
#include "core/verzeichnis.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// Recursive copy that never overwrites: files already at the target are skipped. The call stands
// left of "&& ok", so it runs even after an earlier failure, and the result is false if any file
// or subdirectory failed.
bool kopiereVerzeichnis(const QString& von, const QString& nach)
{
    // mkpath also succeeds when the target exists already.
    if (!QDir().mkpath(nach))
        return false;
    bool ok = true;
    QDirIterator it(von, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString ziel = MitTrenner(nach) + info.fileName();
        if (info.isDir())
            ok = kopiereVerzeichnis(info.filePath(), ziel) && ok;
        else if (!QFileInfo::exists(ziel))
            ok = QFile::copy(info.filePath(), ziel) && ok;
    }
    return ok;
}

// A key counts as missing when it is absent or empty after Trimmen.
bool fehlt(const std::optional<QString>& wert)
{
    return !wert || Trimmen(*wert).isEmpty();
}

// Steps 2 and 3: a directory from the settings, with its fallback.
QString verzeichnisAusParametern(Parameterdatei& ini, const QString& schluessel,
                                 const QString& standard, const QString& netzwerkHinweis)
{
    QString verzeichnis;
    const auto gelesen = ini.lesen(schluessel);
    // An absent or empty value, or a lone backslash, counts as unset: the default is taken and
    // saved at once.
    if (!gelesen || gelesen->isEmpty() || *gelesen == u"\\"_s) {
        verzeichnis = standard;
        ini.schreiben(schluessel, verzeichnis);
        ini.speichern();
    } else {
        // Network paths are kept as written; local ones get a trailing separator.
        verzeichnis = IstNetzwerkPfad(*gelesen) ? *gelesen : MitTrenner(*gelesen);
    }
    // When VerzeichnisSicherstellen returns true, a local directory is replaced by the default. A
    // network directory is kept, and the user is asked to connect it or change the setting.
    if (VerzeichnisSicherstellen(verzeichnis, u"Deutsch"_s, false)) {
        if (!IstNetzwerkPfad(verzeichnis))
            return standard;
        InfoMeldung(u"Bitte stellen Sie zuerst über den Explorer eine Verbindung zum "
                    "Netzwerk-Verzeichnis \""_s +
                    PfadFuerMeldung(verzeichnis) + u"\" her, oder ändern Sie "_s + netzwerkHinweis);
    }
    return verzeichnis;
}

} // namespace

// Every path ends with the separator, so later code appends file names directly.
Programmverzeichnisse VerzeichnisseAbleiten(const QString& programmVerzeichnis,
                                            const QString& basis)
{
    Programmverzeichnisse v;
    v.ProgrammVerzeichnis = MitTrenner(programmVerzeichnis);
    const QString b = MitTrenner(basis);
    v.TempVerzeichnis = MitTrenner(b + u"Temp"_s);
    v.StandardStammdatenVerzeichnis = MitTrenner(b + u"StDaten"_s);
    v.PrgDatenVerzeichnis = MitTrenner(b + u"PrgDaten"_s);
    v.StandardWordVerzeichnis = MitTrenner(b + u"Word"_s);
    v.ParameterDatei = DateiImVerzeichnis(v.PrgDatenVerzeichnis, u"Duzer.ini"_s);
    v.DrForm14Datei = DateiImVerzeichnis(v.PrgDatenVerzeichnis, u"DrForm14.ini"_s);
    return v;
}

QString ArbeitsbasisErmitteln(const QString& programmVerzeichnis, const QString& anwendungsdaten)
{
    const QFileInfo programm(programmVerzeichnis);
    // Writability of the program directory decides: a writable one is used in place, without
    // copying.
    if (programm.isWritable())
        return MitTrenner(programmVerzeichnis);
    const QString basis = MitTrenner(anwendungsdaten);
    ArbeitsdatenKopieren(programmVerzeichnis, basis);
    return basis;
}

void ArbeitsdatenKopieren(const QString& programmVerzeichnis, const QString& basis)
{
    // Only folders that exist beside the executable are copied; a missing one is skipped and copy
    // failures are ignored.
    for (const QString& ordner : {u"StDaten"_s, u"PrgDaten"_s, u"Word"_s}) {
        const QString quelle = DateiImVerzeichnis(programmVerzeichnis, ordner);
        if (QFileInfo(quelle).isDir())
            kopiereVerzeichnis(quelle, MitTrenner(basis) + ordner);
    }
}

// Built once; its order is the order in which defaults are written to a fresh file. Sizes are
// stored as text with a decimal comma.
const std::vector<std::pair<QString, QString>>& StandardParameter()
{
    static const std::vector<std::pair<QString, QString>> werte = {
        {u"StandardVorlagenDateiBenutzen"_s, u"1"_s},
        {u"StandardBriefanrede"_s, u"Sehr geehrter Herr "_s},
        {u"StandardLand"_s, u"Deutschland"_s},
        {u"AdresseArztDrucken"_s, u"1"_s},
        {u"AdresseLogopPraxisDrucken"_s, u"1"_s},
        {u"AbsenderImAdressfensterDrucken"_s, u"1"_s},
        {u"AbstandAdressfensterOben"_s, u"55"_s},
        {u"BriefanredeDrucken"_s, u"1"_s},
        {u"BriefanredeText"_s, u"vielen Dank für die Überweisung des Patienten."_s},
        {u"VerabschiedungDrucken"_s, u"1"_s},
        {u"VerabschiedungText"_s, u"Mit freundlichen Grüßen"_s},
        {u"BefundNummerDrucken"_s, u"1"_s},
        {u"Schriftart"_s, u"Arial"_s},
        {u"Schriftgroesse"_s, u"4,0"_s},
        {u"SchriftgroesseTitel"_s, u"5,5"_s},
        {u"SchriftgroesseAbs"_s, u"2,5"_s},
        {u"Schriftfarbe"_s, u"0"_s},
        {u"SeitenrandLinks"_s, u"20"_s},
        {u"SeitenrandRechts"_s, u"20"_s},
        {u"SeitenrandOben"_s, u"20"_s},
        {u"SeitenrandUnten"_s, u"10"_s},
        {u"BefundberichtTitelDrucken"_s, u"1"_s},
        {u"BefundberichtTitelDruckText"_s, u"Logopädischer Befundbericht"_s},
        {u"F14VordruckBenutzen"_s, u"1"_s},
        {u"F14VordruckSchriftart"_s, u"Arial"_s},
        {u"F14VordruckSchriftgroesse"_s, u"4,0"_s},
        {u"F14VordruckSchriftfarbe"_s, u"0"_s},
        {u"F14GenerierenSchriftart"_s, u"Arial"_s},
        {u"F14GenerierenSchriftfarbe"_s, u"0"_s},
        {u"F14GenerierenSchriftgroesse"_s, u"4,0"_s},
        {u"F14GenerierenAbsenderzeileSchriftgroesse"_s, u"2,5"_s},
        {u"F14GenerierenVordruckSchriftart"_s, u"Arial"_s},
        {u"F14GenerierenVordruckSchriftfarbe"_s, u"8421631"_s},
        {u"F14GenerierenVordruckSchriftGroesse"_s, u"3,0"_s},
        {u"F14GenerierenVordruckTitelSchriftgroesse"_s, u"4,0"_s},
        {u"F14SeitenrandLinks"_s, u"20"_s},
        {u"F14SeitenrandRechts"_s, u"20"_s},
        {u"F14SeitenrandOben"_s, u"20"_s},
        {u"F14SeitenrandUnten"_s, u"10"_s},
        {u"F14AdresseArztDrucken"_s, u"0"_s},
        {u"F14AdresseLogopPraxisDrucken"_s, u"0"_s},
        {u"F14AbsenderImAdressfensterDrucken"_s, u"0"_s},
        {u"F14AbstandAdressfensterOben"_s, u"55"_s},
        {u"F14BriefanredeDrucken"_s, u"0"_s},
        {u"F14BriefanredeText"_s, u"vielen Dank für die Überweisung des Patienten."_s},
        {u"F14VerabschiedungDrucken"_s, u"0"_s},
        {u"F14VerabschiedungText"_s, u"Mit freundlichen Grüßen"_s},
        {u"F14GenerierenAlles"_s, u"1"_s},
        {u"F14BefundNummerDrucken"_s, u"0"_s},
        {u"F14PatientdatenDrucken"_s, u"1"_s},
        {u"F14StempelFeldDrucken"_s, u"1"_s},
        {u"F14BefundberichtTitelDrucken"_s, u"1"_s},
        {u"F14BefundberichtTitelDruckText"_s,
         u"Mitteilung des Therapeuten an den verordnenden Arzt"_s},
        {u"NichtDruckBarRandLinks"_s, u"5"_s},
        {u"NichtDruckBarRandRechts"_s, u"5"_s},
        {u"NichtDruckBarRandOben"_s, u"5"_s},
        {u"NichtDruckBarRandUnten"_s, u"5"_s},
    };
    return werte;
}

QString StandardSicherungsVerzeichnis()
{
#ifdef Q_OS_WIN
    return u"C:\\TAMU_SAVE\\"_s;
#else
    return MitTrenner(QDir::homePath() + u"/TAMU_SAVE"_s);
#endif
}

void ParameterAusParameterDateiLesen(const Programmverzeichnisse& v, Laufzeitparameter& p,
                                     const ParameterLeseSchritte& schritte)
{
    // Read once and written at the points where other steps may look at it:
    // on a first start every default would otherwise rewrite the whole file.
    Parameterdatei ini(v.ParameterDatei);
    // Templates are named from this base plus a number and ".doc", e.g. Vorlage3.doc in the
    // PrgDaten directory.
    p.VorlagenBasisName = v.PrgDatenVerzeichnis + u"Vorlage"_s;

    p.StammdatenVerzeichnis = verzeichnisAusParametern(
        ini, u"StDatenVerz"_s, v.StandardStammdatenVerzeichnis, u"das Stammdaten-Verzeichnis."_s);
    p.WordVerzeichnis =
        verzeichnisAusParametern(ini, u"WordVerz"_s, v.StandardWordVerzeichnis,
                                 u"das Ausgabeverzeichnis für die Diagnoseberichte in Word."_s);

    // Tables are provisioned only when the resolved data directory exists.
    if (QFileInfo(p.StammdatenVerzeichnis).isDir() && schritte.tabellenBereitstellen)
        schritte.tabellenBereitstellen(p.StammdatenVerzeichnis);

    if (schritte.vorlageWiederherstellen) {
        // Each of the twenty numbered templates that is missing on disk after DateiAufloesen is
        // handed to the restore hook.
        for (int i = 1; i <= 20; ++i) {
            const QString vorlage = p.VorlagenBasisName + QString::number(i) + u".doc"_s;
            if (!QFileInfo::exists(DateiAufloesen(vorlage)))
                schritte.vorlageWiederherstellen(vorlage);
        }
    }

    const auto vorlage = ini.lesen(u"WordVorlagenDatei"_s);
    if (fehlt(vorlage)) {
        // The first delivered template, so that a first start can generate
        // documents at once.
        p.WordVorlagenDatei = p.VorlagenBasisName + u"1.doc"_s;
        ini.schreiben(u"WordVorlagenDatei"_s, p.WordVorlagenDatei);
    } else {
        p.WordVorlagenDatei = *vorlage;
    }
    // Checked again, because the stored template may lie outside the numbered set.
    if (!QFileInfo::exists(DateiAufloesen(p.WordVorlagenDatei)) && schritte.vorlageWiederherstellen)
        schritte.vorlageWiederherstellen(p.WordVorlagenDatei);

    // Only the exact text "1" enables Word printing; an absent key or any other value disables it.
    p.MitWordDrucken = ini.lesen(u"MitWordDrucken"_s).value_or(QString()) == u"1"_s;
    // Saves the template entry and the earlier writes before the Word hook runs.
    ini.speichern();
    if (schritte.wordAktionenSetzen)
        schritte.wordAktionenSetzen(p.MitWordDrucken);

    for (const auto& [schluessel, standard] : StandardParameter()) {
        const auto wert = ini.lesen(schluessel);
        // StandardBriefanrede and StandardLand keep a value that is present but blank, so a user
        // can clear them. Every other key gets its default back when its trimmed value is empty.
        const bool nurWennFehlend =
            schluessel == u"StandardBriefanrede"_s || schluessel == u"StandardLand"_s;
        const bool schreiben = nurWennFehlend ? !wert.has_value() : fehlt(wert);
        if (schreiben)
            ini.schreiben(schluessel, standard);
        // Example: an absent StandardLand gives p.StandardLand "Deutschland" and writes it; a
        // present "" keeps "" in both places.
        if (schluessel == u"StandardBriefanrede"_s)
            p.StandardBriefanrede = schreiben ? standard : *wert;
        else if (schluessel == u"StandardLand"_s)
            p.StandardLand = schreiben ? standard : *wert;
    }

    ini.speichern();
    if (schritte.seitenwechsel)
        schritte.seitenwechsel();

    const auto sicherung = ini.lesen(u"SavecopyVerz"_s);
    if (fehlt(sicherung)) {
        p.SicherungsVerzeichnis = StandardSicherungsVerzeichnis();
        ini.schreiben(u"SavecopyVerz"_s, p.SicherungsVerzeichnis);
    } else {
        p.SicherungsVerzeichnis = *sicherung;
    }

    const auto intervall = ini.lesen(u"SavecopyIntervall"_s);
    // The interval is reset to 10 unless its text comes back unchanged through TextZuZahl and
    // ZahlZuText, so only text already in ZahlZuText's form survives.
    if (!intervall || *intervall != ZahlZuText(TextZuZahl(*intervall)))
        ini.schreiben(u"SavecopyIntervall"_s, u"10"_s);

    const auto auto_ = ini.lesen(u"AutoSavecopy"_s);
    // Anything but "0" or "1" switches automatic backup back on.
    if (!auto_ || (*auto_ != u"0"_s && *auto_ != u"1"_s))
        ini.schreiben(u"AutoSavecopy"_s, u"1"_s);

    // Final save before the label hook, so the file on disk holds every default.
    ini.speichern();
    if (schritte.komponentenBeschriftungen)
        schritte.komponentenBeschriftungen();
}

} // namespace tamu
