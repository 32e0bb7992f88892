/*
 * Converts dates and times to fixed German text forms and parses typed dates, checking the pattern
 * and the calendar validity separately.
 */
#include "core/datum.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

QString DatumZuText(const QDate& datum)
{
    return datum.isValid() ? datum.toString(u"dd.MM.yyyy"_s) : QString();
}

QString ZeitZuText(const QTime& zeit)
{
    return zeit.isValid() ? zeit.toString(u"hh:mm:ss"_s) : QString();
}

QString DatumZuJjMmTt(const QDate& datum)
{
    return datum.toString(u"yyMMdd"_s);
}

std::optional<QDate> TextZuDatum(const QString& text, const QDate& heute)
{
    // A trailing dot without a year, as in "1.2.", also matches and takes the current year.
    static const QRegularExpression muster(
        uR"(^\s*(\d{1,2})\.(\d{1,2})(?:\.(\d{1,2}|\d{4})?)?\s*$)"_s);
    const auto treffer = muster.match(text);
    if (!treffer.hasMatch())
        return std::nullopt;

    const int tag = treffer.captured(1).toInt();
    const int monat = treffer.captured(2).toInt();
    const QString jahrText = treffer.captured(3);
    int jahr = heute.year();
    if (jahrText.size() == 4) {
        jahr = jahrText.toInt();
    } else if (!jahrText.isEmpty()) {
        // A two-digit year joins heute's century and is then moved into the window heute−50 to
        // heute+49: with heute in 2024, "05" gives 2005 and "80" gives 2080, then 1980.
        jahr = heute.year() / 100 * 100 + jahrText.toInt();
        if (jahr > heute.year() + 49)
            jahr -= 100;
        else if (jahr < heute.year() - 50)
            jahr += 100;
    }
    const QDate datum(jahr, monat, tag);
    // QDate rejects impossible days such as 31.2., so the pattern only needs to check digit
    // counts.
    if (!datum.isValid())
        return std::nullopt;
    return datum;
}

} // namespace tamu
