#pragma once

#include <QString>

namespace tamu::test {

// What the report number i holds, so that a check can tell a whole report
// from a torn one.
inline QString AbsturzName(int i)
{
    return QStringLiteral("Bericht %1").arg(i);
}

inline QString AbsturzText(int i)
{
    return QStringLiteral("Bericht %1\n").arg(i) + QString(2000 + i % 500, QChar(u'a' + i % 26));
}

} // namespace tamu::test
