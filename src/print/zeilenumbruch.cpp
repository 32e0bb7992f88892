#include "print/zeilenumbruch.h"

#include "core/routinen.h"
#include "print/drucker.h"

#include <QList>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

const QString CrLf = u"\r\n"_s;

QString RechtsTrimmen(QString s)
{
    while (!s.isEmpty() && s.back() <= u' ')
        s.chop(1);
    return s;
}

// Characters a prefix may be longer than the longest one that fits and
// still be taken for too wide; kerning never makes up for so many.
constexpr qsizetype Spielraum = 8;

// 1-based position of the last (first) break character, 0 when there is none.
qsizetype LetzteBruchstelle(const QString& s)
{
    qsizetype k = 0;
    for (const QChar c : {u' ', u'-', u',', u':', u';'})
        k = std::max(k, s.lastIndexOf(c) + 1);
    return k;
}

qsizetype ErsteBruchstelle(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u' ' || c == u'-' || c == u',' || c == u':' || c == u';')
            return i + 1;
    }
    return 0;
}

// The length of the longest prefix that fits, found by halving.
qsizetype LaengstePassendeLaenge(const QString& s, double platz, const BreitenFunktion& breite)
{
    qsizetype passt = 0;
    qsizetype zuBreit = s.size() + 1;
    while (zuBreit - passt > 1) {
        const qsizetype mitte = passt + (zuBreit - passt) / 2;
        if (breite(s.left(mitte)) <= platz)
            passt = mitte;
        else
            zuBreit = mitte;
    }
    return passt;
}

// The lines of a text as the measurement walks it: each with the number the
// counter had when it was fitted.
struct GemesseneZeile {
    int nummer;
    QString text;
};
struct Messung {
    QList<GemesseneZeile> zeilen;
    int anzahl = 0;
};

Messung Zeilen(Drucker& drucker, const QString& roh, const QString& schriftName, bool fett,
               double schriftgroesseMm, double breiteMm)
{
    Messung m;
    QString text = ZeilenumbruecheVereinheitlichen(roh);
    if (text.isEmpty())
        return m;
    const DruckSchrift vorher = drucker.Schrift();
    DruckSchrift schrift = vorher;
    schrift.name = schriftName;
    schrift.fett = fett;
    schrift.hoehe = int(std::lround(schriftgroesseMm * 10));
    drucker.SchriftSetzen(schrift);
    const double platz = std::min(breiteMm, double(drucker.DruckbreiteMm())) * 10;
    const BreitenFunktion breite = [&drucker](const QString& s) { return drucker.TextBreite(s); };

    int zaehler = 1;
    while (text.startsWith(CrLf)) {
        ++zaehler;
        text.remove(0, 2);
    }
    while (!Trimmen(text).isEmpty()) {
        const qsizetype p = text.indexOf(CrLf);
        Einpassung e = AnBruchstelleEinpassen(p < 0 ? text : text.left(p), platz, breite);
        const QString zeile = e.passt ? e.stueck : WortKappen(e.stueck, platz, breite);
        m.zeilen.append({zaehler, zeile});
        text.remove(0, zeile.size());
        bool umbruch = false;
        while (text.startsWith(CrLf)) {
            ++zaehler;
            text.remove(0, 2);
            umbruch = true;
        }
        text = TrimmenLinks(text);
        if (!text.isEmpty() && !umbruch)
            ++zaehler;
    }
    m.anzahl = zaehler;
    drucker.SchriftSetzen(vorher);
    return m;
}

} // namespace

QString ZeilenumbruecheVereinheitlichen(const QString& text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString s = text;
    s.replace(CrLf, u"\n"_s);
    s.replace(u'\r', u'\n');
    s.replace(u"\n"_s, CrLf);
    return s;
}

Einpassung AnBruchstelleEinpassen(QString stueck, double platz, const BreitenFunktion& breite)
{
    if (breite(stueck) <= platz)
        return {stueck, true};
    // Every break to the right of the longest prefix that fits (with a
    // margin of a few characters) is too wide as well; going there at once
    // saves measuring a long paragraph once per word.
    const qsizetype grenze = LaengstePassendeLaenge(stueck, platz, breite) + Spielraum;
    if (stueck.size() - 1 > grenze) {
        const qsizetype k = LetzteBruchstelle(stueck.left(grenze));
        if (k == 0) {
            const qsizetype erste = ErsteBruchstelle(stueck.left(stueck.size() - 1));
            return {erste > 0 ? stueck.left(erste) : stueck, false};
        }
        stueck = stueck.left(k);
    }
    while (breite(stueck) > platz) {
        const qsizetype k = LetzteBruchstelle(stueck.left(stueck.size() - 1));
        if (k == 0)
            return {stueck, false};
        stueck = stueck.left(k);
    }
    return {stueck, true};
}

QString WortKappen(QString wort, double platz, const BreitenFunktion& breite)
{
    const QString erstes = wort.left(1);
    const qsizetype grenze = LaengstePassendeLaenge(wort, platz, breite) + Spielraum;
    if (wort.size() > grenze)
        wort = RechtsTrimmen(wort.left(grenze));
    while (!wort.isEmpty() && breite(wort) > platz)
        wort = RechtsTrimmen(wort.left(wort.size() - 1));
    return wort.isEmpty() ? erstes : wort;
}

int DruckZeilenAnzahl(Drucker& drucker, const QString& text, const QString& schriftName, bool fett,
                      double schriftgroesseMm, double breiteMm)
{
    return Zeilen(drucker, text, schriftName, fett, schriftgroesseMm, breiteMm).anzahl;
}

QString DruckZeileHolen(Drucker& drucker, const QString& text, const QString& schriftName,
                        bool fett, int n, double schriftgroesseMm, double breiteMm)
{
    const Messung m = Zeilen(drucker, text, schriftName, fett, schriftgroesseMm, breiteMm);
    if (m.zeilen.isEmpty())
        return {};
    for (const GemesseneZeile& z : m.zeilen) {
        if (z.nummer == n)
            return z.text;
        if (z.nummer > n)
            return {};
    }
    return n > m.anzahl ? m.zeilen.last().text : QString();
}

} // namespace tamu
