#pragma once

#include <QString>

namespace tamu {

// The technical-terms table: caption on screen and wording in print, keyed by
// a component of the report form (or two component names run together).
inline constexpr char16_t FachbegriffeTabelle[] = u"StandardEintr.DB";

// The print wording of a key from the technical-terms table in the given
// data directory. Each call opens and closes the table, so an edited wording
// is seen at once. Without the table or without a row the key itself is the
// wording; a row with an empty wording gives an empty text.
QString KDTH(const QString& stammdatenVerzeichnis, const QString& schluessel);

} // namespace tamu
