/*
 * Carries out the copy that a TBatchMove was set up for. Execute reads the source's column names
 * and kinds, opens the destination file or creates it anew, pairs destination columns with source
 * columns, and inserts row by row through one prepared INSERT. All inserts run in a single BEGIN
 * IMMEDIATE transaction, and any failure after BEGIN rolls back and resets the count, so the rows
 * arrive all or none. A table source that Execute had to open is closed again by the Schliesser
 * guard on every later return; a query source must already be open.
 */
#include "data/tbatchmove.h"

#include "core/pfade.h"
#include "data/sqlitehilfe.h"
#include "data/tquery.h"
#include "data/ttable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

using namespace intern;

// Setting one kind of source clears the other, so Execute only ever reads from one.
void TBatchMove::setQuelle(TTable* tabelle)
{
    m_tabelle = tabelle;
    m_abfrage = nullptr;
}

void TBatchMove::setQuelle(TQuery* abfrage)
{
    m_abfrage = abfrage;
    m_tabelle = nullptr;
}

void TBatchMove::setZiel(const QString& verzeichnis, const QString& dateiName)
{
    m_zielVerzeichnis = verzeichnis;
    m_zielDatei = dateiName;
}

void TBatchMove::setModus(Modus modus)
{
    m_modus = modus;
}
QStringList& TBatchMove::Mappings()
{
    return m_mappings;
}
int TBatchMove::bewegteZeilen() const
{
    return m_bewegt;
}
QString TBatchMove::letzterFehler() const
{
    return m_fehler;
}

namespace {

// Gives the column type declared in a new destination table for a field kind. Text falls through
// to CHAR(255).
QString TypZuArt(FeldArt art)
{
    switch (art) {
    case FeldArt::Boolean:
        return u"BOOLEAN"_s;
    case FeldArt::Memo:
        return u"MEMOTEXT"_s;
    case FeldArt::Integer:
    case FeldArt::AutoInc:
        return u"INTEGER"_s;
    case FeldArt::Text:
        break;
    }
    return u"CHAR(255)"_s;
}

// Turns a source value into what the destination column's kind stores. A boolean becomes 0 or 1:
// "T" is trimmed and lowered to "t" and gives 1, "yes" gives 0. An integer becomes a qint64, or
// null when it does not convert. Every other kind is stored as text. Null and invalid values stay
// null.
QVariant Umwandeln(const QVariant& w, FeldArt art)
{
    if (w.isNull() || !w.isValid())
        return {};
    switch (art) {
    case FeldArt::Boolean:
        if (w.typeId() == QMetaType::QString) {
            const QString t = w.toString().trimmed().toLower();
            return qint64(t == u"true"_s || t == u"1"_s || t == u"t"_s ? 1 : 0);
        }
        return qint64(w.toLongLong() != 0 ? 1 : 0);
    case FeldArt::Integer:
    case FeldArt::AutoInc: {
        bool ok = false;
        const qint64 z = w.toLongLong(&ok);
        return ok ? QVariant(z) : QVariant();
    }
    default:
        if (w.typeId() == QMetaType::Double)
            return QString::number(w.toDouble());
        return w.toString();
    }
}

} // namespace

bool TBatchMove::Execute()
{
    m_bewegt = 0;
    m_fehler.clear();
    if (!m_tabelle && !m_abfrage) {
        m_fehler = u"Keine Quelle angegeben."_s;
        return false;
    }
    // The source's columns and a way to read row by row.
    bool selbstGeoeffnet = false;
    // A closed table is opened here and the fact is remembered, so that only a table Execute
    // opened itself gets closed again.
    if (m_tabelle && !m_tabelle->Active()) {
        if (!m_tabelle->Open()) {
            m_fehler = m_tabelle->letzterFehler();
            return false;
        }
        selbstGeoeffnet = true;
    }
    if (m_abfrage && !m_abfrage->Active()) {
        m_fehler = u"Die Abfrage ist nicht geöffnet."_s;
        return false;
    }
    struct Schliesser {
        TTable* t;
        bool aktiv;
        ~Schliesser()
        {
            if (aktiv)
                t->Close();
        }
    } schliesser{m_tabelle, selbstGeoeffnet};

    const QStringList quellFelder = m_tabelle ? m_tabelle->feldNamen() : m_abfrage->feldNamen();
    // quellArt falls back to Text for a field the source does not know. finden returns the
    // source's own spelling of a name matched without regard to case, or an empty string.
    auto quellArt = [this](const QString& f) {
        return (m_tabelle ? m_tabelle->feldArt(f) : m_abfrage->feldArt(f)).value_or(FeldArt::Text);
    };
    auto finden = [&](const QString& f) -> QString {
        for (const auto& q : quellFelder) {
            if (q.compare(f, Qt::CaseInsensitive) == 0)
                return q;
        }
        return {};
    };

    const QString pfad = QDir::isAbsolutePath(m_zielDatei)
                             ? DateiAufloesen(m_zielDatei)
                             : DateiImVerzeichnis(m_zielVerzeichnis, m_zielDatei);
    Verbindung db;
    // Kopieren deletes the destination and its journal, then builds a fresh table. Without
    // mappings, every source column is taken. With mappings, only the named destination columns
    // are created, each typed after its source column: "Kunde=Name" creates Kunde typed like Name,
    // while a bare "Ort" creates Ort typed like the source's Ort.
    if (m_modus == Modus::Kopieren) {
        if (QFileInfo::exists(pfad) && !QFile::remove(pfad)) {
            m_fehler = u"Die Tabelle \"%1\" kann nicht ersetzt werden."_s.arg(pfad);
            return false;
        }
        QFile::remove(pfad + u"-journal"_s);
        QStringList defs;
        for (const auto& q : quellFelder) {
            if (m_mappings.isEmpty())
                defs << SqlName(q) + u' ' + TypZuArt(quellArt(q));
        }
        for (const auto& m : m_mappings) {
            const QString ziel = m.section(u'=', 0, 0).trimmed();
            const QString quelle = m.section(u'=', 1).trimmed();
            defs << SqlName(ziel) + u' ' + TypZuArt(quellArt(quelle.isEmpty() ? ziel : quelle));
        }
        // The half-made file is removed, so a failed creation leaves no empty table behind.
        if (!db.oeffnen(pfad, true) || !TabelleAnlegen(db, defs)) {
            m_fehler = db.fehler();
            db.schliessen();
            QFile::remove(pfad);
            return false;
        }
    } else if (!db.oeffnen(pfad)) {
        m_fehler = db.fehler();
        return false;
    }
    bool hatReihe = false;
    bool gefunden = false;
    // Reports whether the file holds the inner table at all and whether it has the order column. A
    // missing table ends the move before any transaction is begun.
    const auto zielSpalten = SpaltenLesen(db, u"main"_s, &hatReihe, &gefunden);
    if (!gefunden) {
        m_fehler = u"Die Zieldatei enthält keine Tabelle."_s;
        return false;
    }
    auto zielSpalte = [&](const QString& name) -> const Spalte* {
        for (const auto& s : zielSpalten) {
            if (s.name.compare(name, Qt::CaseInsensitive) == 0)
                return &s;
        }
        return nullptr;
    };

    struct Zuordnung {
        const Spalte* ziel;
        QString quelle;
    };
    std::vector<Zuordnung> zuordnung;
    // Without mappings, every destination column whose name also occurs in the source is filled,
    // and the others are left out of the INSERT. With mappings, each entry must name a known
    // destination column and a known source column, or the whole move fails.
    if (m_mappings.isEmpty()) {
        for (const auto& s : zielSpalten) {
            const QString q = finden(s.name);
            if (!q.isEmpty())
                zuordnung.push_back({&s, q});
        }
    } else {
        for (const auto& m : m_mappings) {
            const QString ziel = m.section(u'=', 0, 0).trimmed();
            QString quelle = m.section(u'=', 1).trimmed();
            if (quelle.isEmpty())
                quelle = ziel;
            const Spalte* z = zielSpalte(ziel);
            const QString q = finden(quelle);
            if (!z || q.isEmpty()) {
                m_fehler = u"Die Zuordnung \"%1\" nennt ein unbekanntes Feld."_s.arg(m);
                return false;
            }
            zuordnung.push_back({z, q});
        }
    }
    if (zuordnung.empty()) {
        m_fehler = u"Quelle und Ziel haben keine gemeinsamen Felder."_s;
        return false;
    }

    QStringList namen, platzhalter;
    for (const auto& z : zuordnung) {
        namen << SqlName(z.ziel->name);
        platzhalter << u"?"_s;
    }
    const QString r = QString::fromLatin1(kReihenSpalte);
    const QString t = QString::fromLatin1(kInnereTabelle);
    // The order column takes the last placeholder, so copied rows are numbered after the rows
    // already there.
    if (hatReihe) {
        namen << r;
        platzhalter << u"?"_s;
    }
    // BEGIN IMMEDIATE takes the write lock at once, so a busy destination fails here rather than
    // partway through the rows.
    if (!db.ausfuehren(u"BEGIN IMMEDIATE"_s)) {
        m_fehler = db.fehler();
        return false;
    }
    auto abbrechen = [&]() {
        // The engine's message is read before ROLLBACK, which would otherwise become the
        // connection's last result.
        m_fehler = Meldung(db.db());
        db.ausfuehren(u"ROLLBACK"_s);
        m_bewegt = 0;
        return false;
    };
    // Numbering continues from the largest order value present. With rows numbered up to 7, the
    // first copied row gets 8 and the next 9. On an empty table coalesce yields 0, so numbering
    // starts at 1.
    double reihe = 0;
    if (hatReihe) {
        Anweisung m(db, u"SELECT coalesce(max("_s + r + u"), 0) FROM "_s + t);
        if (m.schritt() != SQLITE_ROW)
            return abbrechen();
        reihe = sqlite3_column_double(m.stmt(), 0);
    }
    Anweisung einfuegen(db, u"INSERT INTO "_s + t + u" ("_s + namen.join(u", "_s) +
                                u") VALUES ("_s + platzhalter.join(u", "_s) + u')');
    if (!einfuegen.gueltig())
        return abbrechen();

    // Binds the values in the order of zuordnung, then the next order number, and steps the INSERT
    // once. It is used for a table source, whose values are read by field name.
    auto zeileSchreiben = [&](const std::function<QVariant(const QString&)>& wert) -> bool {
        einfuegen.zuruecksetzen();
        int n = 1;
        for (const auto& z : zuordnung)
            einfuegen.binden(n++, Umwandeln(wert(z.quelle), z.ziel->art));
        if (hatReihe)
            einfuegen.binden(n, reihe += 1);
        if (einfuegen.schritt() != SQLITE_DONE)
            return false;
        ++m_bewegt;
        return true;
    };

    // A query source is read by column index, looked up once per mapping, over its visible rows
    // only: RecordCount and Zelle both count within the filter.
    if (m_abfrage) {
        std::vector<int> indizes;
        for (const auto& z : zuordnung)
            indizes.push_back(m_abfrage->feldIndex(z.quelle));
        for (int zeile = 0; zeile < m_abfrage->RecordCount(); ++zeile) {
            size_t k = 0;
            einfuegen.zuruecksetzen();
            int n = 1;
            for (const auto& z : zuordnung)
                einfuegen.binden(n++,
                                 Umwandeln(m_abfrage->Zelle(zeile, indizes[k++]), z.ziel->art));
            if (hatReihe)
                einfuegen.binden(n, reihe += 1);
            if (einfuegen.schritt() != SQLITE_DONE)
                return abbrechen();
            ++m_bewegt;
        }
    } else {
        // A table is walked from First through Next until Next reports no further row.
        for (bool weiter = m_tabelle->First(); weiter; weiter = m_tabelle->Next()) {
            if (!zeileSchreiben([this](const QString& f) { return m_tabelle->Wert(f); }))
                return abbrechen();
        }
        // A source that breaks off midway must not pass for a shorter one.
        if (m_tabelle->Lesefehler()) {
            // abbrechen performs the rollback; its message is then replaced by the table's own
            // read error.
            abbrechen();
            m_fehler = m_tabelle->letzterFehler();
            return false;
        }
    }
    // A failed COMMIT also rolls back and reports zero moved rows.
    if (!db.ausfuehren(u"COMMIT"_s))
        return abbrechen();
    return true;
}

} // namespace tamu
