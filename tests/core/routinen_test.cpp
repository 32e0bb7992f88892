/*
 * Pins down the string and number helpers by example. It covers substring and position functions,
 * search-and-replace, line-break encoding and trimming, and lenient text-to-number conversion that
 * accepts both decimal separators. Each expectation is a small input/output pair, so the tables
 * also work as the behaviour spec.
 */
#include "core/routinen.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

TEST(Textroutinen, TeileUndPositionen)
{
    // Casting -1 gives 65535, more than the length, so the whole text is returned.
    EXPECT_EQ(LinksTeil(u"abc"_s, static_cast<std::uint16_t>(-1)), u"abc"_s);
    EXPECT_EQ(LinksTeil(u"abc"_s, 2), u"ab"_s);
    EXPECT_EQ(RechtsTeil(u"abc"_s, 5), u"abc"_s);
    EXPECT_EQ(RechtsTeil(u"abc"_s, 1), u"c"_s);
    // Positions are 1-based with 0 for not found; the searched-for text comes first and the text
    // searched second.
    EXPECT_EQ(LetztePosition(u"ab"_s, u"abcab"_s), 4);
    EXPECT_EQ(LetztePosition(u"aa"_s, u"aaa"_s), 2); // overlapping occurrences count
    EXPECT_EQ(LetztePosition(u"x"_s, u"abc"_s), 0);
    EXPECT_EQ(LetztePosition(QString(), u"abc"_s), 0);
    // Here the text comes first and the pattern second; "aaaa" holds "aa" twice, so matches do not
    // overlap, and the next line shows that case is ignored.
    EXPECT_EQ(AnzahlVorkommen(u"aaaa"_s, u"aa"_s), 2);
    EXPECT_EQ(AnzahlVorkommen(u"Ab ab AB"_s, u"ab"_s), 3);
    EXPECT_EQ(AnzahlVorkommen(u"abc"_s, QString()), 0);
}

TEST(Textroutinen, TextErsetzen)
{
    QString t = u"Abc abc"_s;
    // The last argument switches between the first case-sensitive match and all matches ignoring
    // case.
    TextErsetzen(t, u"abc"_s, u"x"_s, false);
    EXPECT_EQ(t, u"Abc x"_s); // first only, with case
    t = u"Abc abc"_s;
    TextErsetzen(t, u"abc"_s, u"x"_s, true);
    EXPECT_EQ(t, u"x x"_s); // all, without case
    t = u"abc"_s;
    TextErsetzen(t, QString(), u"x"_s, true);
    EXPECT_EQ(t, u"abc"_s);
}

TEST(Textroutinen, ZeilenumbruecheUndTrimmen)
{
    QString t = u"a\r\nb\r\n"_s;
    ZeilenumbruchKodieren(t, true);
    EXPECT_EQ(t, u"a<<RETURN>>b<<RETURN>>"_s);
    ZeilenumbruchKodieren(t, false);
    EXPECT_EQ(t, u"a\r\nb\r\n"_s);
    EXPECT_EQ(Trimmen(u"\t  a b \r\n"_s), u"a b"_s);
}

TEST(Zahlen, TextZuZahl)
{
    // Leading spaces and a sign are accepted, and parsing stops at the first non-digit. "010" is
    // read as decimal, and the eleven-digit input is cut to its first nine digits, giving
    // 999999999.
    const std::pair<QString, int> faelle[] = {
        {u""_s, 0},
        {u" 42"_s, 42},
        {u"12abc"_s, 12},
        {u"abc"_s, 0},
        {u"7,5"_s, 7},
        {u"-3"_s, -3},
        {u"+8"_s, 8},
        {u"42 "_s, 42},
        {u"-"_s, 0},
        {u"010"_s, 10},
        {u"99999999999"_s, 999999999},
    };
    for (const auto& [text, zahl] : faelle)
        EXPECT_EQ(TextZuZahl(text), zahl) << text.toStdString();
}

TEST(Zahlen, DezimalzeichenUndGleitkomma)
{
    // In these cases the separator that comes last is the decimal mark and the other is dropped,
    // so "1,234.5" and "1.234,5" both become "1234.5". Passing false converts to a comma, and
    // blanks stay unchanged.
    const std::tuple<QString, bool, QString> faelle[] = {
        {u"1,234.5"_s, true, u"1234.5"_s}, {u"12,5"_s, true, u"12.5"_s},
        {u"1.234,5"_s, true, u"1234.5"_s}, {u"4.0"_s, false, u"4,0"_s},
        {u"   "_s, true, u"   "_s},
    };
    for (const auto& [text, zumPunkt, erwartet] : faelle) {
        QString t = text;
        DezimalzeichenVereinheitlichen(t, zumPunkt);
        EXPECT_EQ(t, erwartet) << text.toStdString();
    }
    EXPECT_DOUBLE_EQ(TextZuGleitkomma(u"4,0"_s), 4.0);
    // A leading blank and a trailing unit are skipped, as in TextZuZahl.
    EXPECT_DOUBLE_EQ(TextZuGleitkomma(u" 5,5mm"_s), 5.5);
    EXPECT_DOUBLE_EQ(TextZuGleitkomma(u"x"_s), 0.0);
    // Output uses a point as decimal mark.
    EXPECT_EQ(GleitkommaZuText(2.5, 1), u"2.5"_s);
    EXPECT_EQ(ZahlZuText(-17), u"-17"_s);
}

} // namespace
} // namespace tamu
