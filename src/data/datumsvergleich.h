#pragma once

#include <QString>
#include <optional>

namespace tamu::intern {

// Dates are stored as German text (dd.MM.yyyy); compared as text they order
// by the day of the month. These helpers compare them as dates and leave the
// stored text as it is.

// yyyymmdd of a text that is exactly a German date (blanks at the end do not
// count); nothing for any other text.
std::optional<int> DatumsSchluessel(QStringView text);
std::optional<int> DatumsSchluessel(const char* utf8, int laenge);

// The columns of the program's tables that hold dates.
bool IstDatumsSpalte(const QString& name);

// SQLite collation for the sorting of date columns: texts that are no date
// (the empty one above all) first in German order, then the dates in
// calendar order.
int DatumSortieren(void* kontext, int la, const void* a, int lb, const void* b);

} // namespace tamu::intern
