/*
 * Looks up column headings, data kinds and widths in Felder.db. Each function opens the table anew
 * and finds the row by its FeldName column, or by the heading in the reverse mapping. A fallback
 * comes back when the table or row is missing.
 */
#include "data/felder.h"

#include "core/routinen.h"
#include "data/ttable.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

const QString kFelder = u"Felder.db"_s;

} // namespace

QString ZuordnungFeldNameUndBezeichnung(const QString& prgDatenVerzeichnis, const QString& text,
                                        bool umgekehrt, bool kurz)
{
    TTable felder(prgDatenVerzeichnis, kFelder);
    if (!felder.Open())
        return text;
    const QString ueberschrift = kurz ? u"FeldUeberschriftKurz"_s : u"FeldUeberschriftLang"_s;
    if (umgekehrt) {
        if (felder.Locate(ueberschrift, text, true))
            return felder.AlsText(u"FeldName"_s);
    } else if (felder.Locate(u"FeldName"_s, text, true)) {
        return felder.AlsText(ueberschrift);
    }
    return text;
}

QString DataKindZuFeldName(const QString& prgDatenVerzeichnis, const QString& name)
{
    TTable felder(prgDatenVerzeichnis, kFelder);
    if (!felder.Open() || !felder.Locate(u"FeldName"_s, name, true))
        return {};
    return felder.AlsText(u"Datakind"_s).toUpper();
}

int SpaltenbreiteZuFeldName(const QString& prgDatenVerzeichnis, const QString& name, bool kurz)
{
    TTable felder(prgDatenVerzeichnis, kFelder);
    if (!felder.Open())
        return 0;
    if (!felder.Locate(u"FeldName"_s, name, true))
        return 100;
    // TextZuZahl reads the leading integer, so "120px" gives 120, and an empty or unreadable cell
    // gives 0, which becomes 100.
    const int breite =
        TextZuZahl(felder.AlsText(kurz ? u"SpaltenbreiteKurz"_s : u"SpaltenbreiteLang"_s));
    return breite == 0 ? 100 : breite;
}

} // namespace tamu
