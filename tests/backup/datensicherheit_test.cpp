// Faults of the file system and of interrupted runs: a restore that cannot
// put every file in place, archives that lost an entry, leftovers of runs
// that were killed.
#include "archivbau.h"
#include "backup/backupfile.h"
#include "backup/ueberreste.h"
#include "kleinerdatentraeger.h"
#include "tempverzeichnis.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace tamu;
using namespace tamu::test;

namespace {

// Fixture with three temporary directories: quelle holds the files to back up, ziel receives
// restores, and ablage holds the archives.
class DatensicherheitTest : public ::testing::Test {
protected:
    TempVerzeichnis quelle, ziel, ablage;

    // Writes a.db (3000 lines) and the short b.db and c.db, backs up every *.db of quelle into
    // ablage/x.tmu and returns that path. It uses EXPECT because gtest's ASSERT macros need a
    // function that returns void.
    QString archivAnlegen()
    {
        EXPECT_TRUE(Schreiben(quelle.datei(u"a.db"_s), Zeilen(3000)));
        EXPECT_TRUE(Schreiben(quelle.datei(u"b.db"_s), "neu b"));
        EXPECT_TRUE(Schreiben(quelle.datei(u"c.db"_s), "neu c"));
        TBackupFile b;
        EXPECT_TRUE(b.Backup({quelle.pfad() + u"*.db"_s}, ablage.datei(u"x.tmu"_s)));
        return ablage.datei(u"x.tmu"_s);
    }

    // Lists a directory's hidden .tmu-* files, the names these tests treat as working files that a
    // run must not leave behind.
    QStringList versteckte(const QString& verzeichnis) const
    {
        return QDir(verzeichnis).entryList({u".tmu-*"_s}, QDir::Files | QDir::Hidden);
    }
};

TEST_F(DatensicherheitTest, RestoreThatCannotPutOneFileInPlaceLeavesEveryFileAsItWas)
{
    const QString archiv = archivAnlegen();
    // Only a.db exists in ziel beforehand, so the checks below can tell an old file left alone
    // (a.db), a file that must not appear (b.db) and the obstacle (c.db) apart.
    ASSERT_TRUE(Schreiben(ziel.datei(u"a.db"_s), "alt a"));
    // The last file in the archive meets a directory where it is to go, so
    // the files before it would already be in place.
    ASSERT_TRUE(QDir(ziel.pfad()).mkdir(u"c.db"_s));
    // The file inside the obstacle directory lets the check below prove that the directory's
    // content survived the failed restore.
    ASSERT_TRUE(Schreiben(ziel.datei(u"c.db/innen"_s), "bleibt"));

    TBackupFile b;
    // The restore's expected error is swallowed here, so the test reads it through the return
    // value and Fehlerbeschreibung.
    b.OnError = [](TBackupFile&, int, const QString&) {};
    EXPECT_FALSE(b.Restore(archiv, ziel.pfad()));
    EXPECT_EQ(Lesen(ziel.datei(u"a.db"_s)), "alt a");
    EXPECT_FALSE(QFileInfo::exists(ziel.datei(u"b.db"_s)));
    EXPECT_EQ(Lesen(ziel.datei(u"c.db/innen"_s)), "bleibt");
    // The failed restore must not leave a hidden working file either.
    EXPECT_TRUE(versteckte(ziel.pfad()).isEmpty());
    // The message must name the path that blocked the restore. On failure the message itself is
    // printed.
    EXPECT_TRUE(b.Fehlerbeschreibung().contains(ziel.datei(u"c.db"_s)))
        << b.Fehlerbeschreibung().toStdString();

    // Without the obstacle the same archive replaces every file.
    ASSERT_TRUE(QDir(ziel.datei(u"c.db"_s)).removeRecursively());
    // The same TBackupFile object is reused, so the earlier failure must not keep a later restore
    // from succeeding.
    EXPECT_TRUE(b.Restore(archiv, ziel.pfad()));
    EXPECT_EQ(Lesen(ziel.datei(u"a.db"_s)), Zeilen(3000));
    EXPECT_EQ(Lesen(ziel.datei(u"c.db"_s)), "neu c");
    EXPECT_TRUE(versteckte(ziel.pfad()).isEmpty());
}

// Each case is an archive built byte by byte. Pruefen must judge it as expected, and a bad archive
// must also stop Restore before ziel gets any file.
TEST_F(DatensicherheitTest, VerifyComparesTheHeaderAndRejectsAContinuationBeforeTheFirstEntry)
{
    const QByteArray a = Zeilen(500), c = "dritte";
    // Builds a header with title T, a declared total and an entry count. Then come a.db, b.db only
    // when mitZweitem is set, and c.db, each with one data chunk, followed by a trailing zero
    // number.
    auto archiv = [&](bool mitZweitem, std::int32_t gesamt, std::int32_t anzahl) {
        ArchivBau bau;
        bau.kopf("T", gesamt, anzahl);
        bau.eintrag("c:\\d\\a.db", 0x3B890000).daten(a, 6);
        if (mitZweitem)
            bau.eintrag("c:\\d\\b.db", 0x3B890000).daten("zweite", 6);
        bau.eintrag("c:\\d\\c.db", 0x3B890000).daten(c, 6);
        bau.zahl(0);
        return bau;
    };
    // The declared total is a.size() plus the 6 bytes of "zweite" plus the 6 of "dritte", so it
    // still counts b.db's bytes when b.db is cut out.
    const std::int32_t ganz = std::int32_t(a.size() + 6 + c.size());
    struct Fall {
        const char* was;
        ArchivBau bau;
        bool gut;
    };
    // The header promises one file, but a continuation text follows where the first entry should
    // be.
    ArchivBau fortsetzung;
    fortsetzung.kopf("T", 1, 1).text("NEXT:DISK002");
    // Cutting out b.db must be caught both when the count still says 3 and when it is mended to 2,
    // because the total still includes b.db's six bytes. A total that is one too high must fail as
    // well.
    const Fall faelle[] = {
        {"whole", archiv(true, ganz, 3), true},
        {"an entry cut out", archiv(false, ganz, 3), false},
        {"an entry cut out and the count mended", archiv(false, ganz, 2), false},
        {"total wrong", archiv(true, ganz + 1, 3), false},
        {"continuation before the first entry", fortsetzung, false},
    };
    for (const Fall& f : faelle) {
        const QString datei = ablage.datei(u"v.tmu"_s);
        ASSERT_TRUE(f.bau.speichern(datei));
        // A file named like the second volume is present, so the continuation case fails on where
        // the continuation sits, not on a volume that cannot be found.
        ASSERT_TRUE(Schreiben(ablage.datei(u"v.002"_s), QByteArray("EC2\0\0\0\0\0\0\0\0\0", 12)));
        TBackupFile b;
        // Every request for another volume is answered with go on, so a failing case fails on the
        // archive itself.
        b.OnNeedDisk = [](TBackupFile&, std::uint16_t, bool& weiter) { weiter = true; };
        EXPECT_EQ(b.Pruefen(datei), f.gut) << f.was;
        if (!f.gut) {
            // The message names the archive with the platform's native separators.
            EXPECT_TRUE(b.Fehlerbeschreibung().contains(QDir::toNativeSeparators(datei)))
                << f.was << ": " << b.Fehlerbeschreibung().toStdString();
            // The same damage stops a restore before any file is written.
            EXPECT_FALSE(b.Restore(datei, ziel.pfad())) << f.was;
            // Hidden files are listed as well, so no working file escapes the check.
            EXPECT_TRUE(QDir(ziel.pfad()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << f.was;
        }
    }
}

#ifndef Q_OS_WIN
TEST_F(DatensicherheitTest, TheHeaderTellsWhatTheArchiveHoldsWhenAFileVanished)
{
    // A link whose file is gone is collected but cannot be read: the
    // header must not promise it.
    ASSERT_TRUE(Schreiben(quelle.datei(u"a.db"_s), "a"));
    // b.db is made a symbolic link to weg.db, which is never written, so the link dangles.
    ASSERT_TRUE(QFile::link(quelle.datei(u"weg.db"_s), quelle.datei(u"b.db"_s)));
    TBackupFile b;
    ASSERT_TRUE(b.Backup({quelle.pfad() + u"*.db"_s}, ablage.datei(u"x.tmu"_s)));
    std::vector<TArchivEintrag> inhalt;
    EXPECT_TRUE(b.Pruefen(ablage.datei(u"x.tmu"_s), &inhalt))
        << b.Fehlerbeschreibung().toStdString();
    // Only a.db is stored, and Pruefen succeeding shows the header agrees with that single entry.
    EXPECT_EQ(inhalt.size(), 1u);
}
#endif

TEST_F(DatensicherheitTest, LeftoversOfKilledRunsAreNeverCollectedAndGoAwayAtTheNextStart)
{
    ASSERT_TRUE(Schreiben(quelle.datei(u"a.db"_s), "a"));
    // A restore killed while putting files in: b.db was moved aside and
    // its successor never arrived; c.db arrived, its old copy remained.
    ASSERT_TRUE(Schreiben(quelle.datei(u".tmu-alt-b.db"_s), "altes b"));
    ASSERT_TRUE(Schreiben(quelle.datei(u"c.db"_s), "neues c"));
    ASSERT_TRUE(Schreiben(quelle.datei(u".tmu-alt-c.db"_s), "altes c"));
    // A half-written temporary in quelle that carries only the hidden prefix.
    ASSERT_TRUE(Schreiben(quelle.datei(u".tmu-Ab12Cd"_s), "halb"));
    // Two unfinished archives in ablage, one with an extra suffix after .tmu and one with the
    // hidden prefix. vorher.tmu is a finished archive that must stay.
    ASSERT_TRUE(Schreiben(ablage.datei(u"091209.tmu.xY34zW"_s), "halbes Archiv"));
    ASSERT_TRUE(Schreiben(ablage.datei(u".tmu-Qw9876"_s), "halbes Archiv"));
    ASSERT_TRUE(Schreiben(ablage.datei(u"vorher.tmu"_s), "bleibt"));

    TBackupFile b;
    // The pattern *.* matches every leftover too, so the backup itself must leave them out.
    ASSERT_TRUE(b.Backup({quelle.pfad() + u"*.*"_s}, ablage.datei(u"x.tmu"_s)));
    std::vector<TArchivEintrag> inhalt;
    ASSERT_TRUE(b.Pruefen(ablage.datei(u"x.tmu"_s), &inhalt));
    QStringList namen;
    for (const TArchivEintrag& e : inhalt)
        namen << QFileInfo(e.name).fileName();
    // b.db does not exist under its own name, so only a.db and c.db are stored, and neither the
    // old copies nor the temporary is.
    EXPECT_EQ(namen, (QStringList{u"a.db"_s, u"c.db"_s}));

    // Afterwards b.db holds its old content again, c.db keeps the new one and its old copy is
    // gone, and all half-written files have been removed.
    UeberresteEntfernen({quelle.pfad(), ablage.pfad()});
    EXPECT_EQ(QDir(quelle.pfad()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u"a.db"_s, u"b.db"_s, u"c.db"_s}));
    EXPECT_EQ(Lesen(quelle.datei(u"b.db"_s)), "altes b");
    EXPECT_EQ(Lesen(quelle.datei(u"c.db"_s)), "neues c");
    // Both finished archives remain, and both temporaries in ablage are gone.
    EXPECT_EQ(QDir(ablage.pfad()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u"vorher.tmu"_s, u"x.tmu"_s}));
}

TEST_F(DatensicherheitTest, AFullDiskLeavesNoArchiveAndChangesNoRestoredFile)
{
    test::KleinerDatentraeger platte(u"512k"_s);
    TAMU_KLEINER_DATENTRAEGER_ODER_UEBERSPRINGEN(platte);
    // The 2000000 random bytes are about four times the 512k volume, and because they are random,
    // compression cannot make them fit.
    ASSERT_TRUE(Schreiben(quelle.datei(u"gross.db"_s), Zufall(2000000, 9)));
    TBackupFile b;
    b.OnError = [](TBackupFile&, int, const QString&) {};
    const QString archiv = platte.pfad() + u"voll.tmu"_s;
    EXPECT_FALSE(b.Backup({quelle.pfad() + u"*.db"_s}, archiv));
    // The failure must carry the archive-writing error code, not just any error.
    EXPECT_EQ(b.Fehler(), int(beArchivSchreiben));
    EXPECT_TRUE(b.Fehlerbeschreibung().startsWith(
        u"Die Sicherungsdatei \"%1\" kann nicht geschrieben werden."_s.arg(archiv)))
        << b.Fehlerbeschreibung().toStdString();
    // Nothing of the unfinished archive, not even a hidden temporary, remains on the small volume.
    EXPECT_TRUE(QDir(platte.pfad()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // A restore onto a full disk fails before any target changes.
    ASSERT_TRUE(b.Backup({quelle.pfad() + u"*.db"_s}, ablage.datei(u"x.tmu"_s)));
    // The old gross.db on the small volume is the target that the restore must leave unchanged.
    ASSERT_TRUE(Schreiben(platte.pfad() + u"gross.db"_s, "alt"));
    // With the remaining space taken, the 2000000-byte gross.db cannot be restored there.
    ASSERT_TRUE(platte.fuellen());
    EXPECT_FALSE(b.Restore(ablage.datei(u"x.tmu"_s), platte.pfad()));
    EXPECT_EQ(Lesen(platte.pfad() + u"gross.db"_s), "alt");
    // The failed restore must not leave a hidden working file on the full volume.
    EXPECT_TRUE(versteckte(platte.pfad()).isEmpty());
    EXPECT_TRUE(b.Fehlerbeschreibung().contains(u"Datenträger voll"_s))
        << b.Fehlerbeschreibung().toStdString();
}

} // namespace
