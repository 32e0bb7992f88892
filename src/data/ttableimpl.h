#pragma once

// The state behind a TTable; shared by the files of the table engine only.

#include "core/pfade.h"
#include "data/filter.h"
#include "data/sqlitehilfe.h"
#include "data/ttable.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <memory>
#include <vector>

namespace tamu {

using namespace Qt::Literals::StringLiterals;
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
    bool lesefehler = false;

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
        lesefehler = false;
        if (!a.gueltig()) {
            if (fehlerAufgetreten)
                *fehlerAufgetreten = true;
            lesefehler = true;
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
                lesefehler = true;
                fehler = Meldung(db.db());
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
        lesefehler = rc != SQLITE_ROW && rc != SQLITE_DONE;
        if (rc == SQLITE_ROW)
            uebernehmen(*zeileNachId);
        else if (rc != SQLITE_DONE)
            fehler = Meldung(db.db());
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

} // namespace tamu
