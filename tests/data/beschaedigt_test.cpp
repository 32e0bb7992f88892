// Damaged tables: what the engine says when a file breaks off in the middle.
#include "beschaedigen.h"
#include "data/tbatchmove.h"
#include "data/tquery.h"
#include "data/ttable.h"
#include "kleinerdatentraeger.h"
#include "tempverzeichnis.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// Each test gets a fresh temp directory holding P.db, which SetUp fills and then damages before
// the test body runs.
class Beschaedigt : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;

    void SetUp() override
    {
        TQuery q(tmp.pfad());
        q.setSQL(u"create table \"P.db\" (ID AutoInc, Name Character(100), Text Blob(3))"_s);
        ASSERT_TRUE(q.ExecSQL()) << q.letzterFehler().toStdString();
        TTable t(tmp.pfad(), u"P.db"_s);
        ASSERT_TRUE(t.Open());
        ASSERT_TRUE(t.StartTransaction());
        // 200 rows, each with a 300-character blob, are written in one transaction and stored by a
        // single Commit.
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(t.Append());
            t.SetzeText(u"Name"_s, u"Name %1"_s.arg(i));
            t.SetzeText(u"Text"_s, QString(300, QChar(u'a' + i % 26)));
            ASSERT_TRUE(t.Post());
        }
        ASSERT_TRUE(t.Commit());
        t.Close();
        ASSERT_TRUE(test::SeiteBeschaedigen(tmp.datei(u"P.db"_s)));
    }
};

TEST_F(Beschaedigt, AWalkThatMeetsADamagedPageEndsWithAnErrorNotAsIfTheTableEnded)
{
    TTable t(tmp.pfad(), u"P.db"_s);
    ASSERT_TRUE(t.Open());
    // Open succeeds and sets no read error; only the walk below reaches the damage.
    EXPECT_FALSE(t.Lesefehler());
    int gelesen = 0;
    for (t.First(); !t.Eof(); t.Next())
        ++gelesen;
    // The walk ends early through Eof, so fewer than 200 rows are read. Lesefehler tells this end
    // apart from a real end of table.
    EXPECT_LT(gelesen, 200);
    EXPECT_TRUE(t.Lesefehler());
    EXPECT_EQ(t.letzterFehler(), u"Die Datei ist beschädigt."_s);
    // FehlerZeile puts the file's quoted native path before the same message.
    EXPECT_EQ(FehlerZeile(t), u"\"%1\": Die Datei ist beschädigt."_s.arg(
                                  QDir::toNativeSeparators(tmp.datei(u"P.db"_s))));

    // A move that succeeds clears it.
    EXPECT_TRUE(t.First());
    EXPECT_FALSE(t.Lesefehler());
}

TEST_F(Beschaedigt, QueriesAndBatchCopiesFailInsteadOfReturningPart)
{
    TQuery q(tmp.pfad());
    q.setSQL(u"select * from \"P.db\""_s);
    // The query does not open with the rows read before the damage; it fails as a whole.
    EXPECT_FALSE(q.Open());
    EXPECT_EQ(q.letzterFehler(), u"Die Datei ist beschädigt."_s);

    TQuery ziel(tmp.pfad());
    ziel.setSQL(u"create table \"Z.db\" (Name Character(100))"_s);
    ASSERT_TRUE(ziel.ExecSQL());
    TTable quelle(tmp.pfad(), u"P.db"_s);
    TBatchMove b;
    b.setQuelle(&quelle);
    b.setZiel(tmp.pfad(), u"Z.db"_s);
    EXPECT_FALSE(b.Execute());
    EXPECT_EQ(b.letzterFehler(), u"Die Datei ist beschädigt."_s);
    TTable z(tmp.pfad(), u"Z.db"_s);
    ASSERT_TRUE(z.Open());
    // The failed batch move leaves no rows in Z.db, not even the rows read before the damage.
    EXPECT_EQ(z.RecordCount(), 0);
}

TEST(VollerDatentraeger, EinGescheitertesSpeichernNenntDenGrundUndLaesstDieTabelleGanz)
{
    test::KleinerDatentraeger platte(u"512k"_s);
    // Skips the test where a small volume cannot be set up.
    TAMU_KLEINER_DATENTRAEGER_ODER_UEBERSPRINGEN(platte);
    TQuery q(platte.pfad());
    q.setSQL(u"create table \"P.db\" (ID AutoInc, Text Blob(3))"_s);
    ASSERT_TRUE(q.ExecSQL()) << q.letzterFehler().toStdString();
    TTable t(platte.pfad(), u"P.db"_s);
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(t.Append());
    t.SetzeText(u"Text"_s, u"erste"_s);
    ASSERT_TRUE(t.Post());
    // Fills the remaining space so the next large blob cannot be written.
    ASSERT_TRUE(platte.fuellen());
    ASSERT_TRUE(t.Append());
    t.SetzeText(u"Text"_s, QString(200000, u'x'));
    EXPECT_FALSE(t.Post());
    EXPECT_EQ(t.letzterFehler(), u"Der Datenträger ist voll."_s);
    t.Close();
    // Frees the space taken by the filler file. Reopening then shows only the first record,
    // because the failed Post left no trace.
    QFile::remove(platte.pfad() + u"fuellung"_s);
    ASSERT_TRUE(t.Open());
    EXPECT_EQ(t.RecordCount(), 1);
}

} // namespace
} // namespace tamu
