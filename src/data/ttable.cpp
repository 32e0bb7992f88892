#include "data/ttable.h"

#include "core/pfade.h"
#include "data/filter.h"
#include "data/sqlitehilfe.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

using namespace intern;

struct TTable::Impl {
    QString verzeichnis;
    QString dateiName;
    Verbindung db;
    std::vector<Spalte> spalten;
    bool hatReihe = false;
    QString ordnung = u"rowid"_s;
    // Reads one row by its rowid; prepared once per opening.
    std::unique_ptr<Anweisung> zeileNachId;
    QHash<QString, std::shared_ptr<Anweisung>> anweisungen;
    int reiheIndex = -1; // result column of the order column
    Zustand zustand = Zustand::Geschlossen;

    // The current row.
    bool hatZeile = false;
    bool positioniert = false; // false: First() is still due
    qint64 rowid = 0;
    double reihe = 0;
    std::vector<QVariant> werte;
    bool eof = true;
    bool bof = true;

    // The pending row of Edit/Append/Insert.
    std::vector<QVariant> puffer;
    std::vector<bool> geaendert;
    bool einfuegenDavor = false;

    QString filter;
    bool gefiltert = false;
    QString filterSql; // "" or "(...)"
    QVariantList filterWerte;

    std::function<void(TTable&)> nachRefresh;
    QString fehler;
    bool transaktion = false;

    int spaltenIndex(const QString& name) const
    {
        // Callers mostly spell the name as the table does.
        for (size_t i = 0; i < spalten.size(); ++i) {
            if (spalten[i].name == name)
                return int(i);
        }
        for (size_t i = 0; i < spalten.size(); ++i) {
            if (spalten[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    }

    QString pfad() const
    {
        if (QDir::isAbsolutePath(dateiName))
            return DateiAufloesen(dateiName);
        return DateiImVerzeichnis(verzeichnis, dateiName);
    }

    bool fehlschlag(const QString& text)
    {
        fehler = text;
        return false;
    }

    bool filterUebersetzen()
    {
        filterSql.clear();
        filterWerte.clear();
        if (!gefiltert || filter.trimmed().isEmpty())
            return true;
        QString f;
        auto knoten = FilterLesen(filter, &f);
        if (!knoten)
            return fehlschlag(f);
        auto sql = FilterZuSql(
            *knoten,
            [this](const QString& name) -> std::optional<FeldArt> {
                const int i = spaltenIndex(name);
                if (i < 0)
                    return std::nullopt;
                return spalten[size_t(i)].art;
            },
            filterWerte, &f);
        if (!sql)
            return fehlschlag(f);
        filterSql = *sql;
        return true;
    }

    // Positions on the first row meeting the filter and the extra
    // condition, in the given direction. Returns false with no row.
    bool suchen(const QString& bedingung, const QVariantList& werteExtra, bool aufwaerts,
                bool* fehlerAufgetreten = nullptr)
    {
        QStringList wo;
        if (!filterSql.isEmpty())
            wo << filterSql;
        if (!bedingung.isEmpty())
            wo << bedingung;
        const QString richtung = aufwaerts ? u" ASC"_s : u" DESC"_s;
        QString sql = u"SELECT rowid, * FROM "_s + QLatin1StringView(kInnereTabelle);
        if (!wo.isEmpty())
            sql += u" WHERE "_s + wo.join(u" AND "_s);
        sql += u" ORDER BY "_s + ordnung + richtung + u", rowid"_s + richtung + u" LIMIT 1"_s;
        // Walking a table asks the same few questions again and again.
        auto& eintrag = anweisungen[sql];
        if (!eintrag)
            eintrag = std::make_shared<Anweisung>(db, sql);
        const std::shared_ptr<Anweisung> halter = eintrag;
        if (anweisungen.size() > 32)
            anweisungen.clear();
        Anweisung& a = *halter;
        if (!a.gueltig()) {
            if (fehlerAufgetreten)
                *fehlerAufgetreten = true;
            fehler = db.fehler();
            anweisungen.remove(sql);
            return false;
        }
        struct Zuruecksetzen {
            Anweisung& a;
            // Releases the read lock at once.
            ~Zuruecksetzen() { a.zuruecksetzen(); }
        } zuruecksetzen{a};
        int i = 1;
        for (const auto& w : filterWerte)
            a.binden(i++, w);
        for (const auto& w : werteExtra)
            a.binden(i++, w);
        const int rc = a.schritt();
        if (rc != SQLITE_ROW) {
            if (rc != SQLITE_DONE) {
                if (fehlerAufgetreten)
                    *fehlerAufgetreten = true;
                fehler = QString::fromUtf8(sqlite3_errmsg(db.db()));
            }
            return false;
        }
        uebernehmen(a);
        return true;
    }

    void uebernehmen(Anweisung& a)
    {
        rowid = sqlite3_column_int64(a.stmt(), 0);
        reihe = reiheIndex >= 0 ? sqlite3_column_double(a.stmt(), reiheIndex) : double(rowid);
        werte.resize(spalten.size());
        for (size_t s = 0; s < spalten.size(); ++s)
            werte[s] = a.wert(spalten[s].sternIndex);
        hatZeile = true;
        positioniert = true;
    }

    // The row with this rowid, without regard to the filter.
    bool nachIdLesen(qint64 id)
    {
        zeileNachId->zuruecksetzen();
        zeileNachId->binden(1, id);
        const int rc = zeileNachId->schritt();
        if (rc == SQLITE_ROW)
            uebernehmen(*zeileNachId);
        else if (rc != SQLITE_DONE)
            fehler = QString::fromUtf8(sqlite3_errmsg(db.db()));
        // Releases the read lock at once.
        zeileNachId->zuruecksetzen();
        return rc == SQLITE_ROW;
    }

    // Rows after (or before) the current one in row order; written so that
    // the order index seeks to the place instead of scanning from the start.
    QString nachPosition(bool danach) const
    {
        const QString op = danach ? u">"_s : u"<"_s;
        return u"("_s + ordnung + u' ' + op + u"= ? AND ("_s + ordnung + u' ' + op +
               u" ? OR rowid "_s + op + u" ?))"_s;
    }

    QVariantList positionsWerte() const { return {reihe, reihe, rowid}; }

    bool ersteZeile()
    {
        eof = bof = false;
        if (!suchen({}, {}, true)) {
            hatZeile = false;
            positioniert = true;
            eof = bof = true;
            werte.clear();
            return false;
        }
        return true;
    }

    void sicherPositioniert()
    {
        if (zustand != Zustand::Geschlossen && !positioniert)
            ersteZeile();
    }

    bool zeileNeuLesen() { return suchen(u"rowid = ?"_s, {rowid}, true); }
};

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
    Close();
    if (!d->db.oeffnen(d->pfad()))
        return d->fehlschlag(d->db.fehler());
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
    d->spalten = SpaltenAusAnweisung(d->db, *d->zeileNachId, u"main"_s, 1, &d->reiheIndex);
    d->hatReihe = d->reiheIndex >= 0;
    d->ordnung = d->hatReihe ? QString::fromLatin1(kReihenSpalte) : u"rowid"_s;
    if (!d->filterUebersetzen()) {
        d->gefiltert = false;
        d->zeileNachId.reset();
        d->db.schliessen();
        return false;
    }
    d->zustand = Zustand::Lesen;
    d->positioniert = false;
    d->hatZeile = false;
    d->eof = d->bof = false;
    d->fehler.clear();
    return true;
}

void TTable::Close()
{
    if (d->transaktion)
        Rollback();
    d->zeileNachId.reset();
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

namespace {

bool Setzen(TTable::Impl& d, const QString& feld, const QVariant& wert)
{
    if (d.zustand != TTable::Zustand::Bearbeiten && d.zustand != TTable::Zustand::Einfuegen)
        return d.fehlschlag(u"Die Tabelle ist nicht im Bearbeitungsmodus."_s);
    const int i = d.spaltenIndex(feld);
    if (i < 0)
        return d.fehlschlag(u"Das Feld \"%1\" existiert nicht."_s.arg(feld));
    QVariant w = wert;
    switch (d.spalten[size_t(i)].art) {
    case FeldArt::Boolean:
        if (!w.isNull())
            w = qint64(w.toBool() ? 1 : 0);
        break;
    case FeldArt::Integer:
    case FeldArt::AutoInc:
        if (!w.isNull() && w.typeId() == QMetaType::QString) {
            bool ok = false;
            const qint64 z = w.toString().trimmed().toLongLong(&ok);
            w = ok ? QVariant(z) : QVariant();
        }
        break;
    default:
        if (!w.isNull())
            w = w.toString();
    }
    d.puffer[size_t(i)] = w;
    d.geaendert[size_t(i)] = true;
    return true;
}

} // namespace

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
    if (feldArt(feld) == FeldArt::Text || feldArt(feld) == FeldArt::Memo)
        return Setzen(*d, feld, QString::number(wert));
    return Setzen(*d, feld, wert);
}
bool TTable::SetzeNull(const QString& feld)
{
    return Setzen(*d, feld, QVariant());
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
        if (!ok)
            return false;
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
        w = qint64(t == u"true"_s || t == u"1"_s || t == u"t"_s ? 1 : 0);
        bedingung = u"coalesce("_s + SqlName(s.name) + u",0) = ?"_s;
        break;
    }
    default:
        if (wert.isEmpty())
            bedingung = u"coalesce("_s + SqlName(s.name) + u",'') = ?"_s;
        else
            bedingung = SqlName(s.name) + u" = ?"_s;
        if (ohneGrossKlein)
            bedingung += u" COLLATE DEUTSCH_NOCASE"_s;
    }
    bool fehler = false;
    if (!d->suchen(bedingung, {w}, true, &fehler))
        return false;
    d->eof = d->bof = false;
    return true;
}

bool TTable::Append()
{
    if (d->zustand != Zustand::Lesen)
        return d->fehlschlag(u"Die Tabelle ist nicht geöffnet."_s);
    d->puffer.assign(d->spalten.size(), QVariant());
    d->geaendert.assign(d->spalten.size(), false);
    d->einfuegenDavor = false;
    d->zustand = Zustand::Einfuegen;
    return true;
}

bool TTable::Insert()
{
    if (!Append())
        return false;
    d->sicherPositioniert();
    d->einfuegenDavor = d->hatZeile && d->hatReihe;
    return true;
}

bool TTable::Edit()
{
    if (d->zustand == Zustand::Bearbeiten || d->zustand == Zustand::Einfuegen)
        return true;
    d->sicherPositioniert();
    if (d->zustand != Zustand::Lesen || !d->hatZeile)
        return d->fehlschlag(u"Kein Datensatz zum Bearbeiten."_s);
    d->puffer = d->werte;
    d->geaendert.assign(d->spalten.size(), false);
    d->zustand = Zustand::Bearbeiten;
    return true;
}

bool TTable::Post()
{
    if (d->zustand == Zustand::Lesen)
        return true;
    if (d->zustand == Zustand::Geschlossen)
        return d->fehlschlag(u"Die Tabelle ist nicht geöffnet."_s);
    const QString tabelle = QString::fromLatin1(kInnereTabelle);
    const bool eigene = !d->transaktion;
    if (eigene && !d->db.ausfuehren(u"BEGIN IMMEDIATE"_s))
        return d->fehlschlag(d->db.fehler());
    else if (!eigene && !d->db.ausfuehren(u"SAVEPOINT zeile"_s))
        return d->fehlschlag(d->db.fehler());
    auto abbrechen = [this, eigene]() {
        const QString f = QString::fromUtf8(sqlite3_errmsg(d->db.db()));
        d->db.ausfuehren(eigene ? u"ROLLBACK"_s : u"ROLLBACK TO zeile; RELEASE zeile"_s);
        return d->fehlschlag(f);
    };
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
        if (!zuweisungen.isEmpty()) {
            Anweisung a(d->db, u"UPDATE "_s + tabelle + u" SET "_s + zuweisungen.join(u", "_s) +
                                   u" WHERE rowid = ?"_s);
            int n = 1;
            for (const auto& w : werte)
                a.binden(n++, w);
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
        if (d->hatReihe) {
            const QString r = QString::fromLatin1(kReihenSpalte);
            namen << r;
            if (d->einfuegenDavor) {
                double davor = 0;
                bool hatDavor = false;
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
                double mitte = hatDavor ? (davor + d->reihe) / 2 : d->reihe - 1;
                if (hatDavor && (mitte <= davor || mitte >= d->reihe)) {
                    // The gap is used up: number the rows afresh.
                    if (!d->db.ausfuehren(u"UPDATE "_s + tabelle + u" SET "_s + r +
                                          u" = o.n FROM (SELECT rowid AS id, row_number() OVER "
                                          u"(ORDER BY "_s +
                                          r + u", rowid) AS n FROM "_s + tabelle +
                                          u") AS o WHERE "_s + tabelle + u".rowid = o.id"_s))
                        return abbrechen();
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
                platzhalter << u"(SELECT coalesce(max("_s + r + u"), 0) + 1 FROM "_s + tabelle +
                                   u')';
            }
        }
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
        neueId = sqlite3_last_insert_rowid(d->db.db());
    }
    if (!d->db.ausfuehren(eigene ? u"COMMIT"_s : u"RELEASE zeile"_s))
        return abbrechen();
    d->zustand = Zustand::Lesen;
    d->puffer.clear();
    d->rowid = neueId;
    // The written row stays current, also when the filter no longer shows it.
    const QString gespeichert = d->filterSql;
    const QVariantList gespeichertWerte = d->filterWerte;
    d->filterSql.clear();
    d->filterWerte.clear();
    d->zeileNeuLesen();
    d->filterSql = gespeichert;
    d->filterWerte = gespeichertWerte;
    d->eof = d->bof = false;
    return true;
}

bool TTable::StartTransaction()
{
    if (d->zustand != Zustand::Lesen || d->transaktion)
        return d->fehlschlag(u"Die Tabelle ist nicht bereit für eine Transaktion."_s);
    if (!d->db.ausfuehren(u"BEGIN IMMEDIATE"_s))
        return d->fehlschlag(d->db.fehler());
    d->transaktion = true;
    return true;
}

bool TTable::Commit()
{
    if (!d->transaktion)
        return d->fehlschlag(u"Keine Transaktion offen."_s);
    if (!d->db.ausfuehren(u"COMMIT"_s))
        return d->fehlschlag(d->db.fehler());
    d->transaktion = false;
    return true;
}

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

void TTable::Cancel()
{
    if (d->zustand == Zustand::Bearbeiten || d->zustand == Zustand::Einfuegen)
        d->zustand = Zustand::Lesen;
    d->puffer.clear();
}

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
        return d->fehlschlag(QString::fromUtf8(sqlite3_errmsg(d->db.db())));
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

bool TTable::Refresh()
{
    if (d->zustand != Zustand::Lesen)
        return d->fehlschlag(u"Die Tabelle ist nicht geöffnet."_s);
    if (d->positioniert && d->hatZeile) {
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
    for (; schritte > 0 && ok; --schritte)
        ok = Next();
    for (; schritte < 0 && ok; ++schritte)
        ok = Prior();
    return ok;
}

void TTable::setFilter(const QString& ausdruck)
{
    d->filter = ausdruck;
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
    if (!d->filterUebersetzen()) {
        d->gefiltert = false;
        d->filterSql.clear();
        d->filterWerte.clear();
        return false;
    }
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

} // namespace tamu
