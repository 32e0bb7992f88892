/*
 * Converts between Windows-1252 bytes and QString with its own table for 0x80 to 0x9F, where the
 * code page differs from Latin-1. Decoding and encoding share that table, so unassigned bytes
 * survive a round trip as C1 controls.
 */
#include "core/zeichensatz.h"

#include <array>

namespace tamu {
namespace {

// 0x80..0x9F; 0 marks the five unassigned positions.
constexpr std::array<char16_t, 32> obereSteuerzeichen = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int byteFuer(char16_t zeichen)
{
    // Code units below 0x80 and from 0xA0 to 0xFF are the byte itself.
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return zeichen;
    if (zeichen < 0xA0 && obereSteuerzeichen[zeichen - 0x80] == 0)
        return zeichen;
    // Other characters are looked up in the table; -1 means the code page has no byte for them, as
    // for most characters above U+00FF.
    for (std::size_t i = 0; i < obereSteuerzeichen.size(); ++i) {
        if (obereSteuerzeichen[i] == zeichen && zeichen != 0)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

} // namespace

QString AusWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        char16_t z = b;
        // Unassigned bytes stay the C1 control they would be in Latin-1.
        if (b >= 0x80 && b < 0xA0 && obereSteuerzeichen[b - 0x80] != 0)
            z = obereSteuerzeichen[b - 0x80];
        *ziel++ = QChar(z);
    }
    return text;
}

bool InWindows1252Darstellbar(const QString& text)
{
    for (const QChar z : text) {
        if (byteFuer(z.unicode()) < 0)
            return false;
    }
    return true;
}

QByteArray NachWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar z : text) {
        const int b = byteFuer(z.unicode());
        // Characters without a byte become '?', giving one byte per UTF-16 code unit, so a
        // surrogate pair becomes two.
        bytes += static_cast<char>(b < 0 ? '?' : b);
    }
    return bytes;
}

} // namespace tamu
