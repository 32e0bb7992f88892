/*
 * Exercises the table cursor TTable on files in a temporary directory, with TQuery used to create
 * tables, to write beside an open cursor and to read back what a cursor wrote. Each test starts
 * with the two tables made in SetUp: Patienten.DB with an AutoInc key, and Eintraege.DB with no
 * key and two Boolean flags. The tests cover name lookup without regard to case, key numbering,
 * Locate and WertNachschlagen, row order under Insert, the filter language, edit states and
 * Refresh, transactions, damaged files, and waiting on a lock held by a second SQLite connection.
 * A TTable must be opened before its rows are read or written.
 */
#include "data/nachschlagen.h"
#include "data/tquery.h"
#include "data/ttable.h"
#include "tempverzeichnis.h"

#include <QElapsedTimer>
#include <QFile>
#include <atomic>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

using namespace Qt::Literals::StringLiterals;
using tamu::TQuery;
using tamu::TTable;

namespace {

// Runs one statement through a fresh TQuery on the directory. A failure is recorded as a non-fatal
// expectation that carries the error text and the statement. The result is also returned, so
// callers can still ASSERT on it.
bool Ausfuehren(const QString& verzeichnis, const QString& sql)
{
    TQuery q(verzeichnis);
    q.setSQL(sql);
    const bool ok = q.ExecSQL();
    EXPECT_TRUE(ok) << q.letzterFehler().toStdString() << " in " << sql.toStdString();
    return ok;
}

class TTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Notiz is a Blob column that the edit test fills with a multi-line text; the two flags in
        // Eintraege.DB mark which memo an entry belongs to.
        Ausfuehren(
            dir.pfad(),
            uR"(create table "Patienten.DB" (PatientenID AutoInc, Name Character(40), Vorname Character(40), Aktiv Boolean, Notiz Blob(1)))"_s);
        Ausfuehren(
            dir.pfad(),
            uR"(create table "Eintraege.DB" (Eintrag Character(255), AMemo Boolean, BMemo Boolean))"_s);
    }

    // Appends and posts one patient. The cursor stays on the new row, which the following tests
    // read right after the call.
    void Patient(TTable& t, const QString& name, const QString& vorname, bool aktiv = false)
    {
        ASSERT_TRUE(t.Append());
        t.SetzeText(u"Name"_s, name);
        t.SetzeText(u"Vorname"_s, vorname);
        t.SetzeBoolean(u"Aktiv"_s, aktiv);
        ASSERT_TRUE(t.Post()) << t.letzterFehler().toStdString();
    }

    // Collects one field from each row the cursor shows, from First to Eof, so under a filter only
    // matching rows appear. The cursor is left at Eof.
    QStringList Spalte(TTable& t, const QString& feld)
    {
        QStringList werte;
        for (t.First(); !t.Eof(); t.Next())
            werte << t.AlsText(feld);
        return werte;
    }

    tamu::test::TempVerzeichnis dir;
};

TEST_F(TTableTest, FileAndColumnNamesResolveWithoutRegardToCase)
{
    // The file name is given in lower case, while the table was created as "Patienten.DB".
    TTable t(dir.pfad(), u"patienten.db"_s);
    ASSERT_TRUE(t.Open()) << t.letzterFehler().toStdString();
    Patient(t, u"Huber"_s, u"Anna"_s);
    EXPECT_EQ(t.AlsText(u"NAME"_s), u"Huber"_s);
    EXPECT_TRUE(t.FeldVorhanden(u"vorname"_s));
    EXPECT_FALSE(t.FeldVorhanden(u"Geburtstag"_s));
    // An unknown field reads as empty text instead of failing.
    EXPECT_EQ(t.AlsText(u"Geburtstag"_s), QString());
    // feldNamen keeps the case and order of the create statement, whatever case was used to open
    // the table.
    EXPECT_EQ(t.feldNamen(),
              (QStringList{u"PatientenID"_s, u"Name"_s, u"Vorname"_s, u"Aktiv"_s, u"Notiz"_s}));
}

TEST_F(TTableTest, AutoKeyIsReadableRightAfterTheFirstPost)
{
    TTable t(dir.pfad(), u"Patienten.DB"_s);
    ASSERT_TRUE(t.Open());
    Patient(t, u"Huber"_s, u"Anna"_s);
    // Keys start at 1 and can be read without reopening the table.
    EXPECT_EQ(t.AlsInteger(u"PatientenID"_s), 1);
    Patient(t, u"Maier"_s, u"Berta"_s);
    EXPECT_EQ(t.AlsInteger(u"PatientenID"_s), 2);
    EXPECT_EQ(t.AlsText(u"PatientenID"_s), u"2"_s);
    // A deleted key is not handed out again.
    ASSERT_TRUE(t.Delete());
    Patient(t, u"Schulz"_s, u"Carl"_s);
    EXPECT_EQ(t.AlsInteger(u"PatientenID"_s), 3);
    // Two rows remain: Huber with key 1 and Schulz with key 3.
    EXPECT_EQ(t.RecordCount(), 2);
}

TEST_F(TTableTest, LocateComparesGermanLettersWithoutRegardToCase)
{
    TTable t(dir.pfad(), u"Patienten.DB"_s);
    ASSERT_TRUE(t.Open());
    Patient(t, u"Maier"_s, u"Anna"_s);
    Patient(t, u"müller"_s, u"Jörg"_s);
    Patient(t, u"Müller"_s, u"Ute"_s);

    // Each case holds the search value, whether case is ignored, and the first name expected on
    // the row found.
    struct Fall {
        QString wert;
        bool ohneGrossKlein;
        QString erwarteterVorname; // empty: not found
    };
    // With case ignored, MÜLLER matches both Müller rows, and the lower-case one is found because
    // it was posted first. Exact case finds only Ute. Muller without the umlaut finds nothing, so
    // letters are not reduced to a base form. The prefix Mai finds nothing, so only whole values
    // match.
    const Fall faelle[] = {
        {u"MÜLLER"_s, true, u"Jörg"_s}, {u"Müller"_s, false, u"Ute"_s}, {u"MÜLLER"_s, false, {}},
        {u"Muller"_s, true, {}},        {u"maier"_s, true, u"Anna"_s},  {u"Mai"_s, true, {}},
    };
    for (const auto& f : faelle) {
        // Each case starts from the first row.
        t.First();
        const bool gefunden = t.Locate(u"Name"_s, f.wert, f.ohneGrossKlein);
        EXPECT_EQ(gefunden, !f.erwarteterVorname.isEmpty()) << f.wert.toStdString();
        if (gefunden) {
            EXPECT_EQ(t.AlsText(u"Vorname"_s), f.erwarteterVorname) << f.wert.toStdString();
        }
    }
    // A key given as text matches the integer column; key 2 is Jörg's row.
    EXPECT_TRUE(t.Locate(u"PatientenID"_s, u"2"_s));
    EXPECT_EQ(t.AlsText(u"Vorname"_s), u"Jörg"_s);
    // An unknown field is a plain miss, not an error.
    EXPECT_FALSE(t.Locate(u"Unbekannt"_s, u"x"_s));
}

TEST_F(TTableTest, LookUpFindsWhatLocateFindsAlsoInATableOfAnotherProgram)
{
    {
        TTable t(dir.pfad(), u"Patienten.DB"_s);
        ASSERT_TRUE(t.Open());
        Patient(t, u"müller"_s, u"Jörg"_s);
        Patient(t, u"Müller"_s, u"Ute"_s);
        // This third row has an empty name and is matched below by looking up empty text.
        Patient(t, u""_s, u"Ohne"_s);
    }
    // The same rows without the row-order column, as another program writes them.
    sqlite3* db = nullptr;
    // Fremd.DB is written with SQLite directly. Its table daten has only the two text columns and
    // a real null in Name.
    ASSERT_EQ(sqlite3_open(dir.datei(u"Fremd.DB"_s).toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "create table daten (Name text, Vorname text);"
                 "insert into daten values ('müller','Jörg'), ('Müller','Ute'), (null,'Ohne');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);

    // Each lookup value comes with the first name expected, or nullopt when nothing may match. The
    // prefix Mül finds nothing, and empty text finds the row whose name is empty or null.
    const std::pair<QString, std::optional<QString>> faelle[] = {
        {u"MÜLLER"_s, u"Jörg"_s}, {u"Mül"_s, std::nullopt}, {u""_s, u"Ohne"_s}};
    // Both files must give the same answers, although the file name and the search field are given
    // in a different case than stored.
    for (const QString& datei : {u"patienten.db"_s, u"Fremd.DB"_s}) {
        for (const auto& [wert, vorname] : faelle) {
            EXPECT_EQ(tamu::WertNachschlagen(dir.pfad(), datei, u"name"_s, wert, u"Vorname"_s),
                      vorname)
                << datei.toStdString() << " " << wert.toStdString();
        }
    }
    // A missing file and an unknown search field both give nullopt instead of an error.
    EXPECT_EQ(tamu::WertNachschlagen(dir.pfad(), u"Fehlt.DB"_s, u"Name"_s, u"x"_s, u"Vorname"_s),
              std::nullopt);
    EXPECT_EQ(
        tamu::WertNachschlagen(dir.pfad(), u"Patienten.DB"_s, u"Unbekannt"_s, u"x"_s, u"Vorname"_s),
        std::nullopt);
}

TEST_F(TTableTest, InsertPlacesTheRowBeforeTheCurrentOneAppendLast)
{
    TTable t(dir.pfad(), u"Eintraege.DB"_s);
    ASSERT_TRUE(t.Open());
    for (const auto& e : {u"a"_s, u"b"_s, u"c"_s}) {
        t.Append();
        t.SetzeText(u"Eintrag"_s, e);
        ASSERT_TRUE(t.Post());
    }
    // The row inserted next is placed before b, the current row.
    ASSERT_TRUE(t.Locate(u"Eintrag"_s, u"b"_s));
    t.Insert();
    t.SetzeText(u"Eintrag"_s, u"vor b"_s);
    ASSERT_TRUE(t.Post());
    EXPECT_EQ(t.AlsText(u"Eintrag"_s), u"vor b"_s);
    // Inserting at the first row puts the new row ahead of all others.
    t.First();
    t.Insert();
    t.SetzeText(u"Eintrag"_s, u"ganz vorn"_s);
    ASSERT_TRUE(t.Post());
    // Many inserts at the same place use up any gap between two rows.
    for (int i = 0; i < 80; ++i) {
        ASSERT_TRUE(t.Locate(u"Eintrag"_s, u"c"_s));
        t.Insert();
        t.SetzeText(u"Eintrag"_s, u"x"_s + QString::number(i));
        ASSERT_TRUE(t.Post()) << i;
    }
    // Three appended rows, two inserts and 80 more inserts give 85 rows. Each x row goes directly
    // before c, so it lands after the x rows already there: x0 is at index 4, x79 at index 83, and
    // c is last.
    const QStringList werte = Spalte(t, u"Eintrag"_s);
    ASSERT_EQ(werte.size(), 85);
    EXPECT_EQ(werte.mid(0, 4), (QStringList{u"ganz vorn"_s, u"a"_s, u"vor b"_s, u"b"_s}));
    EXPECT_EQ(werte[4], u"x0"_s);
    EXPECT_EQ(werte[83], u"x79"_s);
    EXPECT_EQ(werte[84], u"c"_s);

    // The order survives closing and is what a query sees without sorting too.
    t.Close();
    ASSERT_TRUE(t.Open());
    EXPECT_EQ(Spalte(t, u"Eintrag"_s), werte);
    // A query with no order by returns the rows in the same order.
    TQuery q(dir.pfad());
    q.setSQL(uR"(select Eintrag from "Eintraege.DB")"_s);
    ASSERT_TRUE(q.Open()) << q.letzterFehler().toStdString();
    QStringList gelesen;
    for (int i = 0; i < q.RecordCount(); ++i)
        gelesen << q.ZellText(i, 0);
    EXPECT_EQ(gelesen, werte);
    // No row has an AMemo value, so every row passes this where clause. The first result must
    // still be "ganz vorn", which shows that row order holds under a condition too.
    q.setSQL(
        uR"(select e.Eintrag from "Eintraege.DB" e where e.AMemo = False or e.AMemo is null)"_s);
    ASSERT_TRUE(q.Open()) << q.letzterFehler().toStdString();
    EXPECT_EQ(q.ZellText(0, 0), u"ganz vorn"_s);
}

TEST_F(TTableTest, FiltersOfTheLanguageAndTheirFailures)
{
    TTable t(dir.pfad(), u"Patienten.DB"_s);
    ASSERT_TRUE(t.Open());
    Patient(t, u"O'Brien"_s, u"Sean"_s, true);
    Patient(t, u"Huber"_s, u"Anna"_s, false);
    // Zeller gets a null QString as first name. The next row, Ohne, gets neither a first name nor
    // an Aktiv value.
    Patient(t, u"Zeller"_s, QString(), true);
    t.Append();
    t.SetzeText(u"Name"_s, u"Ohne"_s);
    ASSERT_TRUE(t.Post()); // Vorname and Aktiv missing

    struct Fall {
        QString filter;
        QStringList namen;
    };
    // Expected names are listed in row order. A doubled quote stands for one quote, and trailing
    // blanks in a literal are ignored. Comparisons are on text, and a bare Boolean field works as
    // a condition. An empty first name equals a missing one, so Zeller and Ohne both match
    // Vorname=''. Ohne's missing Aktiv counts as false. PatientenID='2' compares a text literal
    // with the integer key.
    const Fall faelle[] = {
        {u"Name='O''Brien'"_s, {u"O'Brien"_s}},
        {u"Name='Huber  '"_s, {u"Huber"_s}},
        {u"Name<>'Huber'"_s, {u"O'Brien"_s, u"Zeller"_s, u"Ohne"_s}},
        {u"Name>'O'"_s, {u"O'Brien"_s, u"Zeller"_s, u"Ohne"_s}},
        {u"Name<'O'"_s, {u"Huber"_s}},
        {u"Name>='Zeller'"_s, {u"Zeller"_s}},
        {u"Name<='Huber'"_s, {u"Huber"_s}},
        {u"Aktiv"_s, {u"O'Brien"_s, u"Zeller"_s}},
        {u"not Aktiv"_s, {u"Huber"_s, u"Ohne"_s}},
        {u"Vorname<>''"_s, {u"O'Brien"_s, u"Huber"_s}},
        {u"Vorname=''"_s, {u"Zeller"_s, u"Ohne"_s}},
        {u"Aktiv and Vorname<>''"_s, {u"O'Brien"_s}},
        {u"(Name='Huber') or (Name='Zeller')"_s, {u"Huber"_s, u"Zeller"_s}},
        {u"PatientenID>=3"_s, {u"Zeller"_s, u"Ohne"_s}},
        {u"PatientenID='2'"_s, {u"Huber"_s}},
    };
    for (const auto& f : faelle) {
        t.setFilter(f.filter);
        ASSERT_TRUE(t.setFiltered(true))
            << f.filter.toStdString() << t.letzterFehler().toStdString();
        EXPECT_EQ(Spalte(t, u"Name"_s), f.namen) << f.filter.toStdString();
        // RecordCount counts only the rows the filter lets through.
        EXPECT_EQ(t.RecordCount(), f.namen.size()) << f.filter.toStdString();
    }
    // The bad filters are: an unclosed quote, an unknown field, a doubled operator, two literals
    // in a row, an unclosed bracket and an unknown operator.
    for (const auto& schlecht : {u"Name='offen"_s, u"Unbekannt='x'"_s, u"Name=="_s,
                                 u"Name='a' 'b'"_s, u"(Name='a'"_s, u"Name ~ 'a'"_s}) {
        t.setFilter(schlecht);
        // A rejected filter leaves filtering off, and all four rows are visible again, not those
        // of the last good filter.
        EXPECT_FALSE(t.setFiltered(true)) << schlecht.toStdString();
        EXPECT_FALSE(t.Filtered());
        EXPECT_EQ(t.RecordCount(), 4);
    }
    // A table opened with a bad filter switched on does not open.
    t.Close();
    t.setFilter(u"Name="_s);
    t.setFiltered(true);
    EXPECT_FALSE(t.Open());
}

TEST_F(TTableTest, EmptyTextAndMissingValueAreTheSame)
{
    TTable t(dir.pfad(), u"Patienten.DB"_s);
    ASSERT_TRUE(t.Open());
    t.Append();
    // Setting a null QString stores nothing that these tests can tell apart from empty text.
    t.SetzeText(u"Name"_s, QString());
    ASSERT_TRUE(t.Post());
    EXPECT_EQ(t.AlsText(u"Name"_s), QString());
    EXPECT_EQ(t.AlsText(u"Vorname"_s), QString());
    // An unset Boolean reads as false, and an unset Blob read as an integer gives 0.
    EXPECT_FALSE(t.AlsBoolean(u"Aktiv"_s));
    EXPECT_EQ(t.AlsInteger(u"Notiz"_s), 0);
    // Locate with empty text finds the row whose first name was never set.
    EXPECT_TRUE(t.Locate(u"Vorname"_s, QString()));
    t.Close();

    TQuery q(dir.pfad());
    // Both names are unset, yet the result is the separator alone. So + treats a missing value as
    // empty text instead of making the whole result null.
    q.setSQL(uR"(select (Name + ", " + Vorname) as PName from "Patienten.DB")"_s);
    ASSERT_TRUE(q.Open()) << q.letzterFehler().toStdString();
    EXPECT_EQ(q.AlsText(u"PName"_s), u", "_s);
}

TEST_F(TTableTest, EditPostCancelDeleteAndRefreshNotification)
{
    TTable t(dir.pfad(), u"Patienten.DB"_s);
    ASSERT_TRUE(t.Open());
    Patient(t, u"Huber"_s, u"Anna"_s);
    Patient(t, u"Maier"_s, u"Berta"_s);
    // The memo mixes CRLF, umlauts, a euro sign and a character outside the BMP, and all of them
    // must come back unchanged from the Blob column.
    const QString memo = u"Zeile 1\r\nZeile 2 – ß € 😀"_s;
    ASSERT_TRUE(t.Locate(u"Name"_s, u"Huber"_s));
    ASSERT_TRUE(t.Edit());
    EXPECT_EQ(t.State(), TTable::Zustand::Bearbeiten);
    t.SetzeText(u"Notiz"_s, memo);
    // Setting an unknown field returns false and leaves the edit open for the Post that follows.
    EXPECT_FALSE(t.SetzeText(u"Fehlt"_s, u"x"_s));
    ASSERT_TRUE(t.Post());
    t.Edit();
    t.SetzeText(u"Name"_s, u"Verworfen"_s);
    // Cancel drops the change that was not posted, and the row shows the posted name again.
    t.Cancel();
    EXPECT_EQ(t.AlsText(u"Name"_s), u"Huber"_s);

    int meldungen = 0;
    QString gesehen;
    // The callback runs once per Refresh and gets the table, which already holds the row as read
    // again.
    t.setAfterRefresh([&](TTable& tab) {
        ++meldungen;
        gesehen = tab.AlsText(u"Notiz"_s);
    });
    // Another writer changes the row; Refresh shows it.
    ASSERT_TRUE(Ausfuehren(dir.pfad(),
                           uR"(update "Patienten.DB" set Notiz = "neu" where Name = "Huber")"_s));
    // The cursor keeps its buffered row, so the outside update is not visible until Refresh.
    EXPECT_EQ(t.AlsText(u"Notiz"_s), memo);
    ASSERT_TRUE(t.Refresh());
    EXPECT_EQ(meldungen, 1);
    EXPECT_EQ(gesehen, u"neu"_s);

    // Deleting moves the cursor on to the next row, Maier.
    ASSERT_TRUE(t.Delete());
    EXPECT_EQ(t.AlsText(u"Name"_s), u"Maier"_s);
    ASSERT_TRUE(t.Delete());
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.RecordCount(), 0);
    // Delete on an empty table fails.
    EXPECT_FALSE(t.Delete());
}

TEST_F(TTableTest, ATransactionWritesAllOrNothing)
{
    TTable t(dir.pfad(), u"Eintraege.DB"_s);
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(t.StartTransaction());
    for (int i = 0; i < 3; ++i) {
        t.Append();
        t.SetzeText(u"Eintrag"_s, QString::number(i));
        ASSERT_TRUE(t.Post());
    }
    EXPECT_EQ(t.RecordCount(), 3);
    // Closing while the transaction is open discards the three posted rows.
    t.Close(); // without Commit
    ASSERT_TRUE(t.Open());
    EXPECT_EQ(t.RecordCount(), 0);
    ASSERT_TRUE(t.StartTransaction());
    t.Append();
    t.SetzeText(u"Eintrag"_s, u"bleibt"_s);
    ASSERT_TRUE(t.Post());
    ASSERT_TRUE(t.Commit());
    // A second Commit fails because no transaction is open any more.
    EXPECT_FALSE(t.Commit());
    t.Close();
    ASSERT_TRUE(t.Open());
    EXPECT_EQ(Spalte(t, u"Eintrag"_s), QStringList{u"bleibt"_s});
}

TEST_F(TTableTest, EntriesOfOneMemoThroughItsFilter)
{
    // As the memo menus keep them: one table, a flag per memo, the rows of
    // one memo shown through a filter and placed before the current one.
    TTable t(dir.pfad(), u"Eintraege.DB"_s);
    ASSERT_TRUE(t.Open());
    auto eintrag = [&](const QString& text, bool a, bool davor) {
        // davor chooses Insert, which places the row before the current one, instead of Append.
        davor ? t.Insert() : t.Append();
        t.SetzeBoolean(u"AMemo"_s, a);
        t.SetzeBoolean(u"BMemo"_s, !a);
        t.SetzeText(u"Eintrag"_s, text);
        ASSERT_TRUE(t.Post());
    };
    eintrag(u"a1"_s, true, false);
    eintrag(u"b1"_s, false, false);
    eintrag(u"a2"_s, true, false);
    t.setFilter(u"AMemo"_s);
    ASSERT_TRUE(t.setFiltered(true));
    ASSERT_TRUE(t.Locate(u"Eintrag"_s, u"a2"_s));
    // With the AMemo filter on, the inserted row also lands before a2 in the whole table, that is
    // after b1, as the unfiltered walk at the end shows.
    eintrag(u"vor a2"_s, true, true);
    EXPECT_EQ(Spalte(t, u"Eintrag"_s), (QStringList{u"a1"_s, u"vor a2"_s, u"a2"_s}));
    // Changing the filter while filtering is on takes effect at once, without calling setFiltered
    // again.
    t.setFilter(u"BMemo"_s);
    EXPECT_EQ(Spalte(t, u"Eintrag"_s), QStringList{u"b1"_s});
    ASSERT_TRUE(t.setFiltered(false));
    EXPECT_EQ(Spalte(t, u"Eintrag"_s), (QStringList{u"a1"_s, u"b1"_s, u"vor a2"_s, u"a2"_s}));
}

TEST_F(TTableTest, WalkingTheRows)
{
    TTable t(dir.pfad(), u"Patienten.DB"_s);
    ASSERT_TRUE(t.Open());
    // An empty table is at Eof and has RecNo 0; once there are rows, RecNo counts from 1.
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.RecNo(), 0);
    for (int i = 1; i <= 5; ++i)
        Patient(t, u"P"_s + QString::number(i), {});
    t.First();
    EXPECT_EQ(t.RecNo(), 1);
    // Three steps from row 1 lead to row 4.
    EXPECT_TRUE(t.MoveBy(3));
    EXPECT_EQ(t.AlsText(u"Name"_s), u"P4"_s);
    EXPECT_EQ(t.RecNo(), 4);
    t.Last();
    // Next on the last row fails and sets Eof, but P5 stays the current row.
    EXPECT_FALSE(t.Next());
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.AlsText(u"Name"_s), u"P5"_s);
    EXPECT_TRUE(t.Prior());
    EXPECT_EQ(t.AlsText(u"Name"_s), u"P4"_s);
}

TEST_F(TTableTest, MissingDamagedAndForeignFilesFailToOpen)
{
    TTable fehlt(dir.pfad(), u"Fehlt.DB"_s);
    EXPECT_FALSE(fehlt.Open());
    // A failed Open leaves a message in letzterFehler.
    EXPECT_FALSE(fehlt.letzterFehler().isEmpty());

    auto schreiben = [&](const QString& name, const QByteArray& inhalt) {
        QFile f(dir.datei(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    // Old-format header, text, empty file, truncated database.
    schreiben(u"Alt.DB"_s, QByteArray::fromHex("0008000000000000020000000000000000000000") +
                               QByteArray(2000, '\0'));
    schreiben(u"Text.DB"_s, "Das ist keine Tabelle.\n");
    schreiben(u"Leer.DB"_s, QByteArray());
    QFile original(dir.datei(u"Patienten.DB"_s));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray voll = original.readAll();
    // Kurz.DB keeps a little more than half of a valid database file.
    schreiben(u"Kurz.DB"_s, voll.left(voll.size() / 2 + 7));
    QByteArray kaputt = voll;
    // Kaputt.DB flips one byte in every 97, starting at offset 100, so the first 100 bytes stay
    // intact.
    for (qsizetype i = 100; i < kaputt.size(); i += 97)
        kaputt[i] = char(kaputt[i] ^ 0x5A);
    schreiben(u"Kaputt.DB"_s, kaputt);
    // A valid SQLite file without our table.
    {
        sqlite3* db = nullptr;
        sqlite3_open(dir.datei(u"Fremd.DB"_s).toUtf8().constData(), &db);
        sqlite3_exec(db, "create table andere(x)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    for (const auto& name :
         {u"Alt.DB"_s, u"Text.DB"_s, u"Leer.DB"_s, u"Kurz.DB"_s, u"Kaputt.DB"_s, u"Fremd.DB"_s}) {
        TTable t(dir.pfad(), name);
        const bool offen = t.Open();
        if (offen) {
            // A damage the header does not show surfaces on reading, never as a crash.
            for (t.First(); !t.Eof(); t.Next())
                t.AlsText(u"Name"_s);
        }
        // Only Kaputt.DB may open, since its damage can lie beyond what Open checks. Each other
        // file must fail both as a table and in a query.
        EXPECT_FALSE(offen && name != u"Kaputt.DB"_s) << name.toStdString();
        TQuery q(dir.pfad());
        q.setSQL(u"select * from \""_s + name + u'"');
        EXPECT_FALSE(q.Open() && name != u"Kaputt.DB"_s) << name.toStdString();
    }
}

// A second connection holds a write transaction on the file, as another
// program on the network would.
class Sperre {
public:
    // Opens a separate connection to the file and runs art; ok() reports whether that worked. The
    // destructor rolls back whatever art began, so anything it wrote is gone afterwards.
    Sperre(const QString& pfad, const char* art)
    {
        sqlite3_open(pfad.toUtf8().constData(), &m_db);
        m_ok = sqlite3_exec(m_db, art, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Sperre()
    {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    bool ok() const { return m_ok; }

private:
    sqlite3* m_db = nullptr;
    bool m_ok = false;
};

TEST_F(TTableTest, ALockedFileFailsAfterWaitingAboutTwoSeconds)
{
    TTable t(dir.pfad(), u"Patienten.DB"_s);
    ASSERT_TRUE(t.Open());
    Patient(t, u"Huber"_s, u"Anna"_s);
    t.Close();
    // The full file path, used by the second connection.
    const QString pfad = t.pfad();
    {
        // BEGIN IMMEDIATE takes SQLite's reserved lock, and the insert writes inside it. Readers
        // can go on, but another writer has to wait. The rollback in the destructor later removes
        // the inserted row.
        Sperre sperre(pfad, "BEGIN IMMEDIATE; INSERT INTO daten(Name) VALUES('fremd')");
        ASSERT_TRUE(sperre.ok());
        ASSERT_TRUE(t.Open()); // reading is still possible
        t.Edit();
        t.SetzeText(u"Vorname"_s, u"Berta"_s);
        QElapsedTimer uhr;
        uhr.start();
        // Post gives up after waiting; here it must fail between 1.8 and 6 seconds.
        EXPECT_FALSE(t.Post());
        EXPECT_GE(uhr.elapsed(), 1800);
        EXPECT_LT(uhr.elapsed(), 6000);
        EXPECT_EQ(t.State(), TTable::Zustand::Bearbeiten); // nothing lost
        t.Close();
    }
    {
        // An exclusive transaction also blocks readers, so both Open and a query must wait about
        // two seconds and then fail.
        Sperre sperre(pfad, "BEGIN EXCLUSIVE");
        ASSERT_TRUE(sperre.ok());
        QElapsedTimer uhr;
        uhr.start();
        EXPECT_FALSE(t.Open());
        EXPECT_GE(uhr.elapsed(), 1800);
        EXPECT_LT(uhr.elapsed(), 4000);
        TQuery q(dir.pfad());
        q.setSQL(u"select * from \"Patienten.DB\""_s);
        uhr.restart();
        EXPECT_FALSE(q.Open());
        EXPECT_GE(uhr.elapsed(), 1800);
        EXPECT_LT(uhr.elapsed(), 4000);
    }
    // Released: the pending change was not written, the file is intact.
    ASSERT_TRUE(t.Open());
    // Only one row remains: the outside insert was rolled back, and the pending first name was
    // never written.
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.AlsText(u"Vorname"_s), u"Anna"_s);
}

} // namespace
