/*
 * Text and number helpers that do not fail. Searches report 1-based positions, and trimming treats
 * every code unit up to the blank (0x20) as space. Number parsing reads the longest valid prefix
 * and yields 0 instead of failing. The two prefix readers in the anonymous namespace do the
 * parsing; TextZuGleitkomma first turns the first comma into a point so German decimals read
 * correctly.
 */
#include "core/routinen.h"

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

bool istLeerOderSteuer(QChar z)
{
    return z.unicode() <= 0x20;
}

char16_t grossAscii(char16_t z)
{
    // Only a-z are raised, so counting ignores case for ASCII letters while umlauts must match
    // exactly.
    return (z >= u'a' && z <= u'z') ? char16_t(z - 32) : z;
}

// The longest prefix that forms "[blanks][sign]digits" as an integer.
int ganzzahlPraefix(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negativ = text[i] == u'-';
        ++i;
    }
    long long wert = 0;
    // The negative bound is one larger, 2147483648, so "-2147483648" still fits once negated.
    const long long grenze = negativ ? -static_cast<long long>(std::numeric_limits<int>::min())
                                     : std::numeric_limits<int>::max();
    // Only ASCII digits count; a digit that would pass the bound ends the prefix, so "99999999999"
    // gives 999999999.
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80) {
        const long long naechster = wert * 10 + (text[i].unicode() - u'0');
        if (naechster > grenze)
            break;
        wert = naechster;
        ++i;
    }
    return static_cast<int>(negativ ? -wert : wert);
}

// The longest prefix that forms a real number with "." as decimal separator.
double gleitkommaPraefix(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    auto ziffern = [&] {
        const qsizetype von = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        return i - von;
    };
    // gueltigBis marks the end of the longest prefix that forms a complete number so far; -1 means
    // none yet.
    qsizetype gueltigBis = -1;
    const qsizetype vorKomma = ziffern();
    if (vorKomma > 0)
        gueltigBis = i;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        // A point counts when digits stand on either side of it, so ".5" and "5." are numbers but
        // a lone "." is not.
        if (ziffern() > 0 || vorKomma > 0)
            gueltigBis = i;
    }
    // An exponent is only taken with at least one digit, so in "1e" or "1e+" the prefix stays "1".
    if (gueltigBis >= 0 && i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (ziffern() > 0)
            gueltigBis = i;
    }
    if (gueltigBis < 0)
        return 0.0;
    bool ok = false;
    // start lies before the sign, so "-12.5e3x" passes "-12.5e3" and gives -12500.
    const double wert = text.mid(start, gueltigBis - start).toDouble(&ok);
    return ok ? wert : 0.0;
}

} // namespace

// anzahl is 16 bits wide, so at most 65535 characters are taken even from a longer text.
QString LinksTeil(const QString& text, std::uint16_t anzahl)
{
    return text.left(anzahl);
}

QString RechtsTeil(const QString& text, std::uint16_t anzahl)
{
    return text.right(anzahl);
}

int LetztePosition(const QString& nadel, const QString& text)
{
    if (nadel.isEmpty())
        return 0;
    // lastIndexOf gives -1 when nothing is found, which becomes 0 as the 1-based position.
    return static_cast<int>(text.lastIndexOf(nadel)) + 1;
}

int AnzahlVorkommen(const QString& text, const QString& nadel)
{
    if (nadel.isEmpty())
        return 0;
    QString t = text;
    QString n = nadel;
    for (QChar& z : t)
        z = QChar(grossAscii(z.unicode()));
    for (QChar& z : n)
        z = QChar(grossAscii(z.unicode()));
    int anzahl = 0;
    // Matches do not overlap because the search resumes after each one, so "aaaa" holds "AA"
    // twice, not three times.
    for (qsizetype pos = t.indexOf(n); pos >= 0; pos = t.indexOf(n, pos + n.size()))
        ++anzahl;
    return anzahl;
}

void TextErsetzen(QString& text, const QString& alt, const QString& neu, bool alle)
{
    if (alt.isEmpty())
        return;
    if (alle) {
        text.replace(alt, neu, Qt::CaseInsensitive);
        return;
    }
    const qsizetype pos = text.indexOf(alt);
    if (pos >= 0)
        text.replace(pos, alt.size(), neu);
}

void ZeilenumbruchKodieren(QString& text, bool kodieren)
{
    // Only CR LF pairs are encoded; a lone LF or CR stays as it is.
    if (kodieren)
        text.replace(u"\r\n"_s, u"<<RETURN>>"_s);
    else
        text.replace(u"<<RETURN>>"_s, u"\r\n"_s);
}

QString Trimmen(const QString& text)
{
    qsizetype von = 0;
    qsizetype bis = text.size();
    while (von < bis && istLeerOderSteuer(text[von]))
        ++von;
    // bis > von keeps the two scans from crossing, so an all-blank text gives an empty result.
    while (bis > von && istLeerOderSteuer(text[bis - 1]))
        --bis;
    return text.mid(von, bis - von);
}

QString TrimmenLinks(const QString& text)
{
    qsizetype von = 0;
    while (von < text.size() && istLeerOderSteuer(text[von]))
        ++von;
    return text.mid(von);
}

int TextZuZahl(const QString& text)
{
    return ganzzahlPraefix(text);
}

void DezimalzeichenVereinheitlichen(QString& text, bool zumPunkt)
{
    if (Trimmen(text).isEmpty())
        return;
    const QChar ziel = zumPunkt ? u'.' : u',';
    const QChar quelle = zumPunkt ? u',' : u'.';
    const qsizetype erstes = text.indexOf(quelle);
    if (erstes >= 0)
        text[erstes] = ziel;
    // Example with zumPunkt: "1.234,5" becomes "1.234.5", then points are removed from the front
    // until one is left, giving "1234.5"; the last separator is the one kept.
    while (text.count(ziel) > 1)
        text.remove(text.indexOf(ziel), 1);
}

double TextZuGleitkomma(const QString& text)
{
    QString t = text;
    // A local copy is converted, so "3,5" reads as 3.5 while the caller's text keeps its comma.
    DezimalzeichenVereinheitlichen(t, true);
    return gleitkommaPraefix(t);
}

QString ZahlZuText(long long zahl)
{
    return QString::number(zahl);
}

QString GleitkommaZuText(double zahl, int nachkommastellen)
{
    // 'f' gives a fixed number of decimals, e.g. 2.5 with 2 gives "2.50".
    return QString::number(zahl, 'f', nachkommastellen).trimmed();
}

} // namespace tamu
