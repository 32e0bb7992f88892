/*
 * Checks parsing typed dates against a given today and the fixed German output formats.
 */
#include "core/datum.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

TEST(TextZuDatum, LiestWasBenutzerTippen)
{
    // Today supplies the year when it is left out. A two-digit year of 75 becomes 2075 and 76
    // becomes 1976, so the cut lies between them. Impossible days, four parts, three-digit years
    // and empty input give no date.
    const QDate heute(2026, 12, 12);
    struct Fall {
        QString eingabe;
        QDate erwartet;
    };
    const Fall faelle[] = {
        {u"1.2.05"_s, QDate(2005, 2, 1)},
        {u"01.02.2005"_s, QDate(2005, 2, 1)},
        {u"  1.2  "_s, QDate(2026, 2, 1)},
        {u"1.2."_s, QDate(2026, 2, 1)},
        {u"1.2.75"_s, QDate(2075, 2, 1)},
        {u"1.2.76"_s, QDate(1976, 2, 1)},
        {u"29.2.2004"_s, QDate(2004, 2, 29)},
        {u"31.02.2004"_s, QDate()},
        {u"abc"_s, QDate()},
        {u"1.2.3.4"_s, QDate()},
        {u""_s, QDate()},
        {u"1.2.123"_s, QDate()},
        {u"0.1.2005"_s, QDate()},
    };
    for (const Fall& f : faelle) {
        const auto datum = TextZuDatum(f.eingabe, heute);
        EXPECT_EQ(datum.value_or(QDate()), f.erwartet) << f.eingabe.toStdString();
    }
}

TEST(DatumZuText, ImmerDeutsch)
{
    // Output always has leading zeros; DatumZuJjMmTt joins two-digit year, month and day, so 3 Dec
    // 2026 gives "261203".
    EXPECT_EQ(DatumZuText(QDate(2005, 2, 1)), u"01.02.2005"_s);
    EXPECT_EQ(ZeitZuText(QTime(7, 5, 3)), u"07:05:03"_s);
    EXPECT_EQ(DatumZuJjMmTt(QDate(2026, 12, 3)), u"261203"_s);
}

} // namespace
} // namespace tamu
