#pragma once

#include <QString>
#include <optional>

namespace tamu {

// The value of ergebnisFeld in the first row, in the table's order, whose
// suchFeld equals wert without regard to case, like TTable::Locate. Nothing
// when the table cannot be read or has no such row. Opens the table, asks
// one question and closes it again: for look-ups that run many times in a
// row and must see every change at once.
std::optional<QString> WertNachschlagen(const QString& verzeichnis, const QString& datei,
                                        const QString& suchFeld, const QString& wert,
                                        const QString& ergebnisFeld);

} // namespace tamu
