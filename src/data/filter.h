#pragma once

// Internal to the table engine: the record filter of tables and query
// results.

#include "data/ttable.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

namespace tamu::intern {

struct FilterKnoten {
    enum class Art { Und, Oder, Nicht, Vergleich, Wahr };
    Art art = Art::Wahr;
    QString feld;
    QString op;     // =, <>, <, >, <=, >=
    QVariant wert;  // QString, double or bool
    int index = -1; // column of a query result
    std::unique_ptr<FilterKnoten> links, rechts;
};

// Null with fehler set when the text cannot be read.
std::unique_ptr<FilterKnoten> FilterLesen(const QString& ausdruck, QString* fehler);

// A WHERE condition over the table's columns, values bound in order.
std::optional<QString> FilterZuSql(const FilterKnoten& knoten,
                                   const std::function<std::optional<FeldArt>(const QString&)>& art,
                                   QVariantList& werte, QString* fehler);

// Resolves every column to its index; false when one is missing.
bool FilterBinden(FilterKnoten& knoten, const std::function<int(const QString&)>& index);
bool FilterPruefen(const FilterKnoten& knoten, const std::vector<QVariant>& zeile);

} // namespace tamu::intern
