/*
 * Checks the print module's line breaking against a recording printer that keeps every drawn text
 * with its page and position. For each case, TextUmbrochenDrucken runs on a fresh Seite. The test
 * compares the recorded texts, the returned end x and Druckzustand::AktuelleZeile, and
 * DruckZeilenAnzahl and DruckZeileHolen must give back exactly the lines that drawing produced.
 * Further cases cover the page break in ZeileVorschieben and the rounding in Zeilenhoehe. Recorded
 * positions are in tenths of a millimetre with y negative downwards, while AktuelleZeile and the x
 * values passed in and returned are millimetres.
 */
#include "print/aufzeichnungsdrucker.h"
#include "print/befundbrief.h"
#include "print/zeilenumbruch.h"

#include <QList>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// A page of 200 x 287 mm, margins 20 mm top, 10 mm bottom and left, a 4 mm
// font in which every character is 2 mm wide (the recording printer's
// rule), so a line of textbreite mm holds textbreite / 2 characters.
struct Seite {
    // The document must be begun and the font set before DruckbereichEinrichten, which is called
    // last, once every size and margin of z is in place.
    explicit Seite(int textbreite)
    {
        d.DokumentBeginnen();
        // Font height in tenths of a millimetre: 40 is the 4 mm font, which gives the 40-step line
        // spacing seen in the expected y values.
        d.SchriftSetzen({u"Arial"_s, 40});
        z.Seitenbreite = 200;
        z.Seitenhoehe = 287;
        z.RandOben = 20;
        z.RandUnten = 10;
        z.RandLinks = 10;
        z.Textbreite = textbreite;
        DruckbereichEinrichten(z);
    }
    // Declared before z, so it is already built when z is initialised with a reference to it;
    // members are initialised in declaration order.
    AufzeichnungsDrucker d{200, 287};
    Druckzustand z{d, DruckQuellen{}};
};

// One drawn text as the tests compare it: x and y in tenths of a millimetre, y negative below the
// top edge.
struct Zeile {
    int x;
    int y;
    QString text;
    bool operator==(const Zeile&) const = default;
};

// Lets googletest print a Zeile as text when an expectation on a list of them fails.
void PrintTo(const Zeile& z, std::ostream* os)
{
    *os << "(" << z.x << ", " << z.y << ", \"" << z.text.toStdString() << "\")";
}

TEST(TextUmbrochenDrucken, BreaksWhereTheLayoutSays)
{
    // startX is where the first line starts and einzugX where later lines start, both in
    // millimetres from the left margin; endX is the expected x after the last character, in the
    // same measure.
    struct Fall {
        const char* was;
        QString text;
        double startX, einzugX;
        int textbreite;
        QList<Zeile> zeilen;
        double endX;
        int zeileDanach; // AktuelleZeile afterwards
    };
    // First case traced: textbreite 20 holds 10 characters, and "aaaa bbbb " is exactly 10 ending
    // in a blank, so it fills line one at x 100 (10 mm margin) and y -200 (20 mm margin); "cccc"
    // goes 40 lower, ends at 4 * 2 = 8 mm, and AktuelleZeile stays on that line, -24.
    const QList<Fall> faelle = {
        {"after the last blank that fits, the blank ends the line",
         u"aaaa bbbb cccc"_s,
         0,
         0,
         20,
         {{100, -200, u"aaaa bbbb "_s}, {100, -240, u"cccc"_s}},
         8.0,
         -24},
        {"after a hyphen",
         u"aaaa-bbbbbbb"_s,
         0,
         0,
         20,
         {{100, -200, u"aaaa-"_s}, {100, -240, u"bbbbbbb"_s}},
         14.0,
         -24},
        {"after comma, colon and semicolon",
         u"aa,bb:cc;dd"_s,
         0,
         0,
         7,
         {{100, -200, u"aa,"_s},
          {100, -240, u"bb:"_s},
          {100, -280, u"cc;"_s},
          {100, -320, u"dd"_s}},
         4.0,
         -32},
        {"a word longer than the line is cut where it stops fitting",
         u"abcdefghijklmnop"_s,
         0,
         0,
         20,
         {{100, -200, u"abcdefghij"_s}, {100, -240, u"klmnop"_s}},
         12.0,
         -24},
        {"a word that does not fit after a label goes to the next line whole",
         u"abcdefg"_s,
         10,
         0,
         20,
         {{100, -240, u"abcdefg"_s}},
         14.0,
         -24},
        {"continuation lines at the indent",
         u"abc defgh"_s,
         10,
         2,
         20,
         {{200, -200, u"abc "_s}, {120, -240, u"defgh"_s}},
         12.0,
         -24},
        {"an empty line between two line breaks",
         u"a\r\n\r\nb"_s,
         0,
         0,
         20,
         {{100, -200, u"a"_s}, {100, -280, u"b"_s}},
         2.0,
         -28},
        {"memo line breaks count as well",
         u"a\nb"_s,
         0,
         0,
         20,
         {{100, -200, u"a"_s}, {100, -240, u"b"_s}},
         2.0,
         -24},
        {"a line break at the end moves one line further",
         u"a\r\n"_s,
         0,
         0,
         20,
         {{100, -200, u"a"_s}},
         2.0,
         -24},
        {"a leading line break starts at the indent",
         u"\r\nabc"_s,
         5,
         1,
         20,
         {{110, -240, u"abc"_s}},
         7.0,
         -24},
        {"narrower than one character: one character a line",
         u"abc"_s,
         0,
         0,
         1,
         {{100, -200, u"a"_s}, {100, -240, u"b"_s}, {100, -280, u"c"_s}},
         2.0,
         -28},
        {"nothing to draw", u"  "_s, 3, 3, 20, {}, 3.0, -20},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // A fresh page and printer per case, so the recorded texts and AktuelleZeile start from
        // the top margin each time.
        Seite s(f.textbreite);
        // In the label case startX 10 leaves 10 mm, five characters, so the seven-letter word
        // starts the next line at einzugX 0; in the indent case line two starts at 100 + 2 * 10 =
        // 120 and ends at 2 + 5 * 2 = 12 mm.
        const double endX = TextUmbrochenDrucken(s.z, f.text, f.startX, f.einzugX);
        QList<Zeile> gedruckt;
        for (const auto& t : s.d.texte())
            gedruckt.append({t.x, t.y, t.text});
        EXPECT_EQ(gedruckt, f.zeilen);
        // An empty line shows only as a gap of 80 in y with no text recorded, and the blank-only
        // case draws nothing and returns startX unchanged.
        EXPECT_DOUBLE_EQ(endX, f.endX);
        EXPECT_EQ(s.z.AktuelleZeile, f.zeileDanach);
    }
}

// The measurement of the form-14 prints breaks exactly as the letter draws.
TEST(DruckZeilen, CountAndFetchTheLinesTheLetterDraws)
{
    const QList<std::pair<QString, int>> faelle = {{u"aaaa bbbb cccc dd ee-ff gg,hh"_s, 20},
                                                   {u"abcdefghijklmnopqrstuvwxyz"_s, 20},
                                                   {u"a\r\n\r\nb c d e f g h i j k l m"_s, 9},
                                                   {u"\r\n\r\neins zwei\r\n"_s, 12},
                                                   {u"x"_s, 1},
                                                   {u"Eins, zwei; drei: vier - fünf sechs"_s, 13}};
    for (const auto& [text, breite] : faelle) {
        SCOPED_TRACE(text.toStdString());
        Seite s(breite);
        TextUmbrochenDrucken(s.z, text, 0, 0);
        // Turns the last line's position back into a count: AktuelleZeile -24 gives (-200 + 240) /
        // 40 + 1 = 2; empty lines count because they move AktuelleZeile as well.
        const int anzahl = (-200 - s.z.AktuelleZeile * 10) / 40 + 1;
        // A second, untouched printer for the measurement, so nothing the measurement does can
        // appear among s.d's recorded texts.
        AufzeichnungsDrucker m(200, 287);
        EXPECT_EQ(DruckZeilenAnzahl(m, text, u"Arial"_s, false, 4.0, breite), anzahl);
        QStringList erwartet(anzahl);
        for (const auto& t : s.d.texte())
            erwartet[(-200 - t.y) / 40] = t.text;
        for (int n = 1; n <= anzahl; ++n)
            EXPECT_EQ(DruckZeileHolen(m, text, u"Arial"_s, false, n, 4.0, breite), erwartet[n - 1])
                << n;
        // A line number past the end yields the last line, or the one before it when the text ends
        // in a line break and the last line is therefore empty.
        EXPECT_EQ(DruckZeileHolen(m, text, u"Arial"_s, false, anzahl + 5, 4.0, breite),
                  erwartet.last().isEmpty() ? erwartet[anzahl - 2] : erwartet.last());
    }
}

TEST(DruckZeilen, EdgesOfTheMeasurement)
{
    // Printable width 100 mm and a font unlike the one the calls ask for, so the test can check
    // that the measurement leaves the printer's own font as it was.
    AufzeichnungsDrucker m(100, 287);
    m.SchriftSetzen({u"Courier"_s, 25, false, true, 0xFF});
    EXPECT_EQ(DruckZeilenAnzahl(m, {}, u"Arial"_s, false, 4.0, 20), 0);
    EXPECT_EQ(DruckZeileHolen(m, {}, u"Arial"_s, false, 1, 4.0, 20), QString());
    EXPECT_EQ(DruckZeilenAnzahl(m, u"abc"_s, u"Arial"_s, false, 4.0, 20), 1);
    // A trailing line break opens one more, empty line; two breaks in a row leave an empty middle
    // line that is fetched as an empty string.
    EXPECT_EQ(DruckZeilenAnzahl(m, u"abc\r\n"_s, u"Arial"_s, false, 4.0, 20), 2);
    EXPECT_EQ(DruckZeilenAnzahl(m, u"a\r\n\r\nb"_s, u"Arial"_s, false, 4.0, 20), 3);
    EXPECT_EQ(DruckZeileHolen(m, u"a\r\n\r\nb"_s, u"Arial"_s, false, 2, 4.0, 20), QString());
    // The width is at most the printable width: 100 mm hold 50 characters.
    const QString lang(80, u'x');
    // Width 500 is cut to the 100 mm printable width: 100 / 2 = 50 of the 80 characters on line
    // one.
    EXPECT_EQ(DruckZeileHolen(m, lang, u"Arial"_s, false, 1, 4.0, 500).size(), 50);
    // A larger font: fewer characters a line.
    EXPECT_EQ(DruckZeilenAnzahl(m, u"aaaa bbbb"_s, u"Arial"_s, false, 8.0, 20), 2);
    // The printer's font is left as it was.
    EXPECT_EQ(m.Schrift().name, u"Courier"_s);
    EXPECT_EQ(m.Schrift().hoehe, 25);
    EXPECT_TRUE(m.Schrift().unterstrichen);
}

TEST(ZeileVorschieben, BreaksThePageOnlyBelowTheBottomMargin)
{
    struct Fall {
        int vorschub;
        int seiten;
        int zeileDanach;
    };
    // The bottom-margin line is 287 - 10 = 277 mm below the top; the first
    // line is at 20 mm.
    for (const Fall& f : {Fall{257, 1, -277}, Fall{258, 2, -20}}) {
        SCOPED_TRACE(f.vorschub);
        Seite s(170);
        ZeileVorschieben(s.z, f.vorschub);
        EXPECT_EQ(s.d.Seitennummer(), f.seiten);
        EXPECT_EQ(s.z.AktuelleZeile, f.zeileDanach);
        if (f.seiten == 1) {
            EXPECT_TRUE(s.d.texte().isEmpty());
            continue;
        }
        // Both pages get their number, right-aligned one line inside the
        // right edge, its top one line above the bottom edge.
        ASSERT_EQ(s.d.texte().size(), 2);
        for (int seite = 1; seite <= 2; ++seite) {
            const auto& t = s.d.texte()[seite - 1];
            EXPECT_EQ(t.seite, seite);
            EXPECT_EQ(t.text, u"Seite "_s + QString::number(seite));
            // Page width 2000, less 40 for one line, less 140 for the seven characters of "Seite
            // 1" at 20 each.
            EXPECT_EQ(t.x, 2000 - 40 - 140);
            // 287 - 4 mm puts the top of the 4 mm page-number line one line above the bottom edge,
            // in tenths and negative.
            EXPECT_EQ(t.y, -(287 - 4) * 10);
        }
    }
}

TEST(Zeilenhoehe, HalvesGoToTheEvenNeighbour)
{
    // Font heights in tenths become whole millimetres, with exact halves going to the even
    // neighbour: 25 to 2, 35 and 45 to 4, 55 to 6; other values round to the nearest, so 44 gives
    // 4 and 46 gives 5.
    for (const auto& [hoehe, mm] : QList<std::pair<int, int>>{
             {40, 4}, {25, 2}, {55, 6}, {35, 4}, {45, 4}, {41, 4}, {44, 4}, {46, 5}, {0, 0}}) {
        Seite s(170);
        s.d.SchriftSetzen({u"Arial"_s, hoehe});
        EXPECT_EQ(Zeilenhoehe(s.z), mm) << hoehe;
    }
}

} // namespace
} // namespace tamu
