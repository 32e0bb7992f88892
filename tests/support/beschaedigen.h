#pragma once

#include <QFile>
#include <QString>

namespace tamu::test {

// Overwrites one page in the middle of a table file with noise, as a bad
// sector or a torn write would: the file still opens, a walk runs into it.
inline bool SeiteBeschaedigen(const QString& pfad)
{
    constexpr qint64 seite = 4096;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadWrite) || f.size() < 8 * seite)
        return false;
    const qint64 mitte = (f.size() / seite / 2) * seite;
    return f.seek(mitte) && f.write(QByteArray(seite, '\x5a')) == seite && f.flush();
}

} // namespace tamu::test
