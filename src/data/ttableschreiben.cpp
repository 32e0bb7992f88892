// Changing a table: the pending row of Append, Insert and Edit, its Post,
// transactions and Delete.
#include "data/ttableimpl.h"

namespace tamu {

namespace {

// Writes one value into the pending row and marks its column as changed. Post writes only the
// marked columns. It fails unless the table is in Bearbeiten or Einfuegen. Before storing, the
// value is converted to the column's storage kind.
bool Setzen(TTable::Impl& d, const QString& feld, const QVariant& wert)
{
    if (d.zustand != TTable::Zustand::Bearbeiten && d.zustand != TTable::Zustand::Einfuegen)
        return d.fehlschlag(u"Die Tabelle ist nicht im Bearbeitungsmodus."_s);
    // A negative index means no column has that name.
    const int i = d.spaltenIndex(feld);
    if (i < 0)
        return d.fehlschlag(u"Das Feld \"%1\" existiert nicht."_s.arg(feld));
    QVariant w = wert;
    switch (d.spalten[size_t(i)].art) {
    // A Boolean is stored as the integer 1 or 0, so true becomes 1. A null value stays null, so
    // the field can still be cleared.
    case FeldArt::Boolean:
        if (!w.isNull())
            w = qint64(w.toBool() ? 1 : 0);
        break;
    case FeldArt::Integer:
    case FeldArt::AutoInc:
        // Only a string is parsed here, with surrounding spaces removed: " 42 " becomes 42. Text
        // that is not a whole number, such as "12a", becomes null instead of failing.
        if (!w.isNull() && w.typeId() == QMetaType::QString) {
            bool ok = false;
            const qint64 z = w.toString().trimmed().toLongLong(&ok);
            w = ok ? QVariant(z) : QVariant();
        }
        break;
    // Every other kind is stored as its text form.
    default:
        if (!w.isNull())
            w = w.toString();
    }
    d.puffer[size_t(i)] = w;
    // The mark alone decides whether Post writes the column. A column set to null is therefore
    // written as NULL, not skipped.
    d.geaendert[size_t(i)] = true;
    return true;
}

} // namespace

// For a Boolean column, the text counts as true only for "true", "1" or "t", in any case and with
// spaces ignored. Anything else, "yes" included, gives false. Other columns get the text as it is.
bool TTable::SetzeText(const QString& feld, const QString& wert)
{
    const auto art = feldArt(feld);
    if (art == FeldArt::Boolean) {
        const QString t = wert.trimmed().toLower();
        return Setzen(*d, feld, t == u"true"_s || t == u"1"_s || t == u"t"_s);
    }
    return Setzen(*d, feld, wert);
}

bool TTable::SetzeBoolean(const QString& feld, bool wert)
{
    return Setzen(*d, feld, wert);
}
bool TTable::SetzeInteger(const QString& feld, qint64 wert)
{
    // A Text or Memo column receives the number as its decimal text.
    if (feldArt(feld) == FeldArt::Text || feldArt(feld) == FeldArt::Memo)
        return Setzen(*d, feld, QString::number(wert));
    return Setzen(*d, feld, wert);
}
bool TTable::SetzeNull(const QString& feld)
{
    return Setzen(*d, feld, QVariant());
}

// Starts an empty pending row with every column null and unmarked, so Post inserts only the
// columns set afterwards. It is allowed only from Lesen, so a table already editing fails here.
bool TTable::Append()
{
    if (d->zustand != Zustand::Lesen)
        return d->fehlschlag(u"Die Tabelle ist nicht geöffnet."_s);
    d->puffer.assign(d->spalten.size(), QVariant());
    d->geaendert.assign(d->spalten.size(), false);
    // False means Post places the new row after the last one in the order.
    d->einfuegenDavor = false;
    d->zustand = Zustand::Einfuegen;
    return true;
}

// Works like Append, but asks for the new row to go before the current one. That is possible only
// when there is a current row and an order column (hatReihe); otherwise Post appends.
bool TTable::Insert()
{
    if (!Append())
        return false;
    // The position is made sure of before hatZeile is read.
    d->sicherPositioniert();
    d->einfuegenDavor = d->hatZeile && d->hatReihe;
    return true;
}

bool TTable::Edit()
{
    // Calling Edit again while editing or inserting keeps the pending buffer as it is, so no value
    // already set is lost.
    if (d->zustand == Zustand::Bearbeiten || d->zustand == Zustand::Einfuegen)
        return true;
    d->sicherPositioniert();
    if (d->zustand != Zustand::Lesen || !d->hatZeile)
        return d->fehlschlag(u"Kein Datensatz zum Bearbeiten."_s);
    // The buffer starts as a copy of the current row, but nothing is marked. Post then updates
    // only the columns set after this call.
    d->puffer = d->werte;
    d->geaendert.assign(d->spalten.size(), false);
    d->zustand = Zustand::Bearbeiten;
    return true;
}

// Writes the pending row, updating it for Bearbeiten and inserting it for Einfuegen. On success it
// returns to Lesen with the written row current. In Lesen it does nothing and succeeds.
bool TTable::Post()
{
    if (d->zustand == Zustand::Lesen)
        return true;
    if (d->zustand == Zustand::Geschlossen)
        return d->fehlschlag(u"Die Tabelle ist nicht geöffnet."_s);
    const QString tabelle = QString::fromLatin1(kInnereTabelle);
    // Outside a user transaction, Post opens its own. Inside one, it uses the savepoint zeile, so
    // a failure undoes only this row and the outer transaction stays open.
    const bool eigene = !d->transaktion;
    if (eigene && !d->db.ausfuehren(u"BEGIN IMMEDIATE"_s))
        return d->fehlschlag(d->db.fehler());
    else if (!eigene && !d->db.ausfuehren(u"SAVEPOINT zeile"_s))
        return d->fehlschlag(d->db.fehler());
    // The error message is read before the rollback runs, so the report names the failed statement
    // rather than the rollback.
    auto abbrechen = [this, eigene]() {
        const QString f = Meldung(d->db.db());
        // ROLLBACK TO leaves the savepoint on the stack; the RELEASE after it removes it.
        d->db.ausfuehren(eigene ? u"ROLLBACK"_s : u"ROLLBACK TO zeile; RELEASE zeile"_s);
        return d->fehlschlag(f);
    };
    // An edited row keeps its rowid; an insert replaces it with the new rowid further down.
    qint64 neueId = d->rowid;
    if (d->zustand == Zustand::Bearbeiten) {
        QStringList zuweisungen;
        QVariantList werte;
        for (size_t i = 0; i < d->spalten.size(); ++i) {
            if (d->geaendert[i]) {
                zuweisungen << SqlName(d->spalten[i].name) + u" = ?"_s;
                werte << d->puffer[i];
            }
        }
        // An edit with no marked column writes nothing, yet it still commits and returns to Lesen.
        if (!zuweisungen.isEmpty()) {
            Anweisung a(d->db, u"UPDATE "_s + tabelle + u" SET "_s + zuweisungen.join(u", "_s) +
                                   u" WHERE rowid = ?"_s);
            int n = 1;
            for (const auto& w : werte)
                a.binden(n++, w);
            // The rowid takes the placeholder after the last SET value: with two changed columns
            // it is parameter 3.
            a.binden(n, d->rowid);
            if (!a.gueltig() || a.schritt() != SQLITE_DONE)
                return abbrechen();
        }
    } else {
        QStringList namen, platzhalter;
        QVariantList werte;
        for (size_t i = 0; i < d->spalten.size(); ++i) {
            if (d->geaendert[i]) {
                namen << SqlName(d->spalten[i].name);
                platzhalter << u"?"_s;
                werte << d->puffer[i];
            }
        }
        // With an order column, the new row gets an order value. Inserting before the current row
        // gives the midpoint between it and its predecessor; otherwise the value is one above the
        // highest.
        if (d->hatReihe) {
            const QString r = QString::fromLatin1(kReihenSpalte);
            namen << r;
            if (d->einfuegenDavor) {
                double davor = 0;
                bool hatDavor = false;
                // Finds the largest order value below the current row's. max gives NULL when the
                // current row is first, so hatDavor is then false.
                auto vorgaenger = [&]() -> bool {
                    Anweisung v(d->db, u"SELECT max("_s + r + u") FROM "_s + tabelle +
                                           u" WHERE "_s + r + u" < ?"_s);
                    v.binden(1, d->reihe);
                    if (v.schritt() != SQLITE_ROW)
                        return false;
                    hatDavor = sqlite3_column_type(v.stmt(), 0) != SQLITE_NULL;
                    davor = sqlite3_column_double(v.stmt(), 0);
                    return true;
                };
                if (!vorgaenger())
                    return abbrechen();
                // Example: a predecessor at 2 and a current row at 3 give 2.5. With no predecessor
                // and a current value of 1, the result is 0.
                double mitte = hatDavor ? (davor + d->reihe) / 2 : d->reihe - 1;
                // After many insertions before the same row, halving the gap in double precision
                // can land on one of the two ends, and this test catches that.
                if (hatDavor && (mitte <= davor || mitte >= d->reihe)) {
                    // The gap is used up: number the rows afresh.
                    if (!d->db.ausfuehren(u"UPDATE "_s + tabelle + u" SET "_s + r +
                                          u" = o.n FROM (SELECT rowid AS id, row_number() OVER "
                                          u"(ORDER BY "_s +
                                          r + u", rowid) AS n FROM "_s + tabelle +
                                          u") AS o WHERE "_s + tabelle + u".rowid = o.id"_s))
                        return abbrechen();
                    // Renumbering to 1, 2, 3… keeps the old order, with rowid breaking ties, but
                    // it changes the current row's value. That value is read again, and the
                    // predecessor with it, before the midpoint is computed anew.
                    Anweisung neu(d->db,
                                  u"SELECT "_s + r + u" FROM "_s + tabelle + u" WHERE rowid = ?"_s);
                    neu.binden(1, d->rowid);
                    if (neu.schritt() != SQLITE_ROW)
                        return abbrechen();
                    d->reihe = sqlite3_column_double(neu.stmt(), 0);
                    if (!vorgaenger())
                        return abbrechen();
                    mitte = hatDavor ? (davor + d->reihe) / 2 : d->reihe - 1;
                }
                platzhalter << u"?"_s;
                werte << mitte;
            } else {
                // The value is computed inside the INSERT itself: the highest order value plus
                // one, or 1 for an empty table through coalesce.
                platzhalter << u"(SELECT coalesce(max("_s + r + u"), 0) + 1 FROM "_s + tabelle +
                                   u')';
            }
        }
        // With no column set and no order column, an empty column list would be invalid SQL, so
        // DEFAULT VALUES is used.
        QString sql = u"INSERT INTO "_s + tabelle + u" DEFAULT VALUES"_s;
        if (!namen.isEmpty())
            sql = u"INSERT INTO "_s + tabelle + u" ("_s + namen.join(u", "_s) + u") VALUES ("_s +
                  platzhalter.join(u", "_s) + u')';
        Anweisung a(d->db, sql);
        int n = 1;
        for (const auto& w : werte)
            a.binden(n++, w);
        if (!a.gueltig() || a.schritt() != SQLITE_DONE)
            return abbrechen();
        // The rowid SQLite gives this INSERT becomes the current row.
        neueId = sqlite3_last_insert_rowid(d->db.db());
    }
    // A failed COMMIT or RELEASE is undone through abbrechen as well.
    if (!d->db.ausfuehren(eigene ? u"COMMIT"_s : u"RELEASE zeile"_s))
        return abbrechen();
    d->zustand = Zustand::Lesen;
    d->puffer.clear();
    d->rowid = neueId;
    // The written row stays current, also when the filter no longer shows it.
    const QString gespeichert = d->filterSql;
    const QVariantList gespeichertWerte = d->filterWerte;
    // The filter is cleared only while the row is read again, then restored, so later moves still
    // honour it.
    d->filterSql.clear();
    d->filterWerte.clear();
    d->zeileNeuLesen();
    d->filterSql = gespeichert;
    d->filterWerte = gespeichertWerte;
    // A row is current, so neither end flag stays set.
    d->eof = d->bof = false;
    return true;
}

// Allowed only from Lesen and only one at a time. BEGIN IMMEDIATE takes the write lock at once.
// While a transaction is open, Post uses savepoints inside it.
bool TTable::StartTransaction()
{
    if (d->zustand != Zustand::Lesen || d->transaktion)
        return d->fehlschlag(u"Die Tabelle ist nicht bereit für eine Transaktion."_s);
    if (!d->db.ausfuehren(u"BEGIN IMMEDIATE"_s))
        return d->fehlschlag(d->db.fehler());
    d->transaktion = true;
    return true;
}

// If COMMIT fails, transaktion stays true, so Rollback can still undo the work.
bool TTable::Commit()
{
    if (!d->transaktion)
        return d->fehlschlag(u"Keine Transaktion offen."_s);
    if (!d->db.ausfuehren(u"COMMIT"_s))
        return d->fehlschlag(d->db.fehler());
    d->transaktion = false;
    return true;
}

// Pending changes are dropped first, and the result of ROLLBACK is not checked. Clearing
// positioniert makes the next access find its position again, since the current row may have been
// undone.
void TTable::Rollback()
{
    if (!d->transaktion)
        return;
    Cancel();
    d->db.ausfuehren(u"ROLLBACK"_s);
    d->transaktion = false;
    d->positioniert = false;
}

bool TTable::InTransaction() const
{
    return d->transaktion;
}

// Only the editing states return to Lesen; Geschlossen stays as it is. The buffer is always
// emptied.
void TTable::Cancel()
{
    if (d->zustand == Zustand::Bearbeiten || d->zustand == Zustand::Einfuegen)
        d->zustand = Zustand::Lesen;
    d->puffer.clear();
}

// During Append or Insert, Delete only discards the pending row. An edit in progress is discarded
// before the stored row is deleted.
bool TTable::Delete()
{
    if (d->zustand == Zustand::Einfuegen) {
        Cancel();
        return true;
    }
    Cancel();
    d->sicherPositioniert();
    if (d->zustand != Zustand::Lesen || !d->hatZeile)
        return d->fehlschlag(u"Kein Datensatz zum Löschen."_s);
    Anweisung a(d->db,
                u"DELETE FROM "_s + QLatin1StringView(kInnereTabelle) + u" WHERE rowid = ?"_s);
    a.binden(1, d->rowid);
    if (!a.gueltig() || a.schritt() != SQLITE_DONE)
        return d->fehlschlag(Meldung(d->db.db()));
    // A search from the deleted row's position values is tried first one way, then the other. If
    // only the second finds a row, eof is set; if neither does, there is no current row and both
    // flags are set.
    if (d->suchen(d->nachPosition(true), d->positionsWerte(), true)) {
        d->eof = d->bof = false;
        return true;
    }
    if (d->suchen(d->nachPosition(false), d->positionsWerte(), false)) {
        d->eof = true;
        d->bof = false;
        return true;
    }
    d->hatZeile = false;
    d->eof = d->bof = true;
    return true;
}

} // namespace tamu
