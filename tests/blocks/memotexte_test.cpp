/*
 * Checks the helpers behind the memo search: shortening a text to its MemoTextKurz key, splitting
 * a search string into terms, matching a memo text in three modes, and MemoTabellenAufbauen, which
 * fills MemoTemp.db and MemoTemp2.db in the temp directory from the stored reports of one memo
 * field. liste reads MemoTemp2.db the way the dialog's list shows it.
 */
#include "blocks/memotexte.h"

#include "bausteinfixture.h"
#include "data/tquery.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {
namespace {

TEST(MemoTextKurz, First200AndLast55CharactersOfTheTrimmedText)
{
    // The key is the first 200 plus the last 55 characters of the trimmed text, so "abc" shows up
    // twice as "abcabc". For 150 a and 150 b, the first 200 are 150 a and 50 b, and the last 55
    // are b, 255 in all.
    EXPECT_EQ(MemoTextKurz(u"  abc \r\n"_s), u"abcabc"_s);
    const QString lang = QString(150, u'a') + QString(150, u'b');
    EXPECT_EQ(MemoTextKurz(lang), QString(150, u'a') + QString(50, u'b') + QString(55, u'b'));
    EXPECT_EQ(MemoTextKurz(lang).size(), 255);
    EXPECT_EQ(MemoTextKurz(u" \t "_s), QString());
}

TEST(SuchStringInStringListUmwandeln, CutsAtEveryBlank)
{
    EXPECT_EQ(SuchStringInStringListUmwandeln(u"  "_s), QStringList{u" "_s});
    // Blanks at both ends are dropped and each inner blank cuts, so the two blanks between "Laut"
    // and "bildung" leave an empty term.
    EXPECT_EQ(SuchStringInStringListUmwandeln(u" Laut  bildung "_s),
              (QStringList{u"Laut"_s, QString(), u"bildung"_s}));
    EXPECT_EQ(SuchStringInStringListUmwandeln(u"s"_s), QStringList{u"s"_s});
}

// Matching is not case-sensitive for a to z only and does not trim the search text: " Wort" is
// found in " Wort," but "Wort " is not. All-terms mode fails on the empty term from a double
// blank, a blank-only search counts as a match, and an empty memo never matches.
TEST(SuchstringInMemoText, ModesAndCase)
{
    struct Fall {
        const char16_t* text;
        const char16_t* suche;
        SuchModus modus;
        bool gefunden;
    };
    const QString memo = u"Die Übung gelingt im Wort, nicht im Satz."_s;
    const Fall faelle[] = {
        {u"Wort, nicht", u"wort, NICHT", SuchModus::Exakt, true},
        {u"zwei Blanks", u"wort,  nicht", SuchModus::Exakt, false},
        {u"ungetrimmt", u" Wort", SuchModus::Exakt, true},
        {u"ungetrimmt 2", u"Wort ", SuchModus::Exakt, false},
        {u"alle", u"satz wort", SuchModus::AlleBegriffe, true},
        {u"alle fehlt", u"satz silbe", SuchModus::AlleBegriffe, false},
        {u"alle doppelt", u"satz  wort", SuchModus::AlleBegriffe, false},
        {u"einer", u"silbe satz", SuchModus::EinBegriff, true},
        {u"keiner", u"silbe laut", SuchModus::EinBegriff, false},
        {u"umlaut nur a-z", u"übung", SuchModus::EinBegriff, false},
        {u"umlaut genau", u"Übung", SuchModus::EinBegriff, true},
        {u"blank", u"   ", SuchModus::AlleBegriffe, true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(SuchstringInMemoText(memo, QString::fromUtf16(f.suche), f.modus), f.gefunden)
            << QString::fromUtf16(f.text).toStdString();
    }
    EXPECT_FALSE(SuchstringInMemoText(QString(), u"a"_s, SuchModus::EinBegriff));
}

using MemoTabellen = BausteinTest;

// The rows the dialog lists: MemoTemp2.db without the emptied keys.
QList<QStringList> liste(const QString& temp)
{
    TQuery q(temp);
    q.setSQL(u"select * from \"MemoTemp2.db\""_s);
    q.setFilter(u"MemoTextKurz<>''"_s);
    q.setFiltered(true);
    EXPECT_TRUE(q.Open()) << q.letzterFehler().toStdString();
    QList<QStringList> zeilen;
    // First returns false on an empty result, so the loop then collects no rows.
    for (bool weiter = q.First(); weiter; weiter = q.Next())
        zeilen << QStringList{q.AlsText(u"Beschreibung"_s), q.AlsText(u"MemoText"_s)};
    return zeilen;
}

// B3 is blank and dropped; B2, B4 and B7 trim to "Erster Text" and give one row; B5 differs in
// case and keeps its own; B6 belongs to another memo. That leaves 3 listed rows.
TEST_F(MemoTabellen, EachTextOnceSortedWithoutEmptyOnes)
{
    const QString m = u"BemerkungenMemo"_s;
    befund(u"B1"_s, m, u"Zweiter Text"_s);
    befund(u"B2"_s, m, u"  Erster Text "_s);
    befund(u"B3"_s, m, u" \r\n "_s);
    befund(u"B4"_s, m, u"Erster Text"_s);
    befund(u"B5"_s, m, u"erster Text"_s);
    befund(u"B6"_s, u"DyslalieBemerkungMemo"_s, u"Anderes Memo"_s);
    befund(u"B7"_s, m, u"Erster Text"_s);

    ASSERT_TRUE(MemoTabellenAufbauen(temp.pfad(), stamm.pfad(), m));
    const auto zeilen = liste(temp.pfad());
    ASSERT_EQ(zeilen.size(), 3);
    // Surrounding blanks do not count, case does; which of the two comes
    // first is the engine's German sort.
    QStringList erste;
    for (int i = 0; i < 2; ++i) {
        erste << zeilen[i][1].trimmed();
        if (zeilen[i][1].trimmed() == u"Erster Text"_s) {
            EXPECT_TRUE(QStringList({u"B2"_s, u"B4"_s, u"B7"_s}).contains(zeilen[i][0]));
        }
    }
    erste.sort();
    EXPECT_EQ(erste, (QStringList{u"Erster Text"_s, u"erster Text"_s}));
    EXPECT_EQ(zeilen[2], (QStringList{u"B1"_s, u"Zweiter Text"_s}));

    // MemoTemp.db holds every non-empty text with its key.
    TQuery roh(temp.pfad());
    roh.setSQL(u"select MemoTextKurz from \"MemoTemp.db\""_s);
    ASSERT_TRUE(roh.Open());
    // MemoTemp.db keeps one row per non-empty text of this memo before duplicates merge: B1, B2,
    // B4, B5 and B7, so 5.
    EXPECT_EQ(roh.RecordCount(), 5);
}

TEST_F(MemoTabellen, AMemoEmptyEverywhereGivesAnEmptyList)
{
    befund(u"B1"_s, u"BemerkungenMemo"_s, u"Text"_s);
    // Reports exist, but none fills this memo, so the list is empty and building still succeeds.
    ASSERT_TRUE(MemoTabellenAufbauen(temp.pfad(), stamm.pfad(), u"F14PrognoseMemo"_s));
    EXPECT_TRUE(liste(temp.pfad()).isEmpty());
}

TEST_F(MemoTabellen, WorkTablesLeftOverFromAnEarlierRunAreReplaced)
{
    befund(u"B1"_s, u"BemerkungenMemo"_s, u"Text"_s);
    // A table with a foreign column and a journal file with garbage stand in the way; building
    // must still succeed, and a second run gives the same single row instead of adding to it.
    TQuery alt(temp.pfad());
    alt.setSQL(u"create table \"MemoTemp.db\" (Fremd Character(10))"_s);
    ASSERT_TRUE(alt.ExecSQL());
    QFile journal(temp.datei(u"MemoTemp2.db-journal"_s));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write("kein Journal");
    journal.close();

    ASSERT_TRUE(MemoTabellenAufbauen(temp.pfad(), stamm.pfad(), u"BemerkungenMemo"_s));
    EXPECT_EQ(liste(temp.pfad()).size(), 1);
    ASSERT_TRUE(MemoTabellenAufbauen(temp.pfad(), stamm.pfad(), u"BemerkungenMemo"_s));
    EXPECT_EQ(liste(temp.pfad()).size(), 1);
}

TEST_F(MemoTabellen, FailsWhenTempCannotBeWrittenOrTheReportsAreMissing)
{
    // Building fails when the temp path lies in a folder that does not exist, and also when
    // Befunde.DB is missing from the master data.
    EXPECT_FALSE(
        MemoTabellenAufbauen(temp.pfad() + u"fehlt/"_s, stamm.pfad(), u"BemerkungenMemo"_s));
    QFile::remove(stamm.datei(u"Befunde.DB"_s));
    EXPECT_FALSE(MemoTabellenAufbauen(temp.pfad(), stamm.pfad(), u"BemerkungenMemo"_s));
}

} // namespace
} // namespace tamu::test
