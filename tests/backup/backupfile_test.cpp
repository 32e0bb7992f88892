/*
 * Tests the backup component end to end. Archives it writes are compared byte for byte with ones
 * built by ArchivBau, and hand-built archives are restored. Round trips cover compression levels,
 * thread counts, volume splitting, restore modes, handlers, stopping and failures. The fixture
 * gives each test source, target and storage directories, records every error code reported
 * through OnError, checks its text, and routes backup and restore through one archive path.
 */
#include "archivbau.h"
#include "backup/archivhilfen.h"
#include "backup/backupfile.h"
#include "tempverzeichnis.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::Literals::StringLiterals;
using namespace tamu;
using namespace tamu::test;

namespace {

// The three times rise in order. mitte is also Schreiben's default, so files written without a
// time carry it.
const QDateTime alt(QDate(2009, 12, 1), QTime(8, 0, 0));
const QDateTime mitte(QDate(2009, 12, 9), QTime(10, 20, 30));
const QDateTime neu(QDate(2010, 1, 5), QTime(12, 0, 0));

// Relative path -> content of every file below a directory.
std::map<QString, QByteArray> Bestand(const QString& verzeichnis)
{
    // Hidden and system files are included so that nothing the restore writes escapes the
    // comparison. Keys are paths relative to the directory.
    std::map<QString, QByteArray> b;
    QDirIterator it(verzeichnis, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        b[QDir(verzeichnis).relativeFilePath(pfad)] = Lesen(pfad);
    }
    return b;
}

QString GespeicherterName(const QString& pfad)
{
    // The name the archive is expected to hold: the absolute path with native separators, lowered
    // by KleinAZ.
    return KleinAZ(QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath()));
}

class BackupFileTest : public ::testing::Test {
protected:
    TempVerzeichnis quelle, ziel, ablage;
    QList<int> fehler;

    void einrichten(TBackupFile& b)
    {
        // Every error must arrive with its standard text. The code is kept so that a test can
        // expect an empty list or one specific code.
        b.OnError = [this](TBackupFile&, int code, const QString& text) {
            fehler << code;
            EXPECT_EQ(text, FehlerText(code));
        };
    }
    // Backup and restore both use this archive. Later volumes take its name with .002, .003 and so
    // on.
    QString archiv() const { return ablage.datei(u"091209.tmu"_s); }
    bool sichern(TBackupFile& b, const QStringList& spez)
    {
        einrichten(b);
        return b.Backup(spez, archiv());
    }
    bool sichern(const QStringList& spez)
    {
        TBackupFile b;
        return sichern(b, spez);
    }
    bool wiederherstellen(TBackupFile& b, const QString& nach)
    {
        einrichten(b);
        return b.Restore(archiv(), nach);
    }
    bool wiederherstellen(const QString& nach)
    {
        TBackupFile b;
        return wiederherstellen(b, nach);
    }
};

TEST_F(BackupFileTest, LayoutMatchesHandBuiltArchiveByteForByte)
{
    const QByteArray a = Zeilen(16385);    // two deflated chunks, the second 1 byte
    const QByteArray z = Zufall(20000, 7); // raw chunks
    const QByteArray gemischt = Zeilen(16384) + Zufall(16384, 8); // deflated then raw
    ASSERT_TRUE(Schreiben(quelle.datei(u"A.txt"_s), a, mitte));
    ASSERT_TRUE(Schreiben(quelle.datei(u"b.bin"_s), z, alt));
    ASSERT_TRUE(Schreiben(quelle.datei(u"c.leer"_s), {}, neu));
    ASSERT_TRUE(Schreiben(quelle.datei(u"d.mix"_s), gemischt, mitte));

    TBackupFile b;
    b.BackupTitle = u"Tamu - Backup"_s;
    b.CompressionLevel = TCompressionLevel::clDefault;
    ASSERT_TRUE(sichern(b, {quelle.pfad() + u"*.*"_s}));

    ArchivBau soll;
    // The total is the sum of the raw sizes, 16385 + 20000 + 32768 = 69153, with 4 entries.
    soll.kopf("Tamu - Backup", a.size() + z.size() + gemischt.size(), 4);
    soll.eintrag(GespeicherterName(quelle.datei(u"A.txt"_s)).toLatin1(), DosDatum(mitte))
        .daten(a, Z_DEFAULT_COMPRESSION);
    // Deflating 16384 random bytes would overflow one chunk, so b.bin's first chunk is stored raw.
    soll.eintrag(GespeicherterName(quelle.datei(u"b.bin"_s)).toLatin1(), DosDatum(alt))
        .marke()
        .rohChunk(z.left(16384))
        // Grows under deflate but still fits into one chunk: stored deflated.
        .chunk(z.mid(16384), Z_DEFAULT_COMPRESSION)
        .zahl(0);
    // An empty file still gets its marker and the closing zero, with no chunk.
    soll.eintrag(GespeicherterName(quelle.datei(u"c.leer"_s)).toLatin1(), DosDatum(neu))
        .marke()
        .zahl(0);
    soll.eintrag(GespeicherterName(quelle.datei(u"d.mix"_s)).toLatin1(), DosDatum(mitte))
        .daten(gemischt, Z_DEFAULT_COMPRESSION);
    // A final zero ends the list of entries.
    soll.zahl(0);

    const QByteArray ist = Lesen(archiv());
    // Sizes are compared first, so a layout mismatch shows as a clear number before the full
    // comparison.
    ASSERT_EQ(ist.size(), soll.bytes.size());
    EXPECT_EQ(ist, soll.bytes);
    // The stored name is lowered: "A.txt" is found as "a.txt".
    EXPECT_TRUE(ist.contains("a.txt"));
    EXPECT_EQ(b.DateienVerarbeitet(), 4);
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(BackupFileTest, ReadsHandBuiltArchiveWithRawChunksNegativeLengthsAndSecondVolume)
{
    const QByteArray teil1 = Zeilen(16384);
    const QByteArray teil2 = Zufall(5000, 3);
    const QByteArray klein = "klein";
    ArchivBau v1;
    v1.kopf("Titel", teil1.size() + teil2.size() + klein.size(), 2);
    v1.zahl(-5); // ignored
    v1.eintrag("d:\\daten\\stdaten\\patienten.db", DosDatum(mitte)).marke().chunk(teil1, 6).zahl(0);
    // This string stands where an entry name would be and sends the reader to volume 2, which
    // OnNeedDisk must confirm.
    v1.text("NEXT:DISK002");
    ArchivBau v2;
    // Volume 2 begins with the rest of patienten.db: a marker, then its raw chunk.
    v2.marke().rohChunk(teil2).zahl(0);
    v2.eintrag("c:/anderswo/KLEIN.TXT", DosDatum(alt)).marke().rohChunk(klein).zahl(0);
    v2.zahl(0);
    ASSERT_TRUE(v1.speichern(archiv()));
    ASSERT_TRUE(v2.speichern(ablage.datei(u"091209.002"_s)));

    TBackupFile b;
    QList<int> disks;
    b.OnNeedDisk = [&](TBackupFile&, std::uint16_t disk, bool& weiter) {
        disks << disk;
        weiter = true;
    };
    // Without the full path kept, each name is cut to its part after the last separator of either
    // kind. Both files land directly in the target, and KLEIN.TXT keeps its case.
    ASSERT_TRUE(wiederherstellen(b, ziel.pfad()));
    EXPECT_EQ(disks, QList<int>{2});
    EXPECT_EQ(b.GelesenerTitel(), u"Titel"_s);
    const auto bestand = Bestand(ziel.pfad());
    ASSERT_EQ(bestand.size(), 2u);
    EXPECT_EQ(bestand.at(u"patienten.db"_s), teil1 + teil2);
    EXPECT_EQ(bestand.at(u"KLEIN.TXT"_s), klein);
    // The DOS dates stored in the entries become the modification times.
    EXPECT_EQ(QFileInfo(ziel.datei(u"patienten.db"_s)).lastModified(), mitte);
    EXPECT_EQ(QFileInfo(ziel.datei(u"KLEIN.TXT"_s)).lastModified(), alt);
    EXPECT_EQ(b.DateienVerarbeitet(), 2);
}

TEST_F(BackupFileTest, RoundTripKeepsContentAndDateForEverySize)
{
    // The sizes hit the chunk edges: empty, one byte, exactly one chunk, one byte more, several
    // random chunks and mixed content, plus a non-ASCII name.
    const std::vector<std::pair<QString, QByteArray>> dateien = {
        {u"leer.db"_s, {}},
        {u"eins.db"_s, "x"},
        {u"genau.db"_s, Zeilen(16384)},
        {u"einmehr.db"_s, Zeilen(16385)},
        {u"zufall.bin"_s, Zufall(70000, 1)},
        {u"gemischt.bin"_s, Zufall(20000, 2) + Zeilen(50000) + Zufall(3, 4)},
        {u"Umlaut-Übung.txt"_s, "äöü"},
    };
    for (const auto& [name, inhalt] : dateien)
        ASSERT_TRUE(Schreiben(quelle.datei(name), inhalt, mitte));

    // Each level writes a fresh archive to the same path, replacing the previous one.
    for (const TCompressionLevel level : {TCompressionLevel::clFastest, TCompressionLevel::clNone,
                                          TCompressionLevel::clDefault, TCompressionLevel::clMax}) {
        TBackupFile b;
        b.CompressionLevel = level;
        ASSERT_TRUE(sichern(b, {quelle.pfad() + u"*"_s}));
        TempVerzeichnis nach;
        ASSERT_TRUE(wiederherstellen(nach.pfad()));
        for (const auto& [name, inhalt] : dateien) {
            const QString pfad = DateiImVerzeichnis(nach.pfad(), name);
            EXPECT_EQ(Lesen(pfad), inhalt) << name.toStdString();
            EXPECT_EQ(QFileInfo(pfad).lastModified(), mitte) << name.toStdString();
        }
        // No file may appear beyond the expected ones.
        EXPECT_EQ(Bestand(nach.pfad()).size(), dateien.size());
    }
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(BackupFileTest, ArchiveBytesDoNotDependOnTheNumberOfThreads)
{
    // Every third file, starting with the empty one at i = 0, is random; the rest are compressible
    // text, and sizes grow with i.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(Schreiben(quelle.datei(u"d%1.db"_s.arg(i)),
                              i % 3 ? Zeilen(1000 * i) : Zufall(3000 * i, i), mitte));
    // Both a single archive and a split at 60000 bytes are checked. Every thread count must give
    // the same bytes as one thread.
    for (const std::int32_t maxSize : {0, 60000}) {
        QByteArray erstes;
        for (const int threads : {1, 2, 4}) {
            TBackupFile b;
            b.Threads = threads;
            b.MaxSize = maxSize;
            b.OnNeedDisk = [](TBackupFile&, std::uint16_t, bool& w) { w = true; };
            ASSERT_TRUE(sichern(b, {quelle.pfad() + u"*.db"_s}));
            QByteArray alle;
            // Volumes are read in order until one is missing. The separator makes a shift of bytes
            // between volumes visible.
            for (int v = 1; QFileInfo::exists(VolumeName(archiv(), v)); ++v)
                alle += Lesen(VolumeName(archiv(), v)) + "|";
            if (threads == 1)
                erstes = alle;
            else
                EXPECT_EQ(alle, erstes) << threads << " threads, MaxSize " << maxSize;
        }
    }
}

TEST_F(BackupFileTest, VolumesStayBelowMaxSizeAndRestore)
{
    const QByteArray gross = Zufall(100000, 9);
    const QByteArray zweite = Zeilen(30000);
    ASSERT_TRUE(Schreiben(quelle.datei(u"gross.bin"_s), gross, mitte));
    ASSERT_TRUE(Schreiben(quelle.datei(u"zweite.txt"_s), zweite, mitte));
    TBackupFile b;
    // 100000 random bytes do not compress, so a limit of 40000 bytes forces at least two further
    // volumes.
    b.MaxSize = 40000;
    QList<int> angefordert;
    b.OnNeedDisk = [&](TBackupFile&, std::uint16_t d, bool& w) {
        angefordert << d;
        w = true;
    };
    ASSERT_TRUE(sichern(b, {quelle.pfad() + u"*.*"_s}));
    ASSERT_GE(angefordert.size(), 2);
    // Requests come in order, starting with disk 2.
    for (int i = 0; i < angefordert.size(); ++i)
        EXPECT_EQ(angefordert[i], i + 2);
    for (int v = 1; v <= angefordert.size() + 1; ++v) {
        const QFileInfo info(VolumeName(archiv(), v));
        ASSERT_TRUE(info.exists()) << v;
        EXPECT_LE(info.size(), 40000) << v;
    }
    EXPECT_TRUE(Lesen(archiv()).contains("NEXT:DISK002"));
    EXPECT_TRUE(QFileInfo::exists(ablage.datei(u"091209.002"_s)));

    TBackupFile r;
    QList<int> gelesen;
    r.OnNeedDisk = [&](TBackupFile&, std::uint16_t d, bool& w) {
        gelesen << d;
        w = true;
    };
    ASSERT_TRUE(wiederherstellen(r, ziel.pfad()));
    EXPECT_EQ(gelesen, angefordert);
    EXPECT_EQ(Lesen(ziel.datei(u"gross.bin"_s)), gross);
    EXPECT_EQ(Lesen(ziel.datei(u"zweite.txt"_s)), zweite);

    // Without the later volumes and with nobody to insert them, nothing is
    // restored.
    QFile::remove(ablage.datei(u"091209.003"_s));
    TempVerzeichnis leer;
    TBackupFile ohne;
    int fragen = 0;
    // The handler agrees twice and refuses the third request, so the missing .003 ends the restore
    // with false.
    ohne.OnNeedDisk = [&](TBackupFile&, std::uint16_t, bool& w) { w = ++fragen < 3; };
    EXPECT_FALSE(wiederherstellen(ohne, leer.pfad()));
    // Nothing at all may be written to the target.
    EXPECT_TRUE(Bestand(leer.pfad()).empty());
}

TEST_F(BackupFileTest, CollectsEachFileOnceAndNeverTheArchive)
{
    QDir(quelle.pfad()).mkpath(u"unter/tiefer"_s);
    ASSERT_TRUE(Schreiben(quelle.datei(u"a.db"_s), "a"));
    ASSERT_TRUE(Schreiben(quelle.datei(u"b.doc"_s), "b"));
    ASSERT_TRUE(Schreiben(quelle.datei(u"unter/c.db"_s), "c"));
    ASSERT_TRUE(Schreiben(quelle.datei(u"unter/tiefer/d.db"_s), "d"));
    ASSERT_TRUE(Schreiben(quelle.datei(u".versteckt"_s), "v"));
    // An older archive of the same name lies among the files.
    const QString imQuellordner = quelle.datei(u"091209.tmu"_s);
    ASSERT_TRUE(Schreiben(imQuellordner, "alte Sicherung"));

    TBackupFile b;
    einrichten(b);
    // The specs overlap: *.*, *.db and A.DB all match a.db, and the last spec with /s also walks
    // subdirectories. Each file must still be stored once, and the archive itself, though it
    // matches *.*, never.
    ASSERT_TRUE(b.Backup({quelle.pfad() + u"*.*"_s, quelle.pfad() + u"*.db"_s,
                          quelle.pfad() + u"A.DB"_s, quelle.pfad() + u"*.* /s"_s},
                         imQuellordner));
    std::vector<TArchivEintrag> inhalt;
    TBackupFile p;
    // Pruefen must succeed and fill the entry list, read here for the stored names.
    ASSERT_TRUE(p.Pruefen(imQuellordner, &inhalt));
    QStringList namen;
    for (const auto& e : inhalt)
        namen << e.name;
    const QStringList erwartet = {GespeicherterName(quelle.datei(u".versteckt"_s)),
                                  GespeicherterName(quelle.datei(u"a.db"_s)),
                                  GespeicherterName(quelle.datei(u"b.doc"_s)),
                                  // " /s": the subdirectories first, deepest first.
                                  GespeicherterName(quelle.datei(u"unter/tiefer/d.db"_s)),
                                  GespeicherterName(quelle.datei(u"unter/c.db"_s))};
    EXPECT_EQ(namen, erwartet);
    EXPECT_EQ(b.DateienVerarbeitet(), 5);

    // With the full path kept below the target, the tree comes back.
    TBackupFile r;
    r.RestoreFullPath = true;
    einrichten(r);
    ASSERT_TRUE(r.Restore(imQuellordner, ziel.pfad()));
    // The full-path restore must put the file at the stored absolute name, without its first
    // character, appended to the target.
    const QString rel = GespeicherterName(quelle.datei(u"unter/tiefer/d.db"_s)).mid(1);
    EXPECT_EQ(Lesen(ziel.pfad() + rel), "d") << rel.toStdString();
}

TEST_F(BackupFileTest, RestoreModesDecideByExistenceAndDate)
{
    ASSERT_TRUE(Schreiben(quelle.datei(u"fehlt.db"_s), "neu", mitte));
    ASSERT_TRUE(Schreiben(quelle.datei(u"aelter.db"_s), "neu", mitte));
    ASSERT_TRUE(Schreiben(quelle.datei(u"neuer.db"_s), "neu", mitte));
    ASSERT_TRUE(sichern({quelle.pfad() + u"*.db"_s}));

    // Each restore mode meets three cases against the archived mitte: no file in the target, an
    // older one (alt) and a newer one (neu).
    struct Fall {
        TRestoreMode modus;
        QStringList ersetzt;
    };
    const Fall faelle[] = {
        {TRestoreMode::rmAll, {u"fehlt.db"_s, u"aelter.db"_s, u"neuer.db"_s}},
        {TRestoreMode::rmNoOverwrite, {u"fehlt.db"_s}},
        {TRestoreMode::rmNewer, {u"fehlt.db"_s, u"aelter.db"_s}},
        {TRestoreMode::rmExisting, {u"aelter.db"_s, u"neuer.db"_s}},
        {TRestoreMode::rmExistingNewer, {u"aelter.db"_s}},
    };
    for (const Fall& f : faelle) {
        TempVerzeichnis nach;
        ASSERT_TRUE(Schreiben(nach.datei(u"aelter.db"_s), "alt", alt));
        ASSERT_TRUE(Schreiben(nach.datei(u"neuer.db"_s), "alt", neu));
        TBackupFile b;
        b.RestoreMode = f.modus;
        ASSERT_TRUE(wiederherstellen(b, nach.pfad()));
        for (const QString& name : {u"fehlt.db"_s, u"aelter.db"_s, u"neuer.db"_s}) {
            const QByteArray inhalt = Lesen(nach.datei(name));
            if (f.ersetzt.contains(name))
                EXPECT_EQ(inhalt, "neu") << int(f.modus) << name.toStdString();
            else
                EXPECT_NE(inhalt, "neu") << int(f.modus) << name.toStdString();
        }
        // Only files actually written count as processed.
        EXPECT_EQ(b.DateienVerarbeitet(), f.ersetzt.size());
    }
}

TEST_F(BackupFileTest, RestoreFileHandlerRedirectsAndSkips)
{
    ASSERT_TRUE(Schreiben(quelle.datei(u"umleiten.ini"_s), "u", mitte));
    ASSERT_TRUE(Schreiben(quelle.datei(u"bleibt.db"_s), "b", mitte));
    ASSERT_TRUE(Schreiben(quelle.datei(u"nicht.db"_s), "n", mitte));
    TBackupFile s;
    // SaveFileID adds the identity-list entry to the archive.
    s.SaveFileID = true;
    ASSERT_TRUE(sichern(s, {quelle.pfad() + u"*.*"_s}));

    TempVerzeichnis anderswo;
    TBackupFile b;
    QStringList gefragt, fertig;
    // The handler may change the target name, here to a subdirectory that does not yet exist, or
    // refuse the file by setting ja to false.
    b.OnRestoreFile = [&](TBackupFile&, QString& name, std::int32_t datum, bool& ja) {
        gefragt << QFileInfo(name).fileName();
        EXPECT_EQ(static_cast<std::uint32_t>(datum), DosDatum(mitte));
        if (name.endsWith(u"umleiten.ini"_s))
            name = anderswo.datei(u"neu/ort.ini"_s);
        if (name.endsWith(u"nicht.db"_s))
            ja = false;
    };
    // Called after each written file with its final path and a stream that is still open.
    b.OnFileRestored = [&](TBackupFile&, const QString& name, QIODevice& strom) {
        EXPECT_TRUE(strom.isOpen());
        fertig << name;
    };
    ASSERT_TRUE(wiederherstellen(b, ziel.pfad()));
    // The identity list is never offered for restore.
    EXPECT_EQ(gefragt, (QStringList{u"bleibt.db"_s, u"nicht.db"_s, u"umleiten.ini"_s}));
    EXPECT_EQ(fertig, (QStringList{ziel.datei(u"bleibt.db"_s), anderswo.datei(u"neu/ort.ini"_s)}));
    EXPECT_EQ(Lesen(anderswo.datei(u"neu/ort.ini"_s)), "u");
    EXPECT_EQ(QFileInfo(anderswo.datei(u"neu/ort.ini"_s)).lastModified(), mitte);
    // Only bleibt.db lands in the target: the redirected file went elsewhere and nicht.db was
    // refused.
    EXPECT_EQ(Bestand(ziel.pfad()).size(), 1u);
}

TEST_F(BackupFileTest, IdentityListIsTheFirstEntry)
{
    ASSERT_TRUE(Schreiben(quelle.datei(u"a.db"_s), "12345", mitte));
    ASSERT_TRUE(Schreiben(quelle.datei(u"b.db"_s), {}, alt));
    TBackupFile b;
    b.SaveFileID = true;
    ASSERT_TRUE(sichern(b, {quelle.pfad() + u"*.db"_s}));
    std::vector<TArchivEintrag> inhalt;
    TBackupFile p;
    ASSERT_TRUE(p.Pruefen(archiv(), &inhalt));
    ASSERT_EQ(inhalt.size(), 3u);
    EXPECT_EQ(inhalt[0].name, u"FILE:LIST"_s);
    // Each line is the stored name, a tab, the DOS date as a signed number, an equals sign, the
    // size and CRLF.
    const QString liste = GespeicherterName(quelle.datei(u"a.db"_s)) +
                          u"\t%1=5\r\n"_s.arg(static_cast<std::int32_t>(DosDatum(mitte))) +
                          GespeicherterName(quelle.datei(u"b.db"_s)) +
                          u"\t%1=0\r\n"_s.arg(static_cast<std::int32_t>(DosDatum(alt)));
    EXPECT_EQ(inhalt[0].groesse, liste.size());
    // Header (empty title, total, count), then "FILE:LIST", its date, the
    // marker and one deflated chunk holding the list.
    const QByteArray bytes = Lesen(archiv());
    // With an empty title the header starts with 4 bytes of zero length. The total at offset 4 is
    // the 5 bytes of a.db, 0 of b.db plus the list itself. The count at offset 8 is 2, so it
    // leaves the list out.
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData() + 4), 5 + liste.size());
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData() + 8), 2);
    EXPECT_EQ(bytes.mid(12, 13), QByteArray("\x09\0\0\0FILE:LIST", 13));
    // The name's length and text fill bytes 12 to 24, the date 25 to 28 and the marker 29 to 32.
    // The first chunk length is therefore at 33 and its data starts at 37.
    const auto laenge = qFromLittleEndian<std::int32_t>(bytes.constData() + 33);
    ASSERT_GT(laenge, 0);
    QByteArray text(16384, '\0');
    uLongf n = 16384;
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(text.data()), &n,
                         reinterpret_cast<const Bytef*>(bytes.constData() + 37), laenge),
              Z_OK);
    EXPECT_EQ(text.left(static_cast<qsizetype>(n)), liste.toLatin1());
}

TEST_F(BackupFileTest, RestoredNameReplacesFileThatDiffersOnlyInCase)
{
    // Restoring patienten.db must overwrite the existing Patienten.DB under that name, not add a
    // second file.
    ASSERT_TRUE(Schreiben(quelle.datei(u"patienten.db"_s), "neu"));
    ASSERT_TRUE(sichern({quelle.pfad() + u"*.db"_s}));
    ASSERT_TRUE(Schreiben(ziel.datei(u"Patienten.DB"_s), "alt"));
    ASSERT_TRUE(wiederherstellen(ziel.pfad()));
    const auto bestand = Bestand(ziel.pfad());
    ASSERT_EQ(bestand.size(), 1u);
    EXPECT_EQ(bestand.at(u"Patienten.DB"_s), "neu");
}

TEST_F(BackupFileTest, FullPathRestoreSkipsNamesLeavingTheTarget)
{
    ArchivBau a;
    a.kopf("", 3, 3);
    // Names that climb out with .. are skipped with either separator. gut.txt loses its drive
    // letter and lands under innen/daten.
    a.eintrag("d:\\daten\\..\\..\\boese.txt", DosDatum(mitte)).daten("x", 1);
    a.eintrag("/../../auch-boese.txt", DosDatum(mitte)).daten("y", 1);
    a.eintrag("d:\\daten\\gut.txt", DosDatum(mitte)).daten("z", 1);
    a.zahl(0);
    ASSERT_TRUE(a.speichern(archiv()));
    QDir(ziel.pfad()).mkdir(u"innen"_s);
    TBackupFile b;
    b.RestoreFullPath = true;
    ASSERT_TRUE(wiederherstellen(b, ziel.datei(u"innen"_s)));
    // Any file outside innen would show an entry escaping the chosen target.
    EXPECT_EQ(Bestand(ziel.pfad()),
              (std::map<QString, QByteArray>{{u"innen/daten/gut.txt"_s, "z"}}));
    EXPECT_EQ(b.DateienVerarbeitet(), 1);
}

TEST_F(BackupFileTest, StoppedOrFailedBackupLeavesNoArchiveAndKeepsAnOlderOne)
{
    ASSERT_TRUE(Schreiben(quelle.datei(u"gross.bin"_s), Zufall(200000, 5)));
    ASSERT_TRUE(Schreiben(archiv(), "vorige Sicherung"));
    TBackupFile b;
    int aufrufe = 0;
    // Stopping on the third progress call, while the 200000-byte file is being written, must roll
    // the backup back.
    b.OnProgress = [&](TBackupFile&, const QString&, int, bool& weiter) {
        if (++aufrufe == 3)
            weiter = false;
    };
    EXPECT_FALSE(sichern(b, {quelle.pfad() + u"*.*"_s}));
    EXPECT_TRUE(fehler.isEmpty()); // a stop is no error
    EXPECT_EQ(Lesen(archiv()), "vorige Sicherung");
    // Only the earlier archive is left in storage, with no temporary or partial file.
    EXPECT_EQ(QDir(ablage.pfad()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    TBackupFile c;
    einrichten(c);
    // The missing directory fehlt makes the archive unwritable. The error is reported once and
    // kept in Fehler().
    EXPECT_FALSE(c.Backup({quelle.pfad() + u"*.*"_s}, ablage.datei(u"fehlt/x.tmu"_s)));
    EXPECT_EQ(fehler, QList<int>{beArchivSchreiben});
    EXPECT_EQ(c.Fehler(), beArchivSchreiben);
}

TEST_F(BackupFileTest, ProgressRunsFromZeroToHundred)
{
    ASSERT_TRUE(Schreiben(quelle.datei(u"a.bin"_s), Zufall(50000, 1)));
    ASSERT_TRUE(Schreiben(quelle.datei(u"b.bin"_s), Zufall(50000, 2)));
    // Backup runs first, so the restore pass reads the archive it wrote.
    for (const bool sicherung : {true, false}) {
        TBackupFile b;
        QList<int> prozente;
        QStringList dateien;
        b.OnProgress = [&](TBackupFile&, const QString& datei, int p, bool&) {
            prozente << p;
            dateien << datei;
        };
        ASSERT_TRUE(sicherung ? sichern(b, {quelle.pfad() + u"*.*"_s})
                              : wiederherstellen(b, ziel.pfad()));
        ASSERT_GE(prozente.size(), 3);
        EXPECT_EQ(prozente.first(), 0);
        // The opening call at 0 comes before any file and carries an empty name.
        EXPECT_TRUE(dateien.first().isEmpty());
        EXPECT_EQ(prozente.last(), 100);
        EXPECT_TRUE(std::is_sorted(prozente.begin(), prozente.end()));
        // Two files of 50000 bytes each put the boundary between them at exactly 50 percent.
        EXPECT_TRUE(prozente.contains(50));
    }
}

TEST_F(BackupFileTest, StoppedRestoreChangesNothing)
{
    ASSERT_TRUE(Schreiben(quelle.datei(u"a.db"_s), Zufall(60000, 1)));
    ASSERT_TRUE(Schreiben(quelle.datei(u"b.db"_s), Zufall(60000, 2)));
    ASSERT_TRUE(sichern({quelle.pfad() + u"*.*"_s}));
    ASSERT_TRUE(Schreiben(ziel.datei(u"a.db"_s), "alt"));
    const auto vorher = Bestand(ziel.pfad());
    TBackupFile b;
    b.OnProgress = [](TBackupFile& s, const QString&, int, bool& weiter) {
        // Continuing only below 90000 bytes done stops inside b.db after a.db's 60000 bytes are
        // complete. Even so, a.db must not replace the old version.
        weiter = s.Erledigt() < 90000;
    };
    EXPECT_FALSE(wiederherstellen(b, ziel.pfad()));
    EXPECT_EQ(Bestand(ziel.pfad()), vorher);
}

TEST_F(BackupFileTest, SourceThatShrinksDuringTheBackupEndsItsData)
{
    const QByteArray inhalt = Zeilen(40 * 16384);
    const QString pfad = quelle.datei(u"schrumpft.db"_s);
    ASSERT_TRUE(Schreiben(pfad, inhalt));
    TBackupFile b;
    b.Threads = 1;
    bool gekuerzt = false;
    b.OnProgress = [&](TBackupFile&, const QString& datei, int, bool&) {
        // On the first progress call that names a file, the source is cut to five chunks plus 100
        // bytes.
        if (!gekuerzt && !datei.isEmpty()) {
            QFile f(pfad);
            ASSERT_TRUE(f.resize(5 * 16384 + 100));
            gekuerzt = true;
        }
    };
    ASSERT_TRUE(sichern(b, {quelle.pfad() + u"*.db"_s}));
    ASSERT_TRUE(wiederherstellen(ziel.pfad()));
    const QByteArray zurueck = Lesen(ziel.datei(u"schrumpft.db"_s));
    // The restored file must be shorter than the original, hold at least the five full chunks and
    // match the original's beginning.
    EXPECT_LT(zurueck.size(), inhalt.size());
    EXPECT_GE(zurueck.size(), 5 * 16384);
    EXPECT_EQ(zurueck, inhalt.left(zurueck.size()));
}

TEST_F(BackupFileTest, MissingArchiveFailsSilently)
{
    TBackupFile b;
    // A missing archive gives false, with no OnError call and no stop reason.
    EXPECT_FALSE(wiederherstellen(b, ziel.pfad()));
    EXPECT_TRUE(fehler.isEmpty());
    EXPECT_FALSE(b.Abbruch().has_value());
}

TEST_F(BackupFileTest, IncrementalModeSwitchesArchiveFlagOn)
{
    TBackupFile b;
    // Defaults: all files, no archive flag, fastest compression.
    EXPECT_EQ(b.BackupMode(), TBackupMode::bmAll);
    EXPECT_FALSE(b.SetArchiveFlag);
    EXPECT_EQ(b.CompressionLevel, TCompressionLevel::clFastest);
    EXPECT_EQ(TBackupFile::Version(), u"5.10"_s);
    // Choosing incremental mode turns the archive flag on by itself.
    b.SetBackupMode(TBackupMode::bmIncremental);
    EXPECT_TRUE(b.SetArchiveFlag);
}

TEST(ArchivHilfen, VolumeNamesAndDosDates)
{
    // Volume 1 is the archive itself. Later volumes replace the extension with a three-digit
    // number, or append one when there is no extension.
    EXPECT_EQ(VolumeName(u"/x/091209.tmu"_s, 1), u"/x/091209.tmu"_s);
    EXPECT_EQ(VolumeName(u"/x/091209.tmu"_s, 2), u"/x/091209.002"_s);
    EXPECT_EQ(VolumeName(u"/x.y/archiv"_s, 12), u"/x.y/archiv.012"_s);
    // DOS date and time share one 32-bit number. The high half holds years since 1980 (29), month
    // and day; the low half holds hour, minute and halved seconds, so 31 seconds become 15.
    EXPECT_EQ(DosDatum(QDateTime(QDate(2009, 12, 9), QTime(10, 20, 31))),
              (29u << 9 | 12u << 5 | 9u) << 16 | (10u << 11 | 20u << 5 | 15u));
    EXPECT_EQ(AusDosDatum(DosDatum(mitte)), mitte);
    // Zero is not a valid DOS date.
    EXPECT_FALSE(AusDosDatum(0).isValid());
    EXPECT_EQ(DateinamenTeil(u"d:\\daten/x\\Patienten.DB"_s), u"Patienten.DB"_s);
    // Only A to Z are lowered, so Ä stays as it is.
    EXPECT_EQ(KleinAZ(u"D:\\ÄB\\C.DB"_s), u"d:\\Äb\\c.db"_s);
    EXPECT_EQ(NameDekodieren(NameKodieren(u"ärger.db"_s)), u"ärger.db"_s);
    // The encoded ärger.db has size 8, one per character of the name.
    EXPECT_EQ(NameKodieren(u"ärger.db"_s).size(), 8);
    EXPECT_EQ(NameDekodieren(NameKodieren(u"Пациент.db"_s)), u"Пациент.db"_s);
}

} // namespace
