/*
 * Checks the complete therapy report, which draws its own labels, boxes and entries instead of
 * filling a pre-printed sheet. Each test sets options through setze, creates a report row (plus
 * patient or doctor rows where needed), prints on the recording printer, and then finds the
 * results by text, coordinates, page and font. One test calls FormularTextDrucken alone on a
 * FormularZustand. The last test prints through QtDrucker to a PDF, which is read back with
 * pdftotext.
 */
#include "print/printf14komplett.h"
#include "print/qtdrucker.h"

#include "f14fixture.h"
#include "pdfwoerter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// With the recording printer every character is half as wide as the font
// is high: labels (3 mm) 15, entries (4 mm) 20 per character. The default
// margins give a left margin of 150 and a right limit of 1850.
class F14Komplett : public test::F14Fixture {
protected:
    bool drucken(const QString& id)
    {
        // No positions file is passed; the complete report uses only the data and the settings.
        return TherapieberichtKomplettDrucken(d, {tmp.pfad(), einstellungen(), {}}, id);
    }
    const AufzeichnungsDrucker::Text* text(const QString& t, int ab = 0) const
    {
        return test::TextSuchen(d, t, ab);
    }
    QStringList texte() const
    {
        QStringList l;
        for (const auto& t : d.texte())
            l << t.text;
        return l;
    }
    AufzeichnungsDrucker d;
};

TEST_F(F14Komplett, EverythingModeWithAnEmptyReportPrintsEveryLabelAndBlankRoom)
{
    // Everything mode is left at its default here, and the report row has no fields filled.
    ASSERT_TRUE(drucken(befund({})));
    EXPECT_TRUE(d.beendet());
    EXPECT_EQ(d.seiten(), 1);
    for (const QString& t :
         {u"Befund vom:"_s, u"Die Behandlung wurde vom"_s, u"Behandlung gemäß Verordnung"_s,
          u"Stand der Therapie (aktueller Befund) im Hinblick auf die Therapieziele:"_s,
          u"Angewandte Therapieverfahren:"_s,
          u"Prognostische Einschätzung mit Angabe der Restsymptomatik:"_s,
          u"Nach Rücksprache mit dem verordnenden Arzt Änderung der"_s, u"Therapiefrequenz"_s,
          u"Einzeltherapie"_s, u"Gruppentherapie"_s, u"Behandlungsabbruch"_s,
          u"Stempel und Unterschrift des "_s})
        EXPECT_NE(text(t), nullptr) << t.toStdString();
    // In everything mode "wegen:" appears twice, as in the four-box case further below.
    EXPECT_EQ(texte().count(u"wegen:"_s), 2);
    EXPECT_EQ(d.rechtecke().size(), 5); // four boxes and the stamp box
    // All rectangles share one frame colour value.
    for (const auto& r : d.rechtecke())
        EXPECT_EQ(r.farbe, 8421631u);

    // Blank room: "22.12.2000" is 200 wide in the entry font, "23" 40; gaps 50.
    struct Fall {
        QString text;
        int x;
    } faelle[] = {{u"Die Behandlung wurde vom"_s, 150},
                  {u"bis"_s, 810},
                  {u"durchgeführt."_s, 1155},
                  {u"am"_s, 435},
                  {u"nach"_s, 765},
                  {u"Sitzungen"_s, 965}};
    // Worked positions: the first label has 24 characters of 15, so "bis" sits at 150 + 360 + 50 +
    // 200 + 50 = 810. "bis" is 45 wide, so "durchgeführt." sits at 855 + 300 = 1155. "am" at 435
    // is 30 wide, so "nach" sits at 465 + 50 + 200 + 50 = 765, and "Sitzungen" at 825 + 50 + 40 +
    // 50 = 965.
    for (const Fall& f : faelle) {
        const auto* t = text(f.text);
        ASSERT_NE(t, nullptr) << f.text.toStdString();
        EXPECT_EQ(t->x, f.x) << f.text.toStdString();
        // Labels use the 3 mm font, which is 30 units.
        EXPECT_EQ(t->schrift.hoehe, 30);
    }
    // Empty lines under the free texts: entry line + 5 (2) lines of 4 mm,
    // then 10 mm to the next label.
    const int y1 =
        text(u"Stand der Therapie (aktueller Befund) im Hinblick auf die Therapieziele:"_s)->y;
    const int y2 = text(u"Angewandte Therapieverfahren:"_s)->y;
    const int y3 = text(u"Prognostische Einschätzung mit Angabe der Restsymptomatik:"_s)->y;
    // 40 + 200 + 100 = 340 between the first two labels, and 40 + 80 + 100 = 220 for the next
    // pair.
    EXPECT_EQ(y1 - y2, 40 + 5 * 40 + 100);
    EXPECT_EQ(y2 - y3, 40 + 2 * 40 + 100);
    // The report fits on one page, so no page number is printed.
    EXPECT_EQ(texte().filter(u"Seite"_s).size(), 0);
}

TEST_F(F14Komplett, TreatmentPeriodInItsThreeForms)
{
    // With everything mode off, the period line depends on which dates are set.
    setze(u"F14GenerierenAlles"_s, u"0"_s);
    struct Fall {
        QString beginn, ende;
        QStringList erwartet;
    } faelle[] = {
        {u"01.02.2020"_s,
         u"3.4.2020"_s,
         {u"Die Behandlung wurde vom"_s, u"01.02.2020"_s, u"bis"_s, u"03.04.2020"_s,
          u"durchgeführt."_s}},
        {u"01.02.2020"_s, {}, {u"Behandlungsbeginn:"_s, u"01.02.2020"_s}},
        {{}, u"03.04.2020"_s, {u"Behandlungsende:"_s, u"03.04.2020"_s}},
    };
    for (const Fall& f : faelle) {
        d = AufzeichnungsDrucker();
        ASSERT_TRUE(
            drucken(befund({{u"Therapiebeginn"_s, f.beginn}, {u"F14TherapieEndeEdit"_s, f.ende}})));
        QStringList l = texte();
        const qsizetype ab = l.indexOf(f.erwartet.first());
        ASSERT_GE(ab, 0) << f.erwartet.first().toStdString();
        // Both dates give the sentence with "bis", a start date alone gives "Behandlungsbeginn:",
        // and an end date alone gives "Behandlungsende:". "3.4.2020" is printed as 03.04.2020.
        EXPECT_EQ(l.mid(ab, f.erwartet.size()), f.erwartet);
        // The entry stands on the label's base line: 0.7 mm higher.
        EXPECT_EQ(text(f.erwartet[1])->y - text(f.erwartet[0])->y, 7);
        EXPECT_EQ(text(f.erwartet[1])->schrift.hoehe, 40);
        // With everything mode off and no box checked, the prescription line is left out.
        EXPECT_EQ(text(u"Behandlung gemäß Verordnung"_s), nullptr);
    }
}

TEST_F(F14Komplett, ChangeOfTherapyWithAndWithoutBoxes)
{
    const QString ohne = u"Nach Rücksprache mit dem verordnenden Arzt Änderung der Therapie:"_s;
    const QString mit = u"Nach Rücksprache mit dem verordnenden Arzt Änderung der"_s;
    struct Fall {
        QString alles;
        QString text;
        bool einzel;
        QString titel;
        int kaestchen;
        int wegen;
    } faelle[] = {
        {u"0"_s, u"Umstellung"_s, false, ohne, 0, 0},
        {u"0"_s, u"Umstellung"_s, true, mit, 3, 1},
        {u"0"_s, {}, true, mit, 3, 0},
        {u"1"_s, u"Umstellung"_s, false, mit, 4, 2},
    };
    // With everything mode off and no box checked, the title ends in "Therapie:" and no boxes are
    // drawn. With Einzeltherapie checked, three boxes appear with the shorter title, and "wegen:"
    // appears only when a reason is written. Everything mode gives four boxes and both "wegen:"
    // lines. The stamp field is off, so the rectangles are only the boxes.
    for (const Fall& f : faelle) {
        setze(u"F14GenerierenAlles"_s, f.alles);
        setze(u"F14StempelFeldDrucken"_s, u"0"_s);
        d = AufzeichnungsDrucker();
        ASSERT_TRUE(drucken(befund(
            {{u"F14BegrAenderungMemo"_s, f.text}, {u"F14EinzeltherapieCheckBox"_s, f.einzel}})));
        EXPECT_NE(text(f.titel), nullptr) << f.titel.toStdString();
        EXPECT_EQ(d.rechtecke().size(), f.kaestchen);
        EXPECT_EQ(texte().count(u"wegen:"_s), f.wegen);
        if (f.einzel) { // the checked box carries an "x" in the entry colour, centred
            const auto* x = text(u"x"_s);
            ASSERT_NE(x, nullptr);
            // The "x" starts 18 to the right of the second rectangle's left edge.
            EXPECT_EQ(x->x, d.rechtecke()[1].x1 + 18);
            EXPECT_EQ(x->schrift.farbe, 0u);
        }
        if (!f.text.isEmpty()) {
            EXPECT_NE(text(f.text), nullptr);
        }
    }
}

TEST_F(F14Komplett, StampFieldWithAndWithoutPatientLines)
{
    // The report below refers to PatientenID 1, and Geschlecht w is expected to give the label
    // "Patientin:".
    zeile(u"Patienten.DB"_s, u"PatientenID"_s,
          {{u"Geschlecht"_s, u"w"_s}, {u"Vorname"_s, u"Anna"_s}, {u"Name"_s, u"Berg"_s}});
    for (const bool patient : {true, false}) {
        setze(u"F14PatientdatenDrucken"_s, patient ? u"1"_s : u"0"_s);
        d = AufzeichnungsDrucker();
        ASSERT_TRUE(drucken(
            befund({{u"PatientenID"_s, u"1"_s}, {u"F14BefundDatumEdit"_s, u"5.6.2020"_s}})));
        EXPECT_EQ(text(u"Befund vom:"_s) != nullptr, patient);
        EXPECT_EQ(text(u"Patientin:"_s) != nullptr, patient);
        const auto* datum = text(u"05.06.2020"_s);
        ASSERT_NE(datum, nullptr);
        const auto& stempel = d.rechtecke().back();
        // The stamp box ends at the right limit of 1850 and is 350 high.
        EXPECT_EQ(stempel.x2, 1850);
        EXPECT_EQ(stempel.y1 - stempel.y2, 350);
        if (patient) {
            EXPECT_LT(datum->x, 1000); // in the head, at the value column
            // The box starts after the 200-wide date ("05.06.2020", ten characters of 20) and a
            // gap of 20, at 1370.
            EXPECT_EQ(stempel.x1, 1150 + 200 + 20);
        } else {
            EXPECT_EQ(datum->x, 1150); // 70 mm left of the right limit
            // The box starts at the same x with or without the patient lines.
            EXPECT_EQ(stempel.x1, 1150 + 200 + 20);
            EXPECT_EQ(stempel.y2, datum->y - 40); // box ends at the foot of the date line
        }
        // The caption sits inside the box at its foot.
        const auto* stempelText = text(u"Stempel und Unterschrift des "_s);
        ASSERT_NE(stempelText, nullptr);
        // The caption starts 10 inside the box's left edge.
        EXPECT_EQ(stempelText->x, stempel.x1 + 10);
        EXPECT_GT(stempelText->y, stempel.y2);
    }
}

TEST_F(F14Komplett, LongTextContinuesOnPagesThatCarryTheirNumber)
{
    QString lang;
    // Eighty lines do not fit on one page, so the block goes on to a second page.
    for (int i = 1; i <= 80; ++i)
        lang += u"Zeile "_s + QString::number(i) + u"\n"_s;
    ASSERT_TRUE(drucken(befund({{u"F14StandDerTherapieMemo"_s, lang}})));
    ASSERT_EQ(d.seiten(), 2);
    const auto* zeile80 = text(u"Zeile 80"_s);
    ASSERT_NE(zeile80, nullptr);
    EXPECT_EQ(zeile80->seite, 2);
    // Continued lines keep the 4 mm entry font.
    EXPECT_EQ(zeile80->schrift.hoehe, 40);
    for (int seite : {1, 2}) {
        const auto* nummer = text(u"Seite "_s + QString::number(seite));
        ASSERT_NE(nummer, nullptr);
        EXPECT_EQ(nummer->seite, seite);
        // "Seite 1" has seven characters of 20 and ends 40 short of 2000, so x is 1820. Its base
        // line is 2870, less 40.
        EXPECT_EQ(nummer->x, 2000 - 40 - 7 * 20);
        EXPECT_EQ(nummer->y, -(2870 - 40));
    }
}

TEST_F(F14Komplett, StampBoxRunningPastTheBottomStartsOnTheNextPage)
{
    setze(u"F14GenerierenAlles"_s, u"0"_s);
    // The farewell line is on, so "Mit freundlichen Grüßen" goes with the stamp box.
    setze(u"F14VerabschiedungDrucken"_s, u"1"_s);
    bool gefunden = false;
    // Tries 30 to 70 lines until the last line stays on page 1 while the stamp box moves to page
    // 2, which is the case checked here.
    for (int n = 30; n <= 70 && !gefunden; ++n) {
        QString text;
        for (int i = 1; i <= n; ++i)
            text += u"Z"_s + QString::number(i) + u"\n"_s;
        d = AufzeichnungsDrucker();
        ASSERT_TRUE(drucken(befund({{u"F14StandDerTherapieMemo"_s, text.trimmed()}})));
        const auto* letzte = this->text(u"Z"_s + QString::number(n));
        const auto& stempel = d.rechtecke().back();
        if (letzte->seite != 1 || stempel.seite != 2)
            continue;
        gefunden = true;
        // 40 mm below the top margin: box top = 150 + 400 + 40 - 350.
        EXPECT_EQ(stempel.y1, -240);
        const auto* gruss = this->text(u"Mit freundlichen Grüßen"_s);
        ASSERT_NE(gruss, nullptr);
        EXPECT_EQ(gruss->seite, 2);
        // On the new page the farewell stands 50 below the top margin of 150.
        EXPECT_EQ(gruss->y, -(150 + 50));
    }
    EXPECT_TRUE(gefunden);
}

TEST_F(F14Komplett, BadSettingsAndDatesPrintWithSoundFallbacks)
{
    // These are an unreadable entry size, a negative label size and an unknown colour. The checks
    // below expect entry font 40, colour 0, and labels at 40 instead of the default 30.
    setze(u"F14GenerierenSchriftgroesse"_s, u"groß"_s);
    setze(u"F14GenerierenVordruckSchriftgroesse"_s, u"-3"_s);
    setze(u"F14GenerierenSchriftfarbe"_s, u"rot"_s);
    ASSERT_TRUE(drucken(befund({{u"Therapiebeginn"_s, u"31.02.2020"_s},
                                {u"F14TherapieEndeEdit"_s, u"bald"_s},
                                {u"F14BegrAbbruchMemo"_s, u"Umzug"_s}})));
    EXPECT_TRUE(d.beendet());
    const auto* umzug = text(u"Umzug"_s);
    ASSERT_NE(umzug, nullptr);
    EXPECT_EQ(umzug->schrift.hoehe, 40);
    EXPECT_EQ(umzug->schrift.farbe, 0u);
    EXPECT_EQ(text(u"Die Behandlung wurde vom"_s)->schrift.hoehe, 40);
    // Neither the invalid 31.02.2020 nor "bald" is printed as a date.
    EXPECT_EQ(texte().filter(u"2020"_s).size(), 0);
    EXPECT_EQ(texte().filter(u"bald"_s).size(), 0);
}

TEST(FormularTextDrucken, WrapsAtBreakCharactersAndCutsLongWords)
{
    // Ten characters a line (4 mm font, 200 wide), lines 40 apart.
    struct Fall {
        QString text;
        double startX;
        QList<std::tuple<int, int, QString>> zeilen; // x, line, text
        double ende;
    } faelle[] = {
        {u"aaaa bbbb cccc dddd"_s, 0, {{0, 0, u"aaaa bbbb "_s}, {0, 1, u"cccc dddd"_s}}, 180},
        {u"abcdefghijklmno"_s, 0, {{0, 0, u"abcdefghij"_s}, {0, 1, u"klmno"_s}}, 100},
        {u"aaaa bbbb"_s, 100, {{100, 0, u"aaaa "_s}, {0, 1, u"bbbb"_s}}, 80},
        {u"a\r\n\r\nb"_s, 60, {{60, 0, u"a"_s}, {0, 2, u"b"_s}}, 20},
        {u"\r\nx-y"_s, 60, {{0, 1, u"x-y"_s}}, 60},
    };
    for (const Fall& f : faelle) {
        AufzeichnungsDrucker d;
        d.DokumentBeginnen();
        d.SchriftSetzen({u"Arial"_s, 40});
        FormularZustand z;
        z.drucker = &d;
        z.FormNutzbreite = 200;
        z.FormSeitenhoehe = 2000;
        // The return value is the x where the last line ends: "cccc dddd" is 9 × 20 = 180, "klmno"
        // is 100, and "x-y" is 60.
        EXPECT_EQ(FormularTextDrucken(z, f.text, f.startX, 0), f.ende) << f.text.toStdString();
        ASSERT_EQ(d.texte().size(), f.zeilen.size()) << f.text.toStdString();
        for (qsizetype i = 0; i < f.zeilen.size(); ++i) {
            const auto& [x, zeile, text] = f.zeilen[i];
            EXPECT_EQ(d.texte()[i].x, x);
            // Each line goes 40 further down, the font height, recorded as negative y.
            EXPECT_EQ(d.texte()[i].y, -40 * zeile);
            EXPECT_EQ(d.texte()[i].text, text);
        }
    }
}

TEST_F(F14Komplett, MissingReportIsReportedAndNothingPrinted)
{
    struct Fall {
        QString id;
        QString meldung;
    } faelle[] = {{u" "_s, u"Kein Befund zum Drucken geöffnet."_s},
                  {u"4711"_s, u"Der Befund wurde nicht gefunden."_s}};
    // A blank id counts as no report opened, and an unknown id gives the not-found message. In
    // both cases printing never begins.
    for (const Fall& f : faelle) {
        // Clears earlier messages so each case sees only its own.
        dialoge.vergessen();
        EXPECT_FALSE(drucken(f.id));
        EXPECT_EQ(dialoge.texte(), QStringList{f.meldung});
        EXPECT_FALSE(d.begonnen());
    }
}

TEST_F(F14Komplett, PrintsToPdf)
{
    // The salutation is on, and a doctor row carries the salutation text; ArztID 1 in the report
    // refers to that row.
    setze(u"F14BriefanredeDrucken"_s, u"1"_s);
    zeile(u"Aerzte.DB"_s, u"ArztID"_s,
          {{u"PraxisName"_s, u"Praxis Sonne"_s},
           {u"ArztName"_s, u"Koch"_s},
           {u"BriefAnrede"_s, u"Sehr geehrter Herr Dr. Koch"_s}});
    const QString id = befund({{u"ArztID"_s, u"1"_s},
                               {u"Therapiebeginn"_s, u"01.02.2020"_s},
                               {u"F14PrognoseMemo"_s, u"Die Prognose ist günstig."_s}});
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tmp.datei(u"f14.pdf"_s));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    {
        QtDrucker qd(printer);
        ASSERT_TRUE(TherapieberichtKomplettDrucken(qd, {tmp.pfad(), einstellungen(), {}}, id));
    }
    const auto woerter = test::PdfWoerter(tmp.datei(u"f14.pdf"_s));
    // The short report fits on one page.
    ASSERT_EQ(test::PdfSeiten(tmp.datei(u"f14.pdf"_s)), 1);
    const auto* die = test::WortSuchen(woerter, u"Die"_s);
    const auto* datum = test::WortSuchen(woerter, u"01.02.2020"_s);
    const auto* koch = test::WortSuchen(woerter, u"Koch,"_s);
    const auto* stempel = test::WortSuchen(woerter, u"Stempel"_s);
    ASSERT_TRUE(die && datum && koch && stempel);
    // 20 mm page margin from the paper's edge.
    EXPECT_NEAR(die->links, 20.0, 0.8);
    // "Koch," from the doctor's lines lies above the first "Die".
    EXPECT_LT(koch->unten, die->oben);
    EXPECT_GT(datum->links, die->rechts);
    EXPECT_NEAR(datum->unten, die->unten, 0.8); // entries on the labels' base line
    EXPECT_NE(test::WortSuchen(woerter, u"günstig."_s), nullptr);
    // The stamp box lies on the right side of the sheet, past 100 mm.
    EXPECT_GT(stempel->links, 100.0);
}

} // namespace
} // namespace tamu
