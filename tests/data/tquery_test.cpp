/*
 * Runs the program's SQL statements through TQuery, TTable and TBatchMove against small tables
 * built for each test, and compares the results as text. The fixture creates the five tables the
 * program uses and inserts rows with gaps, a patient key that matches no patient, padded and
 * repeated values, and unset booleans. Ausfuehren runs one statement and fails the test on error.
 * Ergebnis flattens an open query into a header line and row lines joined by '|'. The tests cover
 * sorting by German letters and by dates, joins, grouping, schema changes, batch copies,
 * parameters, filters and how errors are reported.
 */
#include "data/tbatchmove.h"
#include "data/tquery.h"
#include "data/ttable.h"
#include "tempverzeichnis.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using tamu::TBatchMove;
using tamu::TQuery;
using tamu::TTable;

namespace {

void Ausfuehren(const QString& verzeichnis, const QString& sql)
{
    // Uses a fresh query for each statement, so nothing carries over between calls. On failure the
    // statement is printed together with the error.
    TQuery q(verzeichnis);
    q.setSQL(sql);
    ASSERT_TRUE(q.ExecSQL()) << q.letzterFehler().toStdString() << " in " << sql.toStdString();
}

// Every row as "a|b|c", the header first.
QStringList Ergebnis(TQuery& q)
{
    // The header holds the field names as the query reports them. These can differ in case from
    // the SQL text, as the expected headers below show.
    QStringList zeilen{q.feldNamen().join(u'|')};
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList felder;
        for (const auto& f : q.feldNamen())
            felder << q.AlsText(f);
        zeilen << felder.join(u'|');
        // Stops after the row whose number equals the row count, so a result of n rows yields
        // exactly n lines after the header.
        if (q.RecNo() == q.RecordCount())
            break;
    }
    return zeilen;
}

// Each test gets a temp directory with Befunde, Patienten, Aerzte, Eintraege and StandardEintr,
// filled by SetUp through ExecSQL.
class LokalSqlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString v = dir.pfad();
        Ausfuehren(
            v,
            uR"(create table "Befunde.DB" (BefundID AutoInc, BefundIDmanuell Character(20), Beschreibung Character(100), ArztID Character(20), PatientenID Character(20), LogopDiagnoseComboBox Character(255), Therapiebeginn Character(10), F14TherapieEndeEdit Character(10), F14TherapieAbbruchEdit Character(10), F14BefundDatumEdit Character(10), BefundDatum Character(10), ErstverordnungDatum Character(10), Aenderungsdatum Character(10), BemerkungenMemo Blob(1)))"_s);
        Ausfuehren(
            v,
            uR"(create table "Patienten.DB" (PatientenID AutoInc, PatientenNummer Character(20), Name Character(40), VorName Character(40), Titel Character(20), Geburtstag Character(10), Strasse Character(40), Hausnummer Character(10), PLZ Character(10), Ort Character(40), Telefonnummer1 Character(30), Telefonnummer2 Character(30), Faxnummer Character(30), Email Character(60)))"_s);
        Ausfuehren(
            v,
            uR"(create table "Aerzte.DB" (ArztID AutoInc, ArztNummer Character(20), PraxisName Character(60), ArztName Character(40), ArztVorName Character(40), ArztTitel Character(20), Geburtstag Character(10), PraxisStrasse Character(40), PraxisHausnummer Character(10), PraxisPLZ Character(10), PraxisOrt Character(40), ArztTelefonnummer1 Character(30), ArztTelefonnummer2 Character(30), ArztFaxnummer Character(30), ArztEmail Character(60)))"_s);
        Ausfuehren(
            v,
            uR"(create table "Eintraege.DB" (Eintrag Character(255), BemerkungenMemo Boolean, DyslalieBemerkungMemo Boolean))"_s);
        Ausfuehren(
            v,
            uR"(create table "StandardEintr.DB" (Komponente Character(40), TextImProgramm Character(100), TextImAusdruck Character(255), VorgabeFix Character(255)))"_s);

        // Patients 1 to 3 fill fewer and fewer columns, so the joins, concatenations and filters
        // below meet empty values.
        Ausfuehren(
            v,
            uR"(insert into "Patienten.DB" (PatientenNummer, Name, VorName, Geburtstag, Strasse, Hausnummer, PLZ, Ort) values ("P1", "Müller", "Jörg", "01.02.2015", "Hauptstraße", "5", "12345", "Musterstadt"))"_s);
        Ausfuehren(
            v,
            uR"(insert into "Patienten.DB" (PatientenNummer, Name, VorName, Geburtstag) values ("P2", "Adler", "Ute", "03.04.2016"))"_s);
        Ausfuehren(
            v,
            uR"(insert into "Patienten.DB" (PatientenNummer, Name) values ("P 3", "Özdemir"))"_s);
        Ausfuehren(
            v,
            uR"(insert into "Aerzte.DB" (ArztNummer, PraxisName, ArztName, ArztVorName, PraxisStrasse, PraxisHausnummer, PraxisPLZ, PraxisOrt) values ("A1", "Praxis am Park", "Schmidt", "Eva", "Parkweg", "1", "54321", "Neustadt"))"_s);
        Ausfuehren(
            v,
            uR"(insert into "Aerzte.DB" (ArztNummer, PraxisName) values ("A2", "Gemeinschaftspraxis"))"_s);
        // Report 2 has a diagnosis padded with blanks, report 3 points at patient 99, who does not
        // exist, and report 4 leaves the diagnosis empty.
        Ausfuehren(
            v,
            uR"(insert into "Befunde.DB" (BefundIDmanuell, Beschreibung, ArztID, PatientenID, LogopDiagnoseComboBox, Therapiebeginn, BefundDatum, Aenderungsdatum) values ("1", "Erstbefund Müller", "1", "1", "Dyslalie", "01.03.2024", "02.03.2024", "03.03.2024"))"_s);
        Ausfuehren(
            v,
            uR"(insert into "Befunde.DB" (BefundIDmanuell, Beschreibung, ArztID, PatientenID, LogopDiagnoseComboBox) values ("7a", "Adler Kontrolle", "2", "2", " Dyslalie "))"_s);
        Ausfuehren(
            v,
            uR"(insert into "Befunde.DB" (BefundIDmanuell, Beschreibung, ArztID, PatientenID, LogopDiagnoseComboBox) values ("3", "ohne Patient", "1", "99", "Stottern"))"_s);
        Ausfuehren(
            v,
            uR"(insert into "Befunde.DB" (BefundIDmanuell, Beschreibung, ArztID, PatientenID) values ("4", "Özdemir", "1", "3"))"_s);
        // Eintraege holds 'Lispeln' twice and a row with both flags unset, for the grouping and
        // boolean cases.
        Ausfuehren(
            v,
            uR"(insert into "Eintraege.DB" (Eintrag, BemerkungenMemo, DyslalieBemerkungMemo) values ("gut", True, False))"_s);
        Ausfuehren(
            v,
            uR"(insert into "Eintraege.DB" (Eintrag, BemerkungenMemo, DyslalieBemerkungMemo) values ("Lispeln", False, True))"_s);
        Ausfuehren(
            v,
            uR"(insert into "Eintraege.DB" (Eintrag, DyslalieBemerkungMemo) values ("Lispeln", True))"_s);
        Ausfuehren(v, uR"(insert into "Eintraege.DB" (Eintrag) values ("ohne Memo"))"_s);
        Ausfuehren(
            v,
            uR"(insert into "StandardEintr.DB" (Komponente, TextImAusdruck) values ("DyslalieCheckBox", "eine Dyslalie"))"_s);
    }

    tamu::test::TempVerzeichnis dir;
};

TEST_F(LokalSqlTest, TheStatementsOfTheProgramRunAsWritten)
{
    const QString v = dir.pfad();
    // One case holds the SQL lines as the program sends them and the expected lines from Ergebnis.
    // If the first expected line is 'skip-header', only the first column of each row is compared.
    struct Fall {
        QStringList sql;
        QStringList erwartet;
    };
    // browser1 to browser4 split the program's three-table join across lines; each case adds its
    // own ORDER BY.
    const QString browser1 =
        u"select a.BefundID, a.BefundIDmanuell, a.Beschreibung, a.LogopDiagnoseComboBox, a.TherapieBeginn, a.F14TherapieEndeEdit, a.F14TherapieAbbruchEdit, "_s;
    // PName and AName are built with +. A patient without a first name gives 'Özdemir, ', and a
    // doctor without names gives ', '.
    const QString browser2 =
        uR"((b.Name + ", " + b.Vorname) as PName, b.Geburtstag, b.PatientenNummer, b.Ort, c.Praxisname, (c.ArztName + ", " + c.ArztVorname) as AName, c.ArztNummer, a.F14BefundDatumEdit,a.Befunddatum, a.ErstverordnungDatum, a.Aenderungsdatum)"_s;
    const QString browser3 = uR"(from "Befunde.db" a, "Patienten.db" b, "Aerzte.db" c )"_s;
    const QString browser4 = u"where (a.PatientenID=b.PatientenID and (a.ArztID=c.ArztID)   )"_s;
    // Strasse and Ort are joined with a blank, so a patient without an address gets ' ' in both.
    const QString patienten =
        uR"(select PatientenID, PatientenNummer, (Name + ", " + Vorname) as PName, Titel, Geburtstag, Telefonnummer1, Telefonnummer2, Faxnummer, Email, (Strasse + " " + Hausnummer) as Strasse, (PLZ + " " + Ort) as Ort)"_s;
    // Ends with a comma and is continued by aerzte2.
    const QString aerzte1 =
        uR"(select ArztID, ArztNummer, Praxisname, (ArztName + ", " + ArztVorname) as AName, ArztTitel, ArztTelefonnummer1, ArztTelefonnummer2, ArztFaxnummer, ArztEmail, (PraxisStrasse + " " + PraxisHausnummer) as PraxisStrasse,)"_s;
    const QString aerzte2 = uR"((PraxisPLZ + " " + PraxisOrt) as PraxisOrt)"_s;

    // Worked results: Beschreibung sorts ignoring case with Ö after o, and BefundIDmanuell sorts
    // as text, so 7a comes before 4. The join drops report 3. Headers use the table's spelling,
    // such as Therapiebeginn. Ordering by geburtstag descending gives 2, 1, 4, because report 4's
    // patient has no birthday and empty sorts last. Patients by Ort give 2, 3, 1, since ' '
    // precedes '12345 Musterstadt'. Grouping keeps ' Dyslalie ' apart from 'Dyslalie' and lists
    // the empty diagnosis first. An unset flag never satisfies 'not X=True', so only 'gut' or
    // 'Lispeln' is returned.
    const Fall faelle[] = {
        {{uR"(select BefundIDmanuell, Beschreibung, BefundID from "Befunde.db" order by Beschreibung asc)"_s},
         {u"BefundIDmanuell|Beschreibung|BefundID"_s, u"7a|Adler Kontrolle|2"_s,
          u"1|Erstbefund Müller|1"_s, u"3|ohne Patient|3"_s, u"4|Özdemir|4"_s}},
        {{uR"(select BefundIDmanuell, Beschreibung, BefundID from "Befunde.db" order by BefundIDmanuell desc)"_s},
         {u"BefundIDmanuell|Beschreibung|BefundID"_s, u"7a|Adler Kontrolle|2"_s, u"4|Özdemir|4"_s,
          u"3|ohne Patient|3"_s, u"1|Erstbefund Müller|1"_s}},
        {{browser1, browser2, browser3, browser4, u" order by PName asc"_s},
         {u"BefundID|BefundIDmanuell|Beschreibung|LogopDiagnoseComboBox|Therapiebeginn|F14TherapieEndeEdit|F14TherapieAbbruchEdit|PName|Geburtstag|PatientenNummer|Ort|PraxisName|AName|ArztNummer|F14BefundDatumEdit|BefundDatum|ErstverordnungDatum|Aenderungsdatum"_s,
          u"2|7a|Adler Kontrolle| Dyslalie ||||Adler, Ute|03.04.2016|P2||Gemeinschaftspraxis|, |A2||||"_s,
          u"1|1|Erstbefund Müller|Dyslalie|01.03.2024|||Müller, Jörg|01.02.2015|P1|Musterstadt|Praxis am Park|Schmidt, Eva|A1||02.03.2024||03.03.2024"_s,
          u"4|4|Özdemir|||||Özdemir, ||P 3||Praxis am Park|Schmidt, Eva|A1||||"_s}},
        {{browser1, browser2, browser3, browser4, u" order by BefundID desc"_s},
         {u"skip-header"_s, u"4"_s, u"2"_s, u"1"_s}},
        // Geburtstag is a column of the patients and of the doctors: the
        // listed one counts.
        {{browser1, browser2, browser3, browser4, u" order by geburtstag desc"_s},
         {u"skip-header"_s, u"2"_s, u"1"_s, u"4"_s}},
        {{patienten, uR"(from "Patienten.db")"_s, u" order by PName desc"_s},
         {u"PatientenID|PatientenNummer|PName|Titel|Geburtstag|Telefonnummer1|Telefonnummer2|Faxnummer|Email|Strasse|Ort"_s,
          u"3|P 3|Özdemir, ||||||| | "_s,
          u"1|P1|Müller, Jörg||01.02.2015|||||Hauptstraße 5|12345 Musterstadt"_s,
          u"2|P2|Adler, Ute||03.04.2016||||| | "_s}},
        {{patienten, uR"(from "Patienten.db")"_s, u" order by Ort asc"_s},
         {u"skip-header"_s, u"2"_s, u"3"_s, u"1"_s}},
        {{aerzte1, aerzte2, uR"(from "Aerzte.db")"_s, u" order by AName asc"_s},
         {u"ArztID|ArztNummer|PraxisName|AName|ArztTitel|ArztTelefonnummer1|ArztTelefonnummer2|ArztFaxnummer|ArztEmail|PraxisStrasse|PraxisOrt"_s,
          u"2|A2|Gemeinschaftspraxis|, |||||| | "_s,
          u"1|A1|Praxis am Park|Schmidt, Eva||||||Parkweg 1|54321 Neustadt"_s}},
        {{uR"(Select PatientenID,PatientenNummer from "Patienten.db" where (PatientenNummer="P 3"))"_s},
         {u"PatientenID|PatientenNummer"_s, u"3|P 3"_s}},
        {{uR"(Select ArztID,ArztNummer from "Aerzte.db" where (ArztNummer="A9"))"_s},
         {u"ArztID|ArztNummer"_s}},
        {{uR"(select LogopDiagnoseComboBox from "Befunde.db" group by LogopDiagnoseComboBox)"_s},
         {u"LogopDiagnoseComboBox"_s, u""_s, u" Dyslalie "_s, u"Dyslalie"_s, u"Stottern"_s}},
        {{uR"(Select PatientenID, Name, PatientenNummer from "Patienten.db")"_s},
         {u"PatientenID|Name|PatientenNummer"_s, u"1|Müller|P1"_s, u"2|Adler|P2"_s,
          u"3|Özdemir|P 3"_s}},
        {{uR"(Select ArztID, Praxisname, Arztname from "Aerzte.db")"_s},
         {u"ArztID|PraxisName|ArztName"_s, u"1|Praxis am Park|Schmidt"_s,
          u"2|Gemeinschaftspraxis|"_s}},
        {{u"select * from \""_s + QDir::toNativeSeparators(v) + u"Patienten.DB\""_s,
          u"order by Name,Vorname"_s},
         {u"skip-header"_s, u"2"_s, u"1"_s, u"3"_s}},
        {{u"select TextImAusdruck from \""_s + v + u"StandardEintr.DB\""_s},
         {u"TextImAusdruck"_s, u"eine Dyslalie"_s}},
        {{u"select Eintrag from \""_s + v +
          u"Eintraege.DB\" where not DyslalieBemerkungMemo=True group by Eintrag"_s},
         {u"Eintrag"_s, u"gut"_s}},
        {{u"select Eintrag from \""_s + v +
          u"Eintraege.DB\" where not BemerkungenMemo=True group by Eintrag"_s},
         {u"Eintrag"_s, u"Lispeln"_s}},
    };
    // Each case runs on its own query, and q.SQL() is assigned the list of lines directly.
    for (const auto& f : faelle) {
        TQuery q(v);
        q.SQL() = f.sql;
        ASSERT_TRUE(q.Open()) << q.letzterFehler().toStdString() << "\n"
                              << f.sql.join(u'\n').toStdString();
        QStringList ist = Ergebnis(q);
        if (f.erwartet.value(0) == u"skip-header"_s) {
            // Only the first column of each row.
            QStringList erste{u"skip-header"_s};
            // mid(1) skips the header, and section keeps the text before the first '|'.
            for (const auto& z : ist.mid(1))
                erste << z.section(u'|', 0, 0);
            ist = erste;
        }
        EXPECT_EQ(ist.join(u'\n').toStdString(), f.erwartet.join(u'\n').toStdString())
            << f.sql.join(u'\n').toStdString();
    }
}

TEST_F(LokalSqlTest, SchemaStatementsOfTheProgram)
{
    const QString v = dir.pfad();
    TQuery q(v);
    q.setSQL(uR"(select * from "Befunde.DB")"_s);
    // _reihe is not among the fields the query reports.
    ASSERT_TRUE(q.Open());
    EXPECT_FALSE(q.FeldVorhanden(u"KVEdit"_s));
    EXPECT_FALSE(q.FeldVorhanden(u"_reihe"_s));
    q.Close();
    // FelderLesen reads the field list without opening the query: the query stays inactive with
    // zero rows, yet it knows BemerkungenMemo.
    ASSERT_TRUE(q.FelderLesen());
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_TRUE(q.FeldVorhanden(u"BemerkungenMemo"_s));
    q.setSQL(uR"(Alter Table "Befunde.DB" Add KVEdit char(100))"_s);
    ASSERT_TRUE(q.ExecSQL()) << q.letzterFehler().toStdString();
    EXPECT_FALSE(q.ExecSQL()); // already there
    q.setSQL(uR"(select * from "Befunde.DB")"_s);
    ASSERT_TRUE(q.Open());
    // Field lookup ignores case, and the four rows read back with an empty KVEdit.
    EXPECT_TRUE(q.FeldVorhanden(u"kvedit"_s));
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(q.AlsText(u"KVEdit"_s), QString());

    // The work tables of the memo texts: dropped, created from four lines,
    // filled and sorted.
    TQuery temp(v);
    for (const auto& name : {u"MemoTemp.db"_s, u"MemoTemp2.db"_s}) {
        // Each work table is dropped first, so the create finds no existing file; the CREATE
        // statement is passed as four lines.
        temp.SQL() = QStringList{u"drop table \""_s + name + u'"'};
        temp.ExecSQL(); // may fail: nothing to drop
        temp.SQL() =
            QStringList{u"create table \""_s + name + u"\" ("_s, u"Beschreibung Character(100),"_s,
                        u"MemoText Blob(3),"_s, u"MemoTextKurz Character(255) )"_s};
        ASSERT_TRUE(temp.ExecSQL()) << temp.letzterFehler().toStdString();
    }
    temp.SQL() = QStringList{uR"(create table "MemoTemp.db" (x Character(1)))"_s};
    // Creating a table whose file already exists fails. Dropping removes the file, and a second
    // drop fails.
    EXPECT_FALSE(temp.ExecSQL());
    temp.SQL() = QStringList{uR"(drop table "MemoTemp2.db")"_s};
    ASSERT_TRUE(temp.ExecSQL());
    EXPECT_FALSE(QFile::exists(dir.datei(u"MemoTemp2.db"_s)));
    EXPECT_FALSE(temp.ExecSQL());

    TBatchMove b;
    TTable befunde(v, u"Befunde.db"_s);
    b.setQuelle(&befunde);
    b.setZiel(v, u"MemoTemp.db"_s);
    // Mappings are written as target=source. Beschreibung keeps its name, MemoText takes
    // BemerkungenMemo, and MemoTextKurz gets nothing.
    b.Mappings() << u"Beschreibung=Beschreibung"_s << u"MemoText=BemerkungenMemo"_s;
    ASSERT_TRUE(b.Execute()) << b.letzterFehler().toStdString();
    EXPECT_EQ(b.bewegteZeilen(), 4);
    // Execute leaves the source table closed after the copy.
    EXPECT_FALSE(befunde.Active());

    TTable memo(v, u"MemoTemp.db"_s);
    ASSERT_TRUE(memo.Open());
    int n = 0;
    // Writes 9, 8, 7, 6 into MemoTextKurz in table order. Sorting by it ascending therefore puts
    // the last copied row first, which is report 4, 'Özdemir'.
    for (memo.First(); !memo.Eof(); memo.Next()) {
        memo.Edit();
        memo.SetzeText(u"MemoTextKurz"_s, QString::number(9 - n++));
        ASSERT_TRUE(memo.Post());
    }
    memo.Close();
    temp.SQL() = QStringList{uR"(Select * from "MemoTemp.db" order by MemoTextKurz)"_s};
    ASSERT_TRUE(temp.Open()) << temp.letzterFehler().toStdString();
    EXPECT_EQ(temp.AlsText(u"Beschreibung"_s), u"Özdemir"_s);

    // The import copy: a new table with the source's columns, then a column.
    TQuery quelle(v);
    // The source is a query sorted by name, so Import.db starts with Adler.
    quelle.SQL() =
        QStringList{u"select * from \""_s + v + u"Patienten.DB\""_s, u"order by Name,Vorname"_s};
    ASSERT_TRUE(quelle.Open());
    TBatchMove kopie;
    kopie.setQuelle(&quelle);
    // Kopieren builds the target from the source's columns. The count of 3 below shows that the
    // second run did not append to the first.
    kopie.setModus(TBatchMove::Modus::Kopieren);
    kopie.setZiel(v, u"Import.db"_s);
    ASSERT_TRUE(kopie.Execute()) << kopie.letzterFehler().toStdString();
    ASSERT_TRUE(kopie.Execute()); // replaces the earlier one
    TQuery alter(v);
    alter.setSQL(uR"(Alter Table "Import.db" Add ausgewaehlt Boolean)"_s);
    ASSERT_TRUE(alter.ExecSQL()) << alter.letzterFehler().toStdString();
    TTable import(v, u"Import.db"_s);
    ASSERT_TRUE(import.Open());
    EXPECT_EQ(import.RecordCount(), 3);
    EXPECT_EQ(import.AlsText(u"Name"_s), u"Adler"_s);
    // The added Boolean column reads as false on existing rows. A filter made of just the field
    // name keeps only true rows, so none remain.
    EXPECT_EQ(import.feldArt(u"ausgewaehlt"_s), tamu::FeldArt::Boolean);
    EXPECT_FALSE(import.AlsBoolean(u"ausgewaehlt"_s));
    import.setFilter(u"ausgewaehlt"_s);
    ASSERT_TRUE(import.setFiltered(true));
    EXPECT_EQ(import.RecordCount(), 0);
}

TEST_F(LokalSqlTest, SortingFollowsGermanLetters)
{
    const QString v = dir.pfad();
    Ausfuehren(v, uR"(create table "Namen.db" (Name Character(40), Nr Integer))"_s);
    // Nr counts up from Zander 0 to Bauer 9, so ordering by Nr descending gives Bauer first.
    const QStringList namen = {u"Zander"_s, u"Özdemir"_s, u"oben"_s,  u"Ober"_s,  u"Maß"_s,
                               u"Masse"_s,  u"Mast"_s,    u"Äpfel"_s, u"Apfel"_s, u"Bauer"_s};
    int nr = 0;
    for (const auto& n : namen)
        Ausfuehren(v, u"insert into \"Namen.db\" (Name, Nr) values (\""_s + n + u"\", "_s +
                          QString::number(nr++) + u')');
    TQuery q(v);
    q.setSQL(uR"(select Name, Nr from "Namen.db" order by Name asc)"_s);
    ASSERT_TRUE(q.Open()) << q.letzterFehler().toStdString();
    QStringList sortiert;
    for (int i = 0; i < q.RecordCount(); ++i)
        sortiert << q.ZellText(i, 0);
    // Umlauts sort with their base letter and come after it on a tie (Apfel, Äpfel), ß sorts as ss
    // (Maß, Masse, Mast), and case is ignored (oben before Ober, since n precedes r).
    EXPECT_EQ(sortiert.join(u','), u"Apfel,Äpfel,Bauer,Maß,Masse,Mast,oben,Ober,Özdemir,Zander"_s);
    q.setSQL(uR"(select Name, Nr from "Namen.db" order by Nr desc)"_s);
    ASSERT_TRUE(q.Open());
    EXPECT_EQ(q.AlsText(u"Name"_s), u"Bauer"_s);
}

TEST_F(LokalSqlTest, ParametersKeepUserInputOutOfTheText)
{
    TQuery q(dir.pfad());
    q.setSQL(
        uR"(Select PatientenID,PatientenNummer from "Patienten.db" where (PatientenNummer=:nummer))"_s);
    // Values full of quotes and SQL text are compared as plain values: each query opens and
    // matches no patient number.
    for (const auto& boese : {u"\" or \"\"=\""_s, u"x'); drop table daten; --"_s}) {
        q.setParameter(u"nummer"_s, boese);
        ASSERT_TRUE(q.Open());
        EXPECT_EQ(q.RecordCount(), 0);
    }
    q.setParameter(u"nummer"_s, u"P2"_s);
    ASSERT_TRUE(q.Open());
    EXPECT_EQ(q.AlsInteger(u"PatientenID"_s), 2);

    TQuery aendern(dir.pfad());
    aendern.setSQL(uR"(update "Patienten.db" set Ort = :ort where PatientenID = :id)"_s);
    // A parameter name works with or without its leading colon, and an integer value binds as
    // well.
    aendern.setParameter(u":ort"_s, u"Köln \"Süd\""_s);
    aendern.setParameter(u"id"_s, 2);
    ASSERT_TRUE(aendern.ExecSQL());
    // geaenderteZeilen counts the rows the update changed, which is only patient 2.
    EXPECT_EQ(aendern.geaenderteZeilen(), 1);
    q.setParameter(u"nummer"_s, u"P2"_s);
    // The value was set before the new SQL text and still applies, and the stored quotes come back
    // unchanged.
    q.setSQL(uR"(select Ort from "Patienten.db" where PatientenNummer=:nummer)"_s);
    ASSERT_TRUE(q.Open());
    EXPECT_EQ(q.AlsText(u"Ort"_s), u"Köln \"Süd\""_s);
}

TEST_F(LokalSqlTest, FiltersOnAQueryResult)
{
    TQuery q(dir.pfad());
    q.setSQL(
        uR"(select PatientenID, PatientenNummer, (Name + ", " + Vorname) as PName, Ort from "Patienten.db")"_s);
    ASSERT_TRUE(q.Open());
    struct Fall {
        QString filter;
        int anzahl;
    };
    // Worked counts over patients 1 to 3. Only Müller has an Ort, so Ort='' matches the other two.
    // PatientenID<'2' compares as a number and matches 1. PName>'B' matches Müller and Özdemir. A
    // doubled quote stands for one quote inside a literal.
    const Fall faelle[] = {
        {u"PName='Müller, Jörg'"_s, 1},
        {u"Ort<>''"_s, 1},
        {u"Ort=''"_s, 2},
        {u"PatientenID>=2"_s, 2},
        {u"PatientenID<'2'"_s, 1},
        {u"PName>'B'"_s, 2},
        {u"PName<='Adler, Ute'"_s, 1},
        {u"PName='O''Neil'"_s, 0},
        // "Özdemir, " without a first name: blanks at the end do not count.
        {u"PName='Özdemir,'"_s, 1},
        {u"PName='Özdemir,   '"_s, 1},
    };
    for (const auto& f : faelle) {
        q.setFilter(f.filter);
        ASSERT_TRUE(q.setFiltered(true)) << f.filter.toStdString();
        EXPECT_EQ(q.RecordCount(), f.anzahl) << f.filter.toStdString();
    }
    // A filter that names an unknown field fails and leaves all 3 rows visible, not the previous
    // filter's result.
    q.setFilter(u"Unbekannt='x'"_s);
    EXPECT_FALSE(q.setFiltered(true));
    EXPECT_EQ(q.RecordCount(), 3);
    // An unclosed literal is refused as well, and switching filtering off shows all rows again.
    q.setFilter(u"PName='x"_s);
    EXPECT_FALSE(q.setFiltered(true));
    q.setFiltered(false);
    EXPECT_EQ(q.RecordCount(), 3);
}

TEST_F(LokalSqlTest, FailuresAreReportedNotThrown)
{
    const QString v = dir.pfad();
    const QStringList schlecht = {
        uR"(select * from "Fehlt.db")"_s,
        uR"(select Unbekannt from "Patienten.db")"_s,
        uR"(select * from "Patienten.db" where Name = "offen)"_s,
        u"select from where"_s,
        u""_s,
        uR"(Alter Table "Fehlt.db" Add x char(10))"_s,
        uR"(Alter Table "Patienten.db" Add)"_s,
        uR"(create table "Neu.db" ())"_s,
    };
    // Each statement must fail through Open and through ExecSQL alike, with an error message and
    // no exception.
    for (const auto& sql : schlecht) {
        TQuery q(v);
        q.setSQL(sql);
        EXPECT_FALSE(q.Open()) << sql.toStdString();
        EXPECT_FALSE(q.ExecSQL()) << sql.toStdString();
        EXPECT_FALSE(q.letzterFehler().isEmpty()) << sql.toStdString();
    }
    // The failed CREATE leaves no file behind.
    EXPECT_FALSE(QFile::exists(dir.datei(u"Neu.db"_s)));
}

} // namespace

// Dates are stored as German text; filters and sorting treat them as dates,
// across years, and leave the text as it is.
TEST_F(LokalSqlTest, DatumsspaltenAlsDatum)
{
    const QString v = dir.pfad();
    // Adds six reports for patient 2, one of them with an empty start date. Together with reports
    // 1, 2 and 4, the join returns nine rows, three of them without a date.
    const QStringList beginne = {u"15.01.2027"_s, u"31.05.2026"_s, u"01.06.2026"_s,
                                 u"02.12.2025"_s, u""_s,           u"30.06.2026"_s};
    for (const QString& b : beginne)
        Ausfuehren(v, u"insert into \"Befunde.DB\" (Beschreibung, ArztID, PatientenID, "
                      "Therapiebeginn) values (\"B "_s +
                          b + u"\", \"1\", \"2\", \""_s + b + u"\")"_s);

    TQuery q(v);
    q.setSQL(uR"(select a.BefundID, a.Beschreibung, a.TherapieBeginn, b.Geburtstag
from "Befunde.db" a, "Patienten.db" b
where (a.PatientenID=b.PatientenID)
 order by TherapieBeginn asc)"_s);
    ASSERT_TRUE(q.Open()) << q.letzterFehler().toStdString();
    QStringList sortiert;
    for (int i = 0; i < q.RecordCount(); ++i)
        sortiert << q.ZellText(i, 2);
    // Dates compare by year, month and day, so 02.12.2025 comes before 31.05.2026 although as text
    // '31' sorts after '01'. Empty dates come first.
    EXPECT_EQ(sortiert,
              (QStringList{u""_s, u""_s, u""_s, u"01.03.2024"_s, u"02.12.2025"_s, u"31.05.2026"_s,
                           u"01.06.2026"_s, u"30.06.2026"_s, u"15.01.2027"_s}));

    struct Fall {
        QString filter;
        int anzahl;
    };
    // Worked counts: >='01.06.2026' gives 01.06.2026, 30.06.2026 and 15.01.2027, and >'31.12.2026'
    // gives only 15.01.2027. Ordering comparisons skip the three empty dates, but <> counts them,
    // so <>'01.06.2026' gives 8 of 9.
    const Fall faelle[] = {
        {u"TherapieBeginn>='01.06.2026'"_s, 3}, {u"TherapieBeginn<'01.06.2026'"_s, 3},
        {u"TherapieBeginn>'31.12.2026'"_s, 1},  {u"TherapieBeginn='01.06.2026'"_s, 1},
        {u"TherapieBeginn<>'01.06.2026'"_s, 8}, {u"TherapieBeginn<>''"_s, 6},
    };
    for (const auto& f : faelle) {
        q.setFilter(f.filter);
        ASSERT_TRUE(q.setFiltered(true)) << f.filter.toStdString();
        EXPECT_EQ(q.RecordCount(), f.anzahl) << f.filter.toStdString();
    }
    q.setFiltered(false);

    // A text column keeps its German order.
    q.setSQL(
        uR"(select a.BefundID, a.Beschreibung from "Befunde.db" a order by Beschreibung desc)"_s);
    ASSERT_TRUE(q.Open()) << q.letzterFehler().toStdString();
    // Descending, Özdemir comes before 'ohne Patient' and every 'B ...' row, since Ö sorts with O.
    EXPECT_EQ(q.ZellText(0, 1), u"Özdemir"_s);
}
