/*
 * Feeds damaged archives to Restore and Pruefen and demands that a failure leave the target byte
 * for byte as before. KleinesArchiv makes a real archive through Backup. versuchen writes given
 * bytes to ort/x.tmu, restores them into ziel, and on failure compares ziel's Bestand with the
 * snapshot SetUp took. The tests cut the archive at every length, flip bits at every offset, build
 * archives with absurd lengths through ArchivBau, and read from a QBuffer.
 */
#include "archivbau.h"
#include "backup/backupfile.h"
#include "tempverzeichnis.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::Literals::StringLiterals;
using namespace tamu;
using namespace tamu::test;

namespace {

// Maps every path under the directory, recursively and relative to it, to its content. Directories
// are included, so an added or removed subdirectory also changes the map.
std::map<QString, QByteArray> Bestand(const QString& verzeichnis)
{
    std::map<QString, QByteArray> b;
    QDirIterator it(verzeichnis,
                    QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        b[QDir(verzeichnis).relativeFilePath(pfad)] = Lesen(pfad);
    }
    return b;
}

// A small archive of two files, one with a deflated and one with a raw
// chunk, written by the component itself.
QByteArray KleinesArchiv()
{
    // The temporary directory holds both the sources and the archive and disappears on return, so
    // only the archive's bytes are handed back.
    TempVerzeichnis q;
    EXPECT_TRUE(Schreiben(q.datei(u"a.db"_s), Zeilen(300)));
    EXPECT_TRUE(Schreiben(q.datei(u"b.db"_s), Zufall(40, 1)));
    TBackupFile b;
    b.BackupTitle = u"T"_s;
    EXPECT_TRUE(b.Backup({q.pfad() + u"*.db"_s}, q.datei(u"k.tmu"_s)));
    return Lesen(q.datei(u"k.tmu"_s));
}

class KorruptionTest : public ::testing::Test {
protected:
    TempVerzeichnis ort, ziel;
    std::map<QString, QByteArray> vorher;

    // ziel starts with a.db and the empty subdirectory unter, and vorher records that state for
    // every later comparison.
    void SetUp() override
    {
        ASSERT_TRUE(Schreiben(ziel.datei(u"a.db"_s), "alte Daten"));
        ASSERT_TRUE(QDir(ziel.pfad()).mkdir(u"unter"_s));
        vorher = Bestand(ziel.pfad());
    }

    // Restores bytes over the target, which must be left as it was when the
    // restore fails. Returns whether it succeeded.
    bool versuchen(const QByteArray& bytes, bool vollerPfad = false)
    {
        const QString archiv = ort.datei(u"x.tmu"_s);
        EXPECT_TRUE(ArchivBau{bytes}.speichern(archiv));
        TBackupFile b;
        // Restores with RestoreFullPath set to vollerPfad (false by default).
        b.RestoreFullPath = vollerPfad;
        b.OnError = [](TBackupFile&, int, const QString&) {};
        // Volume requests are answered with go on, so a failure comes from the bytes themselves.
        b.OnNeedDisk = [](TBackupFile&, std::uint16_t, bool& w) { w = true; };
        const bool ok = b.Restore(archiv, ziel.pfad());
        if (!ok) {
            EXPECT_EQ(Bestand(ziel.pfad()), vorher);
            // A failure must be reported either as an error code or as an abort text.
            EXPECT_TRUE(b.Fehler() != 0 || b.Abbruch().has_value());
        }
        return ok;
    }
};

TEST_F(KorruptionTest, TruncatedAtEveryOffsetRestoresNothing)
{
    const QByteArray ganz = KleinesArchiv();
    ASSERT_GT(ganz.size(), 100);
    // Every prefix, from empty to one byte short, must fail and leave ziel unchanged. Then the
    // whole archive restores and replaces a.db.
    for (qsizetype n = 0; n < ganz.size(); ++n)
        EXPECT_FALSE(versuchen(ganz.left(n))) << "cut at " << n;
    EXPECT_TRUE(versuchen(ganz));
    EXPECT_EQ(Lesen(ziel.datei(u"a.db"_s)), Zeilen(300));
}

TEST_F(KorruptionTest, FlippedBytesNeverHalfRestore)
{
    const QByteArray ganz = KleinesArchiv();
    // There are two attempts per byte, so the check at the end demands that more than half of all
    // attempts fail.
    int gescheitert = 0;
    for (qsizetype i = 0; i < ganz.size(); ++i) {
        // Each byte is tried twice: once with all eight bits inverted, once with only the lowest
        // bit.
        for (const char maske : {char(0xFF), char(0x01)}) {
            QByteArray kaputt = ganz;
            kaputt[i] = static_cast<char>(kaputt[i] ^ maske);
            if (!versuchen(kaputt)) {
                ++gescheitert;
                continue;
            }
            // Harmless flips (a date, the title, a letter of a name) may
            // restore; start again from the old state.
            QDir(ziel.pfad()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(ziel.pfad() + u"unter"_s));
            ASSERT_TRUE(Schreiben(ziel.datei(u"a.db"_s), "alte Daten"));
            ASSERT_EQ(Bestand(ziel.pfad()), vorher) << i;
        }
    }
    // Most flips hit the data and its checksums.
    EXPECT_GT(gescheitert, ganz.size());
}

// Each case names the abort text it expects. An empty text means an error reported through OnError
// instead.
TEST_F(KorruptionTest, AbsurdLengthsAreInvalidArchives)
{
    struct Fall {
        const char* was;
        ArchivBau archiv;
        QString abbruch;
    };
    // One entry whose single chunk claims the given length, followed by 20000 bytes. So 16385 is
    // refused even though that many bytes are there to read, and so are the negative lengths.
    const auto mitChunk = [](std::int32_t laenge) {
        ArchivBau a;
        a.kopf("", 0, 1).eintrag("a.db", 0x3B890000).marke().zahl(laenge);
        a.bytes += QByteArray(20000, 'x');
        return a.zahl(0).zahl(0);
    };
    ArchivBau titel;
    // A title length of 0x7FFFFFFF with nothing after it.
    titel.zahl(0x7FFFFFFF);
    ArchivBau name;
    // A name length of 0x40000000 followed by only 100 bytes.
    name.kopf("", 0, 1).zahl(0x40000000).bytes += QByteArray(100, 'n');
    ArchivBau negativeFolge;
    negativeFolge.kopf("", 0, 1);
    // 1000 negative name lengths in a row, from -1 to -1000.
    for (int i = 0; i < 1000; ++i)
        negativeFolge.zahl(-1 - i);
    ArchivBau marke;
    // Bytes that are not the marker written by marke() follow the entry.
    marke.kopf("", 0, 1).eintrag("a.db", 0x3B890000).bytes += "EC3";
    marke.zahl(0).zahl(0);
    ArchivBau disk;
    // After one chunk, a continuation names volume 1, which the case calls going back.
    disk.kopf("", 0, 1).eintrag("a.db", 0x3B890000).daten("x", 1).text("NEXT:DISK001");
    ArchivBau kaputtesZlib;
    // A four-byte chunk whose content the case calls broken zlib.
    kaputtesZlib.kopf("", 0, 1).eintrag("a.db", 0x3B890000).marke().zahl(4).bytes +=
        QByteArray("\x78\x9c\0\0", 4);
    kaputtesZlib.zahl(0).zahl(0);

    const Fall faelle[] = {
        {"title length", titel, u"Cannot read archive"_s},
        {"name length", name, u"Invalid archive type"_s},
        {"run of negative name lengths", negativeFolge, u"Cannot read archive"_s},
        {"chunk 16385", mitChunk(16385), u"Invalid archive type"_s},
        {"chunk -16385", mitChunk(-16385), u"Invalid archive type"_s},
        {"chunk INT_MIN", mitChunk(std::numeric_limits<std::int32_t>::min()),
         u"Invalid archive type"_s},
        {"volume going back", disk, u"Invalid archive type"_s},
        {"wrong marker", marke, QString()},
        {"broken zlib", kaputtesZlib, QString()},
    };
    for (const Fall& f : faelle) {
        const QString archiv = ort.datei(u"x.tmu"_s);
        ASSERT_TRUE(f.archiv.speichern(archiv));
        TBackupFile b;
        QList<int> fehler;
        // Collects every error code reported, to check how many there are.
        b.OnError = [&](TBackupFile&, int code, const QString&) { fehler << code; };
        EXPECT_FALSE(b.Restore(archiv, ziel.pfad())) << f.was;
        EXPECT_EQ(b.Abbruch().value_or(QString()), f.abbruch) << f.was;
        // In these cases an abort and an error exclude each other: abort cases report no error
        // code, the others exactly one.
        if (f.abbruch.isEmpty())
            EXPECT_EQ(fehler.size(), 1) << f.was;
        else
            EXPECT_TRUE(fehler.isEmpty()) << f.was;
        EXPECT_EQ(Bestand(ziel.pfad()), vorher) << f.was;
    }
}

TEST_F(KorruptionTest, CheckReadsFromAStreamWithoutWriting)
{
    QByteArray ganz = KleinesArchiv();
    QBuffer puffer(&ganz);
    puffer.open(QIODevice::ReadOnly);
    TBackupFile b;
    std::vector<TArchivEintrag> inhalt;
    // Pruefen also reads from a QIODevice, here a buffer opened read-only, so nothing is written.
    ASSERT_TRUE(b.Pruefen(puffer, &inhalt));
    ASSERT_EQ(inhalt.size(), 2u);
    // The sizes are the ones written in KleinesArchiv, for example 40 for the Zufall(40, 1) of
    // b.db.
    EXPECT_EQ(inhalt[0].groesse, 300);
    EXPECT_EQ(inhalt[1].groesse, 40);
    EXPECT_EQ(b.GelesenerTitel(), u"T"_s);

    // The last Adler-32 byte of the deflated chunk.
    const qsizetype adler = ganz.indexOf(QByteArray("EC2\0", 4)) + 8 +
                            qFromLittleEndian<std::int32_t>(
                                ganz.constData() + ganz.indexOf(QByteArray("EC2\0", 4)) + 4) -
                            1;
    // The offset is the position of the first "EC2\0", plus 8, plus the little-endian 32-bit
    // number found 4 bytes after that position, minus 1. This lands on the last byte of that
    // chunk, whose bit 0x10 is flipped.
    ganz[adler] = static_cast<char>(ganz[adler] ^ 0x10);
    QBuffer falsch(&ganz);
    falsch.open(QIODevice::ReadOnly);
    TBackupFile c;
    QList<int> fehler;
    c.OnError = [&](TBackupFile&, int code, const QString&) { fehler << code; };
    EXPECT_FALSE(c.Pruefen(falsch));
    // Exactly one error, beKompression, is reported. A changed checksum byte is reported as a
    // compression error.
    EXPECT_EQ(fehler, QList<int>{beKompression});
}

} // namespace
