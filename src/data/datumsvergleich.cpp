/*
 * Compares German date texts as calendar dates inside SQLite. A numeric key is computed from the
 * text, and the collation orders by that key. Anything that is not a date falls back to German
 * text order.
 */
#include "data/datumsvergleich.h"

#include "data/sqlitehilfe.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace tamu::intern {

namespace {

// One template serves QStringView's UTF-16 and SQLite's UTF-8 bytes alike; only ASCII digits and
// points are accepted, so a multi-byte character fails.
template <class Zeichen> std::optional<int> Schluessel(const Zeichen* z, qsizetype n)
{
    while (n > 0 && z[n - 1] == ' ')
        --n;
    if (n != 10 || z[2] != '.' || z[5] != '.')
        return std::nullopt;
    int werte[3] = {0, 0, 0};
    const int anfang[3] = {0, 3, 6};
    const int laenge[3] = {2, 2, 4};
    for (int teil = 0; teil < 3; ++teil) {
        for (int i = anfang[teil]; i < anfang[teil] + laenge[teil]; ++i) {
            if (z[i] < '0' || z[i] > '9')
                return std::nullopt;
            werte[teil] = werte[teil] * 10 + int(z[i] - '0');
        }
    }
    const int tag = werte[0], monat = werte[1], jahr = werte[2];
    // The day is only checked against 1..31, so "31.02.2021" still gives 20210231.
    if (tag < 1 || tag > 31 || monat < 1 || monat > 12)
        return std::nullopt;
    return jahr * 10000 + monat * 100 + tag;
}

} // namespace

std::optional<int> DatumsSchluessel(QStringView text)
{
    return Schluessel(text.utf16(), text.size());
}

std::optional<int> DatumsSchluessel(const char* utf8, int laenge)
{
    return Schluessel(utf8, laenge);
}

bool IstDatumsSpalte(const QString& name)
{
    static const QStringList spalten = {
        u"BefundDatum"_s,
        u"Therapiebeginn"_s,
        u"ErstverordnungDatum"_s,
        u"Aenderungsdatum"_s,
        u"F14TherapieBeginnEdit"_s,
        u"F14TherapieEndeEdit"_s,
        u"F14TherapieAbbruchEdit"_s,
        u"F14BefundDatumEdit"_s,
        u"Geburtstag"_s,
    };
    return spalten.contains(name, Qt::CaseInsensitive);
}

int DatumSortieren(void* kontext, int la, const void* a, int lb, const void* b)
{
    const auto da = DatumsSchluessel(static_cast<const char*>(a), la);
    const auto db = DatumsSchluessel(static_cast<const char*>(b), lb);
    if (da && db)
        return *da < *db ? -1 : (*da > *db ? 1 : 0);
    if (da || db)
        return da ? 1 : -1;
    // Two non-dates, such as two empty texts, fall back to German text order.
    return DeutschSortieren(kontext, la, a, lb, b);
}

} // namespace tamu::intern
