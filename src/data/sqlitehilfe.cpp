/*
 * Wraps SQLite for the table engine. Verbindung owns a connection, Anweisung owns a statement
 * prepared on it, and free helpers quote names and texts, convert values, describe columns and
 * create the inner table. Opening a connection first runs the Paradox migration for that path,
 * then sets the busy timeout, extended result codes and three collations. The first successful
 * exec or prepare sets synchronous=FULL once per connection. Errors are kept in the connection as
 * German messages from Meldung, and Anweisung stores its preparation errors there too.
 */
#include "data/sqlitehilfe.h"

#include "data/datumsvergleich.h"
#include "data/paradoxuebernahme.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace tamu::intern {

// A full disk reported by the system's errno is checked first, then the primary result code, which
// is the extended code masked with 0xff. Constraint failures keep SQLite's text in parentheses.
// Other codes fall back to matching SQLite's English text: "no such column: Name" yields the name
// after the 16-character prefix.
QString Meldung(sqlite3* db)
{
    const QString text = QString::fromUtf8(sqlite3_errmsg(db));
    const int code = sqlite3_extended_errcode(db);
    if (sqlite3_system_errno(db) == ENOSPC)
        return u"Der Datenträger ist voll."_s;
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
        return u"Die Datei ist beschädigt."_s;
    case SQLITE_NOTADB:
        return u"Die Datei ist keine Tabelle oder ist beschädigt."_s;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return u"Die Tabelle wird gerade von einem anderen Programm benutzt."_s;
    case SQLITE_READONLY:
        return u"Die Datei ist schreibgeschützt."_s;
    case SQLITE_FULL:
        return u"Der Datenträger ist voll."_s;
    case SQLITE_IOERR:
        return u"Die Datei kann nicht gelesen oder geschrieben werden."_s;
    case SQLITE_CANTOPEN:
        return u"Die Datei kann nicht geöffnet werden."_s;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return u"Der Zugriff auf die Datei wurde verweigert."_s;
    case SQLITE_NOMEM:
        return u"Der Arbeitsspeicher reicht nicht aus."_s;
    case SQLITE_CONSTRAINT:
        return u"Der Wert ist in dieser Tabelle nicht erlaubt (%1)."_s.arg(text);
    default:
        break;
    }
    if (text.startsWith(u"no such table"_s))
        return u"Die Datei enthält keine Tabelle."_s;
    if (text.startsWith(u"no such column: "_s))
        return u"Die Spalte \"%1\" gibt es nicht."_s.arg(text.mid(16));
    return text;
}

// Double-quotes an identifier and doubles any quote in it: a"b becomes "a""b".
QString SqlName(const QString& name)
{
    QString n = name;
    n.replace(u'"', u"\"\""_s);
    return u'"' + n + u'"';
}

// Single-quotes a text literal and doubles any quote in it: O'Neil becomes 'O''Neil'.
QString SqlText(const QString& text)
{
    QString t = text;
    t.replace(u'\'', u"''"_s);
    return u'\'' + t + u'\'';
}

QString Falten(const QString& text)
{
    return text.toCaseFolded();
}

// A null or invalid value is false. A string is true only for "true", "1" or "t" after trimming
// and lowering, so " TRUE " is true and "yes" false. Any other type is true when its integer value
// is not zero.
bool WertAlsBoolean(const QVariant& wert)
{
    if (wert.isNull() || !wert.isValid())
        return false;
    if (wert.typeId() == QMetaType::QString) {
        const QString t = wert.toString().trimmed().toLower();
        return t == u"true"_s || t == u"1"_s || t == u"t"_s;
    }
    return wert.toLongLong() != 0;
}

// Zero for a null or invalid value, and for one that does not convert to an integer.
qint64 WertAlsGanzzahl(const QVariant& wert)
{
    if (wert.isNull() || !wert.isValid())
        return 0;
    bool ok = false;
    const qint64 z = wert.toLongLong(&ok);
    return ok ? z : 0;
}

namespace {

// Reads one code point of UTF-8; the collations below compare folded
// letters without building strings, as they run for every row of a sort.
char32_t Lesen(const unsigned char*& p, const unsigned char* ende)
{
    // The lead byte sets the count of follow bytes: F0 and above three, E0 two, C0 one, and a
    // stray continuation byte none. The mask keeps the lead byte's payload bits. Reading stops at
    // ende or at a byte that does not continue, so malformed input never reads past the end; the
    // caller must ensure p < ende.
    const unsigned char c = *p++;
    if (c < 0x80)
        return c;
    int weitere = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t z = c & (0x3F >> weitere);
    while (weitere-- > 0 && p < ende && (*p & 0xC0) == 0x80)
        z = (z << 6) | (*p++ & 0x3F);
    return z;
}

// Lowers ASCII letters directly and leaves all other code points to Qt's case folding.
char32_t Klein(char32_t z)
{
    if (z < 0x80)
        return (z >= 'A' && z <= 'Z') ? z + 32 : z;
    return QChar::toCaseFolded(z);
}

// With umlaute set, ä/ö/ü sort as a/o/u and ß as ss.
int FaltenVergleichen(const void* a, int la, const void* b, int lb, bool umlaute)
{
    // Decodes and folds both texts one code point at a time, straight from the UTF-8 bytes.
    auto pa = static_cast<const unsigned char*>(a);
    auto pb = static_cast<const unsigned char*>(b);
    const auto ea = pa + la;
    const auto eb = pb + lb;
    char32_t na = 0, nb = 0; // the second s of a folded ß
    // A pending second s from ß is returned before any new byte is read.
    auto naechstes = [umlaute](const unsigned char*& p, const unsigned char* e,
                               char32_t& nachgereicht) -> char32_t {
        if (nachgereicht) {
            const char32_t z = nachgereicht;
            nachgereicht = 0;
            return z;
        }
        char32_t z = Klein(Lesen(p, e));
        if (umlaute) {
            switch (z) {
            case U'ä':
                return U'a';
            case U'ö':
                return U'o';
            case U'ü':
                return U'u';
            case U'ß':
                nachgereicht = U's';
                return U's';
            default:
                break;
            }
        }
        return z;
    };
    // The loop runs while both sides have input, including a pending s, and the first different
    // code point decides. After that, the side with input left is greater, so "Mai" sorts before
    // "Maier". With umlaute set, "Straße" and "STRASSE" compare equal.
    while ((pa < ea || na) && (pb < eb || nb)) {
        const char32_t za = naechstes(pa, ea, na);
        const char32_t zb = naechstes(pb, eb, nb);
        if (za != zb)
            return za < zb ? -1 : 1;
    }
    const bool restA = pa < ea || na;
    const bool restB = pb < eb || nb;
    return restA == restB ? 0 : (restA ? 1 : -1);
}

// Collation for equality without case: folding only, with no umlaut mapping, so "Müller" equals
// "MÜLLER" but not "Muller".
int GleichOhneGrossKlein(void*, int la, const void* a, int lb, const void* b)
{
    return FaltenVergleichen(a, la, b, lb, false);
}

} // namespace

// Sorts in three levels: folded with umlauts mapped, then folded alone, then by bytes and length.
// "Muller" sorts before "Müller" because u is less than ü, and only byte-equal texts compare
// equal.
int DeutschSortieren(void*, int la, const void* a, int lb, const void* b)
{
    // Equal texts are common in a sorted list (one patient, many reports).
    if (la == lb && std::memcmp(a, b, size_t(la)) == 0)
        return 0;
    // An equal beginning folds equally; start at the code point where the
    // texts part.
    auto pa = static_cast<const unsigned char*>(a);
    auto pb = static_cast<const unsigned char*>(b);
    int gleich = 0;
    const int kurz = std::min(la, lb);
    while (gleich < kurz && pa[gleich] == pb[gleich])
        ++gleich;
    // If the common prefix ends inside a multi-byte character, it steps back to that character's
    // lead byte. "ä" (C3 A4) and "ö" (C3 B6) share C3, so gleich goes back from 1 to 0.
    while (gleich > 0 && (pa[gleich] & 0xC0) == 0x80)
        --gleich;
    pa += gleich;
    pb += gleich;
    la -= gleich;
    lb -= gleich;
    int c = FaltenVergleichen(pa, la, pb, lb, true);
    if (c == 0)
        c = FaltenVergleichen(pa, la, pb, lb, false);
    if (c == 0) {
        c = std::memcmp(pa, pb, size_t(std::min(la, lb)));
        if (c == 0)
            c = la - lb;
    }
    return c;
}

Verbindung::~Verbindung()
{
    schliessen();
}

bool Verbindung::oeffnen(const QString& pfad, bool anlegen)
{
    schliessen();
    ParadoxTabellenUebernehmen(pfad);
    if (!anlegen && !QFileInfo(pfad).isFile()) {
        m_fehler = u"Die Datei \"%1\" existiert nicht."_s.arg(pfad);
        return false;
    }
    const int flags =
        SQLITE_OPEN_READWRITE | (anlegen ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    const QByteArray name = pfad.toUtf8();
    if (sqlite3_open_v2(name.constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        // On failure SQLite may still return a handle; its message is taken first and the handle
        // closed.
        m_fehler = m_db ? Meldung(m_db) : u"Die Datei kann nicht geöffnet werden."_s;
        schliessen();
        return false;
    }
    sqlite3_busy_timeout(m_db, kWarteMillisekunden);
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_create_collation(m_db, "DEUTSCH_NOCASE", SQLITE_UTF8, nullptr, GleichOhneGrossKlein);
    sqlite3_create_collation(m_db, "DEUTSCH", SQLITE_UTF8, nullptr, DeutschSortieren);
    sqlite3_create_collation(m_db, "DEUTSCH_DATUM", SQLITE_UTF8, nullptr, DatumSortieren);
    m_syncGesetzt = false;
    return true;
}

void Verbindung::schliessen()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

bool Verbindung::ausfuehren(const QString& sql)
{
    if (!m_db)
        return false;
    char* meldung = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_exec(m_db, text.constData(), nullptr, nullptr, &meldung) != SQLITE_OK) {
        m_fehler = Meldung(m_db);
        sqlite3_free(meldung);
        return false;
    }
    syncSetzen();
    return true;
}

// Attached files are migrated too. The path is bound as a parameter and needs no quoting; the
// schema name is quoted.
bool Verbindung::anhaengen(const QString& pfad, const QString& schema)
{
    ParadoxTabellenUebernehmen(pfad);
    if (!QFileInfo(pfad).isFile()) {
        m_fehler = u"Die Datei \"%1\" existiert nicht."_s.arg(pfad);
        return false;
    }
    Anweisung a(*this, u"ATTACH DATABASE ?1 AS "_s + SqlName(schema));
    if (!a.gueltig())
        return false;
    a.binden(1, pfad);
    return a.schritt() == SQLITE_DONE;
}

// A stored message comes before the connection's current one. With no stored message and no
// connection the result is empty.
QString Verbindung::fehler() const
{
    if (!m_fehler.isEmpty())
        return m_fehler;
    return m_db ? Meldung(m_db) : QString();
}

// When preparing fails, the message goes to the connection and m_stmt stays null, so gueltig() is
// false. binden does nothing, schritt returns SQLITE_MISUSE and spalten returns 0.
Anweisung::Anweisung(Verbindung& verbindung, const QString& sql)
{
    if (!verbindung.db())
        return;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(verbindung.db(), text.constData(), int(text.size()), &m_stmt, nullptr) !=
        SQLITE_OK) {
        verbindung.setzeFehler(Meldung(verbindung.db()));
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        return;
    }
    verbindung.syncSetzen();
}

void Verbindung::syncSetzen()
{
    // The data directory may lie on a network share: no WAL, full sync.
    // Set once the schema is read, so that a locked file is waited for only
    // once.
    if (m_syncGesetzt || !m_db)
        return;
    m_syncGesetzt = true;
    sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
}

Anweisung::~Anweisung()
{
    sqlite3_finalize(m_stmt);
}

// Parameter indexes start at 1. Null or invalid values become NULL, booleans 0 or 1, integer types
// 64-bit integers and floating types doubles. Anything else becomes the UTF-8 text of toString,
// copied by SQLite.
void Anweisung::binden(int index, const QVariant& wert)
{
    if (!m_stmt)
        return;
    if (!wert.isValid() || wert.isNull()) {
        sqlite3_bind_null(m_stmt, index);
        return;
    }
    switch (wert.typeId()) {
    case QMetaType::Bool:
        sqlite3_bind_int(m_stmt, index, wert.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
        sqlite3_bind_int64(m_stmt, index, wert.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(m_stmt, index, wert.toDouble());
        break;
    default: {
        const QByteArray t = wert.toString().toUtf8();
        sqlite3_bind_text(m_stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    }
}

// Looks up the parameter as ":name"; false when there is no statement or no such parameter.
bool Anweisung::binden(const QString& name, const QVariant& wert)
{
    if (!m_stmt)
        return false;
    const QByteArray n = (u':' + name).toUtf8();
    const int index = sqlite3_bind_parameter_index(m_stmt, n.constData());
    if (index == 0)
        return false;
    binden(index, wert);
    return true;
}

int Anweisung::schritt()
{
    return m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE;
}

// Also clears the bindings, so a parameter left unbound on the next run is NULL.
void Anweisung::zuruecksetzen()
{
    if (m_stmt) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
}

int Anweisung::spalten() const
{
    return m_stmt ? sqlite3_column_count(m_stmt) : 0;
}

// Integers come back as qint64, floats as double and NULL as an invalid QVariant. Text and blobs
// both come back as text.
QVariant Anweisung::wert(int spalte) const
{
    switch (sqlite3_column_type(m_stmt, spalte)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_stmt, spalte)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, spalte));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(text(spalte));
    }
}

QString Anweisung::text(int spalte) const
{
    const auto* t = sqlite3_column_text(m_stmt, spalte);
    if (!t)
        return QString();
    return QString::fromUtf8(reinterpret_cast<const char*>(t),
                             sqlite3_column_bytes(m_stmt, spalte));
}

// The order of the tests matters: BOOL and LOGICAL win first. MEMO, BLOB or exactly TEXT make a
// memo, so MEMOTEXT is a memo but CHAR(10) is text. Any type containing INT is an integer, or
// AutoInc when it is the primary key.
FeldArt ArtZuTyp(const QString& typ, bool schluessel)
{
    const QString t = typ.toUpper();
    if (t.contains(u"BOOL"_s) || t.contains(u"LOGICAL"_s))
        return FeldArt::Boolean;
    if (t.contains(u"MEMO"_s) || t.contains(u"BLOB"_s) || t == u"TEXT"_s)
        return FeldArt::Memo;
    if (t.contains(u"INT"_s))
        return schluessel ? FeldArt::AutoInc : FeldArt::Integer;
    return FeldArt::Text;
}

// Starts at column ab and skips the row-order column, recording its index, or -1 when it is
// absent. The primary-key flag is asked only for INT-declared columns. Each Spalte keeps its
// statement column index i.
std::vector<Spalte> SpaltenAusAnweisung(Verbindung& verbindung, Anweisung& a, const QString& schema,
                                        int ab, int* reiheIndex)
{
    std::vector<Spalte> spalten;
    if (reiheIndex)
        *reiheIndex = -1;
    const QByteArray schemaUtf8 = schema.toUtf8();
    for (int i = ab; i < a.spalten(); ++i) {
        const char* roh = sqlite3_column_name(a.stmt(), i);
        const QString name = QString::fromUtf8(roh);
        if (name.compare(QLatin1StringView(kReihenSpalte), Qt::CaseInsensitive) == 0) {
            if (reiheIndex)
                *reiheIndex = i;
            continue;
        }
        const char* decl = sqlite3_column_decltype(a.stmt(), i);
        const QString typ = decl ? QString::fromUtf8(decl) : QString();
        int schluessel = 0;
        if (typ.contains(u"INT"_s, Qt::CaseInsensitive))
            sqlite3_table_column_metadata(verbindung.db(), schemaUtf8.constData(), kInnereTabelle,
                                          roh, nullptr, nullptr, nullptr, &schluessel, nullptr);
        spalten.push_back({name, ArtZuTyp(typ, schluessel != 0), typ, i});
    }
    return spalten;
}

std::vector<Spalte> SpaltenLesen(Verbindung& verbindung, const QString& schema, bool* hatReihe,
                                 bool* gefunden)
{
    // Preparing is enough: names and declared types come without a step.
    Anweisung a(verbindung,
                u"SELECT * FROM "_s + SqlName(schema) + u'.' + QLatin1StringView(kInnereTabelle));
    int reihe = -1;
    auto spalten = SpaltenAusAnweisung(verbindung, a, schema, 0, &reihe);
    if (hatReihe)
        *hatReihe = reihe >= 0;
    // gefunden is false when the SELECT does not prepare, and the list is then empty.
    if (gefunden)
        *gefunden = a.gueltig();
    return spalten;
}

// Adds the REAL row-order column, an index on it and an AFTER INSERT trigger, all in one
// transaction. A row inserted without an order gets the highest order plus one: orders 1 to 5 give
// 6, and an empty table gives 1 through coalesce.
bool TabelleAnlegen(Verbindung& verbindung, const QStringList& spalten)
{
    const QString t = QString::fromLatin1(kInnereTabelle);
    const QString r = QString::fromLatin1(kReihenSpalte);
    QStringList defs = spalten;
    defs << r + u" REAL"_s;
    // A row written without a place (by SQL) goes last.
    return verbindung.ausfuehren(
        u"BEGIN; CREATE TABLE "_s + t + u" ("_s + defs.join(u", "_s) + u"); CREATE INDEX "_s + t +
        u"_reihe ON "_s + t + u'(' + r + u"); CREATE TRIGGER "_s + t +
        u"_platz AFTER INSERT ON "_s + t + u" WHEN new."_s + r + u" IS NULL BEGIN UPDATE "_s + t +
        u" SET "_s + r + u" = (SELECT coalesce(max("_s + r + u"), 0) + 1 FROM "_s + t +
        u") WHERE rowid = new.rowid; END; COMMIT;"_s);
}

} // namespace tamu::intern
