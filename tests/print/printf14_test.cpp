/*
 * Checks printing of the therapy report onto the pre-printed form, mostly against the recording
 * AufzeichnungsDrucker, whose units are tenths of a millimetre (the 4 mm font is 40). SetUp writes
 * a positions file, DrForm14.ini. drucken runs the whole print with a fit callback that records
 * the field, line count and width it is asked about, may replace the field's text in the report,
 * and returns the preset answer. A second callback records the report ids that are loaded again
 * afterwards. Zustand opens the report and fills a VordruckZustand, so single routines such as
 * PositionLesen and MemoBlockDrucken can be called on their own.
 */
#include "print/printf14.h"
#include "print/qtdrucker.h"

#include "core/parameterdatei.h"
#include "data/ttable.h"
#include "f14fixture.h"
#include "pdfwoerter.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// The recording printer: every character is half as wide as the font is
// high, so with the 4 mm form font a character is 20 wide. The default
// non-printable margins are 5 mm.
class F14Vordruck : public test::F14Fixture {
protected:
    void SetUp() override
    {
        F14Fixture::SetUp();
        positionen({{u"v1"_s, u"62.0"_s},
                    {u"h11"_s, u"60.0"_s},
                    {u"h12"_s, u"30.0"_s},
                    {u"h13"_s, u"25.0"_s},
                    {u"v3"_s, u"88.0"_s},
                    {u"v4"_s, u"24.0"_s},
                    {u"v5"_s, u"14.0"_s},
                    {u"v6"_s, u"6.0"_s},
                    {u"h51"_s, u"22.0"_s},
                    {u"h52"_s, u"100.0"_s}});
    }
    QString drForm14() const { return tmp.datei(u"DrForm14.ini"_s); }
    void positionen(std::initializer_list<std::pair<QString, QString>> werte)
    {
        Parameterdatei p(drForm14());
        for (const auto& [k, w] : werte)
            p.schreiben(k, w);
        ASSERT_TRUE(p.speichern());
    }
    bool drucken(const QString& id)
    {
        // The callback returns antwort as the chosen mode. When neuerText is set, it first stores
        // that text in the report's field, so the print goes on with the shortened text.
        return TherapieberichtAufVordruckDrucken(
            d, {tmp.pfad(), einstellungen(), drForm14()}, id,
            [this](Drucker&, TTable& befund, const QString& feld, int zeilen, int breite) {
                gefragt << feld;
                zeilenGefragt << zeilen;
                breiteGefragt = breite;
                if (neuerText) {
                    befund.Edit();
                    befund.SetzeText(feld, *neuerText);
                    befund.Post();
                }
                return antwort;
            },
            [this](const QString& geladenerBefund) { geladen << geladenerBefund; });
    }
    // The state of a print on the open report, for the routines alone.
    struct Zustand {
        Zustand(F14Vordruck& t, const QString& id)
            : einst(t.einstellungen())
            , pos(t.drForm14())
            , befund(t.tmp.pfad(), u"Befunde.DB"_s)
        {
            EXPECT_TRUE(befund.Open());
            EXPECT_TRUE(befund.Locate(u"BefundID"_s, id));
            z.drucker = &t.d;
            z.einstellungen = &einst;
            z.positionen = &pos;
            z.befund = &befund;
            // 50 units is the 5 mm margin that PositionLesen takes off absolute positions.
            z.NichtDruckBarRandOben = 50;
            z.NichtDruckBarRandLinks = 50;
            // Sets up the form font on z once its pointers are in place; the tests then expect 4
            // mm text.
            VordruckSchriftEinrichten(z);
        }
        Parameterdatei einst;
        Parameterdatei pos;
        TTable befund;
        VordruckZustand z;
    };
    QStringList texte() const
    {
        QStringList l;
        for (const auto& t : d.texte())
            l << t.text;
        return l;
    }
    // For example, zeilen(3) gives "Zeile1\nZeile2\nZeile3".
    static QString zeilen(int n)
    {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << u"Zeile"_s + QString::number(i);
        return l.join(u'\n');
    }

    AufzeichnungsDrucker d;
    QStringList gefragt;
    QList<int> zeilenGefragt;
    int breiteGefragt = 0;
    // Unveraendert by default, so a text that does not fit is printed with all its lines unless a
    // case sets another answer.
    int antwort = Unveraendert;
    std::optional<QString> neuerText;
    QStringList geladen;
};

TEST_F(F14Vordruck, PositionsInWholeMillimetresLessTheMarginNeverNegative)
{
    // V10 is written in capitals but read as v10 below, so keys are matched without regard to
    // case. h22 holds no number, and h61 is absent.
    positionen({{u"v1"_s, u"12.5"_s},
                {u"v2"_s, u"0.9"_s},
                {u"h21"_s, u"3.0"_s},
                {u"v7"_s, u"12.5"_s},
                {u"h22"_s, u"abc"_s},
                {u"V10"_s, u"20.0"_s}});
    Zustand s(*this, befund({}));
    // Worked cases: v1 at 12.5 mm counts as 12 whole mm, giving 120, and with absolut the 50
    // margin is taken off, giving 70. v2 at 0.9 mm and h21 at 3 mm would fall below zero and give
    // 0, as do the unreadable h22 and the missing h61. v10 at 20 mm absolute gives 200 - 50 = 150.
    struct Fall {
        QString schluessel;
        bool absolut;
        int erwartet;
    } faelle[] = {
        {u"v1"_s, false, 120}, {u"v1"_s, true, 70},   {u"v2"_s, true, 0},
        {u"h21"_s, true, 0},   {u"v7"_s, false, 120}, {u"h22"_s, false, 0},
        {u"v10"_s, true, 150}, {u"h61"_s, true, 0},   {u"h61"_s, false, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(PositionLesen(s.z, f.schluessel, f.absolut), f.erwartet)
            << f.schluessel.toStdString() << f.absolut;
}

TEST_F(F14Vordruck, DatesGoIntoSixBoxesAndBadDatesAreSkipped)
{
    // The start date gives 2,4,1,2,0,4 with a two-digit year. 31.02.2005 is not a valid date and
    // prints nothing. 3.3.04 becomes 0,3,0,3,0,4.
    const QString id = befund({{u"Therapiebeginn"_s, u"24.12.2004"_s},
                               {u"F14TherapieEndeEdit"_s, u"31.02.2005"_s},
                               {u"F14BefundDatumEdit"_s, u"3.3.04"_s}});
    ASSERT_TRUE(drucken(id));
    EXPECT_TRUE(d.beendet());
    ASSERT_EQ(texte(), (QStringList{u"2"_s, u"4"_s, u"1"_s, u"2"_s, u"0"_s, u"4"_s, u"0"_s, u"3"_s,
                                    u"0"_s, u"3"_s, u"0"_s, u"4"_s}));
    // h11 60 mm less 5 mm margin, boxes of 300 / 6 = 50, digit 20 wide:
    // 550 + 15, 615, ...; base line 62 mm less 5 mm, cell top 4 mm above.
    for (int i = 0; i < 6; ++i) {
        // The first digit sits at 550 + (50 - 20) / 2 = 565, and each further box is 50 to the
        // right.
        EXPECT_EQ(d.texte()[i].x, 550 + 15 + 50 * i);
        EXPECT_EQ(d.texte()[i].y, -(570 - 40));
    }
    EXPECT_EQ(geladen, QStringList{id}); // the report is shown afresh
    // No field was too long, so the fit callback was never called.
    EXPECT_TRUE(gefragt.isEmpty());
}

TEST_F(F14Vordruck, BlocksOnTheirRuledLines)
{
    // Block 1: first base line 88 - 5 mm, five lines over 24 mm: pitch 60.
    struct Fall {
        QString text;
        int art;
        QStringList erwartet; // one entry per ruled line; "" stays empty
    } faelle[] = {
        {u"eins\nzwei\ndrei"_s, Unveraendert, {u"eins"_s, u"zwei"_s, u"drei"_s}},
        {u"eins\n\ndrei"_s, Unveraendert, {u"eins"_s, {}, u"drei"_s}},
        {u"\n  eins \n"_s, Unveraendert, {u"eins"_s}},
        {zeilen(7), Unveraendert, zeilen(7).split(u'\n')},
        {zeilen(7), UeberschussWeglassen, zeilen(5).split(u'\n')},
    };
    // Each case resets the recorder and makes a new report row, so texts from earlier cases do not
    // count.
    for (const Fall& f : faelle) {
        d = AufzeichnungsDrucker();
        Zustand s(*this, befund({{u"F14StandDerTherapieMemo"_s, f.text}}));
        MemoBlockDrucken(s.z, u"F14StandDerTherapieMemo"_s, f.art, 170, 5, 240, 830, 1000);
        QStringList gedruckt;
        for (const auto& t : d.texte()) {
            // Row index from y: the first line's top is at 830 - 40 = 790, so y = -910 gives (910
            // - 790) / 60 = 2, the third ruled line.
            const int zeile = (-t.y - (830 - 40)) / 60;
            EXPECT_EQ((-t.y - (830 - 40)) % 60, 0);
            // Rows missing before this text are filled with empty strings, so an empty memo line
            // shows up as an empty entry.
            while (gedruckt.size() < zeile)
                gedruckt << QString();
            gedruckt << t.text;
            EXPECT_EQ(t.x, 170);
            EXPECT_EQ(t.schrift.hoehe, 40);
        }
        EXPECT_EQ(gedruckt, f.erwartet) << f.text.toStdString();
    }
}

TEST_F(F14Vordruck, FitModesShrinkTheFontOrThePitch)
{
    // Twelve words of ten characters with the blank: at 4 mm five words fit
    // in 100 mm (three lines); two lines need 3.3 mm.
    const QString zwoelf = QStringList(12, u"abcdefghi"_s).join(u' ');
    // 200 words make 2000 characters. Even at the 2 mm floor (10 per character, 100 a line) they
    // need 20 lines, so the pitch falls to (60 + 40) / 20 = 5.
    const QString viele = QStringList(200, u"abcdefghi"_s).join(u' ');
    struct Fall {
        QString text;
        int art;
        int zeilen;
        int hoehe;
        int schrift;  // font height of the lines drawn
        int abstand;  // pitch between them
        int gedruckt; // lines drawn
    } faelle[] = {
        {zwoelf, SchriftKleiner, 2, 60, 33, 60, 2},
        {zwoelf, AbstandKleiner, 2, 200, 40, 80, 3},   // (200 + 40) / 3
        {zwoelf, AbstandKleiner, 2, 60, 33, 50, 2},    // 33 would overlap: mode 4
        {zwoelf, SchriftUndAbstand, 2, 60, 33, 50, 2}, // stops where two lines fit
        {viele, SchriftKleiner, 2, 60, 20, 5, 20},     // down to 2 mm, then mode 4
        {viele, AbstandKleiner, 2, 60, 20, 5, 20},
    };
    for (const Fall& f : faelle) {
        d = AufzeichnungsDrucker();
        Zustand s(*this, befund({{u"F14AngewVerfahrenMemo"_s, f.text}}));
        MemoBlockDrucken(s.z, u"F14AngewVerfahrenMemo"_s, f.art, 0, f.zeilen, f.hoehe, 500, 1000);
        ASSERT_EQ(d.texte().size(), f.gedruckt) << f.art;
        EXPECT_EQ(d.texte()[0].schrift.hoehe, f.schrift) << f.art;
        // The first line stays at y -460 in every mode, even when the font is smaller.
        EXPECT_EQ(d.texte()[0].y, -(500 - 40));
        // The first two drawn lines give the pitch; with SchriftUndAbstand it is (60 + 40) / 2 =
        // 50.
        EXPECT_EQ(d.texte()[0].y - d.texte()[1].y, f.abstand) << f.art;
        EXPECT_EQ(d.Schrift().hoehe, 40); // the font is restored
    }
}

TEST_F(F14Vordruck, ABlockWiderThanThePrintableAreaIsCutBack)
{
    positionen({{u"h51"_s, u"155.0"_s}, {u"h52"_s, u"100.0"_s}});
    // 150 mm from the printer's left edge, 50 mm left: 25 characters a line.
    const QString text = QStringList(10, u"abcd"_s).join(u' ');
    ASSERT_TRUE(drucken(befund({{u"F14StandDerTherapieMemo"_s, text}})));
    ASSERT_EQ(texte().size(), 2);
    // 50 mm left means 500 units, room for 25 characters of 20. The first line therefore takes
    // five "abcd " words, and the other five go to the second line.
    EXPECT_EQ(texte()[0], u"abcd abcd abcd abcd abcd "_s);
    // 1500 is h51's 155 mm less the 5 mm margin.
    EXPECT_EQ(d.texte()[0].x, 1500);
}

TEST_F(F14Vordruck, CancellingTheFitDialogCancelsThePrint)
{
    // The short field fits. The three-line field is too long for its two-line block, so the dialog
    // is shown for it. After DruckAbbrechen, the nine-line Prognose field is never asked about.
    antwort = DruckAbbrechen;
    const QString id = befund({{u"F14StandDerTherapieMemo"_s, u"kurz"_s},
                               {u"F14AngewVerfahrenMemo"_s, zeilen(3)},
                               {u"F14PrognoseMemo"_s, zeilen(9)}});
    EXPECT_FALSE(drucken(id));
    EXPECT_EQ(gefragt, QStringList{u"F14AngewVerfahrenMemo"_s});
    EXPECT_EQ(zeilenGefragt, QList<int>{2});
    EXPECT_EQ(breiteGefragt, 1000);
    // The cancel comes before the document is begun, so nothing reaches the printer. The message
    // goes through the dialog service, and the report is still loaded again.
    EXPECT_FALSE(d.begonnen());
    EXPECT_EQ(dialoge.texte(), QStringList{u"Der Druckvorgang wurde abgebrochen."_s});
    EXPECT_EQ(geladen, QStringList{id});
}

TEST_F(F14Vordruck, TheChosenModeAndAShortenedTextArePrinted)
{
    struct Fall {
        std::optional<QString> neu;
        int antwort;
        QStringList erwartet;
    } faelle[] = {
        {u"gekürzt"_s, Unveraendert, {u"gekürzt"_s}},
        {std::nullopt, UeberschussWeglassen, {u"Zeile1"_s, u"Zeile2"_s}},
    };
    // First case: the callback writes "gekürzt" into the field and answers Unveraendert, so only
    // the new text is printed. Second case: the four lines stay and the answer is
    // UeberschussWeglassen, so only the two lines that fit are printed.
    for (const Fall& f : faelle) {
        d = AufzeichnungsDrucker();
        gefragt.clear();
        neuerText = f.neu;
        antwort = f.antwort;
        ASSERT_TRUE(drucken(befund({{u"F14AngewVerfahrenMemo"_s, zeilen(4)}})));
        EXPECT_EQ(gefragt, QStringList{u"F14AngewVerfahrenMemo"_s});
        EXPECT_EQ(texte(), f.erwartet);
    }
}

TEST_F(F14Vordruck, MissingPositionsFileAndBadFontStillPrint)
{
    // Without the positions file every position reads as 0. The unreadable font size and colour
    // fall back to 40 and colour 0.
    QFile::remove(drForm14());
    setze(u"F14VordruckSchriftgroesse"_s, u"klein"_s);
    setze(u"F14VordruckSchriftfarbe"_s, u"blau"_s);
    ASSERT_TRUE(drucken(
        befund({{u"F14GemaesVerordnCheckBox"_s, true}, {u"F14AnzahlSitzungenEdit"_s, u"12"_s}})));
    // The checked box prints "x" and the session count prints its text; nothing else in the report
    // is filled.
    ASSERT_EQ(texte(), (QStringList{u"x"_s, u"12"_s}));
    for (const auto& t : d.texte()) {
        EXPECT_EQ(t.schrift.hoehe, 40);
        EXPECT_EQ(t.schrift.farbe, 0u);
        EXPECT_EQ(t.y, 40); // base line 0: the cell's top one font height up
    }
    EXPECT_EQ(d.texte()[0].x, -10); // centred in a width of 0
}

TEST_F(F14Vordruck, DeliveredPositionsPrintToPdf)
{
    QFile::remove(drForm14());
    // The delivered positions file is used with a real PDF printer. Its positions are then checked
    // in millimetres from the paper's edge.
    ASSERT_TRUE(QFile::copy(test::StandardPrgDatenVerzeichnis() + u"DrForm14.ini"_s, drForm14()));
    const QString id = befund({{u"Therapiebeginn"_s, u"01.02.2020"_s},
                               {u"F14StandDerTherapieMemo"_s, u"Fortschritte beim /s/."_s},
                               {u"F14EinzeltherapieCheckBox"_s, true},
                               {u"F14AnzahlSitzungenEdit"_s, u"17"_s},
                               {u"F14BefundDatumEdit"_s, u"05.06.2020"_s}});
    // A4 portrait PDF at high resolution with 5 mm margins on every side.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tmp.datei(u"f14.pdf"_s));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    {
        QtDrucker qd(printer);
        // Empty callbacks are passed for the fit dialog and for the reload.
        ASSERT_TRUE(TherapieberichtAufVordruckDrucken(qd, {tmp.pfad(), einstellungen(), drForm14()},
                                                      id, {}, {}));
    }
    const auto woerter = test::PdfWoerter(tmp.datei(u"f14.pdf"_s));
    const auto* fort = test::WortSuchen(woerter, u"Fortschritte"_s);
    const auto* sitzungen = test::WortSuchen(woerter, u"17"_s);
    ASSERT_TRUE(fort && sitzungen);
    // Positions from the sheet's edges: h51 22 mm, v3 88 mm (base line).
    EXPECT_NEAR(fort->links, 22.0, 0.8);
    EXPECT_NEAR(fort->unten, 88.0, 1.2);
    EXPECT_NEAR(sitzungen->unten, 200.0, 1.2);
    EXPECT_NEAR((sitzungen->links + sitzungen->rechts) / 2, 50.0 + 55.0 + 7.5, 0.8);
    // The start date's first digit in the first of six 5 mm boxes at 60 mm.
    const auto* null = test::WortSuchen(woerter, u"0"_s);
    ASSERT_NE(null, nullptr);
    // The box start at 60 mm plus half of a 5 mm box gives 62.5 mm for the digit's centre.
    EXPECT_NEAR((null->links + null->rechts) / 2, 62.5, 0.8);
}

} // namespace
} // namespace tamu
