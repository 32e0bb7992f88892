/*
 * Tests that fill the choice lists for patients and doctors, look entries up in them, describe a
 * patient by key and delete a patient or doctor together with their reports. Each test works on
 * its own copy of the standard tables in a temporary directory. Rows are written directly through
 * TTable. The scripted dialog service records every text shown and hands out queued answers in the
 * order they were queued. The Kaskade fixture adds report rows and matching Word files so that the
 * delete cascade and its two confirmation questions can be checked.
 */
#include "masterdata/stammdatenauswahl.h"

#include "beschaedigen.h"
#include "core/pfade.h"
#include "data/ttable.h"
#include "scripteddialogservice.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

using Zeile = QList<std::pair<QString, QString>>;

class Stammdaten : public ::testing::Test {
protected:
    // Copying in the constructor gives every test fresh tables, so rows appended in one test never
    // show up in another.
    Stammdaten() { test::StandardDatenKopieren(tmp.pfad()); }

    // Appends one row, sets each given field as text, posts it, then reads the generated key back
    // from the posted row. The key column depends only on the table name: "PatientenID" for names
    // starting with "Patienten", otherwise "ArztID". Befunde.DB therefore returns its ArztID
    // field. Failures are EXPECTs, so the test goes on and the failing field name appears in the
    // output.
    QString anlegen(const QString& tabelle, const Zeile& werte)
    {
        TTable t(tmp.pfad(), tabelle);
        EXPECT_TRUE(t.Open()) << t.letzterFehler().toStdString();
        EXPECT_TRUE(t.Append());
        for (const auto& [feld, wert] : werte)
            EXPECT_TRUE(t.SetzeText(feld, wert)) << feld.toStdString();
        EXPECT_TRUE(t.Post()) << t.letzterFehler().toStdString();
        return t.AlsText(tabelle.startsWith(u"Patienten"_s) ? u"PatientenID"_s : u"ArztID"_s);
    }
    QString patient(const Zeile& werte) { return anlegen(u"Patienten.DB"_s, werte); }
    QString arzt(const Zeile& werte) { return anlegen(u"Aerzte.DB"_s, werte); }

    // Item texts in box order, used to see the order the combo box holds after filling.
    QStringList eintraege(const QComboBox& box) const
    {
        QStringList e;
        for (int i = 0; i < box.count(); ++i)
            e << box.itemText(i);
        return e;
    }

    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dialoge;
};

// 200 rows with long texts are written so the table spans several pages before one page is
// damaged. Filling must then fail with a single message naming the file in native separators. It
// must also leave AnzeigeListe empty instead of offering the rows read before the damaged page.
TEST_F(Stammdaten, EineBeschaedigteSeiteGibtEineMeldungStattEinerKurzenListe)
{
    {
        TTable t(tmp.pfad(), u"Patienten.DB"_s);
        ASSERT_TRUE(t.Open());
        // One transaction around all 200 appends, committed once at the end.
        ASSERT_TRUE(t.StartTransaction());
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(t.Append());
            t.SetzeText(u"Name"_s, u"Patient %1 mit einem langen Namen"_s.arg(i));
            t.SetzeText(u"Strasse"_s, u"Eine recht lange Strasse mit Hausnummer %1"_s.arg(i));
            t.SetzeText(u"PatientenNummer"_s, QString::number(i));
            ASSERT_TRUE(t.Post());
        }
        ASSERT_TRUE(t.Commit());
    }
    const QString datei = DateiImVerzeichnis(tmp.pfad(), u"Patienten.DB"_s);
    ASSERT_TRUE(test::SeiteBeschaedigen(datei));

    QComboBox nummer;
    nummer.setEditable(true);
    QComboBox anzeige;
    AuswahlListen listen;
    EXPECT_FALSE(
        StammdatenComboBoxBefuellen(Stammart::Patient, tmp.pfad(), &nummer, &anzeige, listen));
    EXPECT_EQ(dialoge.texte(),
              QStringList{u"Patientendatei konnte nicht ausgelesen werden.\r\n\"%1\": Die Datei "
                          "ist beschädigt."_s.arg(QDir::toNativeSeparators(datei))});
    EXPECT_TRUE(listen.AnzeigeListe.isEmpty());
}

// Checks that the lists built by filling stay index-aligned. Index 0 is the blank entry " ". A row
// is kept in place with empty texts when it cannot be offered. A missing number leaves an empty
// number entry.
TEST_F(Stammdaten, PatientenbeschreibungUndNummernnachtrag)
{
    patient({{u"Name"_s, u"Muster"_s},
             {u"VorName"_s, u"Erika"_s},
             {u"Titel"_s, u"Dr."_s},
             {u"Geburtstag"_s, u"01.02.1960"_s},
             {u"Strasse"_s, u"Hauptstr."_s},
             {u"Hausnummer"_s, u"5"_s},
             {u"PLZ"_s, u"12345"_s},
             {u"Ort"_s, u"Musterstadt"_s},
             {u"Land"_s, u"Deutschland"_s},
             {u"PatientenNummer"_s, u"10"_s}});
    // A name of spaces only keeps its slot, but with empty text in both lists, as the expected
    // lists show at index 2.
    patient({{u"Name"_s, u"  "_s}, {u"PatientenNummer"_s, u"7"_s}}); // not offered
    const QString ohneNummer = patient({{u"Name"_s, u"Özdemir"_s}});
    patient({{u"Name"_s, u"Bauer"_s}, {u"PatientenNummer"_s, u"2"_s}});

    QComboBox nummer;
    nummer.setEditable(true);
    QComboBox anzeige;
    AuswahlListen listen;
    ASSERT_TRUE(
        StammdatenComboBoxBefuellen(Stammart::Patient, tmp.pfad(), &nummer, &anzeige, listen));
    // The full description joins "Name, VorName (Titel), geb. Geburtstag, Strasse Hausnummer, PLZ
    // Ort, Land". A row with only a name, like "Özdemir", is just the name.
    EXPECT_EQ(listen.AnzeigeListe,
              (QStringList{u" "_s,
                           u"Muster, Erika (Dr.), geb. 01.02.1960, Hauptstr. 5, 12345 "
                           "Musterstadt, Deutschland"_s,
                           QString(), u"Özdemir"_s, u"Bauer"_s}));
    EXPECT_EQ(listen.NummerListe, (QStringList{u" "_s, u"10"_s, QString(), QString(), u"2"_s}));
    // Sorted as text: 10 before 2; the row without number shows an empty one.
    EXPECT_EQ(eintraege(nummer), (QStringList{u" "_s, QString(), u"10"_s, u"2"_s}));
    // After filling, the display box points at the blank entry and the number box shows no text.
    EXPECT_EQ(anzeige.currentIndex(), 0);
    EXPECT_TRUE(nummer.currentText().isEmpty());

    // The next filling shows the key as its number.
    ASSERT_TRUE(
        StammdatenComboBoxBefuellen(Stammart::Patient, tmp.pfad(), &nummer, &anzeige, listen));
    // On the second filling the row without a number carries, at index 3, the key that anlegen
    // returned for it.
    EXPECT_EQ(listen.NummerListe[3], ohneNummer);
    // ReferenzImArraySuchen finds the value in NummerListe and returns the AnzeigeListe entry at
    // the same index. An unknown number such as "99" yields the blank entry at index 0.
    EXPECT_EQ(ReferenzImArraySuchen(ohneNummer, listen.NummerListe, listen.AnzeigeListe),
              u"Özdemir"_s);
    EXPECT_EQ(ReferenzImArraySuchen(u"99"_s, listen.NummerListe, listen.AnzeigeListe), u" "_s);
}

// Doctor descriptions start with "ArztName, ArztVorName (ArztTitel)" and add the practice name
// after a comma. With a surname, a practice named "Dr. Lange" becomes "Praxis Dr. Lange". On its
// own it stays "Dr. Lange". A first name alone gives ", Eva". A row with no name at all keeps an
// empty slot.
TEST_F(Stammdaten, ArztbeschreibungNachPraxisUndName)
{
    const Zeile faelle[] = {
        {{u"ArztName"_s, u"Schmidt"_s},
         {u"ArztVorName"_s, u"Hans"_s},
         {u"ArztTitel"_s, u"Dr. med."_s},
         {u"PraxisName"_s, u"Praxis am Markt"_s}},
        {{u"ArztName"_s, u"Schmidt"_s}, {u"PraxisName"_s, u"Dr. Lange"_s}},
        {{u"PraxisName"_s, u"Dr. Lange"_s}},
        {{u"ArztVorName"_s, u"Eva"_s}},
        {{u"ArztName"_s, u"Roth"_s}, {u"PraxisName"_s, u"Gemeinschaftspraxis Nord"_s}},
        {{u"PraxisOrt"_s, u"Bonn"_s}}, // no name at all: not offered
    };
    for (const Zeile& z : faelle)
        arzt(z);
    QComboBox nummer;
    nummer.setEditable(true);
    QComboBox anzeige;
    AuswahlListen listen;
    ASSERT_TRUE(StammdatenComboBoxBefuellen(Stammart::Arzt, tmp.pfad(), &nummer, &anzeige, listen));
    EXPECT_EQ(listen.AnzeigeListe,
              (QStringList{u" "_s, u"Schmidt, Hans (Dr. med.), Praxis am Markt"_s,
                           u"Schmidt, Praxis Dr. Lange"_s, u"Dr. Lange"_s, u", Eva"_s,
                           u"Roth, Gemeinschaftspraxis Nord"_s, QString()}));
}

// With Aerzte.DB removed, filling fails with one message, and the given lists and the box's
// existing item stay as they were.
TEST_F(Stammdaten, UnlesbareTabelleBehaeltDieListen)
{
    QComboBox nummer;
    QComboBox anzeige;
    anzeige.addItem(u"vorher"_s);
    // The aggregate is built in member order, so "x" lands in IDListe, the member checked below.
    AuswahlListen listen{{u"x"_s}, {u"y"_s}, {u"z"_s}};
    QFile::remove(DateiImVerzeichnis(tmp.pfad(), u"Aerzte.DB"_s));
    EXPECT_FALSE(
        StammdatenComboBoxBefuellen(Stammart::Arzt, tmp.pfad(), &nummer, &anzeige, listen));
    EXPECT_EQ(dialoge.texte(),
              QStringList{u"Datei mit den Aerztepraxen konnte nicht ausgelesen werden.\r\nDie "
                          "Datei \"%1\" existiert nicht."_s.arg(tmp.datei(u"Aerzte.DB"_s))});
    EXPECT_EQ(listen.IDListe, QStringList{u"x"_s});
    EXPECT_EQ(anzeige.itemText(0), u"vorher"_s);
}

// The entry is chosen by exact, case-sensitive text: "meier" picks index 2, not "Meier" at 1.
// Unknown text falls back to index 0. The zero count shows that no currentIndexChanged signal
// reaches connected slots.
TEST_F(Stammdaten, ComboBoxEintragAufrufenWaehltExaktOderLeer)
{
    QComboBox box;
    box.addItems({u" "_s, u"Meier"_s, u"meier"_s});
    int wechsel = 0;
    QObject::connect(&box, &QComboBox::currentIndexChanged, &box, [&] { ++wechsel; });
    ComboBoxEintragAufrufen(&box, u"meier"_s);
    EXPECT_EQ(box.currentIndex(), 2);
    ComboBoxEintragAufrufen(&box, u"Niemand"_s);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(wechsel, 0); // the change handler does not run
}

// The result joins "Name, VorName, geb. Geburtstag". Per the expected text, the trailing space of
// the name stays, while the leading space of the first name is gone. An unknown key gives
// "Patient: <key>", and a blank key gives an empty string.
TEST_F(Stammdaten, PatientZuPatientenID)
{
    const QString id = patient({{u"Name"_s, u"Muster "_s},
                                {u"VorName"_s, u" Erika"_s},
                                {u"Geburtstag"_s, u"01.02.1960"_s}});
    EXPECT_EQ(PatientZuPatientenID(tmp.pfad(), id), u"Muster , Erika, geb. 01.02.1960"_s);
    EXPECT_EQ(PatientZuPatientenID(tmp.pfad(), u"999"_s), u"Patient: 999"_s);
    EXPECT_EQ(PatientZuPatientenID(tmp.pfad(), u"  "_s), QString());
}

class Kaskade : public Stammdaten {
protected:
    // Adds a report for the given patient with doctor "1" and an optional Word file name.
    QString befund(const QString& patientenID, const QString& wordDatei = {})
    {
        return anlegen(u"Befunde.DB"_s, {{u"PatientenID"_s, patientenID},
                                         {u"ArztID"_s, u"1"_s},
                                         {u"WordDateiName"_s, wordDatei}});
    }
    int befundAnzahl()
    {
        TTable t(tmp.pfad(), u"Befunde.DB"_s);
        EXPECT_TRUE(t.Open());
        return t.RecordCount();
    }
    // Creates an empty file in the temporary directory, so deleting the report has an existing
    // document to remove.
    void wordDatei(const QString& name)
    {
        QFile f(tmp.datei(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

// Four reports are made, two of them for the patient. The report for the key with "0" appended
// belongs to another key, so only an exact key match may delete it. Two reports therefore remain,
// and only the other patient row is left.
TEST_F(Kaskade, LoeschtGenauDieBefundeDesPatienten)
{
    const QString id =
        patient({{u"Name"_s, u"Muster"_s}, {u"VorName"_s, u"Erika"_s}, {u"Geburtstag"_s, u""_s}});
    const QString anderer = patient({{u"Name"_s, u"Bauer"_s}});
    befund(id, u"BefA.doc"_s);
    befund(anderer);
    befund(id, u"BefB.doc"_s);
    befund(id + u"0"_s);
    wordDatei(u"BefA.doc"_s);
    wordDatei(u"BefB.doc"_s);

    // Answers are used in the order queued: the first for the patient question, the second for the
    // documents question.
    dialoge.antworte(Antwort::Ja); // delete the patient
    dialoge.antworte(Antwort::Ja); // and the documents
    EXPECT_TRUE(PatientOderArztLoeschen(id, Stammart::Patient, tmp.pfad(), tmp.pfad()));
    EXPECT_EQ(dialoge.texte(),
              (QStringList{u"Sollen \"Muster, Erika\" und alle Befunde zu diesem Patienten "
                           "wirklich gelöscht werden?"_s,
                           u"Sollen auch die aus den Befunden generierten Word-Dateien gelöscht "
                           "werden?"_s}));
    EXPECT_EQ(befundAnzahl(), 2);
    EXPECT_FALSE(QFile::exists(tmp.datei(u"BefA.doc"_s)));
    EXPECT_FALSE(QFile::exists(tmp.datei(u"BefB.doc"_s)));
    TTable patienten(tmp.pfad(), u"Patienten.DB"_s);
    ASSERT_TRUE(patienten.Open());
    EXPECT_EQ(patienten.RecordCount(), 1);
}

// Cancelling at the documents question makes the call return false. The report without a document
// has already been removed by then (3 becomes 2). The existing Word file and the patient row
// remain.
TEST_F(Kaskade, AbbruchBeiDenDokumentenBehaeltDenPatienten)
{
    const QString id = patient({{u"Name"_s, u"Muster"_s}});
    befund(id);
    befund(id, u"BefX.doc"_s);
    befund(id, u"BefY.doc"_s);
    wordDatei(u"BefX.doc"_s);

    dialoge.antworte(Antwort::Ja);
    dialoge.antworte(Antwort::Abbrechen);
    EXPECT_FALSE(PatientOderArztLoeschen(id, Stammart::Patient, tmp.pfad(), tmp.pfad()));
    EXPECT_EQ(befundAnzahl(), 2); // the first report, without document, is gone
    EXPECT_TRUE(QFile::exists(tmp.datei(u"BefX.doc"_s)));
    TTable patienten(tmp.pfad(), u"Patienten.DB"_s);
    ASSERT_TRUE(patienten.Open());
    EXPECT_EQ(patienten.RecordCount(), 1);
}

// "Nein" at the first question deletes nothing. The question names the doctor as "PraxisName,
// ArztName". A key that matches no doctor also makes the call return false.
TEST_F(Kaskade, NeinAufDieErsteFrageAendertNichts)
{
    const QString id = arzt({{u"PraxisName"_s, u"Praxis Nord"_s}, {u"ArztName"_s, u"Roth"_s}});
    befund(u"5"_s);
    dialoge.antworte(Antwort::Nein);
    EXPECT_FALSE(PatientOderArztLoeschen(id, Stammart::Arzt, tmp.pfad(), tmp.pfad()));
    EXPECT_EQ(dialoge.texte(), QStringList{u"Sollen \"Praxis Nord, Roth\" und alle Befunde zu "
                                           "diesem Arzt wirklich gelöscht werden?"_s});
    EXPECT_EQ(befundAnzahl(), 1);
    EXPECT_FALSE(PatientOderArztLoeschen(u"4711"_s, Stammart::Arzt, tmp.pfad(), tmp.pfad()));
}

} // namespace
} // namespace tamu
