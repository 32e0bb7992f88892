/*
 * Checks the reader for Paradox tables: ParadoxKopfLesen parses a header, ParadoxDateienOeffnen
 * loads a table with its memo file, and ParadoxZeilenLesen follows the block chain, passes each
 * row to a callback until it returns false, and reports whether it finished, an error text, a row
 * count and the highest key. The fixture files are written once for the whole suite into a shared
 * temp folder. Besides reading correct tables, tests cut, change and corrupt tables and memo files
 * at random; those only require that reading ends.
 */
#include "core/paradoxtabelle.h"
#include "paradoxfixturen.h"
#include "tempverzeichnis.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QTime>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

class ParadoxTabelleTest : public ::testing::Test {
protected:
    // Static, because the fixture files are shared by all tests of the suite and written only
    // once.
    static void SetUpTestSuite()
    {
        verzeichnis_ = new test::TempVerzeichnis;
        ASSERT_TRUE(test::ParadoxFixturenSchreiben(verzeichnis_->pfad()));
    }
    static void TearDownTestSuite()
    {
        delete verzeichnis_;
        verzeichnis_ = nullptr;
    }
    static QString datei(const QString& name) { return verzeichnis_->datei(name); }
    // A file that does not open records a failure and gives an empty array.
    static QByteArray bytes(const QString& name)
    {
        QFile f(datei(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // kopf stays empty when opening failed, and fehler then holds the reason.
    struct Gelesen {
        ParadoxErgebnis ergebnis;
        std::vector<ParadoxZeile> zeilen;
        std::optional<ParadoxKopf> kopf;
        QString fehler;
    };
    // The callback returns true, so every row is collected.
    static Gelesen lesen(const QString& name)
    {
        ParadoxDateien d;
        Gelesen g;
        if (!ParadoxDateienOeffnen(datei(name), d, &g.fehler))
            return g;
        g.kopf = d.kopf;
        g.ergebnis = ParadoxZeilenLesen(d.kopf, d.tabelle, d.memos, d.memoDateiVorhanden,
                                        ParadoxCodeseite(d.kopf), [&g](const ParadoxZeile& z) {
                                            g.zeilen.push_back(z);
                                            return true;
                                        });
        return g;
    }
    // Reads tabelle (with memos) whatever it holds; only that it ends.
    static ParadoxErgebnis ausSpeicher(const QByteArray& tabelle, const QByteArray& memos = {},
                                       bool mitMemos = false)
    {
        // Without a valid header no rows are read.
        const auto kopf = ParadoxKopfLesen(tabelle, nullptr);
        if (!kopf)
            return {false, u"Kopf"_s, 0, 0};
        return ParadoxZeilenLesen(*kopf, tabelle, memos, mitMemos, ParadoxCodeseite(*kopf),
                                  [](const ParadoxZeile& z) {
                                      // Each value is also turned into text, so the conversions
                                      // run on damaged data as well.
                                      for (const QVariant& w : z)
                                          (void)ParadoxWertText(w);
                                      return true;
                                  });
    }

    static test::TempVerzeichnis* verzeichnis_;
};

test::TempVerzeichnis* ParadoxTabelleTest::verzeichnis_ = nullptr;

TEST_F(ParadoxTabelleTest, KopfUndFelderEinerFremdGeschriebenenTabelle)
{
    // The header of a table written by another program; the field list is joined as "name type" in
    // file order.
    const auto g = lesen(u"Befunde.DB"_s);
    ASSERT_TRUE(g.kopf) << g.fehler.toStdString();
    EXPECT_EQ(g.kopf->version, 12);
    EXPECT_EQ(g.kopf->codeseite, 1252);
    EXPECT_EQ(g.kopf->dateiTyp, 0);
    EXPECT_EQ(g.kopf->autoIncrement, test::kBefundeAutoWert);
    QStringList felder;
    for (const auto& f : g.kopf->felder)
        felder << f.name + u' ' + ParadoxTypText(f);
    EXPECT_EQ(felder.join(u", "_s),
              u"BefundID +, BefundIDmanuell A20, Beschreibung A100, ArztID A20, PatientenID A20, "
              "DyslalieCheckBox L, BemerkungenMemo M20"_s);
}

// The memos in this file lie in the record itself, in shared blocks and in their own blocks; an
// empty memo must come back as a null value, and the highest key read is 13.
TEST_F(ParadoxTabelleTest, BefundeMitMemosImSatzInGeteiltenUndEigenenBloecken)
{
    const auto g = lesen(u"Befunde.DB"_s);
    ASSERT_TRUE(g.ergebnis.vollstaendig) << g.ergebnis.fehler.toStdString();
    const auto& erwartet = test::AlteBefunde();
    ASSERT_EQ(g.zeilen.size(), erwartet.size());
    for (size_t i = 0; i < erwartet.size(); ++i) {
        const auto& z = g.zeilen[i];
        const auto& e = erwartet[i];
        EXPECT_EQ(z[0].toLongLong(), e.id);
        EXPECT_EQ(z[1].toString(), e.manuell);
        EXPECT_EQ(z[2].toString(), e.beschreibung);
        EXPECT_EQ(z[3].toString(), e.arztId);
        EXPECT_EQ(z[4].toString(), e.patientenId);
        EXPECT_EQ(z[5].toBool(), e.dyslalie);
        EXPECT_EQ(z[6].isNull(), e.memo.isEmpty()) << i;
        EXPECT_EQ(z[6].toString(), e.memo) << i;
    }
    EXPECT_EQ(g.ergebnis.hoechsterSchluessel, 13);
}

TEST_F(ParadoxTabelleTest, JederFeldtypUndLeereFelder)
{
    // Row 1 fills every field type, row 2 leaves every field after the first empty and each must
    // read as null, and row 3 has negatives, a leap day and a false logical value that is not
    // null.
    const auto g = lesen(u"Typen.DB"_s);
    ASSERT_TRUE(g.ergebnis.vollstaendig) << g.ergebnis.fehler.toStdString();
    ASSERT_EQ(g.zeilen.size(), 3u);
    const auto& a = g.zeilen[0];
    EXPECT_EQ(a[1].toString(), u"Grüße"_s);
    EXPECT_EQ(a[2].toDate(), QDate(2001, 3, 15));
    EXPECT_EQ(a[3].toLongLong(), 42);
    EXPECT_EQ(a[4].toLongLong(), 123456);
    EXPECT_DOUBLE_EQ(a[5].toDouble(), 3.25);
    EXPECT_DOUBLE_EQ(a[6].toDouble(), 19.99);
    EXPECT_TRUE(a[7].toBool());
    EXPECT_EQ(a[8].toString(), u"Notiz € lang genug für die Memodatei"_s);
    EXPECT_EQ(a[9].toTime(), QTime(13, 45, 30));
    EXPECT_EQ(a[10].toDateTime(), QDateTime(QDate(2001, 3, 15), QTime(13, 45, 30)));
    for (size_t f = 1; f < g.zeilen[1].size(); ++f)
        EXPECT_TRUE(g.zeilen[1][f].isNull()) << f;
    const auto& c = g.zeilen[2];
    EXPECT_EQ(c[2].toDate(), QDate(2000, 2, 29));
    EXPECT_EQ(c[3].toLongLong(), -7);
    EXPECT_EQ(c[4].toLongLong(), -100000);
    EXPECT_DOUBLE_EQ(c[5].toDouble(), -2.5);
    EXPECT_DOUBLE_EQ(c[6].toDouble(), -0.01);
    EXPECT_FALSE(c[7].toBool());
    EXPECT_FALSE(c[7].isNull());
    EXPECT_EQ(ParadoxWertText(c[2]), u"29.02.2000"_s);
}

TEST_F(ParadoxTabelleTest, TausendZeilenUeberVieleBloeckeUndCodeseite437)
{
    // A thousand rows spread over more than ten blocks must come back in order. Dos437.DB names
    // code page 437 in its header.
    const auto g = lesen(u"Viele.DB"_s);
    ASSERT_TRUE(g.ergebnis.vollstaendig) << g.ergebnis.fehler.toStdString();
    ASSERT_EQ(g.zeilen.size(), size_t(test::kVieleZeilen));
    EXPECT_GT(g.kopf->bloecke, 10);
    for (int i = 0; i < test::kVieleZeilen; ++i) {
        ASSERT_EQ(g.zeilen[size_t(i)][0].toLongLong(), i);
        ASSERT_EQ(g.zeilen[size_t(i)][1].toString(), test::VieleName(i));
    }
    const auto dos = lesen(u"Dos437.DB"_s);
    ASSERT_EQ(dos.zeilen.size(), 1u);
    EXPECT_EQ(dos.kopf->codeseite, 437);
    EXPECT_EQ(dos.zeilen[0][1].toString(), u"Müller ÄÖÜß"_s);
    // A version 3 table names no code page: 437 unless the caller says otherwise.
    ParadoxKopf alt = *dos.kopf;
    alt.codeseite = 0;
    EXPECT_EQ(ParadoxCodeseite(alt), 437);
    EXPECT_EQ(ParadoxCodeseite(alt, 850), 850);
}

// The same blocks under a header of version 3: no second header part, a
// shorter table name, no code page.
QByteArray AlsVersion3(const QByteArray& t, const ParadoxKopf& k)
{
    // Only the first 0x58 bytes of the newer header are kept and rebuilt. Resizing to the original
    // kopfGroesse puts the data blocks back at their old offsets.
    QByteArray h = t.left(0x58);
    h[0x39] = 3;
    for (int i = 0x25; i < 0x29; ++i)
        h[i] = 0;
    const auto felder = qsizetype(k.felder.size());
    h += t.mid(0x78, 2 * felder);
    h += QByteArray(4 + 4 * felder + 79, '\0');
    for (const auto& f : k.felder)
        h += f.name.toLatin1() + '\0';
    h.resize(k.kopfGroesse, '\0');
    return h + t.mid(k.kopfGroesse);
}

TEST_F(ParadoxTabelleTest, Version3OhneCodeseiteGiltAls437)
{
    const QByteArray neu = bytes(u"Patienten.DB"_s);
    const auto kopfNeu = ParadoxKopfLesen(neu, nullptr);
    ASSERT_TRUE(kopfNeu);
    const QByteArray alt = AlsVersion3(neu, *kopfNeu);
    QString fehler;
    const auto kopf = ParadoxKopfLesen(alt, &fehler);
    ASSERT_TRUE(kopf) << fehler.toStdString();
    EXPECT_EQ(kopf->version, 3);
    EXPECT_EQ(kopf->codeseite, 0);
    ASSERT_EQ(kopf->felder.size(), kopfNeu->felder.size());
    EXPECT_EQ(kopf->felder[2].name, u"Name"_s);
    // The callback returns false after the first row, so reading stops there.
    const auto ersterName = [&](int codeseite) {
        QString name;
        ParadoxZeilenLesen(*kopf, alt, {}, false, ParadoxCodeseite(*kopf, codeseite),
                           [&](const ParadoxZeile& z) {
                               name = z[2].toString();
                               return false;
                           });
        return name;
    };
    // The bytes were written as 1252; read as 437, "ü" (0xFC) is "ⁿ".
    EXPECT_EQ(ersterName(0), u"Mⁿller"_s);
    EXPECT_EQ(ersterName(1252), u"Müller"_s);
}

TEST_F(ParadoxTabelleTest, FremdeUndVerschluesselteDateienWerdenAbgewiesen)
{
    QString fehler;
    // An SQLite header, all zeros and no bytes at all are refused, each with an error text.
    EXPECT_FALSE(ParadoxKopfLesen(QByteArray("SQLite format 3\0 and more", 25), &fehler));
    EXPECT_FALSE(ParadoxKopfLesen(QByteArray(4096, '\0'), &fehler));
    EXPECT_FALSE(ParadoxKopfLesen(QByteArray(), &fehler));
    EXPECT_FALSE(fehler.isEmpty());

    QByteArray t = bytes(u"Patienten.DB"_s);
    ASSERT_TRUE(ParadoxKopfLesen(t, nullptr));
    t[0x5C] = 0x12; // the table's password check value
    EXPECT_FALSE(ParadoxKopfLesen(t, &fehler));
    EXPECT_TRUE(fehler.contains(u"verschlüsselt"_s)) << fehler.toStdString();

    // Only the table itself counts; the memo file and a missing file do not.
    EXPECT_TRUE(IstParadoxTabelle(datei(u"Patienten.DB"_s)));
    EXPECT_FALSE(IstParadoxTabelle(datei(u"Befunde.MB"_s)));
    EXPECT_FALSE(IstParadoxTabelle(datei(u"fehlt.DB"_s)));
}

TEST_F(ParadoxTabelleTest, EineZumKreisGeschlosseneBlockketteEndet)
{
    QByteArray t = bytes(u"Viele.DB"_s);
    const auto kopf = ParadoxKopfLesen(t, nullptr);
    ASSERT_TRUE(kopf);
    // The third block's successor becomes the first block.
    int block = kopf->ersterBlock;
    for (int i = 0; i < 2; ++i) {
        const qsizetype a = kopf->kopfGroesse + qsizetype(block - 1) * kopf->blockGroesse;
        block = quint8(t[a]) | (quint8(t[a + 1]) << 8);
    }
    const qsizetype a = kopf->kopfGroesse + qsizetype(block - 1) * kopf->blockGroesse;
    t[a] = char(kopf->ersterBlock);
    t[a + 1] = 0;
    // The reader has to notice the loop, stop with an error naming the block chain, and return
    // fewer rows than the file holds.
    const auto e = ausSpeicher(t);
    EXPECT_FALSE(e.vollstaendig);
    EXPECT_TRUE(e.fehler.contains(u"Blockkette"_s)) << e.fehler.toStdString();
    EXPECT_LT(e.zeilen, test::kVieleZeilen);
}

TEST_F(ParadoxTabelleTest, AbgeschnitteneUndVerfaelschteDateienEndenOhneAbsturz)
{
    // Truncated at many lengths, the header included.
    for (const QString& name : {u"Befunde.DB"_s, u"Typen.DB"_s, u"Viele.DB"_s}) {
        const QByteArray t = bytes(name);
        const QByteArray mb =
            name == u"Viele.DB"_s ? QByteArray() : bytes(name.chopped(3) + u".MB"_s);
        // Steps of 7 bytes up to 0x900, then 301. A cut file may yield rows or report complete,
        // but not both at once.
        for (qsizetype n = 0; n < t.size(); n += (n < 0x900 ? 7 : 301)) {
            const auto e = ausSpeicher(t.left(n), mb, !mb.isEmpty());
            EXPECT_FALSE(e.vollstaendig && e.zeilen > 0) << name.toStdString() << " " << n;
        }
        // Every header byte set to a few values.
        const auto kopf = ParadoxKopfLesen(t, nullptr);
        ASSERT_TRUE(kopf);
        // Each of the first 0x200 bytes is set to 0, 0xFF, its top bit flipped, and itself plus 1;
        // the result is ignored, only reading must end.
        for (qsizetype i = 0; i < 0x200; ++i) {
            for (const char wert : {char(0), char(0xFF), char(t[i] ^ 0x80), char(t[i] + 1)}) {
                QByteArray k = t;
                k[i] = wert;
                ausSpeicher(k, mb, !mb.isEmpty());
            }
        }
    }
}

TEST_F(ParadoxTabelleTest, ZufaelligBeschaedigteTabellenUndMemodateien)
{
    const QByteArray t = bytes(u"Befunde.DB"_s);
    const QByteArray mb = bytes(u"Befunde.MB"_s);
    // The fixed seed makes every run use the same damage.
    QRandomGenerator zufall(4711);
    for (int runde = 0; runde < 3000; ++runde) {
        QByteArray k = t;
        QByteArray m = mb;
        // Each round changes 1 to 8 bytes spread over the table and the memo file.
        const int stellen = 1 + int(zufall.bounded(8));
        for (int s = 0; s < stellen; ++s) {
            QByteArray& ziel = zufall.bounded(2) ? k : m;
            // Mostly in the header, the first data block and the memo heads.
            const qsizetype bereich = std::min<qsizetype>(ziel.size(), 0x1200);
            ziel[qsizetype(zufall.bounded(int(bereich)))] = char(zufall.bounded(256));
        }
        // Every tenth round the memo file is also cut at a random length.
        if (runde % 10 == 0)
            m.truncate(qsizetype(zufall.bounded(int(m.size()))));
        ausSpeicher(k, m, true);
    }
}

TEST_F(ParadoxTabelleTest, FehlendeOderBeschaedigteMemodateiWirdGemeldet)
{
    const QByteArray t = bytes(u"Befunde.DB"_s);
    // The table holds memos outside its records, so reading without a memo file stops with an
    // error naming the memo file.
    const auto ohne = ausSpeicher(t, {}, false);
    EXPECT_FALSE(ohne.vollstaendig);
    EXPECT_TRUE(ohne.fehler.contains(u"Memodatei"_s)) << ohne.fehler.toStdString();

    QByteArray mb = bytes(u"Befunde.MB"_s);
    // A memo file cut at 4096 + 100 bytes must be reported as damaged, not read as complete.
    mb.truncate(4096 + 100);
    const auto kurz = ausSpeicher(t, mb, true);
    EXPECT_FALSE(kurz.vollstaendig);
    EXPECT_TRUE(kurz.fehler.contains(u"beschädigt"_s)) << kurz.fehler.toStdString();
}

} // namespace
} // namespace tamu
