/*
 * Builds the expected bytes of a backup archive step by step, plus helpers for test files:
 * deterministic random or compressible content, writing with a set modification time, and reading
 * back. Every ArchivBau method appends to the one byte buffer and returns the builder. Entries are
 * therefore written by chaining header, entry, marker, chunks and the closing zero in the format's
 * order.
 */
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QtEndian>
#include <cstdint>
#include <zlib.h>

namespace tamu::test {

// Builds archives byte by byte, independently of the component, so that
// the layout is checked against the format and not against itself.
struct ArchivBau {
    QByteArray bytes;

    // Integers are four bytes little-endian, whatever the host's byte order.
    ArchivBau& zahl(std::int32_t wert)
    {
        char roh[4];
        qToLittleEndian(wert, roh);
        bytes.append(roh, 4);
        return *this;
    }
    // A string is its four-byte length followed by its bytes, with no terminator.
    ArchivBau& text(const QByteArray& t)
    {
        zahl(static_cast<std::int32_t>(t.size()));
        bytes += t;
        return *this;
    }
    // Title first, then the two given numbers in this order.
    ArchivBau& kopf(const QByteArray& titel, std::int32_t gesamt, std::int32_t anzahl)
    {
        return text(titel).zahl(gesamt).zahl(anzahl);
    }
    ArchivBau& eintrag(const QByteArray& name, std::uint32_t datum)
    {
        return text(name).zahl(static_cast<std::int32_t>(datum));
    }
    ArchivBau& marke()
    {
        bytes += QByteArray("EC2\0", 4);
        return *this;
    }
    // A chunk as a writer of the format makes it: deflated when the zlib
    // stream fits into 16384 bytes, raw otherwise.
    ArchivBau& chunk(const QByteArray& roh, int level)
    {
        // The output buffer is one chunk long. A stream that would grow past 16384 bytes, such as
        // deflated random data, cannot finish, and the data is then stored raw.
        QByteArray aus(16384, '\0');
        z_stream s{};
        deflateInit(&s, level);
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(roh.constData()));
        s.avail_in = static_cast<uInt>(roh.size());
        s.next_out = reinterpret_cast<Bytef*>(aus.data());
        s.avail_out = 16384;
        const int r = deflate(&s, Z_FINISH);
        const auto n = static_cast<qsizetype>(s.total_out);
        deflateEnd(&s);
        if (r == Z_STREAM_END) {
            zahl(static_cast<std::int32_t>(n));
            bytes += aus.left(n);
        } else {
            rohChunk(roh);
        }
        return *this;
    }
    ArchivBau& rohChunk(const QByteArray& roh)
    {
        // A raw chunk is marked by a negative length: 5 raw bytes are written as -5 followed by
        // the bytes.
        zahl(-static_cast<std::int32_t>(roh.size()));
        bytes += roh;
        return *this;
    }
    // Marker, the data in chunks of 16384 and the end of chunks.
    ArchivBau& daten(const QByteArray& inhalt, int level)
    {
        marke();
        // Empty content writes no chunk, only the marker and the zero. 16385 bytes give chunks of
        // 16384 and 1.
        for (qsizetype i = 0; i < inhalt.size(); i += 16384)
            chunk(inhalt.mid(i, 16384), level);
        return zahl(0);
    }
    bool speichern(const QString& pfad) const
    {
        QFile f(pfad);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
};

inline QByteArray Zufall(qsizetype n, quint32 saat)
{
    QRandomGenerator g(saat);
    QByteArray b(n, Qt::Uninitialized);
    for (char& c : b)
        c = static_cast<char>(g.generate() & 0xFF);
    return b;
}

inline QByteArray Zeilen(qsizetype n)
{
    QByteArray b;
    // Numbered lines give text that compresses well, cut to exactly n bytes.
    for (int i = 0; b.size() < n; ++i)
        b += "Zeile " + QByteArray::number(i) + " Befund Patient Arzt\r\n";
    return b.left(n);
}

inline bool Schreiben(const QString& pfad, const QByteArray& inhalt,
                      const QDateTime& zeit = QDateTime(QDate(2009, 12, 9), QTime(10, 20, 30)))
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        return false;
    f.flush();
    // An invalid time leaves the modification time as the write set it.
    return !zeit.isValid() || f.setFileTime(zeit, QFileDevice::FileModificationTime);
}

inline QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    // A file that cannot be opened reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace tamu::test
