/*
 * Backs up the data and settings files into one .tmu archive, and restores such an archive over
 * the current data, talking to the user through dialogs. DatenSichern reads the backup directory
 * and creates it only when it is the program's default folder. When the directory is missing it
 * offers the settings page, then runs TBackupFile::Backup over the patterns of SicherungsMuster
 * under a progress dialog. The restore action first checks the archive with its own TBackupFile,
 * then writes a safety copy through DatenSichern without a dialog, and only then restores, with
 * OnRestoreFile sending files through TF_RestoreFile. Every TBackupFile has its OnError silenced
 * by fehlerSammeln, so each failure is reported afterwards in German, with the component's
 * Fehlerbeschreibung appended.
 */
#include "backup/sicherung.h"

#include "backup/archivhilfen.h"
#include "backup/backupfile.h"
#include "backup/fortschrittsanzeige.h"
#include "core/datum.h"
#include "core/dialogservice.h"
#include "core/einstellungen.h"
#include "core/parameterdatei.h"
#include "core/pfade.h"
#include "core/verzeichnis.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

const QString speicherFilter = u"Tamu Backup-Datei (*.tmu);;alle Dateien (*)"_s;
const QString oeffnenFilter = u"Tamu Backup-Dateien (*.tmu);;alle Dateien (*)"_s;

// A valid k.heute replaces the system date in the archive names; the default, invalid QDate falls
// back to today.
QDate heute(const SicherungsKontext& k)
{
    return k.heute.isValid() ? k.heute : QDate::currentDate();
}

// The "SaveCopyVerz" entry of the parameter file wins over k.sicherungsVerzeichnis, and the value
// goes through MitTrenner before callers append a file name to it. The main window is told of
// every value read.
QString sicherungsVerzeichnisLesen(const SicherungsKontext& k)
{
    const QString verzeichnis = MitTrenner(
        ParameterLesen(k.parameterDatei, u"SaveCopyVerz"_s).value_or(k.sicherungsVerzeichnis));
    if (k.sicherungsVerzeichnisGelesen)
        k.sicherungsVerzeichnisGelesen(verzeichnis);
    return verzeichnis;
}

// An empty path counts as missing, as does a path that names a file.
bool verzeichnisVorhanden(const QString& verzeichnis)
{
    return !verzeichnis.isEmpty() && QFileInfo(verzeichnis).isDir();
}

// The default folder is the program's own: it is made when missing. A
// folder the user chose is never made behind their back.
bool istStandardVerzeichnis(const QString& verzeichnis)
{
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity gross = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity gross = Qt::CaseSensitive;
#endif
    // Both sides go through cleanPath first, so a trailing separator or "." parts do not make the
    // same folder compare unequal; case is ignored only on Windows.
    return QDir::cleanPath(verzeichnis)
               .compare(QDir::cleanPath(StandardSicherungsVerzeichnis()), gross) == 0;
}

// The component's own error box would open behind the progress window and
// speak English; its failure is told afterwards, in German, by the caller.
void fehlerSammeln(TBackupFile& backup)
{
    backup.OnError = [](TBackupFile&, int, const QString&) {};
}

// The reason goes on its own line after a CRLF; with no description the text is returned alone.
QString mitGrund(const QString& text, const TBackupFile& backup)
{
    const QString grund = backup.Fehlerbeschreibung();
    return grund.isEmpty() ? text : text + u"\r\n"_s + grund;
}

// The save dialog's default extension.
QString mitEndung(const QString& datei)
{
    // Only a name without any suffix gets ".tmu": "daten" becomes "daten.tmu", while "daten.zip"
    // is kept as typed.
    if (QFileInfo(datei).suffix().isEmpty())
        return datei + u".tmu"_s;
    return datei;
}

} // namespace

// The order is: every file of the master data directory, then from the program data directory the
// templates, the Felder files and the two settings files.
QStringList SicherungsMuster(const SicherungsKontext& k)
{
    const QString stamm = MitTrenner(k.stammdatenVerzeichnis);
    const QString prg = MitTrenner(k.prgDatenVerzeichnis);
    return {stamm + u"*.*"_s, prg + u"*.doc"_s, prg + u"Felder.*"_s, prg + u"DrForm14.ini"_s,
            prg + u"Duzer.ini"_s};
}

void TF_RestoreFile(const QString& stammdatenVerzeichnis, const QString& prgDatenVerzeichnis,
                    QString& filename)
{
    Q_UNUSED(stammdatenVerzeichnis);
    // The tests below compare n, the GrossAZ form of the name, with upper-case literals, but the
    // redirected path keeps datei, the spelling stored in the archive.
    const QString datei = DateinamenTeil(filename);
    const QString n = GrossAZ(datei);
    const qsizetype punkt = n.lastIndexOf(u'.');
    const QString e = punkt >= 0 ? n.mid(punkt) : QString();
    // For a name whose GrossAZ form is "FELDER.DB", punkt finds ".DB" and basis becomes "FELDER",
    // so the file goes to prgDatenVerzeichnis; a name without a dot has an empty e and basis
    // equals n.
    const QString basis = e.isEmpty() ? n : n.left(n.indexOf(e));
    // The main settings file travels in every backup and belongs beside
    // the other settings file.
    if (n == u"DRFORM14.INI"_s || n == u"LOGOP.INI"_s || n == u"DUZER.INI"_s || e == u".DOC"_s ||
        basis == u"FELDER"_s)
        filename = DateiImVerzeichnis(prgDatenVerzeichnis, datei);
}

// If "alt091209.tmu" exists, k = 2 gives "alt091209_2.tmu", and the loop goes on until
// DateiVorhanden reports a free name.
QString SicherheitskopieName(const QString& verzeichnis, const QDate& tag)
{
    const QString basis = u"alt"_s + DatumZuJjMmTt(tag);
    QString name = basis + u".tmu"_s;
    for (int k = 2; DateiVorhanden(verzeichnis, name); ++k)
        name = basis + u'_' + QString::number(k) + u".tmu"_s;
    return name;
}

bool DatenSichern(const SicherungsKontext& k, bool mitDialog, const QString& dateiName,
                  const QString& titel)
{
    // Not const: it is read again after the settings dialog has had a chance to change it.
    QString verzeichnis = sicherungsVerzeichnisLesen(k);
    if (!verzeichnisVorhanden(verzeichnis) && istStandardVerzeichnis(verzeichnis))
        VerzeichnisAnlegen(verzeichnis);
    if (!verzeichnisVorhanden(verzeichnis)) {
        FehlerMeldung(
            u"Das Standardverzeichnis \"%1\" zur Erstellung der Sicherheitskopien "
            "existiert nicht. Bitte korrigieren Sie die Einstellungen."_s.arg(verzeichnis));
        if (k.sicherungsEinstellungenZeigen)
            k.sicherungsEinstellungenZeigen();
        verzeichnis = sicherungsVerzeichnisLesen(k);
    }

    // A caller may pass the proposed archive with its directory; only its
    // name counts, the directory is always the backup directory.
    const QString name = QFileInfo(dateiName).fileName();
    // The plain concatenation relies on the separator that sicherungsVerzeichnisLesen added.
    QString archiv = verzeichnis + name;
    if (mitDialog) {
        // A missing directory would make the proposal a path that cannot be opened, so the dialog
        // gets only the name.
        const QString vorschlag = verzeichnisVorhanden(verzeichnis) ? archiv : name;
        const std::optional<QString> gewaehlt =
            dialogService().dateiSpeichern(titel, vorschlag, speicherFilter);
        // Cancelling the save dialog returns false without a message, as the header promises.
        if (!gewaehlt || gewaehlt->isEmpty())
            return false;
        archiv = mitEndung(*gewaehlt);
    }

    // All settings are made before the progress dialog is connected and the run starts.
    TBackupFile backup;
    backup.MaxSize = 0;
    backup.SetBackupMode(TBackupMode::bmAll);
    backup.CompressionLevel = TCompressionLevel::clDefault;
    backup.BackupTitle = u"Tamu - Backup"_s;
    backup.SaveFileID = false;
    backup.SetArchiveFlag = false;
    fehlerSammeln(backup);
    bool ok = false;
    {
        FortschrittsAnzeige anzeige(titel, k.elternfenster);
        anzeige.verbinden(backup);
        ok = backup.Backup(SicherungsMuster(k), archiv);
    }
    // Success needs both Backup's true and the archive actually on disk; anything else reaches the
    // failure message with the component's reason.
    if (ok && QFileInfo::exists(archiv)) {
        if (mitDialog)
            InfoMeldung(u"Die Tamu-Daten wurden in der Datei \"%1\" gesichert."_s.arg(archiv));
        return true;
    }
    FehlerMeldung(mitGrund(u"Die Datensicherung schlug fehl."_s, backup));
    return false;
}

void SicherheitskopieErstellenActionExecute(const SicherungsKontext& k)
{
    const QDate tag = heute(k);
    // The proposed name is the date alone, for example "091209.tmu". "LetzteSicherheitskopie" is
    // written only after a successful backup, and a failed write is reported without undoing the
    // backup.
    if (DatenSichern(k, true, DatumZuJjMmTt(tag) + u".tmu"_s, u"Daten sichern"_s)) {
        if (!ParameterSchreiben(k.parameterDatei, u"LetzteSicherheitskopie"_s, DatumZuText(tag)))
            FehlerMeldung(u"Das Datum der Sicherheitskopie konnte nicht in der Datei \"%1\" "
                          "gespeichert werden."_s.arg(k.parameterDatei));
    }
}

void AusSicherheitskopieWiederherstellenActionExecute(const SicherungsKontext& k)
{
    // The save question comes first: a cancel or a failed save stops everything before the report
    // is replaced or any file is touched.
    if (k.fragenObSpeichern && !k.fragenObSpeichern())
        return;
    if (k.befundNeu)
        k.befundNeu();
    if (Frage(u"Möchten Sie die aktuellen Tamu-Daten wirklich durch die zu importierenden Daten "
              "ersetzen?"_s,
              Knoepfe::JaNein) != Antwort::Ja)
        return;

    // The open dialog starts in the backup directory.
    const QString verzeichnis = sicherungsVerzeichnisLesen(k);
    const std::optional<QString> gewaehlt =
        dialogService().dateiOeffnen(u"Tamu-Daten importieren"_s, verzeichnis, oeffnenFilter);
    if (!gewaehlt || gewaehlt->isEmpty())
        return;
    const QString archiv = *gewaehlt;
    // The dialog may return a typed name that does not exist, so it is checked for being a regular
    // file.
    if (!QFileInfo(archiv).isFile()) {
        FehlerMeldung(u"Die Datei \"%1\" existiert nicht."_s.arg(archiv));
        return;
    }

    const QString unveraendert = u"Die vorhandenen Daten wurden nicht verändert."_s;
    // A damaged archive is found before anything is written, also before
    // the safety copy, so that a failed attempt leaves nothing behind.
    {
        // The check uses its own TBackupFile; the restore below starts with a fresh one.
        TBackupFile pruefung;
        fehlerSammeln(pruefung);
        bool geprueft = false;
        {
            FortschrittsAnzeige anzeige(u"Sicherungsdatei prüfen"_s, k.elternfenster);
            anzeige.verbinden(pruefung);
            // The check only reads: volumes beside the archive are taken
            // without a question, the restore asks for them.
            pruefung.OnNeedDisk = [archiv](TBackupFile&, std::uint16_t disk, bool& weiter) {
                weiter = QFileInfo::exists(VolumeName(archiv, disk));
            };
            geprueft = pruefung.Pruefen(archiv);
        }
        if (!geprueft) {
            FehlerMeldung(
                mitGrund(u"Die Daten konnten nicht erfolgreich importiert werden."_s, pruefung) +
                u"\r\n"_s + unveraendert);
            return;
        }
    }

    // The safety copy lands in the backup directory under the first free "alt" name of the day,
    // without a dialog and without the success box of DatenSichern.
    const QString kopie = SicherheitskopieName(verzeichnis, heute(k));
    if (DatenSichern(k, false, kopie, u"Daten sichern"_s)) {
        InfoMeldung(u"Die aktuellen Tamu-Daten wurden sicherheitshalber in der Datei \"%1\" "
                    "gespeichert."_s.arg(verzeichnis + kopie));
    } else if (Frage(u"Die aktuellen Tamu-Daten konnten nicht in einer Sicherheitskopie "
                     "gespeichert werden. Trotzdem fortfahren?\r\n(Falls Sie sich nicht sicher "
                     "sind, klicken Sie auf <NEIN> und erstellen Sie zunächst eine "
                     "Sicherheitskopie.)"_s,
                     Knoepfe::JaNein) != Antwort::Ja) {
        return;
    }

    TBackupFile backup;
    // Restore gets stamm as its target; OnRestoreFile lets TF_RestoreFile rewrite each name, so
    // settings, templates and Felder files go to prg instead.
    backup.RestoreMode = TRestoreMode::rmAll;
    backup.RestoreFullPath = false;
    fehlerSammeln(backup);
    const QString stamm = MitTrenner(k.stammdatenVerzeichnis);
    const QString prg = MitTrenner(k.prgDatenVerzeichnis);
    // Both directories are captured by value, because the handler is stored in backup.
    backup.OnRestoreFile = [stamm, prg](TBackupFile&, QString& filename, std::int32_t, bool&) {
        TF_RestoreFile(stamm, prg, filename);
    };
    bool ok = false;
    {
        FortschrittsAnzeige anzeige(u"Tamu-Daten importieren"_s, k.elternfenster);
        anzeige.verbinden(backup);
        ok = backup.Restore(archiv, stamm);
    }
    // There are three outcomes: success; a cancelled run that has a description, which is shown
    // alone; or the generic text with any reason. Every failure adds that the data were not
    // changed.
    if (ok)
        InfoMeldung(u"Die Daten wurden erfolgreich importiert."_s);
    else if (backup.Abbruch() && !backup.Fehlerbeschreibung().isEmpty())
        FehlerMeldung(backup.Fehlerbeschreibung() + u"\r\n"_s + unveraendert);
    else
        FehlerMeldung(
            mitGrund(u"Die Daten konnten nicht erfolgreich importiert werden."_s, backup) +
            u"\r\n"_s + unveraendert);
}

} // namespace tamu
