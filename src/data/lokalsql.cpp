/*
 * Translates one statement of a local SQL dialect, in which tables are named by their files, into
 * SQLite SQL over attached files. LokalSqlUebersetzen tokenizes with Zerlegen and keeps blanks as
 * tokens, so the output keeps the input's layout. Create, drop and alter go to Sonderfall, which
 * returns files and column definitions for the caller to act on instead of SQL. Every other
 * statement is rewritten token by token: a pass over the significant tokens fills a before,
 * replacement and after string for each token, a second pass wraps concatenation operands, and
 * then all the strings are joined. The first file becomes schema main and later ones t2, t3 and so
 * on, in u.dateien order.
 */
#include "data/lokalsql.h"

#include "core/pfade.h"
#include "data/datumsvergleich.h"
#include "data/sqlitehilfe.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <set>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace tamu::intern {

namespace {

// Blanks are kept as Leer tokens. Doppelt is a double-quoted string, Zeichen any other single
// character or two-character operator, and Parameter a colon name such as :id.
struct Token {
    enum class Art { Leer, Name, Zahl, Text, Doppelt, Zeichen, Parameter };
    Art art;
    QString text; // as written; for Text/Doppelt the inner text
};

// Fails only on an unclosed quoted string. A minus is never part of a number, and a colon not
// followed by a letter or underscore becomes a plain Zeichen.
bool Zerlegen(const QString& s, std::vector<Token>& aus, QString* fehler)
{
    const int n = int(s.size());
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            int j = i;
            while (j < n && s[j].isSpace())
                ++j;
            aus.push_back({Token::Art::Leer, s.mid(i, j - i)});
            i = j;
        } else if (c == u'\'' || c == u'"') {
            QString t;
            int j = i + 1;
            bool zu = false;
            while (j < n) {
                if (s[j] == c) {
                    // Doubling the opening quote character escapes it, for both kinds of quote.
                    if (j + 1 < n && s[j + 1] == c) {
                        t += c;
                        j += 2;
                        continue;
                    }
                    zu = true;
                    ++j;
                    break;
                }
                t += s[j++];
            }
            if (!zu) {
                *fehler = u"Nicht abgeschlossene Zeichenkette in der SQL-Anweisung."_s;
                return false;
            }
            aus.push_back({c == u'\'' ? Token::Art::Text : Token::Art::Doppelt, t});
            i = j;
        } else if (c.isDigit()) {
            int j = i;
            while (j < n && (s[j].isDigit() || s[j] == u'.'))
                ++j;
            aus.push_back({Token::Art::Zahl, s.mid(i, j - i)});
            i = j;
        } else if (c.isLetter() || c == u'_') {
            int j = i;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_'))
                ++j;
            aus.push_back({Token::Art::Name, s.mid(i, j - i)});
            i = j;
        } else if (c == u':' && i + 1 < n && (s[i + 1].isLetter() || s[i + 1] == u'_')) {
            int j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_'))
                ++j;
            aus.push_back({Token::Art::Parameter, s.mid(i, j - i)});
            i = j;
        } else {
            // Every other character is a single Zeichen token, except the two-character operators
            // listed; "!=" is kept here and rewritten to "<>" later.
            QString op(c);
            if (i + 1 < n) {
                const QString zwei = s.mid(i, 2);
                if (zwei == u"<>"_s || zwei == u"<="_s || zwei == u">="_s || zwei == u"!="_s ||
                    zwei == u"||"_s)
                    op = zwei;
            }
            aus.push_back({Token::Art::Zeichen, op});
            i += int(op.size());
        }
    }
    return true;
}

bool IstWort(const Token& t, const char* wort)
{
    return t.art == Token::Art::Name &&
           t.text.compare(QLatin1StringView(wort), Qt::CaseInsensitive) == 0;
}

// The collation of an order-by term ending in spalte: dates as dates.
QString Sortierfolge(const Token* spalte)
{
    // Only the given token, the last of the term, is checked, so "b.Geburtstag" is judged by
    // "Geburtstag". A null pointer or any other token kind gets the plain DEUTSCH collation.
    const bool datum = spalte &&
                       (spalte->art == Token::Art::Name || spalte->art == Token::Art::Doppelt) &&
                       IstDatumsSpalte(spalte->text);
    return datum ? u"COLLATE DEUTSCH_DATUM"_s : u"COLLATE DEUTSCH"_s;
}

// Tells clause words from table names and aliases: in "from Patient where", "where" is not taken
// as the alias of Patient.
bool IstSchluesselwort(const Token& t)
{
    static const char* const worte[] = {
        "where",  "group",   "order", "having", "union",     "limit",  "on",  "join",
        "left",   "right",   "inner", "outer",  "cross",     "full",   "set", "values",
        "select", "natural", "using", "except", "intersect", "default"};
    for (const char* w : worte) {
        if (IstWort(t, w))
            return true;
    }
    return false;
}

// Indexes of significant tokens (not blanks).
std::vector<size_t> Bedeutsam(const std::vector<Token>& t)
{
    std::vector<size_t> b;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].art != Token::Art::Leer)
            b.push_back(i);
    }
    return b;
}

// An absolute path, or any name containing a backslash, is resolved as given with forward slashes.
// A plain name is looked up in verzeichnis. When that file is missing and the name has no suffix,
// name.db is used if it exists, so "Patient" becomes Patient.db. Otherwise the path without a
// suffix is returned whether or not it exists.
QString Dateiname(const QString& name, const QString& verzeichnis)
{
    if (QDir::isAbsolutePath(name) || name.contains(u'\\'))
        return DateiAufloesen(QDir::fromNativeSeparators(name));
    QString pfad = DateiImVerzeichnis(verzeichnis, name);
    if (!QFileInfo(pfad).isFile() && QFileInfo(name).suffix().isEmpty()) {
        const QString mitEndung = DateiImVerzeichnis(verzeichnis, name + u".db"_s);
        if (QFileInfo(mitEndung).isFile())
            pfad = mitEndung;
    }
    return pfad;
}

// Gives the last path component without its final extension: "x\\Patient.db" gives "Patient". A
// name whose only point is its first character, such as ".db", is kept whole.
QString Stamm(const QString& name)
{
    QString n = QDir::fromNativeSeparators(name);
    n = n.mid(n.lastIndexOf(u'/') + 1);
    const qsizetype punkt = n.lastIndexOf(u'.');
    return punkt > 0 ? n.left(punkt) : n;
}

// Splits "name type, name type" of a create statement.
QStringList Definitionen(const QString& innen, QString* fehler)
{
    QStringList defs;
    // tiefe counts parentheses, so the comma in "numeric(10,2)" does not split a definition.
    int tiefe = 0;
    QString aktuell;
    // Each finished piece must be a name, bare or double-quoted, followed by a type; it is emitted
    // as SqlName of the name plus TypUebersetzen of the type. An empty piece, as after a trailing
    // comma, fails.
    auto abschliessen = [&]() -> bool {
        const QString d = aktuell.trimmed();
        aktuell.clear();
        if (d.isEmpty())
            return false;
        static const QRegularExpression re(u"^(\"[^\"]+\"|[\\w]+)\\s+(.+)$"_s,
                                           QRegularExpression::UseUnicodePropertiesOption);
        const auto m = re.match(d);
        if (!m.hasMatch())
            return false;
        QString name = m.captured(1);
        if (name.startsWith(u'"'))
            name = name.mid(1, name.size() - 2);
        defs << SqlName(name) + u' ' + TypUebersetzen(m.captured(2).trimmed());
        return true;
    };
    for (const QChar c : innen) {
        if (c == u'(')
            ++tiefe;
        if (c == u')')
            --tiefe;
        if (c == u',' && tiefe == 0) {
            if (!abschliessen()) {
                *fehler = u"Ungültige Spaltendefinition."_s;
                // Any failure returns an empty list, which the callers take as the error sign.
                return {};
            }
            continue;
        }
        aktuell += c;
    }
    if (!abschliessen()) {
        *fehler = u"Ungültige Spaltendefinition."_s;
        return {};
    }
    return defs;
}

// Recognizes create table, create [unique] index, drop table and alter table … add [column]. A
// recognized but malformed statement returns nothing with fehler set; an unrecognized one returns
// nothing and leaves fehler untouched. b holds the positions of t's significant tokens and must
// not be empty.
std::optional<Uebersetzung> Sonderfall(const std::vector<Token>& t, const std::vector<size_t>& b,
                                       const QString& verzeichnis, QString* fehler)
{
    // Gives the file for the k-th significant token when that token is a bare or double-quoted
    // name.
    auto tabelleBei = [&](size_t k) -> std::optional<QString> {
        if (k >= b.size())
            return std::nullopt;
        const Token& z = t[b[k]];
        if (z.art != Token::Art::Doppelt && z.art != Token::Art::Name)
            return std::nullopt;
        return Dateiname(z.text, verzeichnis);
    };
    // Rebuilds the text from the ab-th significant token to the end, blanks included.
    // Double-quoted strings pass through SqlName and single-quoted ones through SqlText; past the
    // end the result is empty.
    auto restText = [&](size_t ab) {
        QString r;
        for (size_t i = ab < b.size() ? b[ab] : t.size(); i < t.size(); ++i) {
            const Token& z = t[i];
            if (z.art == Token::Art::Doppelt)
                r += SqlName(z.text);
            else if (z.art == Token::Art::Text)
                r += SqlText(z.text);
            else
                r += z.text;
        }
        return r;
    };
    Uebersetzung u;
    // For "create table X (a char(10), b int)", the text after "(" must end with ")", which is cut
    // off so Definitionen sees only the definitions.
    if (IstWort(t[b[0]], "create") && b.size() > 2 && IstWort(t[b[1]], "table")) {
        auto datei = tabelleBei(2);
        if (!datei || b.size() < 4 || t[b[3]].text != u"("_s) {
            *fehler = u"Ungültige Anweisung \"create table\"."_s;
            return std::nullopt;
        }
        QString innen = restText(4).trimmed();
        if (!innen.endsWith(u')')) {
            *fehler = u"Ungültige Anweisung \"create table\"."_s;
            return std::nullopt;
        }
        innen.chop(1);
        u.art = Uebersetzung::Art::Anlegen;
        u.dateien << *datei;
        u.spalten = Definitionen(innen, fehler);
        if (u.spalten.isEmpty())
            return std::nullopt;
        return u;
    }
    if (IstWort(t[b[0]], "create") && b.size() > 5 &&
        (IstWort(t[b[1]], "index") || (IstWort(t[b[1]], "unique") && IstWort(t[b[2]], "index")))) {
        // k is the position of "index", so the index name is at k+1, "on" at k+2 and the table at
        // k+3. Everything from k+4 onward is copied into the index statement over the file's
        // kInnereTabelle.
        const size_t k = IstWort(t[b[1]], "unique") ? 2 : 1;
        if (b.size() < k + 4 || !IstWort(t[b[k + 2]], "on")) {
            *fehler = u"Ungültige Anweisung \"create index\"."_s;
            return std::nullopt;
        }
        auto datei = tabelleBei(k + 3);
        if (!datei) {
            *fehler = u"Ungültige Anweisung \"create index\"."_s;
            return std::nullopt;
        }
        u.art = Uebersetzung::Art::IndexAnlegen;
        u.dateien << *datei;
        u.spalten << (k == 2 ? u"CREATE UNIQUE INDEX "_s : u"CREATE INDEX "_s) +
                         SqlName(t[b[k + 1]].text) + u" ON "_s + QLatin1StringView(kInnereTabelle) +
                         u' ' + restText(k + 4);
        return u;
    }
    // Requires exactly three significant tokens: "drop table X".
    if (IstWort(t[b[0]], "drop") && b.size() == 3 && IstWort(t[b[1]], "table")) {
        auto datei = tabelleBei(2);
        if (!datei) {
            *fehler = u"Ungültige Anweisung \"drop table\"."_s;
            return std::nullopt;
        }
        u.art = Uebersetzung::Art::Loeschen;
        u.dateien << *datei;
        return u;
    }
    // "alter table X add [column] def" takes exactly one definition; more than one returns nothing
    // with fehler unset.
    if (IstWort(t[b[0]], "alter") && b.size() > 5 && IstWort(t[b[1]], "table") &&
        IstWort(t[b[3]], "add")) {
        auto datei = tabelleBei(2);
        size_t k = 4;
        if (IstWort(t[b[k]], "column"))
            ++k;
        if (!datei || k + 1 >= b.size()) {
            *fehler = u"Ungültige Anweisung \"alter table\"."_s;
            return std::nullopt;
        }
        u.art = Uebersetzung::Art::SpalteHinzufuegen;
        u.dateien << *datei;
        u.spalten = Definitionen(restText(k), fehler);
        if (u.spalten.size() != 1)
            return std::nullopt;
        return u;
    }
    return std::nullopt;
}

} // namespace

// Wraps alias in U+0002 characters; LokalSqlUebersetzen appends the result to a plain single-table
// select.
QString ReihenMarke(const QString& alias)
{
    return u"\u0002"_s + alias + u"\u0002"_s;
}

// Wraps schema in U+0001 characters; the result is placed after the table of an insert without a
// column list.
QString SpaltenMarke(const QString& schema)
{
    return u"\u0001"_s + schema + u"\u0001"_s;
}

// Maps a type of the local dialect to a SQLite type, matching the first word case-insensitively
// and keeping any text after the parentheses. Only the first argument counts as a length:
// "varchar(40) not null" gives "CHAR(40) not null", "char" alone gives CHAR(255), and
// "numeric(10,2)" gives REAL. Dates and times become CHAR(20). An unknown word, or text the
// pattern does not match, is returned unchanged.
QString TypUebersetzen(const QString& typ)
{
    static const QRegularExpression re(u"^\\s*(\\w+)\\s*(\\(([^)]*)\\))?\\s*(.*)$"_s);
    const auto m = re.match(typ);
    if (!m.hasMatch())
        return typ;
    const QString name = m.captured(1).toLower();
    const QString laenge = m.captured(3).section(u',', 0, 0).trimmed();
    const QString rest = m.captured(4).isEmpty() ? QString() : u' ' + m.captured(4);
    if (name == u"character"_s || name == u"char"_s || name == u"varchar"_s || name == u"alpha"_s)
        return u"CHAR("_s + (laenge.isEmpty() ? u"255"_s : laenge) + u')' + rest;
    if (name == u"boolean"_s || name == u"logical"_s || name == u"bool"_s)
        return u"BOOLEAN"_s + rest;
    if (name == u"blob"_s || name == u"memo"_s || name == u"text"_s)
        return u"MEMOTEXT"_s + rest;
    if (name == u"autoinc"_s)
        return u"INTEGER PRIMARY KEY AUTOINCREMENT"_s + rest;
    if (name == u"integer"_s || name == u"int"_s || name == u"smallint"_s || name == u"short"_s ||
        name == u"long"_s)
        return u"INTEGER"_s + rest;
    if (name == u"numeric"_s || name == u"float"_s || name == u"money"_s || name == u"decimal"_s ||
        name == u"number"_s)
        return u"REAL"_s + rest;
    if (name == u"date"_s || name == u"time"_s || name == u"timestamp"_s)
        return u"CHAR(20)"_s + rest;
    return typ;
}

// Returns the SQL and the files it uses, the first one attached as main. fehler must point to an
// empty string, because a failed Sonderfall is told apart from an unrecognized statement by
// whether fehler is still empty.
std::optional<Uebersetzung> LokalSqlUebersetzen(const QString& text, const QString& verzeichnis,
                                                QString* fehler)
{
    std::vector<Token> t;
    if (!Zerlegen(text, t, fehler))
        return std::nullopt;
    const auto b = Bedeutsam(t);
    if (b.empty()) {
        *fehler = u"Die SQL-Anweisung ist leer."_s;
        return std::nullopt;
    }
    // Text after the first statement would be dropped without a word.
    for (size_t k = 0; k + 1 < b.size(); ++k) {
        if (t[b[k]].art == Token::Art::Zeichen && t[b[k]].text == u";"_s &&
            !(t[b[k + 1]].art == Token::Art::Zeichen && t[b[k + 1]].text == u";"_s)) {
            *fehler = u"Es kann nur eine Anweisung auf einmal ausgeführt werden; nach dem \";\" "
                      "folgt weiterer Text."_s;
            return std::nullopt;
        }
    }
    if (IstWort(t[b[0]], "create") || IstWort(t[b[0]], "drop") || IstWort(t[b[0]], "alter")) {
        auto u = Sonderfall(t, b, verzeichnis, fehler);
        if (!u && fehler->isEmpty())
            *fehler = u"Diese SQL-Anweisung wird nicht unterstützt."_s;
        return u;
    }

    Uebersetzung u;
    const bool istSelect = IstWort(t[b[0]], "select");
    // All three are indexed by token position in t, not by significant index. vor and nach collect
    // text placed before and after a token's replacement in aus.
    std::vector<QString> aus(t.size());
    std::vector<QString> vor(t.size()), nach(t.size());
    // Marks tokens whose "+" became "||", for the wrapping pass.
    std::vector<bool> verkettung(t.size(), false);

    // Walk the significant tokens with what the grammar expects next.
    bool erwarteTabelle = false;
    bool inFrom = false;
    int fromTiefe = -1;
    int tiefe = 0;
    bool inOrder = false;
    int orderTiefe = -1;
    // Qualified columns of the select list without an alias, by their name.
    QHash<QString, QString> Ausgabespalten;
    // Pre-pass over the top-level select list. An entry of exactly three tokens, name "." name, is
    // recorded under its lower-case column name, and the first such entry wins: "b.Geburtstag" is
    // stored as "geburtstag" → "b.Geburtstag". An entry with an alias has more tokens and is
    // skipped.
    if (istSelect) {
        int t0 = 0;
        std::vector<size_t> eintrag;
        auto merken = [&]() {
            if (eintrag.size() == 3 && t[eintrag[0]].art == Token::Art::Name &&
                t[eintrag[1]].text == u"."_s && t[eintrag[2]].art == Token::Art::Name) {
                const QString name = t[eintrag[2]].text.toLower();
                if (!Ausgabespalten.contains(name))
                    Ausgabespalten.insert(name, t[eintrag[0]].text + u'.' + t[eintrag[2]].text);
            }
            eintrag.clear();
        };
        for (size_t k = 1; k < b.size(); ++k) {
            const Token& z = t[b[k]];
            if (z.text == u"("_s)
                ++t0;
            else if (z.text == u")"_s)
                --t0;
            if (t0 == 0 && IstWort(z, "from"))
                break;
            if (t0 == 0 && z.text == u","_s) {
                merken();
                continue;
            }
            eintrag.push_back(b[k]);
        }
        merken();
    }
    // A plain select over one table delivers its rows in the table's order.
    int tabellenOben = 0;
    QString aliasOben;
    bool eigeneOrdnung = false;
    for (size_t k = 0; k < b.size(); ++k) {
        const size_t i = b[k];
        const Token& z = t[i];
        const Token* vorher = k > 0 ? &t[b[k - 1]] : nullptr;
        const Token* danach = k + 1 < b.size() ? &t[b[k + 1]] : nullptr;
        if (z.art == Token::Art::Zeichen && z.text == u"("_s) {
            ++tiefe;
            // "from (select …)" opens a subquery, not a file.
            if (erwarteTabelle && danach && IstWort(*danach, "select"))
                erwarteTabelle = false;
        } else if (z.art == Token::Art::Zeichen && z.text == u")"_s) {
            // Checked before the depth drops: a ")" at the depth where from or order by began
            // closes that subquery's clause.
            if (inFrom && tiefe == fromTiefe)
                inFrom = false;
            if (inOrder && tiefe == orderTiefe)
                inOrder = false;
            --tiefe;
        }
        if (erwarteTabelle && (z.art == Token::Art::Doppelt || z.art == Token::Art::Name) &&
            !IstSchluesselwort(z)) {
            erwarteTabelle = false;
            const QString pfad = Dateiname(z.text, verzeichnis);
            qsizetype nr = -1;
            // The same file named twice, as in a self-join, reuses its schema.
            for (qsizetype d = 0; d < u.dateien.size(); ++d) {
                if (u.dateien[d].compare(pfad, Qt::CaseSensitive) == 0)
                    nr = d;
            }
            if (nr < 0) {
                u.dateien << pfad;
                nr = u.dateien.size() - 1;
            }
            // The first file is main, the second t2 and the third t3.
            const QString schema = nr == 0 ? u"main"_s : u"t"_s + QString::number(nr + 1);
            aus[i] = schema + u'.' + QLatin1StringView(kInnereTabelle);
            const bool hatAlias =
                danach && ((danach->art == Token::Art::Name && !IstSchluesselwort(*danach)) ||
                           danach->art == Token::Art::Doppelt);
            // A table in a select's from or join clause without an alias gets its file stem as
            // alias, so "Patient.Name" still refers to it.
            if (istSelect && inFrom && !hatAlias)
                aus[i] += u" AS "_s + SqlName(Stamm(z.text));
            if (istSelect && inFrom && tiefe == 0) {
                ++tabellenOben;
                aliasOben = hatAlias ? danach->text : Stamm(z.text);
            }
            // "insert into X values/select" without a column list means the
            // visible columns; the order column must not take a value.
            if (vorher && IstWort(*vorher, "into") && danach &&
                (IstWort(*danach, "values") || IstWort(*danach, "select")))
                aus[i] += u' ' + SpaltenMarke(schema);
            // A following alias token is handled on the next turn like any other name.
            continue;
        }
        // Any of these words at top level means the select has an order of its own, so no row
        // marker is added.
        if (z.art == Token::Art::Name && tiefe == 0 &&
            (IstWort(z, "order") || IstWort(z, "group") || IstWort(z, "union") ||
             IstWort(z, "distinct") || IstWort(z, "limit") || IstWort(z, "having") ||
             IstWort(z, "except") || IstWort(z, "intersect")))
            eigeneOrdnung = true;
        if (z.art == Token::Art::Name) {
            if (IstWort(z, "from")) {
                erwarteTabelle = true;
                inFrom = true;
                fromTiefe = tiefe;
            } else if (IstWort(z, "join") || IstWort(z, "into") ||
                       (IstWort(z, "update") && k == 0)) {
                erwarteTabelle = true;
            } else if (inFrom && tiefe == fromTiefe &&
                       (IstWort(z, "where") || IstWort(z, "group") || IstWort(z, "order") ||
                        IstWort(z, "having") || IstWort(z, "union") || IstWort(z, "limit"))) {
                // A clause word at the from clause's depth ends that clause; "join" is not among
                // these words, so joined tables still count as part of the from clause.
                inFrom = false;
            }
            if (IstWort(z, "order") && danach && IstWort(*danach, "by")) {
                inOrder = true;
                orderTiefe = tiefe;
            } else if (inOrder && tiefe == orderTiefe &&
                       (IstWort(z, "limit") || IstWort(z, "union"))) {
                inOrder = false;
            }
            const bool qualifiziert = vorher && vorher->text == u"."_s;
            // Bare true and false become 1 and 0; after a "." they are column names and stay as
            // written.
            if (!qualifiziert && (IstWort(z, "true") || IstWort(z, "false"))) {
                aus[i] = IstWort(z, "true") ? u"1"_s : u"0"_s;
                continue;
            }
            // "order by Name desc" becomes "order by Name COLLATE DEUTSCH desc": the collation
            // goes before the direction word and is chosen by the token before it.
            if (inOrder && tiefe == orderTiefe && (IstWort(z, "asc") || IstWort(z, "desc"))) {
                vor[i] = Sortierfolge(vorher) + u' ';
            }
            aus[i] = z.text;
            // "order by Geburtstag" means the listed b.Geburtstag, even when
            // another joined table has a column of that name too.
            if (inOrder && tiefe == 0 && !qualifiziert &&
                !(danach && (danach->text == u"."_s || danach->text == u"("_s))) {
                // Not applied to a qualifier before "." or a function name before "("; a name that
                // is not in the list stays as written.
                const auto gelistet = Ausgabespalten.constFind(z.text.toLower());
                if (gelistet != Ausgabespalten.cend())
                    aus[i] = *gelistet;
            }
            continue;
        }
        if (z.art == Token::Art::Zeichen && z.text == u","_s) {
            if (inFrom && tiefe == fromTiefe)
                erwarteTabelle = true;
            // A term ended by a comma without asc or desc gets its collation after its last token.
            if (inOrder && tiefe == orderTiefe && vorher && !IstWort(*vorher, "asc") &&
                !IstWort(*vorher, "desc"))
                nach[b[k - 1]] += u' ' + Sortierfolge(vorher);
        }
        // Outside table positions a double-quoted string goes through SqlText, just like a
        // single-quoted one, not through SqlName.
        if (z.art == Token::Art::Doppelt || z.art == Token::Art::Text) {
            aus[i] = SqlText(z.text);
            continue;
        }
        // "+" stays arithmetic next to a number literal, at the start, or after an operator other
        // than ")". Otherwise it becomes "||", so "Name + ', ' + Vorname" turns into text
        // concatenation.
        if (z.art == Token::Art::Zeichen && z.text == u"+"_s) {
            const bool zahl = (vorher && vorher->art == Token::Art::Zahl) ||
                              (danach && danach->art == Token::Art::Zahl) || !vorher ||
                              (vorher->art == Token::Art::Zeichen && vorher->text != u")"_s);
            if (!zahl) {
                aus[i] = u"||"_s;
                verkettung[i] = true;
                continue;
            }
        }
        if (z.art == Token::Art::Zeichen && z.text == u"!="_s) {
            aus[i] = u"<>"_s;
            continue;
        }
        aus[i] = z.text;
    }
    // The last order-by term, when not ended by asc or desc, gets its collation after the final
    // token.
    if (inOrder && !b.empty()) {
        const Token& letztes = t[b.back()];
        if (!IstWort(letztes, "asc") && !IstWort(letztes, "desc"))
            nach[b.back()] += u' ' + Sortierfolge(&letztes);
    }
    // Blanks are copied unchanged, keeping the input's layout.
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].art == Token::Art::Leer)
            aus[i] = t[i].text;
    }

    // Operands of a text concatenation: a missing value counts as "".
    std::set<std::pair<size_t, size_t>> umhuellt;
    // The set keeps a span from being wrapped twice: the middle operand of "a + b + c" is right of
    // one "||" and left of the next.
    auto umhuellen = [&](size_t von, size_t bis) {
        if (umhuellt.insert({von, bis}).second) {
            vor[von] = u"coalesce("_s + vor[von];
            nach[bis] += u",'')"_s;
        }
    };
    for (size_t k = 0; k < b.size(); ++k) {
        if (!verkettung[b[k]])
            continue;
        // Left operand.
        if (k > 0) {
            size_t e = k - 1;
            const Token& z = t[b[e]];
            // A name reaches back over its qualifiers, so "p.Name" is wrapped from "p".
            if (z.art == Token::Art::Name) {
                size_t s = e;
                while (s >= 2 && t[b[s - 1]].text == u"."_s && t[b[s - 2]].art == Token::Art::Name)
                    s -= 2;
                umhuellen(b[s], b[e]);
            } else if (z.text == u")"_s) {
                // A ")" reaches back to its matching "(", and then to a function name before it
                // unless that name is a keyword, so "upper(Name)" is wrapped whole.
                int tief = 0;
                size_t s = e;
                for (;; --s) {
                    if (t[b[s]].text == u")"_s)
                        ++tief;
                    if (t[b[s]].text == u"("_s && --tief == 0)
                        break;
                    if (s == 0)
                        break;
                }
                if (s > 0 && t[b[s - 1]].art == Token::Art::Name && !IstSchluesselwort(t[b[s - 1]]))
                    --s;
                umhuellen(b[s], b[e]);
            }
        }
        // Right operand.
        if (k + 1 < b.size()) {
            size_t s = k + 1;
            const Token& z = t[b[s]];
            if (z.art == Token::Art::Name) {
                size_t e = s;
                // A name followed by "(" is a function call and is wrapped through its matching
                // ")", or to the last token when none matches. Otherwise the span reaches over "."
                // qualifiers.
                if (e + 1 < b.size() && t[b[e + 1]].text == u"("_s) {
                    int tief = 0;
                    for (++e; e < b.size(); ++e) {
                        if (t[b[e]].text == u"("_s)
                            ++tief;
                        if (t[b[e]].text == u")"_s && --tief == 0)
                            break;
                    }
                    e = std::min(e, b.size() - 1);
                } else {
                    while (e + 2 < b.size() && t[b[e + 1]].text == u"."_s &&
                           t[b[e + 2]].art == Token::Art::Name)
                        e += 2;
                }
                umhuellen(b[s], b[e]);
            } else if (z.text == u"("_s) {
                // A parenthesized operand is wrapped to its matching ")"; literals and parameters
                // are not wrapped.
                int tief = 0;
                size_t e = s;
                for (; e < b.size(); ++e) {
                    if (t[b[e]].text == u"("_s)
                        ++tief;
                    if (t[b[e]].text == u")"_s && --tief == 0)
                        break;
                }
                umhuellen(b[s], b[std::min(e, b.size() - 1)]);
            }
        }
    }

    QString sql;
    for (size_t i = 0; i < t.size(); ++i)
        sql += vor[i] + aus[i] + nach[i];
    // The marker goes at the very end of the text, after any trailing blanks or ";".
    if (istSelect && tabellenOben == 1 && u.dateien.size() == 1 && !eigeneOrdnung)
        sql += ReihenMarke(aliasOben);
    u.sql = sql;
    // A select may name no table, as in "select 1"; any other statement must name one.
    if (u.dateien.isEmpty() && !istSelect) {
        *fehler = u"Die SQL-Anweisung nennt keine Tabelle."_s;
        return std::nullopt;
    }
    return u;
}

} // namespace tamu::intern
