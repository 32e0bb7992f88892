/*
 * Builds doctors, patients and findings in the test data and produces their reports through
 * WordDateiGenerieren and BefundWordDateiOeffen. The results are checked by converting the
 * documents to plain text with LibreOffice, or by reading the printed PDF. Part of the expected
 * wording is written out; the rest comes from the same prose functions the report uses, read from
 * the finding's row through mitBefund. Messages shown to the user collect in dialoge_, and
 * istAktuell tells whether a finding's document counts as current. The printing tests also count
 * soffice processes on a profile to show which instances were ended.
 */
#include "berichtfixture.h"

#include "core/pfade.h"
#include "data/ttable.h"
#include "text/befundprosa.h"
#include "word/wordbericht.h"

#include <QElapsedTimer>
#include <QFile>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {
namespace {

class WordDateiGenerierenTest : public WordBerichtTest {
protected:
    // Opens Befunde.DB, moves to the finding whose BefundID is id and hands the positioned table
    // to f. This lets expected prose come from the report's own text functions instead of being
    // hard-coded.
    QString mitBefund(const QString& id, const std::function<QString(const TTable&)>& f)
    {
        TTable t(stammdaten(), u"Befunde.DB"_s);
        EXPECT_TRUE(t.Open());
        EXPECT_TRUE(t.Locate(u"BefundID"_s, id));
        return f(t);
    }

    static QByteArray inhalt(const QString& datei)
    {
        QFile f(datei);
        // An empty array stands for a missing or unreadable file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(WordDateiGenerierenTest, FillsEveryBookmarkWhileEarlierDocumentsStayOpen)
{
    const QString arzt = arztAnlegen({{u"PraxisName", u"Praxis am Markt"_s},
                                      {u"ArztTitel", u"Dr."_s},
                                      {u"ArztVorName", u"Hans"_s},
                                      {u"ArztName", u"Berg"_s},
                                      {u"PraxisStrasse", u"Marktweg"_s},
                                      {u"PraxisHausnummer", u"7"_s},
                                      {u"PraxisPLZ", u"20095"_s},
                                      {u"PraxisOrt", u"Hamburg"_s},
                                      {u"PraxisLand", u"Deutschland"_s},
                                      {u"BriefAnrede", u"Sehr geehrter Herr Dr. Berg"_s}});
    // This doctor has only a name, postcode and place, and no salutation, to show how missing
    // address parts appear in the letter.
    const QString arztOhneAnrede = arztAnlegen({{u"PraxisName", u"Praxis Süd"_s},
                                                {u"ArztName", u"Kurz"_s},
                                                {u"PraxisPLZ", u"80331"_s},
                                                {u"PraxisOrt", u"München"_s}});
    const QString patientin = patientAnlegen({{u"Name", u"Muster"_s},
                                              {u"VorName", u"Erika"_s},
                                              {u"Geschlecht", u"w"_s},
                                              {u"Geburtstag", u"01.02.2015"_s}});
    const QString patient = patientAnlegen({{u"Name", u"Klein"_s},
                                            {u"VorName", u"Max"_s},
                                            {u"Titel", u"Prof."_s},
                                            {u"Geschlecht", u"m"_s},
                                            {u"Geburtstag", u"03.04.2016"_s}});
    // Without Geschlecht or Geburtstag, the third letter expects "Patient", "des Patienten" and
    // nothing after "geb.".
    const QString ohneGeschlecht = patientAnlegen({{u"Name", u"Neu"_s}, {u"VorName", u"Kim"_s}});

    // No symptom, a remark, a diagnosis.
    const QString ohneSymptom =
        befundAnlegen({{u"ArztID", arzt},
                       {u"PatientenID", patientin},
                       {u"BefundIDmanuell", u"17"_s},
                       {u"BefundDatum", u"10.12.2026"_s},
                       {u"Therapiebeginn", u"01.09.2026"_s},
                       {u"LogopDiagnoseComboBox", u" Dyslalie "_s},
                       {u"SprachStCheckBox", true},
                       {u"BemerkungenMemo", u"Kontrolle\r\nin drei Monaten"_s}});
    // One symptom, no remark, a blank diagnosis.
    const QString einSymptom = befundAnlegen({{u"ArztID", arztOhneAnrede},
                                              {u"PatientenID", patient},
                                              {u"BefundIDmanuell", u"18"_s},
                                              {u"LogopDiagnoseComboBox", u"  "_s},
                                              {u"MyoVerdachtCheckBox", true}});
    // Three symptoms and other symptoms; the doctor is missing.
    const QString dreiSymptome = befundAnlegen({{u"ArztID", u"999"_s},
                                                {u"PatientenID", ohneGeschlecht},
                                                {u"BefundIDmanuell", u"19"_s},
                                                {u"DyslalieCheckBox", true},
                                                {u"DyslalieRB2", true},
                                                {u"SigmatismusCheckBox", true},
                                                {u"SigmatismusRB1", true},
                                                {u"WortschatzCheckBox", true},
                                                {u"SatzbauCheckBox", true},
                                                {u"SatzbauRB3", true},
                                                {u"SatzbauBemerkungMemo", u"kurze Sätze"_s},
                                                {u"SonstigeSymptomeMemo", u"stottert leicht"_s}});

    const WordKontext k = kontext();
    // All three findings are generated in turn with one context. Each must succeed and leave its
    // finding current.
    for (const QString& id : {ohneSymptom, einSymptom, dreiSymptome}) {
        EXPECT_TRUE(WordDateiGenerieren(k, id, dokument(id), false));
        EXPECT_TRUE(istAktuell(id));
    }
    EXPECT_TRUE(dialoge_.texte().isEmpty()) << dialoge_.texte().join(u'|').toStdString();

    // One soffice call converts all three documents and keeps their order, so texte[0], [1] and
    // [2] belong to ohneSymptom, einSymptom and dreiSymptome.
    const QStringList texte =
        alsText({dokument(ohneSymptom), dokument(einSymptom), dokument(dreiSymptome)});
    const auto enthaelt = [](const QString& text, const QString& teil) {
        EXPECT_TRUE(text.contains(teil)) << "missing:\n"
                                         << teil.toStdString() << "\nin:\n"
                                         << text.toStdString();
    };

    const QString grund = mitBefund(ohneSymptom, [&](const TTable& t) {
        return GrundstoerungenDruckTextHolen(stammdaten(), t);
    });
    // The doctor's fields fill the address block line by line, and Geschlecht "w" gives
    // "Patientin" and "der Patientin". BefundDatum and Therapiebeginn appear unchanged.
    enthaelt(texte[0], u"Praxis am Markt\nDr. Hans Berg\nMarktweg 7\n20095 Hamburg\nDeutschland\n"
                       "Musterstadt, den 10.12.2026\nLogopädischer Befundbericht Nr. 17\n"
                       "Patientin: Erika Muster, geb. 01.02.2015\nSehr geehrter Herr Dr. Berg,\n"
                       "vielen Dank für die Überweisung der Patientin. Die logopädische Therapie "
                       "begann am 01.09.2026."_s);
    // The diagnosis " Dyslalie " is expected trimmed and the CRLF in the remark as a line break.
    // With no symptom ticked, the Befund section stays empty.
    enthaelt(texte[0],
             u"Logopädische Diagnose: Dyslalie\nGrundstörungen: "_s + grund +
                 u"\nBefund\n\nBemerkung: Kontrolle\nin drei Monaten\n\nMit freundlichen"_s);

    const QString myo = mitBefund(einSymptom, [&](const TTable& t) {
        return AndereSymptomeDruckTextHolen(stammdaten(), u"MyoVerdacht"_s, t, 1,
                                            u"MyoBemerkungMemo"_s);
    });
    ASSERT_FALSE(myo.isEmpty());
    // Missing street, house number and country leave empty lines in place instead of removing
    // them.
    enthaelt(texte[1], u"Praxis Süd\nKurz\n\n80331 München\n\n"_s);
    // Without BriefAnrede the greeting keeps "Herr " with nothing after it, and an unset
    // Therapiebeginn leaves "begann am .".
    enthaelt(texte[1], u"Patient: Prof. Max Klein, geb. 03.04.2016\nSehr geehrter Herr ,\n"
                       "vielen Dank für die Überweisung des Patienten. Die logopädische Therapie "
                       "begann am ."_s);
    // A diagnosis of only spaces drops the colon after "Logopädische Diagnose", and the one ticked
    // symptom's prose follows "Befund".
    enthaelt(texte[1], u"Logopädische Diagnose\nGrundstörungen: \nBefund\n"_s + myo +
                           u"\n\nMit freundlichen Grüßen"_s);

    const QString symptome = mitBefund(dreiSymptome, [&](const TTable& t) -> QString {
        return DyslalieDruckTextHolen(stammdaten(), t, 0) + u"\n"_s +
               AndereSymptomeDruckTextHolen(stammdaten(), u"Wortschatz"_s, t, 2,
                                            u"WortschatzBemerkungMemo"_s) +
               u"\n"_s +
               AndereSymptomeDruckTextHolen(stammdaten(), u"Satzbau"_s, t, 3,
                                            u"SatzbauBemerkungMemo"_s);
    });
    EXPECT_TRUE(symptome.contains(u"kurze Sätze"_s));
    // ArztID 999 matches no doctor, so the block is expected to read Praxis, Arzt, Straße, PLZ Ort
    // and Land.
    enthaelt(texte[2], u"Praxis\nArzt\nStraße\nPLZ Ort\nLand\n"_s);
    enthaelt(texte[2], u"Patient: Kim Neu, geb. \nSehr geehrte Damen und Herren,\n"
                       "vielen Dank für die Überweisung des Patienten."_s);
    // The symptom paragraphs follow one another on single line breaks, and SonstigeSymptomeMemo
    // comes last, before the closing.
    enthaelt(texte[2],
             u"Befund\n"_s + symptome + u"\nstottert leicht\n\nMit freundlichen Grüßen"_s);
}

TEST_F(WordDateiGenerierenTest, EveryDeliveredTemplateTakesTheReport)
{
    const QString patientin = patientAnlegen({{u"Name", u"Muster"_s},
                                              {u"VorName", u"Erika"_s},
                                              {u"Geschlecht", u"W"_s},
                                              {u"Geburtstag", u"01.02.2015"_s}});
    const QString id = befundAnlegen({{u"PatientenID", patientin},
                                      {u"BefundIDmanuell", u"21"_s},
                                      {u"Therapiebeginn", u"01.09.2026"_s}});
    QStringList dokumente;
    // Templates 2 and 3 each get their own output file, so one conversion call can read both.
    for (int n = 2; n <= 3; ++n) {
        WordKontext k = kontext();
        k.wordVorlagenDatei = vorlage(n);
        dokumente << dir_.pfad() + u"Vorlage%1-Bericht.doc"_s.arg(n);
        EXPECT_TRUE(WordDateiGenerieren(k, id, dokumente.last(), WordAusgabe::NurSpeichern));
    }
    EXPECT_TRUE(dialoge_.texte().isEmpty());
    EXPECT_FALSE(istAktuell(id)); // those are not the report's document
    const QStringList texte = alsText(dokumente);
    // The compact template keeps the patient in table cells.
    EXPECT_TRUE(texte[0].contains(u"Patientin\tErika Muster"_s) ||
                texte[0].contains(u"Patientin\nErika Muster"_s))
        << texte[0].toStdString();
    // The upper-case "W" still has to yield "Patientin". Template 3 writes the patient line as
    // running text, with the therapy start.
    EXPECT_TRUE(texte[1].contains(u"Patientin: Erika Muster, geb. 01.02.2015, in Behandlung seit "
                                  "01.09.2026"_s))
        << texte[1].toStdString();
    // With no BemerkungenMemo set, neither template may print a Bemerkung line.
    for (const QString& text : texte) {
        EXPECT_TRUE(text.contains(u"der Patientin"_s));
        EXPECT_FALSE(text.contains(u"Bemerkung"_s)) << text.toStdString();
    }
}

TEST_F(WordDateiGenerierenTest, PrintingGoesThroughLibreOfficeAndEndsIt)
{
    LibreOfficeEinstellungen e = einstellungen();
    // A profile of its own, so the counts below see only the LibreOffice started for these prints.
    // The pgrep pattern keeps the suite profile apart from it.
    e.profilVerzeichnis += u"-druck"_s;
    e.druckDatei = dir_.pfad() + u"bericht.pdf"_s;
    const QString patientin = patientAnlegen({{u"Name", u"Muster"_s}, {u"VorName", u"Erika"_s}});
    const QString id = befundAnlegen({{u"PatientenID", patientin}, {u"BefundIDmanuell", u"22"_s}});

    // Prints a finding that is not current yet. Afterwards the PDF must hold the patient and no
    // instance may remain.
    BefundWordDateiOeffen(kontext(e), id, true, false);
    EXPECT_TRUE(dialoge_.texte().isEmpty()) << dialoge_.texte().join(u'|').toStdString();
    EXPECT_TRUE(istAktuell(id));
    EXPECT_TRUE(pdfText(e.druckDatei).contains(u"Erika Muster"_s));
    EXPECT_EQ(laufendeInstanzen(e), 0);

    // Current now: printed as it is, without a question.
    QFile::remove(e.druckDatei);
    BefundWordDateiOeffen(kontext(e), id, true, false);
    EXPECT_TRUE(dialoge_.texte().isEmpty());
    EXPECT_TRUE(pdfText(e.druckDatei).contains(u"Erika Muster"_s));
    EXPECT_EQ(laufendeInstanzen(e), 0);
}

TEST_F(WordDateiGenerierenTest, PrintingWhileTheUserStillHasADocumentOpen)
{
    LibreOfficeEinstellungen e = einstellungen();
    e.druckDatei = dir_.pfad() + u"zweiter.pdf"_s;
    const QString patient = patientAnlegen({{u"Name", u"Klein"_s}, {u"VorName", u"Max"_s}});
    const QString gezeigt = befundAnlegen({{u"BefundIDmanuell", u"30"_s}});
    const QString gedruckt =
        befundAnlegen({{u"PatientenID", patient}, {u"BefundIDmanuell", u"31"_s}});

    // Opening without printing leaves a LibreOffice running on the suite profile, and ASSERT_GT
    // confirms this before the print is tried.
    BefundWordDateiOeffen(kontext(e), gezeigt, false, false);
    ASSERT_GT(laufendeInstanzen(e), 0);
    BefundWordDateiOeffen(kontext(e), gedruckt, true, false);
    EXPECT_TRUE(dialoge_.texte().isEmpty()) << dialoge_.texte().join(u'|').toStdString();
    EXPECT_TRUE(istAktuell(gezeigt));
    EXPECT_TRUE(istAktuell(gedruckt));
    EXPECT_TRUE(pdfText(e.druckDatei).contains(u"Max Klein"_s));
    // The user's document and its LibreOffice stay.
    EXPECT_GT(laufendeInstanzen(e), 0);
}

TEST_F(WordDateiGenerierenTest, AMissingTemplateLeavesTheOlderDocumentAsItWas)
{
    const QString id = befundAnlegen({{u"BefundIDmanuell", u"5"_s}});
    // Known bytes are written at the report's path so the test can show they survive the failed
    // generation.
    QFile alt(dokument(id));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alter Bericht");
    alt.close();
    WordKontext k = kontext();
    k.wordVorlagenDatei = dir_.pfad() + u"Vorlage9.doc"_s;
    bool gestartet = false;
    // Records any attempt to start the office program. The expectation below requires that the
    // missing template stops generation before a start.
    k.wordStarten = [&gestartet](bool) -> std::unique_ptr<WordAnwendung> {
        gestartet = true;
        return nullptr;
    };
    EXPECT_FALSE(WordDateiGenerieren(k, id, dokument(id), false));
    EXPECT_EQ(dialoge_.texte(), QStringList{u"Die Vorlagendatei konnte nicht kopiert werden."_s});
    EXPECT_FALSE(gestartet);
    EXPECT_EQ(inhalt(dokument(id)), QByteArray("alter Bericht"));
    EXPECT_FALSE(istAktuell(id));
}

TEST_F(WordDateiGenerierenTest, WithoutLibreOfficeTheUserIsToldAtOnce)
{
    const QString id = befundAnlegen({{u"BefundIDmanuell", u"5"_s}});
    LibreOfficeEinstellungen e = einstellungen();
    // A program directory that does not exist. The message must come within 3000 ms, and the
    // finding must not become current.
    e.programmVerzeichnis = dir_.pfad() + u"keinLibreOffice"_s;
    QElapsedTimer uhr;
    uhr.start();
    BefundWordDateiOeffen(kontext(e), id, false, false);
    EXPECT_LT(uhr.elapsed(), 3000);
    EXPECT_EQ(dialoge_.texte(), QStringList{u"LibreOffice konnte nicht geöffnet werden."_s});
    EXPECT_FALSE(istAktuell(id));
}

} // namespace
} // namespace tamu::test
