/*
 * Tests the look-up that turns a component key into its printed wording. A fixture writes four
 * rows into a fresh terms table in a temporary directory. Each test then calls KDTH with that
 * directory and a key and compares the result. Together the tests require the following. A key
 * matches only a whole Komponente value, ignoring case. An empty wording counts as found. A change
 * posted through another open table is seen by the next call. A missing, broken, foreign or locked
 * table makes KDTH return the key unchanged.
 */
#include "data/tquery.h"
#include "data/ttable.h"
#include "tempverzeichnis.h"
#include "text/fachbegriffe.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// A terms table of a few rows, made for the look-up rules.
class KDTHTest : public ::testing::Test {
protected:
    // The table is created with SQL before TTable opens it. Only Komponente and TextImAusdruck are
    // filled; TextImProgramm and VorgabeFix stay empty.
    KDTHTest()
    {
        TQuery q(dir.pfad());
        q.SQL() << u"create table \"StandardEintr.DB\" (Komponente Character(40), "
                   "TextImProgramm Character(100), TextImAusdruck Character(255), "
                   "VorgabeFix Character(255))"_s;
        // The SQL error text is streamed on failure, so a failed create shows its reason.
        EXPECT_TRUE(q.ExecSQL()) << q.letzterFehler().toStdString();
        // Sigmatismus is both a key of its own and a prefix of a longer key, so the tests can tell
        // whole-key from prefix matches. LeerCheckBox has an empty wording.
        const std::pair<QString, QString> zeilen[] = {
            {u"SchluckstCheckBox"_s, u"Schluckstörung"_s},
            {u"Sigmatismus"_s, u"nur die Familie"_s},
            {u"SigmatismusRB2SigmatismusRB4"_s, u"Sigmatismus (inkonstant und inkonsequent)"_s},
            {u"LeerCheckBox"_s, u""_s},
        };
        TTable t(dir.pfad(), u"StandardEintr.DB"_s);
        EXPECT_TRUE(t.Open());
        for (const auto& [schluessel, text] : zeilen) {
            EXPECT_TRUE(t.Append());
            t.SetzeText(u"Komponente"_s, schluessel);
            t.SetzeText(u"TextImAusdruck"_s, text);
            EXPECT_TRUE(t.Post());
        }
    }

    test::TempVerzeichnis dir;
};

TEST_F(KDTHTest, FindetDieGanzeZeileOhneRuecksichtAufGrossUndKleinschreibung)
{
    // Each pair is a key and its expected result. Where nothing matches, the expected result is
    // the key itself. SigmatismusRB1 only shares a prefix with a stored key, and Sigma is only a
    // prefix of one.
    const std::pair<QString, QString> faelle[] = {
        {u"SchluckStCheckBox"_s, u"Schluckstörung"_s},
        {u"SCHLUCKSTCHECKBOX"_s, u"Schluckstörung"_s},
        {u"SigmatismusRB2SigmatismusRB4"_s, u"Sigmatismus (inkonstant und inkonsequent)"_s},
        // no prefix match, in either direction
        {u"SigmatismusRB1"_s, u"SigmatismusRB1"_s},
        {u"Sigma"_s, u"Sigma"_s},
        {u"Sigmatismus"_s, u"nur die Familie"_s},
        // an empty wording is a wording
        {u"LeerCheckBox"_s, u""_s},
        {u"UnbekanntCheckBox"_s, u"UnbekanntCheckBox"_s},
        {u"SigmatismusRB1SigmatismusRB3"_s, u"SigmatismusRB1SigmatismusRB3"_s},
    };
    // The key is streamed on failure so the failing case is named.
    for (const auto& [schluessel, erwartet] : faelle)
        EXPECT_EQ(KDTH(dir.pfad(), schluessel), erwartet) << schluessel.toStdString();
}

TEST_F(KDTHTest, EineGeaenderteZeileGiltBeimNaechstenAufruf)
{
    // The first call must return the old wording, so the later call shows a change and not a first
    // read.
    EXPECT_EQ(KDTH(dir.pfad(), u"SchluckStCheckBox"_s), u"Schluckstörung"_s);
    // The table is opened by its lower-case name, and the ASSERT requires that this succeeds.
    TTable t(dir.pfad(), u"standardeintr.db"_s);
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(t.Locate(u"Komponente"_s, u"SchluckstCheckBox"_s));
    ASSERT_TRUE(t.Edit());
    t.SetzeText(u"TextImAusdruck"_s, u"Dysphagie"_s);
    ASSERT_TRUE(t.Post());
    // The table is still open here: KDTH opens its own connection.
    EXPECT_EQ(KDTH(dir.pfad(), u"SchluckStCheckBox"_s), u"Dysphagie"_s);
}

TEST_F(KDTHTest, OhneLesbareTabelleIstDerSchluesselDerWortlaut)
{
    // The three cases damage the same file in turn, and each starts from what the previous one
    // left. The damaged case recreates the file that the missing case removed, and the last case
    // removes it again.
    const QString datei = dir.datei(u"StandardEintr.DB"_s);
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"fehlt", [&] { QFile::remove(datei); }},
        {"beschädigt",
         [&] {
             QFile f(datei);
             // ASSERT inside the lambda only leaves the lambda, so the look-ups in the loop still
             // run.
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             // 4096 bytes of one character do not form a valid SQLite database file.
             f.write(QByteArray(4096, 'x'));
         }},
        {"keine Tabelle", [&] {
             QFile::remove(datei);
             sqlite3* db = nullptr;
             // This leaves a valid SQLite file holding only a table named anders, so the terms
             // table itself is absent. The return codes are not checked.
             sqlite3_open(QFile::encodeName(datei).constData(), &db);
             sqlite3_exec(db, "create table anders (x)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }}};
    for (const auto& [fall, vorbereiten] : faelle) {
        vorbereiten();
        EXPECT_EQ(KDTH(dir.pfad(), u"SchluckStCheckBox"_s), u"SchluckStCheckBox"_s) << fall;
        EXPECT_EQ(KDTH(dir.pfad(), u"SigmatismusRB2SigmatismusRB4"_s),
                  u"SigmatismusRB2SigmatismusRB4"_s)
            << fall;
    }
    // A directory path that does not exist at all must also give the key back.
    EXPECT_EQ(KDTH(dir.datei(u"fehlt/"_s), u"KVSCheckBox"_s), u"KVSCheckBox"_s);
}

TEST_F(KDTHTest, EineGesperrteTabelleGibtDenSchluessel)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dir.datei(u"StandardEintr.DB"_s)).constData(), &db),
              SQLITE_OK);
    // The exclusive transaction on a second connection stays open across the next call, and while
    // it is held the test expects the key back.
    ASSERT_EQ(sqlite3_exec(db, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(KDTH(dir.pfad(), u"SchluckStCheckBox"_s), u"SchluckStCheckBox"_s);
    sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // After rollback and close the same call must find the stored wording again. This shows the
    // earlier key came from the held transaction and not from the table's contents.
    EXPECT_EQ(KDTH(dir.pfad(), u"SchluckStCheckBox"_s), u"Schluckstörung"_s);
}

} // namespace
} // namespace tamu
