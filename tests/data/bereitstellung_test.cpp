/*
 * Checks the shipped data tables and the routines that prepare a master-data directory. Geliefert
 * points at the StDaten and PrgDaten folders beside the test executable, and Ausfuehren runs SQL
 * against a directory and stops on failure. The GelieferteDaten tests compare shipped tables with
 * kBefundSpalten and fixed column lists. The fixture tests call TabellenBereitstellen,
 * TabellenFelderPruefen, the Felder lookups and the combo-box fillers on a fresh temporary
 * directory with scripted dialogs, checking both results and the exact messages shown.
 */
#include "core/dialogservice.h"
#include "data/befundspalten.h"
#include "data/bereitstellung.h"
#include "data/combolisten.h"
#include "data/felder.h"
#include "data/tquery.h"
#include "data/ttable.h"
#include "scripteddialogservice.h"
#include "tempverzeichnis.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace tamu;

namespace {

// Returns the folder beside the executable with a trailing separator, so file names can be
// appended directly.
QString Geliefert(const QString& unterverzeichnis)
{
    return MitTrenner(QCoreApplication::applicationDirPath() + u'/' + unterverzeichnis);
}

void Ausfuehren(const QString& verzeichnis, const QString& sql)
{
    TQuery q(verzeichnis);
    q.setSQL(sql);
    // The ASSERT ends only this helper; on failure the query's last error is printed.
    ASSERT_TRUE(q.ExecSQL()) << q.letzterFehler().toStdString();
}

TEST(GelieferteDaten, BefundeHasEveryColumnOfTheFormWithItsKind)
{
    TTable befunde(Geliefert(u"StDaten"_s), u"Befunde.DB"_s);
    ASSERT_TRUE(befunde.Open()) << befunde.letzterFehler().toStdString();
    EXPECT_EQ(befunde.RecordCount(), 0);
    QStringList erwartet;
    int booleans = 0, memos = 0;
    // Column order and kinds must match the list exactly; the counts below also guard against
    // entries being dropped or retyped.
    for (const auto& s : kBefundSpalten) {
        const QString name = QString::fromUtf16(s.name.data(), qsizetype(s.name.size()));
        erwartet << name;
        EXPECT_EQ(befunde.feldArt(name), s.art) << name.toStdString();
        // WordDateiIstAktuell is left out of the Boolean count; adding a bool counts each match as
        // one.
        booleans += s.art == FeldArt::Boolean && name != u"WordDateiIstAktuell"_s;
        memos += s.art == FeldArt::Memo;
    }
    EXPECT_EQ(befunde.feldNamen(), erwartet);
    EXPECT_EQ(booleans, 79);
    EXPECT_EQ(memos, 16);
    EXPECT_TRUE(befunde.FeldVorhanden(u"KVEdit"_s));

    // The key is handed out on the first post, as in the program's tables.
    test::TempVerzeichnis dir;
    // Working on a copy keeps the shipped table empty for the other tests.
    ASSERT_TRUE(QFile::copy(befunde.pfad(), dir.datei(u"Befunde.DB"_s)));
    TTable t(dir.pfad(), u"Befunde.DB"_s);
    ASSERT_TRUE(t.Open());
    t.Append();
    t.SetzeBoolean(u"SigmatismusRB4"_s, true);
    // The first post of a new record gives BefundID the value 1.
    ASSERT_TRUE(t.Post());
    EXPECT_EQ(t.AlsInteger(u"BefundID"_s), 1);
}

TEST(GelieferteDaten, EveryTableIsThereWithItsColumns)
{
    struct Fall {
        QString datei;
        QStringList felder;
        bool leer; // patients and doctors are the practice's own; terms come filled
    };
    const Fall faelle[] = {
        {u"Patienten.DB"_s,
         {u"PatientenID"_s, u"PatientenNummer"_s, u"Name"_s, u"VorName"_s, u"Titel"_s,
          u"BriefAnrede"_s, u"Geschlecht"_s, u"Geburtstag"_s, u"Strasse"_s, u"Hausnummer"_s,
          u"PLZ"_s, u"Ort"_s, u"Land"_s, u"Telefonnummer1"_s, u"Telefonnummer2"_s, u"Faxnummer"_s,
          u"Email"_s},
         true},
        {u"Aerzte.DB"_s,
         {u"ArztID"_s, u"ArztNummer"_s, u"PraxisName"_s, u"ArztName"_s, u"ArztVorName"_s,
          u"ArztTitel"_s, u"BriefAnrede"_s, u"ArztGeschlecht"_s, u"Geburtstag"_s,
          u"PraxisStrasse"_s, u"PraxisHausnummer"_s, u"PraxisPLZ"_s, u"PraxisOrt"_s,
          u"PraxisLand"_s, u"ArztTelefonnummer1"_s, u"ArztTelefonnummer2"_s, u"ArztFaxnummer"_s,
          u"ArztEmail"_s},
         true},
        {u"StandardEintr.DB"_s,
         {u"Komponente"_s, u"TextImProgramm"_s, u"TextImAusdruck"_s, u"VorgabeFix"_s},
         false},
    };
    for (const auto& f : faelle) {
        TTable t(Geliefert(u"StDaten"_s), f.datei);
        ASSERT_TRUE(t.Open()) << f.datei.toStdString();
        EXPECT_EQ(t.feldNamen(), f.felder);
        // Patients and doctors must ship empty, the standard entries filled.
        EXPECT_EQ(t.RecordCount() == 0, f.leer) << f.datei.toStdString();
    }
    TTable eintraege(Geliefert(u"StDaten"_s), u"Eintraege.DB"_s);
    ASSERT_TRUE(eintraege.Open());
    EXPECT_EQ(eintraege.feldNamen().size(), 17);
    // Every memo column of Befunde must have a Boolean column of the same name in Eintraege.
    for (const auto& s : kBefundSpalten) {
        const QString name = QString::fromUtf16(s.name.data(), qsizetype(s.name.size()));
        if (s.art == FeldArt::Memo) {
            EXPECT_EQ(eintraege.feldArt(name), FeldArt::Boolean) << name.toStdString();
        }
    }
}

TEST(GelieferteDaten, FelderHasARowForEveryListedColumn)
{
    const QString prg = Geliefert(u"PrgDaten"_s);
    // The result columns of the browser and of both lists.
    const QStringList namen = {u"BefundID"_s,
                               u"BefundIDmanuell"_s,
                               u"Beschreibung"_s,
                               u"LogopDiagnoseComboBox"_s,
                               u"TherapieBeginn"_s,
                               u"F14TherapieEndeEdit"_s,
                               u"F14TherapieAbbruchEdit"_s,
                               u"PName"_s,
                               u"Geburtstag"_s,
                               u"PatientenNummer"_s,
                               u"Ort"_s,
                               u"Praxisname"_s,
                               u"AName"_s,
                               u"ArztNummer"_s,
                               u"F14BefundDatumEdit"_s,
                               u"Befunddatum"_s,
                               u"ErstverordnungDatum"_s,
                               u"Aenderungsdatum"_s,
                               u"PatientenID"_s,
                               u"Titel"_s,
                               u"Telefonnummer1"_s,
                               u"Telefonnummer2"_s,
                               u"Faxnummer"_s,
                               u"Email"_s,
                               u"Strasse"_s,
                               u"ArztID"_s,
                               u"ArztTitel"_s,
                               u"ArztTelefonnummer1"_s,
                               u"ArztTelefonnummer2"_s,
                               u"ArztFaxnummer"_s,
                               u"ArztEmail"_s,
                               u"PraxisStrasse"_s,
                               u"PraxisOrt"_s};
    // Each listed column needs a data kind in Felder. Its long heading must map back to the same
    // name (compared upper-case), which only holds if no two columns share a long heading.
    for (const auto& n : namen) {
        EXPECT_FALSE(DataKindZuFeldName(prg, n).isEmpty()) << n.toStdString();
        const QString lang = ZuordnungFeldNameUndBezeichnung(prg, n, false, false);
        EXPECT_EQ(ZuordnungFeldNameUndBezeichnung(prg, lang, true, false).toUpper(), n.toUpper())
            << "long headings are unique: " << lang.toStdString();
    }
}

// Each test gets its own dialog service and temporary master directory, since gtest builds a new
// fixture per test.
class BereitstellungTest : public ::testing::Test {
protected:
    test::ScriptedDialogService dialoge;
    test::TempVerzeichnis stamm;
};

TEST_F(BereitstellungTest, MissingTablesAreCopiedWithTheMessages)
{
    // A companion file of the old format travels along when present.
    test::TempVerzeichnis standard;
    // The standard directory gets every shipped file plus a dummy Befunde.MB.
    for (const auto& name : QDir(Geliefert(u"StDaten"_s)).entryList(QDir::Files))
        QFile::copy(Geliefert(u"StDaten"_s) + name, standard.datei(name));
    QFile mb(standard.datei(u"Befunde.MB"_s));
    ASSERT_TRUE(mb.open(QIODevice::WriteOnly));
    mb.write("memo");
    mb.close();

    // One message per missing doctor, patient and report table follows, in that order; Eintraege
    // and StandardEintr are copied without a message.
    TabellenBereitstellen(stamm.pfad(), standard.pfad());
    const QString rest =
        u" Es wird versucht, diese jetzt aus dem Standard-Stammdatenverzeichnis zu kopieren."_s;
    const QString vorn = u"Im angegebenen Verzeichnis \""_s + stamm.pfad() + u'"';
    EXPECT_EQ(dialoge.texte(),
              (QStringList{vorn + u" wurden keine Ärzte-Daten gefunden."_s + rest,
                           vorn + u" wurden keine Patienten-Daten gefunden."_s + rest,
                           vorn + u" wurden keine Befund-Daten gefunden."_s + rest}));
    // Befunde.MB comes along because it is present in the source.
    for (const auto& name : {u"Aerzte.DB"_s, u"Patienten.DB"_s, u"Befunde.DB"_s, u"Eintraege.DB"_s,
                             u"StandardEintr.DB"_s, u"Befunde.MB"_s})
        EXPECT_TRUE(QFile::exists(stamm.datei(name))) << name.toStdString();
    TTable t(stamm.pfad(), u"befunde.db"_s);
    EXPECT_TRUE(t.Open());

    // Present tables are left alone, whatever the case of their names.
    dialoge.vergessen();
    // Renaming to lower case checks that an existing table is found whatever its spelling.
    QFile::rename(stamm.datei(u"Aerzte.DB"_s), stamm.datei(u"aerzte.db"_s));
    TabellenBereitstellen(stamm.pfad(), standard.pfad());
    EXPECT_TRUE(dialoge.texte().isEmpty());
    // No second copy under the original spelling may appear.
    EXPECT_FALSE(QFile::exists(stamm.datei(u"Aerzte.DB"_s)));
}

TEST_F(BereitstellungTest, SameDirectoryWithoutTablesCopiesNothing)
{
    // With source and target the same, the three messages still appear but nothing is copied, and
    // the field check fails as there is no Befunde table.
    TabellenBereitstellen(stamm.pfad(), stamm.pfad());
    EXPECT_EQ(dialoge.meldungen().size(), 3);
    EXPECT_TRUE(QDir(stamm.pfad()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(TabellenFelderPruefen(stamm.pfad()));
}

TEST_F(BereitstellungTest, AnOldReportTableGainsKVEditOnce)
{
    // An old-style Befunde table without KVEdit, holding one row.
    Ausfuehren(stamm.pfad(),
               uR"(create table "Befunde.DB" (BefundID AutoInc, Beschreibung Character(100)))"_s);
    Ausfuehren(stamm.pfad(), uR"(insert into "Befunde.DB" (Beschreibung) values ("alt"))"_s);
    // The check appends KVEdit as the last column and keeps the existing data.
    ASSERT_TRUE(TabellenFelderPruefen(stamm.pfad()));
    TTable t(stamm.pfad(), u"Befunde.DB"_s);
    ASSERT_TRUE(t.Open());
    EXPECT_EQ(t.feldNamen(), (QStringList{u"BefundID"_s, u"Beschreibung"_s, u"KVEdit"_s}));
    EXPECT_EQ(t.AlsText(u"Beschreibung"_s), u"alt"_s);
    // The table is closed and reopened after the second check so its columns are read afresh; the
    // count must stay at three.
    t.Close();
    ASSERT_TRUE(TabellenFelderPruefen(stamm.pfad()));
    ASSERT_TRUE(t.Open());
    EXPECT_EQ(t.feldNamen().size(), 3);
    // Column and file names match regardless of case, and an existing column yields true.
    EXPECT_TRUE(
        FeldInTabellePruefenUndAnlegen(u"kvedit"_s, u"char(100)"_s, stamm.pfad(), u"befunde.db"_s));
    // A missing table yields false.
    EXPECT_FALSE(
        FeldInTabellePruefenUndAnlegen(u"X"_s, u"char(10)"_s, stamm.pfad(), u"Fehlt.DB"_s));
}

TEST_F(BereitstellungTest, FelderLookUpsFallBack)
{
    const QString prg = stamm.pfad();
    // Without the table.
    EXPECT_EQ(ZuordnungFeldNameUndBezeichnung(prg, u"PName"_s, false, true), u"PName"_s);
    EXPECT_EQ(DataKindZuFeldName(prg, u"PName"_s), QString());
    EXPECT_EQ(SpaltenbreiteZuFeldName(prg, u"PName"_s, true), 0);

    Ausfuehren(
        prg,
        uR"(create table "Felder.db" (FeldName Character(40), FeldUeberschriftKurz Character(40), FeldUeberschriftLang Character(80), Datakind Character(4), SpaltenbreiteKurz Character(6), SpaltenbreiteLang Character(6)))"_s);
    Ausfuehren(
        prg,
        uR"(insert into "Felder.db" values ("PName", "Patient", "Name des Patienten", "p", "150", "0"))"_s);
    // Field names match regardless of case; the two flags choose reverse lookup and short versus
    // long heading.
    EXPECT_EQ(ZuordnungFeldNameUndBezeichnung(prg, u"pname"_s, false, true), u"Patient"_s);
    EXPECT_EQ(ZuordnungFeldNameUndBezeichnung(prg, u"PName"_s, false, false),
              u"Name des Patienten"_s);
    EXPECT_EQ(ZuordnungFeldNameUndBezeichnung(prg, u"NAME DES PATIENTEN"_s, true, false),
              u"PName"_s);
    // "Patient" is only a short heading, so looking it up among long ones returns the input
    // unchanged.
    EXPECT_EQ(ZuordnungFeldNameUndBezeichnung(prg, u"Patient"_s, true, true), u"PName"_s);
    EXPECT_EQ(ZuordnungFeldNameUndBezeichnung(prg, u"Patient"_s, true, false), u"Patient"_s);
    EXPECT_EQ(ZuordnungFeldNameUndBezeichnung(prg, u"Ort"_s, false, true), u"Ort"_s);
    // The stored "p" comes back upper-case.
    EXPECT_EQ(DataKindZuFeldName(prg, u"PName"_s), u"P"_s);
    EXPECT_EQ(SpaltenbreiteZuFeldName(prg, u"PName"_s, true), 150);
    // A long width stored as "0" falls back to 100, as does a column missing from an existing
    // table, while with no table at all the width was 0.
    EXPECT_EQ(SpaltenbreiteZuFeldName(prg, u"PName"_s, false), 100);
    EXPECT_EQ(SpaltenbreiteZuFeldName(prg, u"Ort"_s, true), 100);
}

TEST_F(BereitstellungTest, ComboListsHoldEachTrimmedValueOnceAndKeepTheText)
{
    Ausfuehren(
        stamm.pfad(),
        uR"(create table "Befunde.DB" (LogopDiagnoseComboBox Character(255), SonstigeStComboBox Character(255)))"_s);
    // The values include a padded duplicate, an empty and a blank-only string, and an exact
    // duplicate.
    for (const auto& w :
         {u"Dyslalie"_s, u" Dyslalie "_s, u""_s, u"   "_s, u"Stottern"_s, u"Dyslalie"_s})
        Ausfuehren(stamm.pfad(),
                   uR"(insert into "Befunde.DB" (LogopDiagnoseComboBox) values (")"_s + w +
                       uR"("))"_s);
    Ausfuehren(stamm.pfad(),
               uR"(insert into "Befunde.DB" (SonstigeStComboBox) values ("Poltern"))"_s);

    QComboBox diagnose, sonstige;
    diagnose.setEditable(true);
    sonstige.setEditable(true);
    diagnose.setEditText(u"getippt"_s);
    // The box for the other field comes first, then the diagnosis box.
    DiagnoseUndSonstigeStComboBoxesBefuellen(&sonstige, &diagnose, stamm.pfad());
    QStringList eintraege;
    for (int i = 0; i < diagnose.count(); ++i)
        eintraege << diagnose.itemText(i);
    // A single blank entry leads, then each trimmed non-empty value once; empty and blank-only
    // values are dropped, and the typed text survives.
    EXPECT_EQ(eintraege, (QStringList{u" "_s, u"Dyslalie"_s, u"Stottern"_s}));
    EXPECT_EQ(diagnose.currentText(), u"getippt"_s);
    // Rows without a SonstigeStComboBox value add nothing, leaving the blank entry and Poltern.
    EXPECT_EQ(sonstige.count(), 2);
    EXPECT_EQ(sonstige.itemText(1), u"Poltern"_s);

    // A failing query leaves the blank entry and the typed text.
    ComboBoxListeMitFeldWertenBefuellen(&diagnose, stamm.pfad(), u"Fehlt"_s, u"Befunde.DB"_s);
    // With an unknown column the query fails and only the blank entry remains.
    EXPECT_EQ(diagnose.count(), 1);
    EXPECT_EQ(diagnose.currentText(), u"getippt"_s);
}

} // namespace
