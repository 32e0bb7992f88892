/*
 * Drives the application's backup and restore actions against a temporary data layout. A scripted
 * dialog service answers the questions and file dialogs and records every text and dialog title
 * shown. SetUp builds StDaten, PrgDaten and TAMU_SAVE, points the parameter file at the backup
 * directory, fixes the day and counts the calls of k's hooks. Answers and file choices are queued
 * before an action runs, and vergessen clears the record between runs. Tests check the recorded
 * texts, the files stored in archives through Pruefen, and that every refusal or failure leaves
 * the data unchanged.
 */
#include "archivbau.h"
#include "backup/backupfile.h"
#include "backup/sicherung.h"
#include "core/einstellungen.h"
#include "core/parameterdatei.h"
#include "core/pfade.h"
#include "scripteddialogservice.h"
#include "tempverzeichnis.h"

#include <QApplication>
#include <QDir>
#include <QProgressDialog>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace tamu;
using namespace tamu::test;

namespace {

// The question asked before a restore replaces data. The tests compare the recorded texts with it
// exactly.
const QString ersetzenFrage =
    u"Möchten Sie die aktuellen Tamu-Daten wirklich durch die zu importierenden Daten ersetzen?"_s;
// Asked when the safety copy cannot be made. The \r\n is the line break inside the message.
const QString trotzdemFrage =
    u"Die aktuellen Tamu-Daten konnten nicht in einer Sicherheitskopie gespeichert werden. "
    "Trotzdem fortfahren?\r\n(Falls Sie sich nicht sicher sind, klicken Sie auf <NEIN> und "
    "erstellen Sie zunächst eine Sicherheitskopie.)"_s;
// The ending of every import failure message checked here.
const QString unveraendert = u"Die vorhandenen Daten wurden nicht verändert."_s;

class SicherungTest : public ::testing::Test {
protected:
    TempVerzeichnis basis;
    ScriptedDialogService dialoge;
    SicherungsKontext k;
    QString stamm, prg, save;
    // Counters for the hooks set in SetUp. speichernGelingt is the answer that fragenObSpeichern
    // returns.
    int befundNeu = 0, gefragt = 0, einstellungen = 0;
    bool speichernGelingt = true;

    void SetUp() override
    {
        // Each path ends with a separator, so file names are simply appended.
        stamm = basis.datei(u"StDaten/"_s);
        prg = basis.datei(u"PrgDaten/"_s);
        save = basis.datei(u"TAMU_SAVE/"_s);
        for (const QString& d : {stamm, prg, save})
            ASSERT_TRUE(QDir().mkpath(d));
        ASSERT_TRUE(Schreiben(stamm + u"Befunde.DB"_s, "befunde"));
        ASSERT_TRUE(Schreiben(stamm + u"Patienten.DB"_s, Zufall(50000, 1)));
        ASSERT_TRUE(Schreiben(stamm + u"Brief.doc"_s, "brief"));
        ASSERT_TRUE(Schreiben(prg + u"Felder.db"_s, "felder"));
        ASSERT_TRUE(Schreiben(prg + u"Vorlage1.doc"_s, "vorlage"));
        ASSERT_TRUE(Schreiben(prg + u"DrForm14.ini"_s, "F14Oben=10\r\n"));
        // A .txt file, which the expected archive contents leave out.
        ASSERT_TRUE(Schreiben(prg + u"nicht-gesichert.txt"_s, "x"));
        k.stammdatenVerzeichnis = stamm;
        k.prgDatenVerzeichnis = prg;
        // The parameter file lies in PrgDaten and is itself stored, as duzer.ini.
        k.parameterDatei = prg + u"Duzer.ini"_s;
        // Later tests overwrite this entry under the spelling SaveCopyVerz, and that value is the
        // one read.
        ASSERT_TRUE(ParameterSchreiben(k.parameterDatei, u"SavecopyVerz"_s, save));
        k.sicherungsVerzeichnis = save;
        // A fixed day makes the proposed name 091209.tmu and the safety copy alt091209.tmu
        // predictable.
        k.heute = QDate(2009, 12, 9);
        k.fragenObSpeichern = [this] {
            ++gefragt;
            return speichernGelingt;
        };
        k.befundNeu = [this] { ++befundNeu; };
        k.sicherungsEinstellungenZeigen = [this] { ++einstellungen; };
    }

    // A backup of the current data, made without dialogs.
    QString sicherungAnlegen(const QString& name = u"vorher.tmu"_s)
    {
        // Backs up silently, and vergessen drops what this run recorded, so each test sees only
        // its own dialogs.
        EXPECT_TRUE(DatenSichern(k, false, name, u"Daten sichern"_s));
        dialoge.vergessen();
        return save + name;
    }

    // Queues Yes for the replace question and archiv for the open dialog, then runs the restore
    // action.
    void wiederherstellen(const QString& archiv)
    {
        dialoge.antworte(Antwort::Ja);
        dialoge.waehleDatei(archiv);
        AusSicherheitskopieWiederherstellenActionExecute(k);
    }

    // Returns the stored file names as Pruefen lists them, reduced to the file name. The
    // expectations show them in lower case.
    QStringList gespeichert(const QString& archiv)
    {
        TBackupFile b;
        std::vector<TArchivEintrag> inhalt;
        EXPECT_TRUE(b.Pruefen(archiv, &inhalt));
        QStringList namen;
        for (const auto& e : inhalt)
            namen << QFileInfo(e.name).fileName();
        return namen;
    }
};

TEST_F(SicherungTest, BackupActionProposesTodaysArchiveAndRecordsTheDate)
{
    // The chosen name has no extension.
    dialoge.waehleDatei(save + u"meine"_s);
    SicherheitskopieErstellenActionExecute(k);
    EXPECT_EQ(dialoge.dateiDialoge(), QStringList{u"Daten sichern"_s});
    // The proposal is the backup directory plus the day's name, built as yyMMdd.
    EXPECT_EQ(dialoge.letzterVorschlag(), save + u"091209.tmu"_s);
    // The default extension is added.
    const QString archiv = save + u"meine.tmu"_s;
    EXPECT_EQ(dialoge.texte(),
              QStringList{u"Die Tamu-Daten wurden in der Datei \"%1\" gesichert."_s.arg(archiv)});
    // The day of the backup is recorded in dd.MM.yyyy form.
    EXPECT_EQ(ParameterLesen(k.parameterDatei, u"LetzteSicherheitskopie"_s), u"09.12.2009"_s);
    // The three StDaten files come first in alphabetical order, then vorlage1.doc, felder.db and
    // drform14.ini of PrgDaten, and last the parameter file. nicht-gesichert.txt is left out.
    EXPECT_EQ(gespeichert(archiv),
              (QStringList{u"befunde.db"_s, u"brief.doc"_s, u"patienten.db"_s, u"vorlage1.doc"_s,
                           u"felder.db"_s, u"drform14.ini"_s, u"duzer.ini"_s}));
    // No temporary or other file remains next to the archive.
    EXPECT_EQ(QDir(save).entryList(QDir::Files | QDir::Hidden), QStringList{u"meine.tmu"_s});
}

TEST_F(SicherungTest, SilentBackupGoesToTheBackupDirectory)
{
    // Only the file name of the given path is used: the archive lands in the backup directory with
    // all 7 files.
    EXPECT_TRUE(DatenSichern(k, false, basis.datei(u"anderswo/still.tmu"_s), u"Daten sichern"_s));
    EXPECT_TRUE(dialoge.texte().isEmpty());
    EXPECT_TRUE(dialoge.dateiDialoge().isEmpty());
    EXPECT_EQ(gespeichert(save + u"still.tmu"_s).size(), 7);
}

TEST_F(SicherungTest, CancelledSaveDialogWritesNothing)
{
    // No file is queued, so the save dialog counts as cancelled.
    SicherheitskopieErstellenActionExecute(k);
    EXPECT_EQ(dialoge.dateiDialoge().size(), 1);
    EXPECT_TRUE(dialoge.texte().isEmpty());
    EXPECT_TRUE(QDir(save).isEmpty());
    EXPECT_FALSE(ParameterLesen(k.parameterDatei, u"LetzteSicherheitskopie"_s).has_value());
}

TEST_F(SicherungTest, MissingBackupDirectoryOpensTheSettingsFirst)
{
    const QString fehlt = MitTrenner(basis.datei(u"fehlt"_s));
    ASSERT_TRUE(ParameterSchreiben(k.parameterDatei, u"SaveCopyVerz"_s, fehlt));
    QStringList gelesen;
    // Records each read of the backup directory, to show that it is read again after the settings
    // were shown.
    k.sicherungsVerzeichnisGelesen = [&](const QString& v) { gelesen << v; };
    // The settings hook mends the entry.
    k.sicherungsEinstellungenZeigen = [&] {
        ++einstellungen;
        ParameterSchreiben(k.parameterDatei, u"SaveCopyVerz"_s, save);
    };
    dialoge.waehleDatei(save + u"091209.tmu"_s);
    EXPECT_TRUE(DatenSichern(k, true, u"091209.tmu"_s, u"Sicherheitskopie der Daten erstellen"_s));
    EXPECT_EQ(einstellungen, 1);
    // The directory is read twice: first the missing one, then the mended one.
    EXPECT_EQ(gelesen, (QStringList{fehlt, save}));
    EXPECT_EQ(dialoge.texte().first(),
              u"Das Standardverzeichnis \"%1\" zur Erstellung der Sicherheitskopien existiert "
              "nicht. Bitte korrigieren Sie die Einstellungen."_s.arg(fehlt));
    EXPECT_EQ(dialoge.letzterVorschlag(), save + u"091209.tmu"_s);
    EXPECT_EQ(dialoge.dateiDialoge(), QStringList{u"Sicherheitskopie der Daten erstellen"_s});

    // Still missing afterwards: only the file name is proposed, and a target
    // that cannot be written fails.
    dialoge.vergessen();
    // This time the settings hook leaves the entry missing.
    k.sicherungsEinstellungenZeigen = [&] { ++einstellungen; };
    ASSERT_TRUE(ParameterSchreiben(k.parameterDatei, u"SaveCopyVerz"_s, fehlt));
    dialoge.waehleDatei(fehlt + u"091209.tmu"_s);
    EXPECT_FALSE(DatenSichern(k, true, u"091209.tmu"_s, u"Daten sichern"_s));
    // With the directory still missing, only the bare file name is proposed.
    EXPECT_EQ(dialoge.letzterVorschlag(), u"091209.tmu"_s);
    // One message, in German, naming the archive that could not be made.
    EXPECT_EQ(dialoge.texte().last(),
              u"Die Datensicherung schlug fehl.\r\nDie Sicherungsdatei \"%1\" kann nicht angelegt "
              "werden. Eventuell ist das Verzeichnis schreibgeschützt oder nicht vorhanden."_s.arg(
                  QDir::toNativeSeparators(fehlt + u"091209.tmu"_s)));
    // Exactly two texts: the missing-directory notice and the failure.
    EXPECT_EQ(dialoge.texte().size(), 2);
}

TEST_F(SicherungTest, TheDefaultBackupDirectoryIsMadeWhenMissing)
{
    // A fresh installation: the default folder does not exist yet.
    const QByteArray home = qgetenv("HOME");
    // HOME is redirected, so StandardSicherungsVerzeichnis points into basis, where the default
    // folder does not exist yet.
    qputenv("HOME", QDir::cleanPath(basis.datei(u"home"_s)).toUtf8());
    ASSERT_TRUE(QDir().mkpath(basis.datei(u"home"_s)));
    const QString standard = StandardSicherungsVerzeichnis();
    ASSERT_TRUE(ParameterSchreiben(k.parameterDatei, u"SaveCopyVerz"_s, standard));
    dialoge.waehleDatei(standard + u"091209.tmu"_s);
    EXPECT_TRUE(DatenSichern(k, true, u"091209.tmu"_s, u"Daten sichern"_s));
    // The missing default folder is created without opening the settings.
    EXPECT_EQ(einstellungen, 0);
    EXPECT_EQ(dialoge.letzterVorschlag(), standard + u"091209.tmu"_s);
    EXPECT_TRUE(QFileInfo::exists(standard + u"091209.tmu"_s));
    qputenv("HOME", home);
}

TEST_F(SicherungTest, RestorePutsEveryFileBackAndSettingsAndTemplatesIntoPrgDaten)
{
    const QString archiv = sicherungAnlegen();
    const QByteArray patienten = Lesen(stamm + u"Patienten.DB"_s);
    const QByteArray einstellungenVorher = Lesen(k.parameterDatei);
    // These changes after the backup must all be undone by the restore, except Neu.DB, which the
    // archive does not hold.
    ASSERT_TRUE(Schreiben(stamm + u"Befunde.DB"_s, "geändert"));
    ASSERT_TRUE(Schreiben(stamm + u"Neu.DB"_s, "bleibt"));
    ASSERT_TRUE(QFile::remove(prg + u"Felder.db"_s));
    ASSERT_TRUE(ParameterSchreiben(k.parameterDatei, u"Praxis"_s, u"anders"_s));

    wiederherstellen(archiv);
    // The report question came once and befundNeu ran once before the restore.
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(befundNeu, 1);
    EXPECT_EQ(dialoge.dateiDialoge(), QStringList{u"Tamu-Daten importieren"_s});
    // Three texts in order: the question, the notice of the safety copy, the success.
    EXPECT_EQ(dialoge.texte(),
              (QStringList{ersetzenFrage,
                           u"Die aktuellen Tamu-Daten wurden sicherheitshalber in der Datei \"%1\" "
                           "gespeichert."_s.arg(save + u"alt091209.tmu"_s),
                           u"Die Daten wurden erfolgreich importiert."_s}));
    // Replaced in place, whatever the case of the stored names.
    EXPECT_EQ(Lesen(stamm + u"Befunde.DB"_s), "befunde");
    EXPECT_EQ(Lesen(stamm + u"Patienten.DB"_s), patienten);
    // A file the archive does not hold is kept: the restore replaces files but does not empty the
    // directory.
    EXPECT_EQ(Lesen(stamm + u"Neu.DB"_s), "bleibt");
    EXPECT_EQ(Lesen(DateiImVerzeichnis(prg, u"Felder.db"_s)), "felder");
    // The parameter file is back to its content from before Praxis was changed.
    EXPECT_EQ(Lesen(k.parameterDatei), einstellungenVorher);
    // Brief.doc, stored from StDaten, is written into PrgDaten. The StDaten copy stays, which
    // gives the four files counted below with Befunde, Patienten and Neu.
    EXPECT_EQ(Lesen(DateiImVerzeichnis(prg, u"Brief.doc"_s)), "brief");
    // None of the files bound for PrgDaten may turn up in StDaten.
    for (const QString& name :
         {u"Duzer.ini"_s, u"DrForm14.ini"_s, u"Felder.db"_s, u"Vorlage1.doc"_s})
        EXPECT_FALSE(DateiVorhanden(stamm, name)) << name.toStdString();
    EXPECT_EQ(QDir(stamm).entryList(QDir::Files | QDir::Hidden).size(), 4);
    // The safety copy holds the data as they were before.
    EXPECT_TRUE(gespeichert(save + u"alt091209.tmu"_s).contains(u"neu.db"_s));
}

TEST_F(SicherungTest, VolumesAreAskedForInGermanAndAMissingOneStopsBeforeTheSafetyCopy)
{
    TBackupFile b;
    // With MaxSize 20000, Patienten.DB's 50000 random bytes alone force the archive over several
    // volumes.
    b.MaxSize = 20000;
    b.OnNeedDisk = [](TBackupFile&, std::uint16_t, bool& weiter) { weiter = true; };
    ASSERT_TRUE(b.Backup(SicherungsMuster(k), save + u"teile.tmu"_s));
    ASSERT_TRUE(QFileInfo::exists(save + u"teile.002"_s));
    // Counts the volumes: teile.tmu, teile.002 and any that follow.
    const int teile = int(QDir(save).entryList({u"teile.*"_s}, QDir::Files).size());
    ASSERT_TRUE(Schreiben(stamm + u"Befunde.DB"_s, "geändert"));

    // Yes to the replace question, then one OK for each volume after the first.
    dialoge.antworte(Antwort::Ja);
    for (int i = 1; i < teile; ++i)
        dialoge.antworte(Antwort::Ok);
    dialoge.waehleDatei(save + u"teile.tmu"_s);
    AusSicherheitskopieWiederherstellenActionExecute(k);
    // Text 0 is the question and text 1 the safety-copy notice, so text 2 is the first volume
    // request.
    EXPECT_EQ(dialoge.texte().at(2),
              u"Bitte legen Sie den Datenträger 2 ein und klicken Sie auf OK."_s);
    EXPECT_EQ(dialoge.texte().last(), u"Die Daten wurden erfolgreich importiert."_s);
    EXPECT_EQ(Lesen(stamm + u"Befunde.DB"_s), "befunde");

    // A volume that is missing is found by the check: no safety copy.
    dialoge.vergessen();
    ASSERT_TRUE(QFile::remove(save + u"teile.002"_s));
    const QStringList vorher = QDir(save).entryList(QDir::Files);
    wiederherstellen(save + u"teile.tmu"_s);
    EXPECT_EQ(dialoge.texte().last(),
              u"Die Daten konnten nicht erfolgreich importiert werden.\r\nDer Teil \"%1\" der "
              "Sicherung wurde nicht gefunden.\r\n"_s.arg(
                  QDir::toNativeSeparators(save + u"teile.002"_s)) +
                  unveraendert);
    // No safety copy was made: the directory's files are as before.
    EXPECT_EQ(QDir(save).entryList(QDir::Files), vorher);
}

TEST_F(SicherungTest, SafetyCopiesOfOneDayAreNumbered)
{
    const QString archiv = sicherungAnlegen();
    // Each restore on the same day makes a new safety copy: alt091209, then _2, then _3.
    for (const QString& name : {u"alt091209.tmu"_s, u"alt091209_2.tmu"_s, u"alt091209_3.tmu"_s}) {
        dialoge.vergessen();
        wiederherstellen(archiv);
        EXPECT_TRUE(QFileInfo::exists(save + name)) << name.toStdString();
        ASSERT_EQ(dialoge.texte().size(), 3);
        EXPECT_TRUE(dialoge.texte().at(1).contains(save + name));
    }
}

TEST_F(SicherungTest, RestoreStopsBeforeAnythingIsWritten)
{
    const QString archiv = sicherungAnlegen();
    ASSERT_TRUE(Schreiben(stamm + u"Befunde.DB"_s, "geändert"));
    struct Fall {
        const char* was;
        bool speichern;
        std::optional<Antwort> antwort;
        bool dateiWaehlen;
        int befundNeu;
    };
    // Saving the report fails before befundNeu runs, while No and an empty open dialog come after
    // it. None of the three reaches a safety copy or a file.
    const Fall faelle[] = {
        {"saving the report cancelled", false, std::nullopt, false, 0},
        {"No to the replace question", true, Antwort::Nein, false, 1},
        {"open dialog cancelled", true, Antwort::Ja, false, 1},
    };
    for (const Fall& f : faelle) {
        befundNeu = 0;
        speichernGelingt = f.speichern;
        if (f.antwort)
            dialoge.antworte(*f.antwort);
        AusSicherheitskopieWiederherstellenActionExecute(k);
        EXPECT_EQ(befundNeu, f.befundNeu) << f.was;
        EXPECT_EQ(Lesen(stamm + u"Befunde.DB"_s), "geändert") << f.was;
        // Only the archive made above is there: no safety copy was written.
        EXPECT_EQ(QDir(save).entryList(QDir::Files), QStringList{u"vorher.tmu"_s}) << f.was;
    }
}

TEST_F(SicherungTest, FailedSafetyCopyRestoresOnlyAfterExplicitYes)
{
    const QString archiv = sicherungAnlegen();
    ASSERT_TRUE(Schreiben(stamm + u"Befunde.DB"_s, "geändert"));
    // weg/ does not exist, so the safety copy cannot be made.
    ASSERT_TRUE(ParameterSchreiben(k.parameterDatei, u"SaveCopyVerz"_s, basis.datei(u"weg/"_s)));

    dialoge.antworte(Antwort::Ja);
    // No to continuing without a safety copy.
    dialoge.antworte(Antwort::Nein);
    dialoge.waehleDatei(archiv);
    AusSicherheitskopieWiederherstellenActionExecute(k);
    EXPECT_EQ(dialoge.texte().last(), trotzdemFrage);
    // Just before the question comes the failure of the safety-copy backup.
    EXPECT_TRUE(dialoge.texte()
                    .at(dialoge.texte().size() - 2)
                    .startsWith(u"Die Datensicherung schlug fehl.\r\n"_s));
    EXPECT_EQ(Lesen(stamm + u"Befunde.DB"_s), "geändert");

    dialoge.vergessen();
    dialoge.antworte(Antwort::Ja);
    // This time Yes to continuing, so the restore goes ahead without a copy.
    dialoge.antworte(Antwort::Ja);
    dialoge.waehleDatei(archiv);
    AusSicherheitskopieWiederherstellenActionExecute(k);
    EXPECT_EQ(dialoge.texte().last(), u"Die Daten wurden erfolgreich importiert."_s);
    EXPECT_EQ(Lesen(stamm + u"Befunde.DB"_s), "befunde");
}

TEST_F(SicherungTest, DamagedArchiveChangesNoFileAndSaysSo)
{
    const QString archiv = sicherungAnlegen();
    const QByteArray ganz = Lesen(archiv);
    ASSERT_TRUE(Schreiben(stamm + u"Befunde.DB"_s, "geändert"));
    ASSERT_TRUE(QFile::remove(prg + u"Felder.db"_s));

    // One archive loses its last 30 bytes. The other gets the byte 40 before the end XORed with
    // 0x55.
    ArchivBau{ganz.left(ganz.size() - 30)}.speichern(save + u"kurz.tmu"_s);
    QByteArray falsch = ganz;
    falsch[ganz.size() - 40] = static_cast<char>(falsch[ganz.size() - 40] ^ 0x55);
    ArchivBau{falsch}.speichern(save + u"falsch.tmu"_s);

    // The archive is checked before the safety copy: a damaged one leaves
    // no copy behind, and one German message names it.
    const QString nicht = u"Die Daten konnten nicht erfolgreich importiert werden.\r\n"_s;
    wiederherstellen(save + u"kurz.tmu"_s);
    // Only the question and one failure message are shown, with no safety-copy notice.
    EXPECT_EQ(dialoge.texte(),
              (QStringList{
                  ersetzenFrage,
                  nicht +
                      u"Die Sicherungsdatei \"%1\" ist unvollständig oder kann nicht "
                      "gelesen werden.\r\n"_s.arg(QDir::toNativeSeparators(save + u"kurz.tmu"_s)) +
                      unveraendert}));
    dialoge.vergessen();
    wiederherstellen(save + u"falsch.tmu"_s);
    EXPECT_EQ(
        dialoge.texte(),
        (QStringList{ersetzenFrage, nicht +
                                        u"Die Sicherungsdatei \"%1\" ist beschädigt oder keine "
                                        "Tamu-Sicherung.\r\n"_s.arg(
                                            QDir::toNativeSeparators(save + u"falsch.tmu"_s)) +
                                        unveraendert}));
    // Neither damaged archive led to a safety copy.
    EXPECT_TRUE(QDir(save).entryList({u"alt*"_s}, QDir::Files).isEmpty());

    EXPECT_EQ(Lesen(stamm + u"Befunde.DB"_s), "geändert");
    // The removed Felder.db stays removed: no file changed.
    EXPECT_FALSE(DateiVorhanden(prg, u"Felder.db"_s));
    EXPECT_TRUE(QDir(stamm).entryList({u".tmu-*"_s}, QDir::Files | QDir::Hidden).isEmpty());
}

// Presses Cancel on the progress dialog with the given title as soon as it
// exists, from within the run.
class Abbrecher {
public:
    // The zero-interval timer fires whenever events are processed, here during the run's progress
    // dialog. It cancels each top-level QProgressDialog with this title that is not yet cancelled.
    explicit Abbrecher(const QString& titel)
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [titel] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QProgressDialog*>(w);
                if (d && d->windowTitle() == titel && !d->wasCanceled())
                    d->cancel();
            }
        });
        timer_.start();
    }

private:
    // The timer lives as long as the object, so leaving the scope ends the cancelling.
    QTimer timer_;
};

TEST_F(SicherungTest, CancelInTheProgressDialogStopsTheRun)
{
    const QString archiv = sicherungAnlegen();
    ASSERT_TRUE(Schreiben(stamm + u"Befunde.DB"_s, "geändert"));
    {
        // The scope ends the canceller before the next part runs.
        Abbrecher abbrecher(u"Tamu-Daten importieren"_s);
        wiederherstellen(archiv);
    }
    EXPECT_EQ(dialoge.texte().last(),
              u"Die Daten konnten nicht erfolgreich importiert werden.\r\nDer Vorgang wurde "
              "abgebrochen.\r\n"_s +
                  unveraendert);
    EXPECT_EQ(Lesen(stamm + u"Befunde.DB"_s), "geändert");
    // The safety copy made before the cancel remains.
    EXPECT_TRUE(QFileInfo::exists(save + u"alt091209.tmu"_s));

    dialoge.vergessen();
    {
        Abbrecher abbrecher(u"Daten sichern"_s);
        dialoge.waehleDatei(save + u"abgebrochen.tmu"_s);
        SicherheitskopieErstellenActionExecute(k);
    }
    EXPECT_EQ(dialoge.texte(),
              QStringList{u"Die Datensicherung schlug fehl.\r\nDer Vorgang wurde abgebrochen."_s});
    // The cancelled backup leaves no archive and records no date.
    EXPECT_FALSE(QFileInfo::exists(save + u"abgebrochen.tmu"_s));
    EXPECT_FALSE(ParameterLesen(k.parameterDatei, u"LetzteSicherheitskopie"_s).has_value());
}

TEST(TF_RestoreFile, SendsSettingsTemplatesAndFieldCatalogueToPrgDaten)
{
    TempVerzeichnis t;
    const QString stamm = t.datei(u"St/"_s), prg = t.datei(u"Prg/"_s);
    // Duzer.ini exists in PrgDaten with a capital D.
    QDir().mkpath(prg);
    ASSERT_TRUE(Schreiben(prg + u"Duzer.ini"_s, "x"));
    struct Fall {
        QString name;
        bool nachPrg;
    };
    // drform14.ini, logop.ini and duzer.ini go to PrgDaten, andere.ini does not. Every .doc goes
    // there in any case. felder goes there with .db, .px or no extension, but felderx.db and a
    // file named doc stay.
    const Fall faelle[] = {
        {u"drform14.ini"_s, true}, {u"logop.ini"_s, true},   {u"duzer.ini"_s, true},
        {u"vorlage3.doc"_s, true}, {u"brief.DOC"_s, true},   {u"felder.db"_s, true},
        {u"felder.px"_s, true},    {u"befunde.db"_s, false}, {u"andere.ini"_s, false},
        {u"felder"_s, true},       {u"felderx.db"_s, false}, {u"doc"_s, false},
    };
    for (const Fall& f : faelle) {
        QString pfad = stamm + f.name;
        TF_RestoreFile(stamm, prg, pfad);
        // The path must be rewritten into PrgDaten for the names marked so and left as it was for
        // the others.
        EXPECT_EQ(pfad, f.nachPrg ? DateiImVerzeichnis(prg, f.name) : stamm + f.name)
            << f.name.toStdString();
    }
    // An existing file of another case is the one replaced.
    QString duzer = stamm + u"duzer.ini"_s;
    TF_RestoreFile(stamm, prg, duzer);
    EXPECT_EQ(duzer, prg + u"Duzer.ini"_s);
}

} // namespace
