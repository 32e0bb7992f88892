/*
 * Looks up one value in a table file. It opens a fresh connection, builds one SELECT on the inner
 * table that matches the search field through the DEUTSCH_NOCASE collation, and returns the result
 * field of the first match in row order.
 */
#include "data/nachschlagen.h"

#include "core/pfade.h"
#include "data/sqlitehilfe.h"

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

std::optional<QString> WertNachschlagen(const QString& verzeichnis, const QString& datei,
                                        const QString& suchFeld, const QString& wert,
                                        const QString& ergebnisFeld)
{
    intern::Verbindung db;
    if (!db.oeffnen(DateiImVerzeichnis(verzeichnis, datei)))
        return std::nullopt;
    // Empty text and a missing value are the same, as everywhere in the engine.
    const QString feld = wert.isEmpty() ? u"coalesce("_s + intern::SqlName(suchFeld) + u",'')"_s
                                        : intern::SqlName(suchFeld);
    // The ORDER BY is left open so that the loop below can append either ordering.
    const QString anfang = u"SELECT "_s + intern::SqlName(ergebnisFeld) + u" FROM "_s +
                           QLatin1StringView(intern::kInnereTabelle) + u" WHERE "_s + feld +
                           u" = ? COLLATE DEUTSCH_NOCASE ORDER BY "_s;
    // A table written by another program has no row-order column.
    const QString ordnungen[] = {QLatin1StringView(intern::kReihenSpalte) + u", rowid"_s,
                                 u"rowid"_s};
    // The first ordering that prepares decides the result. Preparing fails on a table without the
    // order column, so the rowid-only order is tried next. A prepared statement that yields no row
    // ends the search at once with nothing.
    for (const QString& ordnung : ordnungen) {
        intern::Anweisung a(db, anfang + ordnung + u" LIMIT 1"_s);
        if (!a.gueltig())
            continue;
        a.binden(1, wert);
        if (a.schritt() == SQLITE_ROW)
            return a.text(0);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace tamu
