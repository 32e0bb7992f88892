#pragma once

// Internal to the reader of older tables: little-endian numbers read from a
// byte view. A position outside the view reads 0; callers check bounds
// before they trust a value.

#include <QByteArrayView>

namespace tamu::intern {

inline quint8 Byte(QByteArrayView d, qsizetype pos)
{
    return pos >= 0 && pos < d.size() ? quint8(d[pos]) : 0;
}

inline quint16 Wort(QByteArrayView d, qsizetype pos)
{
    return quint16(Byte(d, pos) | (Byte(d, pos + 1) << 8));
}

inline quint32 Langwort(QByteArrayView d, qsizetype pos)
{
    return quint32(Wort(d, pos)) | (quint32(Wort(d, pos + 2)) << 16);
}

// True when [pos, pos + laenge) lies inside the view.
inline bool Innerhalb(QByteArrayView d, qint64 pos, qint64 laenge)
{
    return pos >= 0 && laenge >= 0 && pos <= d.size() && laenge <= d.size() - pos;
}

} // namespace tamu::intern
