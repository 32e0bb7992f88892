/*
 * Implements TTable on top of an SQLite connection and the Impl state. Open prepares a row-by-id
 * statement, reads the column list and translates the filter. The first row is not read then:
 * positioniert stays false until a read or move calls sicherPositioniert. Each move runs one
 * ordered LIMIT 1 query relative to the current row's order value and rowid. Reads come from the
 * copied row in werte, or from puffer while a row is being edited or inserted.
 */
#include "core/pfade.h"
#include "data/ttableimpl.h"

#include <QDir>
#include <QFileInfo>

namespace tamu {

TTable::TTable()
    : d(std::make_unique<Impl>())
{}

TTable::TTable(const QString& verzeichnis, const QString& dateiName)
    : TTable()
{
    d->verzeichnis = verzeichnis;
    d->dateiName = dateiName;
}

TTable::~TTable()
{
    Close();
}

void TTable::setVerzeichnis(const QString& verzeichnis)
{
    d->verzeichnis = verzeichnis;
}
void TTable::setDateiName(const QString& dateiName)
{
    d->dateiName = dateiName;
}
QString TTable::verzeichnis() const
{
    return d->verzeichnis;
}
QString TTable::dateiName() const
{
    return d->dateiName;
}
QString TTable::pfad() const
{
    return d->pfad();
}

bool TTable::Open()
{
    // Reopening first rolls back an open transaction and drops the previous statements and pending
    // row.
    Close();
    if (!d->db.oeffnen(d->pfad()))
        return d->fehlschlag(d->db.fehler());
    // Preparing this statement also checks that the inner table exists; a "no such table" error
    // becomes the German message below.
    d->zeileNachId = std::make_unique<Anweisung>(d->db, u"SELECT rowid, * FROM "_s +
                                                            QLatin1StringView(kInnereTabelle) +
                                                            u" WHERE rowid = ?"_s);
    if (!d->zeileNachId->gueltig()) {
        const QString f = d->db.fehler();
        d->zeileNachId.reset();
        d->db.schliessen();
        return d->fehlschlag(f.contains(u"no such table"_s) ? u"Die Datei enthält keine Tabelle."_s
                                                            : f);
    }
    // Result column 0 is the rowid, so columns are taken from index 1 on; reiheIndex stays
    // negative when the order column is absent.
    d->spalten = SpaltenAusAnweisung(d->db, *d->zeileNachId, u"main"_s, 1, &d->reiheIndex);
    d->hatReihe = d->reiheIndex >= 0;
    // Rows are ordered by the order column when it exists, otherwise by rowid; suchen and
    // nachPosition both build on this.
    d->ordnung = d->hatReihe ? QString::fromLatin1(kReihenSpalte) : u"rowid"_s;
    // Translating here makes Open fail, and close the file again, when a switched-on filter cannot
    // be read.
    if (!d->filterUebersetzen()) {
        d->gefiltert = false;
        d->zeileNachId.reset();
        d->db.schliessen();
        return false;
    }
    d->zustand = Zustand::Lesen;
    // The first row is read lazily on the first access, not here.
    d->positioniert = false;
    d->hatZeile = false;
    d->eof = d->bof = false;
    d->lesefehler = false;
    d->fehler.clear();
    return true;
}

void TTable::Close()
{
    // An uncommitted transaction is rolled back, so nothing of it is written.
    if (d->transaktion)
        Rollback();
    d->zeileNachId.reset();
    // Statements belong to the connection and are released before it closes.
    d->anweisungen.clear();
    d->db.schliessen();
    d->zustand = Zustand::Geschlossen;
    d->hatZeile = false;
    d->positioniert = false;
    d->werte.clear();
    d->puffer.clear();
    d->eof = d->bof = true;
}

bool TTable::Active() const
{
    return d->zustand != Zustand::Geschlossen;
}
TTable::Zustand TTable::State() const
{
    return d->zustand;
}

QStringList TTable::feldNamen() const
{
    QStringList namen;
    for (const auto& s : d->spalten)
        namen << s.name;
    return namen;
}

bool TTable::FeldVorhanden(const QString& feld) const
{
    return Active() && d->spaltenIndex(feld) >= 0;
}

std::optional<FeldArt> TTable::feldArt(const QString& feld) const
{
    const int i = d->spaltenIndex(feld);
    if (!Active() || i < 0)
        return std::nullopt;
    return d->spalten[size_t(i)].art;
}

QVariant TTable::Wert(const QString& feld) const
{
    d->sicherPositioniert();
    const int i = d->spaltenIndex(feld);
    if (i < 0)
        return {};
    // While editing or inserting, the pending buffer is read instead of the stored row.
    if (d->zustand == Zustand::Bearbeiten || d->zustand == Zustand::Einfuegen)
        return d->puffer[size_t(i)];
    if (!d->hatZeile)
        return {};
    return d->werte[size_t(i)];
}

bool TTable::IstNull(const QString& feld) const
{
    const QVariant w = Wert(feld);
    return w.isNull() || !w.isValid();
}

QString TTable::AlsText(const QString& feld) const
{
    const QVariant w = Wert(feld);
    if (w.isNull() || !w.isValid())
        return {};
    const auto art = feldArt(feld);
    // Boolean columns read as "True" or "False" from their integer value, and doubles go through
    // QString::number, so 2.50 reads "2.5".
    if (art == FeldArt::Boolean)
        return w.toLongLong() != 0 ? u"True"_s : u"False"_s;
    if (w.typeId() == QMetaType::Double)
        return QString::number(w.toDouble());
    return w.toString();
}

bool TTable::AlsBoolean(const QString& feld) const
{
    return WertAlsBoolean(Wert(feld));
}

qint64 TTable::AlsInteger(const QString& feld) const
{
    return WertAlsGanzzahl(Wert(feld));
}

bool TTable::Locate(const QString& feld, const QString& wert, bool ohneGrossKlein)
{
    if (!Active() || d->zustand != Zustand::Lesen)
        return d->fehlschlag(u"Die Tabelle ist nicht geöffnet."_s);
    const int i = d->spaltenIndex(feld);
    if (i < 0)
        return d->fehlschlag(u"Das Feld \"%1\" existiert nicht."_s.arg(feld));
    const Spalte& s = d->spalten[size_t(i)];
    QString bedingung;
    QVariant w = wert;
    switch (s.art) {
    case FeldArt::Integer:
    case FeldArt::AutoInc: {
        bool ok = false;
        const qint64 z = wert.trimmed().toLongLong(&ok);
        // Text that is not a number cannot match an integer column; this fails without setting
        // letzterFehler.
        if (!ok)
            return false;
        // Reading by id ignores the filter, so this shortcut is taken only when no filter applies.
        if (s.art == FeldArt::AutoInc && d->filterSql.isEmpty()) {
            // The key is the row's own id: no search needed.
            if (!d->nachIdLesen(z))
                return false;
            d->eof = d->bof = false;
            return true;
        }
        w = z;
        bedingung = SqlName(s.name) + u" = ?"_s;
        break;
    }
    case FeldArt::Boolean: {
        const QString t = wert.trimmed().toLower();
        // After trimming and lowering, "true", "1" and "t" search for 1 and anything else for 0;
        // coalesce makes NULL count as 0, so searching false also finds NULL rows.
        w = qint64(t == u"true"_s || t == u"1"_s || t == u"t"_s ? 1 : 0);
        bedingung = u"coalesce("_s + SqlName(s.name) + u",0) = ?"_s;
        break;
    }
    default:
        // An empty value matches both NULL and '' through coalesce.
        if (wert.isEmpty())
            bedingung = u"coalesce("_s + SqlName(s.name) + u",'') = ?"_s;
        else
            bedingung = SqlName(s.name) + u" = ?"_s;
        if (ohneGrossKlein)
            bedingung += u" COLLATE DEUTSCH_NOCASE"_s;
    }
    bool fehler = false;
    // An ascending search with no position condition finds the first match in row order; when
    // nothing matches, the current row is left as it was.
    if (!d->suchen(bedingung, {w}, true, &fehler))
        return false;
    d->eof = d->bof = false;
    return true;
}

bool TTable::Refresh()
{
    if (d->zustand != Zustand::Lesen)
        return d->fehlschlag(u"Die Tabelle ist nicht geöffnet."_s);
    if (d->positioniert && d->hatZeile) {
        // The current row is re-read by rowid. If it is gone, the row after its old position is
        // taken, and failing that, the first row.
        if (!d->zeileNeuLesen() && !d->suchen(d->nachPosition(true), d->positionsWerte(), true))
            d->ersteZeile();
    } else {
        d->ersteZeile();
    }
    if (d->nachRefresh)
        d->nachRefresh(*this);
    return true;
}

void TTable::setAfterRefresh(std::function<void(TTable&)> meldung)
{
    d->nachRefresh = std::move(meldung);
}

bool TTable::First()
{
    // Moving drops any pending edit first.
    Cancel();
    if (!Active())
        return false;
    return d->ersteZeile();
}

bool TTable::Last()
{
    Cancel();
    if (!Active())
        return false;
    d->eof = d->bof = false;
    if (!d->suchen({}, {}, false)) {
        d->hatZeile = false;
        d->positioniert = true;
        d->eof = d->bof = true;
        return false;
    }
    return true;
}

bool TTable::Next()
{
    Cancel();
    d->sicherPositioniert();
    if (!Active() || !d->hatZeile) {
        d->eof = true;
        return false;
    }
    d->bof = false;
    // The three bound values are reihe, reihe and rowid. With reihe 2.0 and rowid 7, this accepts
    // a row with reihe 2.0 and rowid 9, or any row with reihe 3.0. The nearest of these is taken,
    // with rowid breaking ties.
    if (!d->suchen(d->nachPosition(true), d->positionsWerte(), true)) {
        d->eof = true;
        return false;
    }
    return true;
}

bool TTable::Prior()
{
    Cancel();
    d->sicherPositioniert();
    if (!Active() || !d->hatZeile) {
        d->bof = true;
        return false;
    }
    d->eof = false;
    // The same condition with "<" and a descending order yields the nearest earlier row.
    if (!d->suchen(d->nachPosition(false), d->positionsWerte(), false)) {
        d->bof = true;
        return false;
    }
    return true;
}

bool TTable::Eof() const
{
    if (!Active())
        return true;
    d->sicherPositioniert();
    // Having no current row also counts as the end.
    return d->eof || !d->hatZeile;
}

bool TTable::Bof() const
{
    if (!Active())
        return true;
    d->sicherPositioniert();
    return d->bof;
}

bool TTable::IstLeer() const
{
    return RecordCount() == 0;
}

int TTable::RecordCount() const
{
    if (!Active())
        return 0;
    // The count is queried on every call; the filter values bind from parameter 1.
    QString sql = u"SELECT count(*) FROM "_s + QLatin1StringView(kInnereTabelle);
    if (!d->filterSql.isEmpty())
        sql += u" WHERE "_s + d->filterSql;
    Anweisung a(d->db, sql);
    int i = 1;
    for (const auto& w : d->filterWerte)
        a.binden(i++, w);
    if (a.schritt() != SQLITE_ROW)
        return 0;
    return sqlite3_column_int(a.stmt(), 0);
}

bool TTable::Lesefehler() const
{
    return d->lesefehler;
}

int TTable::RecNo() const
{
    d->sicherPositioniert();
    if (!Active() || !d->hatZeile)
        return 0;
    QString sql = u"SELECT count(*) FROM "_s + QLatin1StringView(kInnereTabelle) + u" WHERE "_s +
                  d->nachPosition(false).replace(u"rowid <"_s, u"rowid <="_s);
    if (!d->filterSql.isEmpty())
        sql += u" AND "_s + d->filterSql;
    Anweisung a(d->db, sql);
    // The three position values take parameters 1 to 3, so the filter values bind from 4.
    a.binden(1, d->reihe);
    a.binden(2, d->reihe);
    a.binden(3, d->rowid);
    int i = 4;
    for (const auto& w : d->filterWerte)
        a.binden(i++, w);
    if (a.schritt() != SQLITE_ROW)
        return 0;
    return sqlite3_column_int(a.stmt(), 0);
}

bool TTable::MoveBy(int schritte)
{
    bool ok = true;
    // Stepping stops at the first failed move; zero steps returns true without moving.
    for (; schritte > 0 && ok; --schritte)
        ok = Next();
    for (; schritte < 0 && ok; ++schritte)
        ok = Prior();
    return ok;
}

void TTable::setFilter(const QString& ausdruck)
{
    d->filter = ausdruck;
    // A closed or unfiltered table only stores the text. Otherwise an unreadable expression
    // switches filtering off, and the next read starts again at the first row.
    if (Active() && d->gefiltert) {
        if (!d->filterUebersetzen())
            d->gefiltert = false;
        Cancel();
        d->positioniert = false;
    }
}

QString TTable::Filter() const
{
    return d->filter;
}

bool TTable::setFiltered(bool ein)
{
    const bool vorher = d->gefiltert;
    d->gefiltert = ein;
    if (!Active())
        return true;
    // This also runs when switching off, which then clears the filter SQL and values. On failure
    // the filter is left off and false is returned.
    if (!d->filterUebersetzen()) {
        d->gefiltert = false;
        d->filterSql.clear();
        d->filterWerte.clear();
        return false;
    }
    // A new position is due when filtering changes, and also when it stays on, since the
    // expression may have changed.
    if (vorher != ein || ein) {
        Cancel();
        d->positioniert = false;
    }
    return true;
}

bool TTable::Filtered() const
{
    return d->gefiltert;
}
QString TTable::letzterFehler() const
{
    return d->fehler;
}

QString FehlerZeile(const TTable& tabelle)
{
    const QString pfad = QDir::toNativeSeparators(tabelle.pfad());
    const QString grund = tabelle.letzterFehler();
    // The path is not repeated when the reason already names it, in either native or Qt form.
    if (grund.contains(pfad) || grund.contains(tabelle.pfad()))
        return grund;
    return u"\"%1\": %2"_s.arg(pfad, grund);
}

} // namespace tamu
