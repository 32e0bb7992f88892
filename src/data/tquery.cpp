/*
 * Runs the program's local SQL against table files and keeps a query's result in memory. Open,
 * FelderLesen and ExecSQL each close the previous result first and translate the joined SQL lines
 * with LokalSqlUebersetzen. They then open a fresh connection to the first named file, attach any
 * further files as t2, t3 and so on, and prepare the statement with the named parameters bound.
 * Open copies every row into a compact Zeile and applies the filter into sichtbar, a list of row
 * indices; cursor movement, Locate and cell access all go through sichtbar and so see only rows
 * within the filter. ExecSQL also handles table creation, deletion, added columns and indexes
 * outside the general path, and records the changed row count.
 */
#include "data/tquery.h"

#include "data/filter.h"
#include "data/lokalsql.h"
#include "data/sqlitehilfe.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

using namespace intern;

namespace {

// One result row, kept compact: the values' texts one after the other and,
// per column, where each ends and of which kind it is. A list of 50,000
// reports then costs two allocations per row; values become QVariants only
// when they are read.
struct Zeile {
    // The kind sits in the low two bits of each mark, and the four kinds fill them exactly.
    enum Art : quint32 { Null = 0, Ganzzahl = 1, Gleitkomma = 2, Text = 3 };
    QByteArray daten;
    std::vector<quint32> marken; // (end << 2) | kind

    // A value's bytes run from the end of the previous column (0 for the first) to its own end.
    // Take integer "42", then null, then text "ab": daten is "42ab" and marken is 9, 8, 19. Column
    // 2 then starts at 8>>2=2 and ends at 19>>2=4, giving "ab".
    QVariant wert(size_t spalte) const
    {
        const quint32 m = marken[spalte];
        const quint32 anfang = spalte == 0 ? 0 : marken[spalte - 1] >> 2;
        const QByteArrayView text(daten.constData() + anfang, qsizetype((m >> 2) - anfang));
        switch (m & 3) {
        case Ganzzahl:
            return QVariant(text.toLongLong());
        case Gleitkomma:
            return QVariant(text.toDouble());
        case Text:
            return QVariant(QString::fromUtf8(text));
        default:
            return QVariant();
        }
    }

    // Rebuilds a whole row as values; the filter test needs all columns of a row at once.
    std::vector<QVariant> werte() const
    {
        std::vector<QVariant> w;
        w.reserve(marken.size());
        for (size_t i = 0; i < marken.size(); ++i)
            w.push_back(wert(i));
        return w;
    }
};

// The engine names the place of a syntax error by a word of the SQL it
// was given; the program adds words of its own (sort order, row order,
// quoting), which the user never wrote and would search for in vain.
QString AnwenderFehler(const QString& fehler, const QString& anweisung)
{
    // Only messages of the form near "x": syntax error are rewritten; all others pass unchanged.
    // The word is named only when the user's text contains it, ignoring case and with single
    // quotes stripped. For example, near "ORDER" when the user never wrote ORDER gives the general
    // message.
    static const QRegularExpression syntax(u"^near \"(.*)\": syntax error$"_s);
    const auto treffer = syntax.match(fehler);
    if (!treffer.hasMatch())
        return fehler;
    QString wort = treffer.captured(1);
    if (wort.size() >= 2 && wort.startsWith(u'\'') && wort.endsWith(u'\''))
        wort = wort.mid(1, wort.size() - 2);
    if (!wort.isEmpty() && anweisung.contains(wort, Qt::CaseInsensitive))
        return u"Syntaxfehler bei \"%1\"."_s.arg(wort);
    return u"Die Anweisung ist unvollständig oder fehlerhaft."_s;
}

} // namespace

struct TQuery::Impl {
    QString verzeichnis;
    QStringList sql;
    QHash<QString, QVariant> parameter;
    bool aktiv = false;
    QStringList namen;
    std::vector<FeldArt> arten;
    std::vector<Zeile> zeilen;
    std::vector<int> sichtbar; // rows within the filter
    int pos = 0;               // index into sichtbar
    bool eof = true;
    bool bof = true;
    int geaendert = 0;
    QString filter;
    bool gefiltert = false;
    QString fehler;

    // Stores the user-facing message and returns false, so callers can return its result directly.
    bool fehlschlag(const QString& text)
    {
        fehler = AnwenderFehler(text, sql.join(u'\n'));
        return false;
    }

    // Matches field names without regard to case and takes the first match, so duplicate result
    // names resolve to the earlier column. Returns -1 when no column matches.
    int index(const QString& feld) const
    {
        for (qsizetype i = 0; i < namen.size(); ++i) {
            if (namen[i].compare(feld, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    }

    // Without filtering, or with a blank expression, every row is visible in stored order.
    // Otherwise the expression is parsed, its field names are bound to column indices, and each
    // row is tested with all its values. Afterwards the cursor stands on the first visible row
    // with bof set, and eof is set only when nothing is visible.
    bool filterAnwenden()
    {
        sichtbar.clear();
        if (!gefiltert || filter.trimmed().isEmpty()) {
            sichtbar.reserve(zeilen.size());
            for (size_t i = 0; i < zeilen.size(); ++i)
                sichtbar.push_back(int(i));
        } else {
            QString f;
            auto knoten = FilterLesen(filter, &f);
            if (!knoten)
                return fehlschlag(f);
            if (!FilterBinden(*knoten, [this](const QString& n) { return index(n); }))
                return fehlschlag(u"Ein Feld des Filters existiert nicht."_s);
            for (size_t i = 0; i < zeilen.size(); ++i) {
                if (FilterPruefen(*knoten, zeilen[i].werte()))
                    sichtbar.push_back(int(i));
            }
        }
        pos = 0;
        eof = bof = sichtbar.empty();
        if (!sichtbar.empty())
            bof = true;
        return true;
    }

    // A filter that cannot be applied is switched off, so that the whole
    // result shows; the reason stays in fehler.
    bool filterAnwendenOderAbschalten()
    {
        if (filterAnwenden())
            return true;
        gefiltert = false;
        // The second pass runs with filtering off, which has no step that can fail, so the whole
        // result becomes visible.
        filterAnwenden();
        return false;
    }

    const Zeile* aktuelleZeile() const
    {
        if (!aktiv || sichtbar.empty())
            return nullptr;
        return &zeilen[size_t(sichtbar[size_t(pos)])];
    }

    // Opens the first file as main and attaches the file at index i as "t" followed by i+1, so the
    // second file becomes t2. Each schema's column marker is replaced by the quoted visible
    // columns read from that file, for example ("Name", "Ort"), so the order column never appears.
    bool bindenUndVorbereiten(Verbindung& db, const Uebersetzung& u, std::unique_ptr<Anweisung>& a)
    {
        if (!db.oeffnen(u.dateien.value(0), false))
            return fehlschlag(db.fehler());
        for (qsizetype i = 1; i < u.dateien.size(); ++i) {
            if (!db.anhaengen(u.dateien[i], u"t"_s + QString::number(i + 1)))
                return fehlschlag(db.fehler());
        }
        QString sql = u.sql;
        for (qsizetype i = 0; i < u.dateien.size(); ++i) {
            const QString schema = i == 0 ? u"main"_s : u"t"_s + QString::number(i + 1);
            const QString marke = SpaltenMarke(schema);
            if (!sql.contains(marke))
                continue;
            QStringList namen;
            for (const auto& s : SpaltenLesen(db, schema))
                namen << SqlName(s.name);
            sql.replace(marke, u'(' + namen.join(u", "_s) + u')');
        }
        if (sql.endsWith(u'\u0002')) {
            const qsizetype anfang = sql.lastIndexOf(u'\u0002', sql.size() - 2);
            const QString alias = sql.mid(anfang + 1, sql.size() - anfang - 2);
            bool hatReihe = false;
            bool gefunden = false;
            SpaltenLesen(db, u"main"_s, &hatReihe, &gefunden);
            if (!gefunden)
                return fehlschlag(db.fehler());
            sql.truncate(anfang);
            if (hatReihe)
                sql += u" ORDER BY "_s + SqlName(alias) + u'.' + QLatin1StringView(kReihenSpalte);
        }
        a = std::make_unique<Anweisung>(db, sql);
        if (!a->gueltig())
            return fehlschlag(db.fehler());
        for (auto it = parameter.cbegin(); it != parameter.cend(); ++it)
            a->binden(it.key(), it.value());
        return true;
    }

    // Carries out the four translations other than Allgemein. For Allgemein it returns false
    // without a message; ExecSQL never passes one.
    bool sonderfall(const Uebersetzung& u)
    {
        const QString pfad = u.dateien.value(0);
        Verbindung db;
        switch (u.art) {
        case Uebersetzung::Art::Loeschen:
            if (!QFileInfo(pfad).isFile())
                return fehlschlag(u"Die Tabelle \"%1\" existiert nicht."_s.arg(pfad));
            // The file must hold the table, and an exclusive lock must be taken and released,
            // before anything is deleted. A file locked by another connection therefore stays. The
            // journal and then the file are removed only after the connection is closed.
            if (!db.oeffnen(pfad) || SpaltenLesen(db, u"main"_s).empty() ||
                !db.ausfuehren(u"BEGIN EXCLUSIVE; COMMIT;"_s))
                return fehlschlag(u"Die Tabelle \"%1\" kann nicht gelöscht werden."_s.arg(pfad));
            db.schliessen();
            QFile::remove(pfad + u"-journal"_s);
            if (!QFile::remove(pfad))
                return fehlschlag(u"Die Tabelle \"%1\" kann nicht gelöscht werden."_s.arg(pfad));
            return true;
        case Uebersetzung::Art::Anlegen:
            if (QFileInfo::exists(pfad))
                return fehlschlag(u"Die Tabelle \"%1\" existiert bereits."_s.arg(pfad));
            // A creation that fails removes the new file again, so a retry does not find an
            // existing table.
            if (!db.oeffnen(pfad, true) || !TabelleAnlegen(db, u.spalten)) {
                const QString f = db.fehler();
                db.schliessen();
                QFile::remove(pfad);
                return fehlschlag(f);
            }
            return true;
        case Uebersetzung::Art::SpalteHinzufuegen:
            // The file must hold the table, judged by it having visible columns. The first entry
            // of spalten is then a column definition for ALTER TABLE, or for IndexAnlegen the
            // complete statement.
            if (!db.oeffnen(pfad) || SpaltenLesen(db, u"main"_s).empty())
                return fehlschlag(db.fehler());
            if (!db.ausfuehren(u"ALTER TABLE "_s + QLatin1StringView(kInnereTabelle) +
                               u" ADD COLUMN "_s + u.spalten.value(0)))
                return fehlschlag(db.fehler());
            return true;
        case Uebersetzung::Art::IndexAnlegen:
            if (!db.oeffnen(pfad) || SpaltenLesen(db, u"main"_s).empty())
                return fehlschlag(db.fehler());
            if (!db.ausfuehren(u.spalten.value(0)))
                return fehlschlag(db.fehler());
            return true;
        case Uebersetzung::Art::Allgemein:
            break;
        }
        return false;
    }
};

TQuery::TQuery()
    : d(std::make_unique<Impl>())
{}

TQuery::TQuery(const QString& verzeichnis)
    : TQuery()
{
    d->verzeichnis = verzeichnis;
}

TQuery::~TQuery() = default;

void TQuery::setVerzeichnis(const QString& verzeichnis)
{
    d->verzeichnis = verzeichnis;
}
QString TQuery::verzeichnis() const
{
    return d->verzeichnis;
}
QStringList& TQuery::SQL()
{
    return d->sql;
}
const QStringList& TQuery::SQL() const
{
    return d->sql;
}
void TQuery::setSQL(const QString& text)
{
    d->sql = QStringList{text};
}
void TQuery::setParameter(const QString& name, const QVariant& wert)
{
    // The leading colon is dropped, so ":id" and "id" name the same parameter; a later value
    // replaces an earlier one.
    d->parameter.insert(name.startsWith(u':') ? name.mid(1) : name, wert);
}
void TQuery::ParameterLeeren()
{
    d->parameter.clear();
}

bool TQuery::Open()
{
    return Ausfuehren(true);
}

// Prepares the statement and reads only the field names and kinds; no rows are read and Active
// stays false.
bool TQuery::FelderLesen()
{
    return Ausfuehren(false);
}

bool TQuery::Ausfuehren(bool mitZeilen)
{
    // Closing first means any failure below leaves the query closed with no result.
    Close();
    QString f;
    const auto u = LokalSqlUebersetzen(d->sql.join(u'\n'), d->verzeichnis, &f);
    if (!u)
        return d->fehlschlag(f);
    if (u->art != Uebersetzung::Art::Allgemein)
        return d->fehlschlag(u"Die Anweisung liefert keine Ergebnismenge."_s);
    Verbindung db;
    std::unique_ptr<Anweisung> a;
    // SQL naming no table file runs on an in-memory database, for example "SELECT 1+1".
    if (u->dateien.isEmpty()) {
        if (!db.oeffnen(u":memory:"_s, true))
            return d->fehlschlag(db.fehler());
        a = std::make_unique<Anweisung>(db, u->sql);
        if (!a->gueltig())
            return d->fehlschlag(db.fehler());
        for (auto it = d->parameter.cbegin(); it != d->parameter.cend(); ++it)
            a->binden(it.key(), it.value());
    } else if (!d->bindenUndVorbereiten(db, *u, a)) {
        return false;
    }
    const int n = a->spalten();
    // Zero result columns means a statement such as UPDATE, which has no rows to show.
    if (n == 0)
        return d->fehlschlag(u"Die Anweisung liefert keine Ergebnismenge."_s);
    std::vector<int> genommen;
    QStringList namen;
    std::vector<FeldArt> arten;
    // The order column is dropped, and genommen maps each visible position to its result column:
    // result columns (_reihe, Name, Ort) give genommen {1, 2}. An expression without a declared
    // type counts as Text.
    for (int i = 0; i < n; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(a->stmt(), i));
        if (name.compare(QLatin1StringView(kReihenSpalte), Qt::CaseInsensitive) == 0)
            continue;
        genommen.push_back(i);
        namen << name;
        const char* typ = sqlite3_column_decltype(a->stmt(), i);
        arten.push_back(typ ? ArtZuTyp(QString::fromUtf8(typ), false) : FeldArt::Text);
    }
    if (!mitZeilen) {
        d->namen = namen;
        d->arten = std::move(arten);
        d->fehler.clear();
        return true;
    }
    std::vector<Zeile> zeilen;
    int rc;
    sqlite3_stmt* st = a->stmt();
    // The lengths of a row's values are summed first, so daten is allocated once. Each value is
    // kept in SQLite's text form, while a null stores only its mark.
    while ((rc = a->schritt()) == SQLITE_ROW) {
        Zeile zeile;
        zeile.marken.reserve(genommen.size());
        qsizetype laenge = 0;
        for (int i : genommen)
            laenge += sqlite3_column_bytes(st, i);
        zeile.daten.reserve(laenge);
        for (int i : genommen) {
            quint32 art = Zeile::Text;
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_NULL:
                art = Zeile::Null;
                break;
            case SQLITE_INTEGER:
                art = Zeile::Ganzzahl;
                break;
            case SQLITE_FLOAT:
                art = Zeile::Gleitkomma;
                break;
            default:
                break;
            }
            if (art != Zeile::Null) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                zeile.daten.append(text, sqlite3_column_bytes(st, i));
            }
            zeile.marken.push_back(quint32(zeile.daten.size()) << 2 | art);
        }
        zeilen.push_back(std::move(zeile));
    }
    // A failure midway discards every row read so far; the earlier result was already closed.
    if (rc != SQLITE_DONE)
        return d->fehlschlag(Meldung(db.db()));
    d->namen = namen;
    d->arten = std::move(arten);
    d->zeilen = std::move(zeilen);
    d->aktiv = true;
    d->filterAnwendenOderAbschalten();
    d->fehler.clear();
    return true;
}

bool TQuery::ExecSQL()
{
    Close();
    d->geaendert = 0;
    QString f;
    const auto u = LokalSqlUebersetzen(d->sql.join(u'\n'), d->verzeichnis, &f);
    if (!u)
        return d->fehlschlag(f);
    // Statements other than general SQL are handled by sonderfall, and geaendert stays 0 for them.
    if (u->art != Uebersetzung::Art::Allgemein)
        return d->sonderfall(*u);
    Verbindung db;
    std::unique_ptr<Anweisung> a;
    if (!d->bindenUndVorbereiten(db, *u, a))
        return false;
    int rc;
    while ((rc = a->schritt()) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        return d->fehlschlag(Meldung(db.db()));
    // Counts the rows changed by the last INSERT, UPDATE or DELETE run on this connection.
    d->geaendert = sqlite3_changes(db.db());
    d->fehler.clear();
    return true;
}

int TQuery::geaenderteZeilen() const
{
    return d->geaendert;
}

// SQL, parameters, the filter expression and whether filtering is on all survive, so a later Open
// reuses them.
void TQuery::Close()
{
    d->aktiv = false;
    d->namen.clear();
    d->arten.clear();
    d->zeilen.clear();
    d->sichtbar.clear();
    d->pos = 0;
    d->eof = d->bof = true;
}

bool TQuery::Active() const
{
    return d->aktiv;
}
QStringList TQuery::feldNamen() const
{
    return d->namen;
}
bool TQuery::FeldVorhanden(const QString& feld) const
{
    return d->index(feld) >= 0;
}
int TQuery::feldIndex(const QString& feld) const
{
    return d->index(feld);
}

std::optional<FeldArt> TQuery::feldArt(const QString& feld) const
{
    const int i = d->index(feld);
    if (i < 0)
        return std::nullopt;
    return d->arten[size_t(i)];
}

bool TQuery::First()
{
    d->pos = 0;
    d->bof = true;
    d->eof = d->sichtbar.empty();
    return !d->sichtbar.empty();
}

// Last marks eof while standing on the last row. On an empty result it behaves like First.
bool TQuery::Last()
{
    if (d->sichtbar.empty())
        return First();
    d->pos = int(d->sichtbar.size()) - 1;
    d->eof = true;
    d->bof = false;
    return true;
}

// At the last row the cursor stays and eof is set, so a loop of "while not Eof, read, Next" visits
// each visible row once.
bool TQuery::Next()
{
    if (d->sichtbar.empty() || d->pos + 1 >= int(d->sichtbar.size())) {
        d->eof = true;
        return false;
    }
    ++d->pos;
    d->bof = false;
    return true;
}

bool TQuery::Prior()
{
    if (d->pos <= 0) {
        d->bof = true;
        return false;
    }
    --d->pos;
    d->eof = false;
    return true;
}

bool TQuery::Eof() const
{
    return !d->aktiv || d->eof || d->sichtbar.empty();
}
bool TQuery::Bof() const
{
    return !d->aktiv || d->bof;
}
bool TQuery::IstLeer() const
{
    return d->sichtbar.empty();
}
// Counts only the rows within the filter, and 0 while closed. RecNo is the 1-based position among
// those rows.
int TQuery::RecordCount() const
{
    return d->aktiv ? int(d->sichtbar.size()) : 0;
}
int TQuery::RecNo() const
{
    return d->sichtbar.empty() ? 0 : d->pos + 1;
}

// Accepts 1 to RecordCount and clears both end marks.
bool TQuery::setRecNo(int nummer)
{
    if (nummer < 1 || nummer > int(d->sichtbar.size()))
        return false;
    d->pos = nummer - 1;
    d->eof = d->bof = false;
    return true;
}

// Steps one row at a time and stops at the first failed step. With three rows ahead, MoveBy(5)
// leaves the cursor on the last row and returns false. MoveBy(0) returns true.
bool TQuery::MoveBy(int schritte)
{
    bool ok = true;
    for (; schritte > 0 && ok; --schritte)
        ok = Next();
    for (; schritte < 0 && ok; ++schritte)
        ok = Prior();
    return ok;
}

// Searches the visible rows from the first, comparing each value's text form, where null counts as
// empty text. When nothing matches, the cursor stays and no message is set; only an unknown field
// sets one.
bool TQuery::Locate(const QString& feld, const QString& wert, bool ohneGrossKlein)
{
    const int s = d->index(feld);
    if (s < 0)
        return d->fehlschlag(u"Das Feld \"%1\" existiert nicht."_s.arg(feld));
    const auto vergleich = ohneGrossKlein ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (size_t i = 0; i < d->sichtbar.size(); ++i) {
        const QVariant z = d->zeilen[size_t(d->sichtbar[i])].wert(size_t(s));
        const QString text = z.isNull() ? QString() : z.toString();
        if (text.compare(wert, vergleich) == 0) {
            d->pos = int(i);
            d->eof = d->bof = false;
            return true;
        }
    }
    return false;
}

QVariant TQuery::Wert(const QString& feld) const
{
    const auto* zeile = d->aktuelleZeile();
    const int s = d->index(feld);
    if (!zeile || s < 0)
        return {};
    return zeile->wert(size_t(s));
}

QString TQuery::AlsText(const QString& feld) const
{
    const auto* zeile = d->aktuelleZeile();
    const int s = d->index(feld);
    if (!zeile || s < 0)
        return {};
    // Goes through ZellText at the cursor position, so booleans read as True or False here too.
    return ZellText(d->pos, s);
}

bool TQuery::AlsBoolean(const QString& feld) const
{
    return WertAlsBoolean(Wert(feld));
}

qint64 TQuery::AlsInteger(const QString& feld) const
{
    return WertAlsGanzzahl(Wert(feld));
}

// Row and column count within the visible rows and the result columns; outside those ranges the
// result is an invalid QVariant.
QVariant TQuery::Zelle(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= int(d->sichtbar.size()) || spalte < 0 ||
        spalte >= int(d->namen.size()))
        return {};
    return d->zeilen[size_t(d->sichtbar[size_t(zeile)])].wert(size_t(spalte));
}

// A null gives empty text. A number in a boolean column gives "True" or "False", while text stored
// there is kept as it is, so "ja" stays "ja". Doubles are formatted with QString::number.
QString TQuery::ZellText(int zeile, int spalte) const
{
    const QVariant w = Zelle(zeile, spalte);
    if (w.isNull() || !w.isValid())
        return {};
    if (d->arten[size_t(spalte)] == FeldArt::Boolean && w.typeId() != QMetaType::QString)
        return w.toLongLong() != 0 ? u"True"_s : u"False"_s;
    if (w.typeId() == QMetaType::Double)
        return QString::number(w.toDouble());
    return w.toString();
}

void TQuery::setFilter(const QString& ausdruck)
{
    d->filter = ausdruck;
    // The new expression takes effect at once only on an open query with filtering on; otherwise
    // it is applied when filtering is switched on or at the next Open.
    if (d->aktiv && d->gefiltert)
        d->filterAnwendenOderAbschalten();
}

QString TQuery::Filter() const
{
    return d->filter;
}

bool TQuery::setFiltered(bool ein)
{
    d->gefiltert = ein;
    if (!d->aktiv) {
        // On a closed query the expression is only parsed, so a syntax error shows up early; field
        // names are checked once Open applies it. On an open query a filter that cannot be applied
        // is switched off, and false is returned.
        if (ein && !d->filter.trimmed().isEmpty()) {
            QString f;
            if (!FilterLesen(d->filter, &f)) {
                d->gefiltert = false;
                return d->fehlschlag(f);
            }
        }
        return true;
    }
    return d->filterAnwendenOderAbschalten();
}

bool TQuery::Filtered() const
{
    return d->gefiltert;
}
QString TQuery::letzterFehler() const
{
    return d->fehler;
}

} // namespace tamu
