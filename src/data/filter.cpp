/*
 * Parses a textual record filter (field comparisons joined by and, or, not and parentheses) into a
 * FilterKnoten tree, then uses that tree in one of two ways. FilterZuSql renders it as a
 * parameterized WHERE condition, given each field's type. FilterBinden followed by FilterPruefen
 * evaluates it against rows held in memory. Zerlegen turns the text into Zeichen tokens and always
 * ends them with an Ende token; Leser builds the tree from them. Every stage reports failure by
 * writing the fehler string and returning null or nullopt.
 */
#include "data/filter.h"

#include "data/datumsvergleich.h"
#include "data/sqlitehilfe.h"

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace tamu::intern {

namespace {

// One filter token. For Text the quotes are removed and doubled quotes undone. For Name any
// brackets or double quotes are removed, so a bracketed name is matched as a keyword just like a
// bare one. The closing Ende token lets Leser read m_z[m_pos] without a bounds check.
struct Zeichen {
    enum class Art { Name, Text, Zahl, Operator, Auf, Zu, Ende };
    Art art;
    QString text;
};

// Splits the filter in one left-to-right pass, choosing the token kind by the first character.
// Returns false with fehler set on an unclosed text or bracketed name, a lone "!" or any other
// unknown character; aus may then hold a partial list.
bool Zerlegen(const QString& s, std::vector<Zeichen>& aus, QString* fehler)
{
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'\'') {
            QString t;
            ++i;
            bool zu = false;
            while (i < n) {
                if (s[i] == u'\'') {
                    // Two quotes inside a text stand for one: 'O''Brien' yields O'Brien.
                    if (i + 1 < n && s[i + 1] == u'\'') {
                        t += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    zu = true;
                    break;
                }
                t += s[i++];
            }
            if (!zu) {
                *fehler = u"Nicht abgeschlossener Text im Filter."_s;
                return false;
            }
            aus.push_back({Zeichen::Art::Text, t});
        } else if (c.isDigit() || ((c == u'-' || c == u'.') && i + 1 < n && s[i + 1].isDigit())) {
            int j = i + 1;
            while (j < n && (s[j].isDigit() || s[j] == u'.'))
                ++j;
            aus.push_back({Zeichen::Art::Zahl, s.mid(i, j - i)});
            i = j;
        } else if (c.isLetter() || c == u'_') {
            int j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_'))
                ++j;
            aus.push_back({Zeichen::Art::Name, s.mid(i, j - i)});
            i = j;
        } else if (c == u'[' || c == u'"') {
            const QChar ende = c == u'[' ? u']' : u'"';
            // Bracketed and double-quoted names have no escape; the first closing character ends
            // the name.
            const int j = int(s.indexOf(ende, i + 1));
            if (j < 0) {
                *fehler = u"Nicht abgeschlossener Feldname im Filter."_s;
                return false;
            }
            aus.push_back({Zeichen::Art::Name, s.mid(i + 1, j - i - 1)});
            i = j + 1;
        } else if (c == u'(') {
            aus.push_back({Zeichen::Art::Auf, u"("_s});
            ++i;
        } else if (c == u')') {
            aus.push_back({Zeichen::Art::Zu, u")"_s});
            ++i;
        } else if (c == u'=' || c == u'<' || c == u'>' || c == u'!') {
            QString op(c);
            // A second character joins only as "<=", ">=", "==", "!=" or "<>", so "=<" is read as
            // two operators. "!=" is stored as "<>" and "==" as "=", so later stages see only =,
            // <>, <, >, <= and >=.
            if (i + 1 < n && (s[i + 1] == u'=' || (c == u'<' && s[i + 1] == u'>')))
                op += s[i + 1];
            if (op == u"!"_s) {
                *fehler = u"Unbekannter Operator im Filter."_s;
                return false;
            }
            if (op == u"!="_s)
                op = u"<>"_s;
            if (op == u"=="_s)
                op = u"="_s;
            i += int(op.size() == 2 ? 2 : 1);
            aus.push_back({Zeichen::Art::Operator, op});
        } else {
            *fehler = u"Unerwartetes Zeichen \"%1\" im Filter."_s.arg(c);
            return false;
        }
    }
    aus.push_back({Zeichen::Art::Ende, {}});
    return true;
}

// Blanks at the end of a text do not count in a comparison: a computed
// column such as "Name, " of a patient without a first name then equals the
// trimmed value the pre-selection offers. The filter's own values lose them
// when the filter is read.
QStringView OhneEndBlanks(QStringView text)
{
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

// Recursive-descent parser: oder calls und, und calls nicht, nicht calls einfach, so not binds
// tightest and or loosest. Each step writes m_fehler and returns null on failure, and every caller
// passes that null straight up.
class Leser {
public:
    Leser(std::vector<Zeichen> z, QString* fehler)
        : m_z(std::move(z))
        , m_fehler(fehler)
    {}

    // Parses one whole expression; any token left before Ende, such as the "b" in "a = 1 b", is an
    // error.
    std::unique_ptr<FilterKnoten> ganzes()
    {
        auto k = oder();
        if (k && m_z[m_pos].art != Zeichen::Art::Ende) {
            *m_fehler = u"Unerwarteter Text \"%1\" im Filter."_s.arg(m_z[m_pos].text);
            return nullptr;
        }
        return k;
    }

private:
    // Matches the current token against a keyword, ignoring case; only Name tokens can match.
    bool istWort(const char* wort) const
    {
        return m_z[m_pos].art == Zeichen::Art::Name &&
               m_z[m_pos].text.compare(QLatin1StringView(wort), Qt::CaseInsensitive) == 0;
    }

    std::unique_ptr<FilterKnoten> verbinden(FilterKnoten::Art art, std::unique_ptr<FilterKnoten> l,
                                            std::unique_ptr<FilterKnoten> r)
    {
        auto k = std::make_unique<FilterKnoten>();
        k->art = art;
        k->links = std::move(l);
        k->rechts = std::move(r);
        return k;
    }

    // Chains are built left-associative: "a or b or c" becomes Oder(Oder(a, b), c).
    std::unique_ptr<FilterKnoten> oder()
    {
        auto l = und();
        while (l && istWort("or")) {
            ++m_pos;
            auto r = und();
            if (!r)
                return nullptr;
            l = verbinden(FilterKnoten::Art::Oder, std::move(l), std::move(r));
        }
        return l;
    }

    std::unique_ptr<FilterKnoten> und()
    {
        auto l = nicht();
        while (l && istWort("and")) {
            ++m_pos;
            auto r = nicht();
            if (!r)
                return nullptr;
            l = verbinden(FilterKnoten::Art::Und, std::move(l), std::move(r));
        }
        return l;
    }

    // Recursion lets "not not a" nest; the Nicht node keeps its operand in links and leaves rechts
    // null.
    std::unique_ptr<FilterKnoten> nicht()
    {
        if (istWort("not")) {
            ++m_pos;
            auto k = nicht();
            if (!k)
                return nullptr;
            return verbinden(FilterKnoten::Art::Nicht, std::move(k), nullptr);
        }
        return einfach();
    }

    std::unique_ptr<FilterKnoten> einfach()
    {
        const Zeichen& z = m_z[m_pos];
        if (z.art == Zeichen::Art::Auf) {
            ++m_pos;
            // Parentheses restart at the lowest precedence, so "(a or b) and c" groups as written.
            auto k = oder();
            if (!k)
                return nullptr;
            if (m_z[m_pos].art != Zeichen::Art::Zu) {
                *m_fehler = u"Fehlende Klammer im Filter."_s;
                return nullptr;
            }
            ++m_pos;
            return k;
        }
        // "and" and "or" cannot name a field here; "not" never reaches this point because nicht
        // consumes it first.
        if (z.art != Zeichen::Art::Name || istWort("and") || istWort("or")) {
            *m_fehler = u"Feldname im Filter erwartet."_s;
            return nullptr;
        }
        auto k = std::make_unique<FilterKnoten>();
        k->feld = z.text;
        ++m_pos;
        // A field with no operator after it tests that field for truth, as in "Verstorben and
        // Alter > 60".
        if (m_z[m_pos].art != Zeichen::Art::Operator) {
            k->art = FilterKnoten::Art::Wahr;
            return k;
        }
        k->art = FilterKnoten::Art::Vergleich;
        k->op = m_z[m_pos].text;
        ++m_pos;
        const Zeichen& w = m_z[m_pos];
        // The value must be a text, number, true or false token. A name or parenthesis here is an
        // error, so one field cannot be compared with another.
        if (w.art == Zeichen::Art::Text) {
            k->wert = OhneEndBlanks(w.text).toString();
        } else if (w.art == Zeichen::Art::Zahl) {
            bool ok = false;
            const double d = w.text.toDouble(&ok);
            if (!ok) {
                *m_fehler = u"Ungültige Zahl im Filter."_s;
                return nullptr;
            }
            k->wert = d;
        } else if (istWort("true") || istWort("false")) {
            k->wert = istWort("true");
        } else {
            *m_fehler = u"Wert im Filter erwartet."_s;
            return nullptr;
        }
        ++m_pos;
        return k;
    }

    std::vector<Zeichen> m_z;
    QString* m_fehler;
    size_t m_pos = 0;
};

// A bool counts as 1 or 0. Any other value is read through its text with outer blanks removed, so
// " 42 " gives 42, while an empty or non-numeric text gives no number.
std::optional<double> AlsZahl(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (ok)
        return d;
    return std::nullopt;
}

// Only these four value types count as numbers. Any other type, including text holding digits,
// takes the text path in the callers.
bool IstNumerisch(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Only true, 1, t, j and y count as true, in any case and with outer blanks. FilterZuSql tests
// text columns against the same list.
bool TextIstWahr(const QString& t)
{
    const QString s = t.trimmed().toLower();
    return s == u"true"_s || s == u"1"_s || s == u"t"_s || s == u"j"_s || s == u"y"_s;
}

// Null or invalid is false, a number is true when non-zero, and anything else goes through
// TextIstWahr.
bool IstWahr(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return false;
    if (IstNumerisch(v))
        return v.toDouble() != 0.0;
    return TextIstWahr(v.toString());
}

// Any operator other than the first five is treated as ">="; the tokenizer produces no others.
template <typename T> bool Auswerten(const QString& op, T a, T b)
{
    if (op == u"="_s)
        return a == b;
    if (op == u"<>"_s)
        return a != b;
    if (op == u"<"_s)
        return a < b;
    if (op == u">"_s)
        return a > b;
    if (op == u"<="_s)
        return a <= b;
    return a >= b;
}

} // namespace

// fehler must point to a string, since both stages write to it on failure.
std::unique_ptr<FilterKnoten> FilterLesen(const QString& ausdruck, QString* fehler)
{
    std::vector<Zeichen> z;
    if (!Zerlegen(ausdruck, z, fehler))
        return nullptr;
    return Leser(std::move(z), fehler).ganzes();
}

// Renders the tree as SQL with one "?" per comparison and appends that comparison's value to
// werte. The left side is always rendered before the right, so werte receives values in the order
// their placeholders appear. art gives each field's type, or nothing for an unknown field, which
// ends the rendering with an error.
std::optional<QString> FilterZuSql(const FilterKnoten& k,
                                   const std::function<std::optional<FeldArt>(const QString&)>& art,
                                   QVariantList& werte, QString* fehler)
{
    switch (k.art) {
    case FilterKnoten::Art::Und:
    case FilterKnoten::Art::Oder: {
        auto l = FilterZuSql(*k.links, art, werte, fehler);
        // The right side is rendered only when the left one succeeded.
        auto r = l ? FilterZuSql(*k.rechts, art, werte, fehler) : std::nullopt;
        if (!r)
            return std::nullopt;
        return u'(' + *l + (k.art == FilterKnoten::Art::Und ? u" AND "_s : u" OR "_s) + *r + u')';
    }
    case FilterKnoten::Art::Nicht: {
        auto l = FilterZuSql(*k.links, art, werte, fehler);
        if (!l)
            return std::nullopt;
        return u"(NOT "_s + *l + u')';
    }
    default:
        break;
    }
    // Only Vergleich and Wahr leaves get here.
    const auto a = art(k.feld);
    if (!a) {
        *fehler = u"Das Feld \"%1\" existiert nicht."_s.arg(k.feld);
        return std::nullopt;
    }
    const QString spalte = SqlName(k.feld);
    const bool textSpalte = *a == FeldArt::Text || *a == FeldArt::Memo;
    if (k.art == FilterKnoten::Art::Wahr) {
        // A text column is true when its upper-cased text is one of the forms TextIstWahr accepts,
        // a null reading as ''. Any other column is true when non-zero, a null counting as 0.
        if (textSpalte)
            return u"(upper(coalesce("_s + spalte + u",'')) IN ('TRUE','1','T','J','Y'))"_s;
        return u"(coalesce("_s + spalte + u",0) <> 0)"_s;
    }
    if (textSpalte) {
        QVariant w = k.wert;
        // A number compared with a text column is bound as its shortest text, 5.0 as "5"; a bool
        // is bound as its text form.
        if (w.typeId() == QMetaType::Double)
            w = QString::number(w.toDouble());
        werte << w.toString();
        // An empty text and a missing value are the same.
        return u"(rtrim(coalesce("_s + spalte + u",'')) "_s + k.op + u" ?)"_s;
    }
    QVariant w = k.wert;
    // Bools bind as 1 or 0, and a text value against a Boolean column is read with TextIstWahr.
    // Other values bind as numbers where AlsZahl can read them; otherwise they bind unchanged.
    if (w.typeId() == QMetaType::Bool) {
        w = qint64(w.toBool() ? 1 : 0);
    } else if (w.typeId() == QMetaType::QString && *a == FeldArt::Boolean) {
        w = qint64(TextIstWahr(w.toString()) ? 1 : 0);
    } else if (auto d = AlsZahl(w)) {
        w = *d;
    }
    werte << w;
    // Boolean columns treat a null as 0, so "Aktiv = false" matches rows without a value. In other
    // columns a null makes the comparison null, and the row is left out.
    if (*a == FeldArt::Boolean)
        return u"(coalesce("_s + spalte + u",0) "_s + k.op + u" ?)"_s;
    return u'(' + spalte + u' ' + k.op + u" ?)"_s;
}

// Visits children first and stops at the first field for which index returns a negative number.
// That node's index is still written, so a failed call leaves the tree partly bound.
bool FilterBinden(FilterKnoten& k, const std::function<int(const QString&)>& index)
{
    if (k.links && !FilterBinden(*k.links, index))
        return false;
    if (k.rechts && !FilterBinden(*k.rechts, index))
        return false;
    if (k.art == FilterKnoten::Art::Vergleich || k.art == FilterKnoten::Art::Wahr) {
        k.index = index(k.feld);
        return k.index >= 0;
    }
    return true;
}

// Evaluates the tree for one row. FilterBinden must have succeeded first, since each leaf reads
// zeile at its index without a range check. A bool filter value compares truth values, a numeric
// cell compares as doubles, and anything else compares as text, with dates recognized first.
bool FilterPruefen(const FilterKnoten& k, const std::vector<QVariant>& zeile)
{
    switch (k.art) {
    case FilterKnoten::Art::Und:
        return FilterPruefen(*k.links, zeile) && FilterPruefen(*k.rechts, zeile);
    case FilterKnoten::Art::Oder:
        return FilterPruefen(*k.links, zeile) || FilterPruefen(*k.rechts, zeile);
    case FilterKnoten::Art::Nicht:
        return !FilterPruefen(*k.links, zeile);
    case FilterKnoten::Art::Wahr:
        return IstWahr(zeile[size_t(k.index)]);
    case FilterKnoten::Art::Vergleich:
        break;
    }
    const QVariant& zelle = zeile[size_t(k.index)];
    // For "Verstorben = true" the cell's truth is compared; with "<", false counts as less than
    // true.
    if (k.wert.typeId() == QMetaType::Bool)
        return Auswerten(k.op, IstWahr(zelle), k.wert.toBool());
    // Falls through to text when the filter value is not a number, as for a numeric cell tested
    // against 'abc'.
    if (IstNumerisch(zelle)) {
        if (auto d = AlsZahl(k.wert))
            return Auswerten(k.op, zelle.toDouble(), *d);
    }
    // An empty text and a missing value are the same.
    const QString text = zelle.isNull() ? QString() : zelle.toString();
    // A double value becomes its shortest text, 3.0 as "3", so it can be compared with the cell's
    // text.
    const QString wert = k.wert.typeId() == QMetaType::Double ? QString::number(k.wert.toDouble())
                                                              : k.wert.toString();
    // Dates are kept as German text; two of them compare as dates, and a
    // row without a date is neither before nor after one.
    if (const auto d = DatumsSchluessel(wert)) {
        // A cell holding neither a date nor blank text falls through to the plain text comparison.
        if (const auto z = DatumsSchluessel(text))
            return Auswerten(k.op, *z, *d);
        if (OhneEndBlanks(text).isEmpty())
            return k.op == u"<>"_s;
    }
    // The case-sensitive QString comparison gives a negative, zero or positive result, which the
    // operator checks against 0: "<" holds when the cell's text sorts first.
    return Auswerten(k.op, OhneEndBlanks(text).compare(wert), 0);
}

} // namespace tamu::intern
