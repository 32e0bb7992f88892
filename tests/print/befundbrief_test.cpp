/*
 * Tests the layout and printing of a findings letter. A recording printer captures every text with
 * its position and font, and the tests compare these against coordinates worked out from the
 * fixture's margins and fixed-width font. Each test creates patient, doctor and report records
 * through the fixture, changes settings with einstellen, prints with drucken and then searches the
 * recorded texts. Positions are in tenths of a millimetre, and y grows negative down the page, so
 * 36 mm below the top edge is -360. Failure cases check the dialog texts collected by the fixture
 * instead of the printout.
 */
#include "brieffixture.h"

#include "core/parameterdatei.h"
#include "print/briefbausteine.h"
#include "text/fachbegriffe.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

using test::TextSuchen;
using test::Werte;

// Effective margins of the fixture: 20 mm top, 10 mm bottom, 20 mm left and
// 10 mm right; a 4 mm font, every character 2 mm wide. Columns:
// "Befund vom:" is 22 mm wide, so the head values stand at 24 mm;
// "Therapiebeginn:" 30 mm, so the section texts stand at 32 mm.
constexpr int Links = 200;
// Both columns count from the paper edge, left margin included, so Kopf is 200 + 240 = 440, or 44
// mm.
constexpr int Kopf = Links + 240;
constexpr int Abschnitt = Links + 320;

class Befundbrief : public test::BriefFixture {
protected:
    // Builds a male patient and a report with a date, a therapy start and a diagnosis, and returns
    // the id that befund gives back. Entries in mehr are appended after these defaults, so tests
    // add symptoms, remarks or a doctor to the same base letter.
    QString einfacherBefund(const Werte& mehr = {})
    {
        const QString p = patient({{u"Name"_s, u"Muster"_s},
                                   {u"Vorname"_s, u"Max"_s},
                                   {u"Geschlecht"_s, u"m"_s},
                                   {u"Geburtstag"_s, u"01.02.2015"_s}});
        Werte w = {{u"PatientenID"_s, p},
                   {u"BefundIDmanuell"_s, u"17"_s},
                   {u"BefundDatum"_s, u"03.04.2024"_s},
                   {u"Therapiebeginn"_s, u"05.05.2024"_s},
                   {u"LogopDiagnoseComboBox"_s, u"Dyslalie"_s}};
        w.append(mehr);
        return befund(w);
    }
    // y of a recorded text (fails the test when it is missing).
    int y(const AufzeichnungsDrucker& d, const QString& text)
    {
        // Returning 0 after the failed expectation lets the test go on and report further
        // mismatches instead of dereferencing null.
        const auto* t = TextSuchen(d, text);
        EXPECT_NE(t, nullptr) << text.toStdString();
        return t ? t->y : 0;
    }
};

TEST_F(Befundbrief, PlainLetterLinePerLine)
{
    AufzeichnungsDrucker d;
    ASSERT_TRUE(drucken(d, einfacherBefund()));
    EXPECT_TRUE(d.beendet());
    EXPECT_EQ(d.seiten(), 1);
    // Head rows sit at 36, 40 and 44 mm, one 4 mm font height apart. The diagnosis comes three
    // rows (12 mm) lower at 56 mm, and each section after it follows 8 mm further down.
    const QList<std::tuple<QString, int, int>> erwartet = {
        {u"Patient:"_s, Links, -360},
        {u"Max Muster"_s, Kopf, -360},
        {u"Geboren:"_s, Links, -400},
        {u"01.02.2015"_s, Kopf, -400},
        {u"Befund vom:"_s, Links, -440},
        {u"03.04.2024"_s, Kopf, -440},
        {u"Logopädische Diagnose: Dyslalie"_s, Links, -560},
        {u"Symptome:"_s, Links, -640},
        {u"Therapiebeginn:"_s, Links, -720},
        {u"05.05.2024"_s, Abschnitt, -720},
    };
    ASSERT_EQ(d.texte().size(), erwartet.size());
    for (int i = 0; i < erwartet.size(); ++i) {
        const auto& [text, x, yy] = erwartet[i];
        EXPECT_EQ(d.texte()[i].text, text);
        EXPECT_EQ(d.texte()[i].x, x) << text.toStdString();
        EXPECT_EQ(d.texte()[i].y, yy) << text.toStdString();
    }
    // The indices follow erwartet: 6 is the diagnosis line in bold, 7 the underlined Symptome
    // label, and 9 the therapy start value, which stays in the plain font.
    EXPECT_TRUE(d.texte()[6].schrift.fett);
    EXPECT_TRUE(d.texte()[7].schrift.unterstrichen);
    EXPECT_FALSE(d.texte()[9].schrift.unterstrichen);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
}

// Where the head of the letter starts, by what is switched on.
TEST_F(Befundbrief, AddressWindowAndTitle)
{
    const QString a = arzt({{u"PraxisName"_s, u"Praxis Huber"_s},
                            {u"ArztTitel"_s, u"Dr."_s},
                            {u"ArztVorname"_s, u"Hans"_s},
                            {u"ArztName"_s, u"Huber"_s},
                            {u"PraxisStrasse"_s, u"Weg"_s},
                            {u"PraxisHausnummer"_s, u"3"_s},
                            {u"PraxisPLZ"_s, u"12345"_s},
                            {u"PraxisOrt"_s, u"Stadt"_s}});
    // The doctor record is linked through ArztID so that the address cases have a recipient to
    // print.
    const QString id = einfacherBefund({{u"ArztID"_s, a}});
    struct Fall {
        const char* was;
        Werte einstellungen;
        int patientY;
    };
    // Each expected y adds millimetres from the top. With sender and address, the sender sits at
    // 56 mm, then come 4 mm, the address steps of 5, 4 and 5 mm, another 4 mm and the usual four
    // rows: 94 mm, or -940.
    const QList<Fall> faelle = {
        {"neither address nor sender: four lines below the top margin", {}, -360},
        {"sender only: six empty lines stand for the address",
         {{u"AbsenderImAdressfensterDrucken"_s, u"1"_s},
          {u"AbsenderImAdressfensterText"_s, u"Abs.: Praxis"_s}},
         -(56 + 4 + 6 * 4 + 4 * 4) * 10},
        {"sender and address",
         {{u"AbsenderImAdressfensterDrucken"_s, u"1"_s},
          {u"AbsenderImAdressfensterText"_s, u"Abs.: Praxis"_s},
          {u"AdresseArztDrucken"_s, u"1"_s}},
         -(56 + 4 + 5 + 4 + 5 + 4 + 4 * 4) * 10},
        {"address without a sender line built from empty practice data",
         {{u"AbsenderImAdressfensterDrucken"_s, u"1"_s}, {u"AdresseArztDrucken"_s, u"1"_s}},
         -(56 + 5 + 4 + 5 + 4 + 4 * 4) * 10},
        {"practice block, no address window",
         {{u"AdresseLogopPraxisDrucken"_s, u"1"_s},
          {u"PraxisName"_s, u"Logo"_s},
          {u"Logopaede"_s, u"Frau L"_s},
          {u"PraxisStrasse"_s, u"Str 1"_s},
          {u"PraxisOrt"_s, u"Ort"_s},
          {u"PraxisLand"_s, u"DE"_s}},
         -(20 + 5 + 4 + 5 + 5 + 4 + 4 * 4) * 10},
        {"title with an empty text still takes its four lines",
         {{u"BefundberichtTitelDrucken"_s, u"1"_s}, {u"BefundberichtTitelDruckText"_s, u" "_s}},
         -(20 + 4 * 4 + 4 * 4) * 10},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Resetting before each case keeps the settings of the previous case from carrying over.
        grundeinstellung();
        einstellen(f.einstellungen);
        AufzeichnungsDrucker d;
        ASSERT_TRUE(drucken(d, id));
        EXPECT_EQ(y(d, u"Patient:"_s), f.patientY);
    }

    // The address block under the sender line, and the sender line small
    // and underlined at the address window.
    grundeinstellung();
    einstellen(faelle[2].einstellungen);
    AufzeichnungsDrucker d;
    ASSERT_TRUE(drucken(d, id));
    const auto* abs = TextSuchen(d, u"Abs.: Praxis"_s);
    ASSERT_NE(abs, nullptr);
    // The sender line takes the 56 mm row, and its height of 25 is smaller than the 40 used for
    // the body text.
    EXPECT_EQ(abs->y, -560);
    EXPECT_EQ(abs->x, Links);
    EXPECT_EQ(abs->schrift.hoehe, 25);
    EXPECT_TRUE(abs->schrift.unterstrichen);
    // The address lines follow at 60, 65, 69 and 74 mm; these are the alternating 4 and 5 mm steps
    // summed in the expected y of faelle[2].
    EXPECT_EQ(y(d, u"Praxis Huber"_s), -600);
    EXPECT_TRUE(TextSuchen(d, u"Praxis Huber"_s)->schrift.fett);
    EXPECT_EQ(y(d, u"Dr. Hans Huber"_s), -650);
    EXPECT_EQ(y(d, u"Weg 3"_s), -690);
    EXPECT_EQ(y(d, u"12345 Stadt"_s), -740);
}

TEST_F(Befundbrief, TitleCentredOnThePrintableWidth)
{
    einstellen({{u"BefundberichtTitelDrucken"_s, u"1"_s},
                {u"BefundberichtTitelDruckText"_s, u" Befundbericht "_s}});
    struct Fall {
        QString groesse;
        int hoehe;
    };
    // "5,5" is read with a decimal comma as a height of 55, while "gross" gives 60.
    for (const Fall& f : {Fall{u"5,5"_s, 55}, Fall{u"gross"_s, 60}}) {
        einstellen({{u"SchriftgroesseTitel"_s, f.groesse}});
        AufzeichnungsDrucker d;
        ASSERT_TRUE(drucken(d, einfacherBefund()));
        // The surrounding spaces of the configured text are trimmed, leaving 13 characters. For
        // 5,5 that is 13 × 27.5 = 357.5, rounded to 358, so x = (2000 − 358) / 2 = 821.
        const auto* t = TextSuchen(d, u"Befundbericht"_s);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->schrift.hoehe, f.hoehe);
        EXPECT_TRUE(t->schrift.fett);
        // 13 characters of half the height each, centred on 200 mm.
        EXPECT_EQ(t->x, (2000 - int(std::lround(13 * f.hoehe / 2.0))) / 2);
        // The title takes the first head row at 36 mm and pushes the patient head down four rows,
        // to 52 mm.
        EXPECT_EQ(t->y, -360);
        EXPECT_EQ(y(d, u"Patient:"_s), -520);
        EXPECT_FALSE(TextSuchen(d, u"Max Muster"_s)->schrift.fett);
    }
    // Wider than the page: it starts at the left edge of the printable area.
    const QString lang(80, u'T');
    einstellen({{u"BefundberichtTitelDruckText"_s, lang}, {u"SchriftgroesseTitel"_s, u"5,5"_s}});
    AufzeichnungsDrucker d;
    ASSERT_TRUE(drucken(d, einfacherBefund()));
    ASSERT_NE(TextSuchen(d, lang), nullptr);
    EXPECT_EQ(TextSuchen(d, lang)->x, 0);
}

TEST_F(Befundbrief, BulletsOnlyWithTwoOrMoreSymptoms)
{
    // The expected symptom wording comes from KDTH rather than being written into the test.
    const QString myo = KDTH(stamm(), u"MyoVerdachtCheckBox"_s);
    const QString wahrnehmung = KDTH(stamm(), u"WahrnehmungsCheckBox"_s);
    struct Fall {
        const char* was;
        Werte symptome;
        QStringList texte;
    };
    const QList<Fall> faelle = {
        {"one symptom", {{u"MyoVerdachtCheckBox"_s, true}}, {myo}},
        {"two symptoms",
         {{u"MyoVerdachtCheckBox"_s, true}, {u"WahrnehmungsCheckBox"_s, true}},
         {myo, wahrnehmung}},
        {"one symptom and other symptoms",
         {{u"WahrnehmungsCheckBox"_s, true}, {u"SonstigeSymptomeMemo"_s, u"Stottern"_s}},
         {wahrnehmung, u"Stottern"_s}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        AufzeichnungsDrucker d;
        ASSERT_TRUE(drucken(d, einfacherBefund(f.symptome)));
        // The free-text memo counts as an entry, so the third case, one checkbox plus the memo,
        // gets dashes.
        const bool striche = f.texte.size() >= 2;
        // The dash is 2 mm wide; the text stands 2 mm right of it.
        const int spalte = striche ? Abschnitt + 40 : Abschnitt;
        // The first symptom shares the row of the Symptome: label at 64 mm, and each further one
        // is 5 mm lower.
        int zeile = -640;
        for (const QString& text : f.texte) {
            const auto* t = TextSuchen(d, text);
            ASSERT_NE(t, nullptr) << text.toStdString();
            EXPECT_EQ(t->x, spalte);
            EXPECT_EQ(t->y, zeile);
            zeile -= 50;
        }
        int anzahl = 0;
        for (const auto& t : d.texte()) {
            if (t.text == u"-"_s) {
                EXPECT_EQ(t.x, Abschnitt);
                EXPECT_EQ(t.y, -640 - 50 * anzahl);
                ++anzahl;
            }
        }
        // Dashes are counted over all recorded texts, so a single symptom may not produce one
        // anywhere.
        EXPECT_EQ(anzahl, striche ? f.texte.size() : 0);
    }
}

TEST_F(Befundbrief, LongLetterNumbersEveryPage)
{
    QString bemerkung;
    // The lines are separated by CR LF, and each becomes its own printed row.
    for (int i = 1; i <= 120; ++i)
        bemerkung += u"Zeile "_s + QString::number(i) + u"\r\n"_s;
    AufzeichnungsDrucker d;
    ASSERT_TRUE(drucken(d, einfacherBefund({{u"BemerkungenMemo"_s, bemerkung}})));
    // Page 1 holds 52 lines. Page 2, from 20 mm to 276 mm at 4 mm spacing, holds 65 (Zeile 53 to
    // 117), which leaves three for page 3.
    ASSERT_EQ(d.seiten(), 3);
    for (int seite = 1; seite <= 3; ++seite) {
        SCOPED_TRACE(seite);
        int nummern = 0;
        for (const auto& t : d.texteAufSeite(seite)) {
            if (!t.text.startsWith(u"Seite "_s))
                continue;
            ++nummern;
            EXPECT_EQ(t.text, u"Seite "_s + QString::number(seite));
            // "Seite n" is 7 characters, 140 wide, and ends 40 short of 2000, on the row at 283
            // mm.
            EXPECT_EQ(t.x, 2000 - 40 - 140);
            EXPECT_EQ(t.y, -2830);
        }
        // Exactly one page number is printed on each page.
        EXPECT_EQ(nummern, 1);
    }
    // A continued page starts at the top margin, in the section's column.
    const auto zweite = d.texteAufSeite(2);
    ASSERT_FALSE(zweite.isEmpty());
    EXPECT_EQ(zweite[1].y, -200);
    EXPECT_EQ(zweite[1].x, Abschnitt);
    // "Bemerkung:" and its first line at 72 mm; the last line on or above
    // the bottom margin (277 mm) is at 276 mm: 52 lines on page 1.
    EXPECT_EQ(zweite[1].text, u"Zeile 53"_s);
}

TEST_F(Befundbrief, SalutationAndGenderWording)
{
    // The configured text says "Des Patienten", which the second case expects to be rewritten for
    // a female patient.
    einstellen({{u"BriefanredeDrucken"_s, u"1"_s},
                {u"BriefanredeText"_s, u"vielen Dank für die Überweisung Des Patienten."_s}});
    struct Fall {
        const char* was;
        QString anrede;
        QString geschlecht;
        QString ersteZeile;
        QString zweiteZeile;
    };
    const QList<Fall> faelle = {
        {"standard salutation, trimmed before its comma",
         {},
         u"m"_s,
         u"Sehr geehrter Herr,"_s,
         u"vielen Dank für die Überweisung Des Patienten."_s},
        {"own salutation with comma, female patient", u"Liebe Frau Dr. Huber,"_s, u"w"_s,
         u"Liebe Frau Dr. Huber,"_s, u"vielen Dank für die Überweisung Der Patientin."_s},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // An empty BriefAnrede makes the letter fall back to "Sehr geehrter Herr,".
        const QString a = arzt({{u"BriefAnrede"_s, f.anrede}});
        const QString p = patient({{u"Name"_s, u"X"_s}, {u"Geschlecht"_s, f.geschlecht}});
        AufzeichnungsDrucker d;
        ASSERT_TRUE(drucken(d, befund({{u"ArztID"_s, a}, {u"PatientenID"_s, p}})));
        // Patient 2 lines, "Befund vom:", two empty lines.
        EXPECT_EQ(y(d, f.ersteZeile), -(36 + 3 * 4 + 2 * 4) * 10);
        // The text line stands 5 mm below the salutation: 56 + 5 = 61 mm.
        EXPECT_EQ(y(d, f.zweiteZeile), -(36 + 5 * 4 + 5) * 10);
    }
}

TEST_F(Befundbrief, GenderWordingTable)
{
    struct Fall {
        QString text;
        QString geschlecht;
        QString erwartet;
    };
    // Gender codes match regardless of case, and an empty code counts as male. A replaced article
    // keeps only the case of its first letter (dES → der, Des → Der), and the noun is written
    // normally.
    const QList<Fall> faelle = {
        {u"Überweisung des Patienten."_s, u"W"_s, u"Überweisung der Patientin."_s},
        {u"Überweisung dES PATIENTEN."_s, u"w"_s, u"Überweisung der Patientin."_s},
        {u"Überweisung der Patientin."_s, u"M"_s, u"Überweisung des Patienten."_s},
        {u"Überweisung der o. g. Patientin"_s, u""_s, u"Überweisung des o. g. Patienten"_s},
        {u"Ihrer oben genannten Patientin"_s, u"M"_s, u"Ihres oben genannten Patienten"_s},
        {u"Die Patientin kam"_s, u"M"_s, u"Der Patient kam"_s},
        {u"Der Patient kam"_s, u"W"_s, u"Die Patientin kam"_s},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(GeschlechtFormulieren(f.text, f.geschlecht), f.erwartet) << f.text.toStdString();
}

TEST_F(Befundbrief, SenderLineFromThePracticeData)
{
    struct Fall {
        QString name, logo, strasse, ort, land, erwartet;
    };
    // Fields follow "Abs.: " joined by ", ". An empty therapist or country is dropped, but an
    // empty practice name still leaves its separator, and with every field empty the result is an
    // empty string.
    const QList<Fall> faelle = {
        {u"Praxis"_s, u"Frau L"_s, u"Weg 1"_s, u"Ort"_s, u"DE"_s,
         u"Abs.: Praxis, Frau L, Weg 1, Ort, DE"_s},
        {u"Praxis"_s, {}, u"Weg 1"_s, u"Ort"_s, {}, u"Abs.: Praxis, Weg 1, Ort"_s},
        {{}, {}, u"Weg 1"_s, u"Ort"_s, {}, u"Abs.: , Weg 1, Ort"_s},
        {{}, {}, {}, {}, {}, {}},
    };
    for (const Fall& f : faelle) {
        einstellen({{u"PraxisName"_s, f.name},
                    {u"Logopaede"_s, f.logo},
                    {u"PraxisStrasse"_s, f.strasse},
                    {u"PraxisOrt"_s, f.ort},
                    {u"PraxisLand"_s, f.land}});
        // The practice data is read back from the fixture's ini file, where einstellen wrote it.
        EXPECT_EQ(AbsenderZeileFestlegen(Parameterdatei(ini())), f.erwartet);
    }
}

TEST_F(Befundbrief, FailuresSayWhatWentWrong)
{
    const QString id = einfacherBefund();
    {
        AufzeichnungsDrucker d;
        // A printer that fails to begin yields exactly one message and a false result.
        d.setBeginnenScheitert(true);
        EXPECT_FALSE(drucken(d, id));
        EXPECT_EQ(
            dialoge.texte(),
            QStringList{u"Der Drucker konnte nicht geöffnet werden. Es wurde nichts gedruckt."_s});
    }
    struct Fall {
        const char* was;
        std::function<QString()> vorbereiten; // returns the report id
        QString meldung;
    };
    // An id made only of a space counts as no open report, while "999" names a report that has no
    // record.
    const QList<Fall> faelle = {
        {"no report", [] { return u" "_s; }, u"Kein Befund zum Drucken geöffnet."_s},
        {"report missing", [] { return u"999"_s; }, u"Der Befund wurde nicht gefunden."_s},
        {"margins wider than the page",
         [&] {
             // Together the two margins are wider than the printable page.
             einstellen({{u"SeitenrandLinks"_s, u"150"_s}, {u"SeitenrandRechts"_s, u"100"_s}});
             return id;
         },
         u"Die eingestellten Seitenränder sind größer als die bedruckbare Seite. Bitte prüfen "
         u"Sie die Seitenränder in den Optionen."_s},
        {"table missing",
         [&] {
             // Deleting the reports table file under stamm() makes the report unreadable.
             QFile::remove(stamm() + u"Befunde.DB"_s);
             return id;
         },
         u"Datenfehler."_s},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The collected messages are cleared so that each case expects only its own.
        dialoge.vergessen();
        AufzeichnungsDrucker d;
        EXPECT_FALSE(drucken(d, f.vorbereiten()));
        // Every one of these failures is detected before the printer is begun, so no page is
        // started.
        EXPECT_FALSE(d.begonnen());
        EXPECT_EQ(dialoge.texte(), QStringList{f.meldung});
    }
}

// Missing people and unreadable settings print what can be printed.
TEST_F(Befundbrief, SoundFallbacks)
{
    einstellen({{u"BriefanredeDrucken"_s, u"1"_s},
                {u"BriefanredeText"_s, u"Dank für die Überweisung der Patientin."_s},
                {u"Schriftgroesse"_s, u"vier"_s},
                {u"NichtDruckBarRandOben"_s, u"50"_s}});
    // 4711 and 4712 refer to a patient and a doctor for which no records were created.
    const QString id = befund({{u"PatientenID"_s, u"4711"_s}, {u"ArztID"_s, u"4712"_s}});
    AufzeichnungsDrucker d;
    ASSERT_TRUE(drucken(d, id));
    // Without a patient record the patient rows are left out entirely.
    EXPECT_EQ(TextSuchen(d, u"Patient:"_s), nullptr);
    EXPECT_NE(TextSuchen(d, u"Sehr geehrter Herr,"_s), nullptr);
    // With no patient to look up, the wording falls back to the male form.
    EXPECT_NE(TextSuchen(d, u"Dank für die Überweisung des Patienten."_s), nullptr);
    // The unreadable size "vier" falls back to a height of 40, or 4 mm.
    EXPECT_EQ(d.texte()[0].schrift.hoehe, 40);
    // A non-printable margin above the page margin leaves none: the head
    // starts four lines below the top of the printable area.
    EXPECT_EQ(d.texte()[0].text, u"Befund vom:"_s);
    EXPECT_EQ(d.texte()[0].y, -160);

    // Without the doctors table the salutation disappears, but the letter still prints and no
    // message is shown.
    QFile::remove(stamm() + u"Aerzte.DB"_s);
    AufzeichnungsDrucker ohneAerzte;
    ASSERT_TRUE(drucken(ohneAerzte, id));
    EXPECT_EQ(TextSuchen(ohneAerzte, u"Sehr geehrter Herr,"_s), nullptr);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
}

} // namespace
} // namespace tamu
