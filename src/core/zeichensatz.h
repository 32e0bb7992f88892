#pragma once

#include <QByteArray>
#include <QString>

namespace tamu {

// Windows-1252, the code page of the settings files. Qt only offers it
// through ICU, which is not everywhere, and the table is small.
QString AusWindows1252(const QByteArray& bytes);

// Nothing when a character has no place in the code page.
bool InWindows1252Darstellbar(const QString& text);
QByteArray NachWindows1252(const QString& text);

} // namespace tamu
