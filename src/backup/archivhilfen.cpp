/*
 * Helpers for archive entries: time stamps packed to and from the 32-bit DOS date-time format,
 * entry names in Windows-1252 or UTF-8, the Windows archive attribute, permissions for a temporary
 * file and names of further volumes. DosDatum and AusDosDatum convert in opposite directions,
 * keeping seconds only to even values. No function keeps state.
 */
#include "backup/archivhilfen.h"

#include "core/zeichensatz.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace tamu {

// Only ASCII A to Z change, by the code distance 32, so umlauts and the locale play no part.
QString KleinAZ(const QString& text)
{
    QString t = text;
    for (QChar& z : t) {
        if (z >= u'A' && z <= u'Z')
            z = QChar(z.unicode() + 32);
    }
    return t;
}

QString GrossAZ(const QString& text)
{
    QString t = text;
    for (QChar& z : t) {
        if (z >= u'a' && z <= u'z')
            z = QChar(z.unicode() - 32);
    }
    return t;
}

std::uint32_t DosDatum(const QDateTime& zeit)
{
    const QDateTime lokal = zeit.toLocalTime();
    const QDate d = lokal.date();
    const QTime t = lokal.time();
    // Invalid or earlier times get the lowest value the format holds: year offset 0, month 1, day
    // 1, time 0.
    if (!lokal.isValid() || d.year() < 1980)
        return (1u << 5 | 1u) << 16;
    if (d.year() > 2107)
        return 0xFF9FBF7Du; // 31.12.2107 23:59:58
    // Year offset in bits 25-31, month 21-24, day 16-20; hour 11-15, minute 5-10, halved seconds
    // 0-4. For example 14:30:47 packs to 14<<11 | 30<<5 | 23 = 29655, losing the odd second.
    const std::uint32_t datum = std::uint32_t(d.year() - 1980) << 9 |
                                std::uint32_t(d.month()) << 5 | std::uint32_t(d.day());
    const std::uint32_t uhr = std::uint32_t(t.hour()) << 11 | std::uint32_t(t.minute()) << 5 |
                              std::uint32_t(t.second() / 2);
    return datum << 16 | uhr;
}

QDateTime AusDosDatum(std::uint32_t dos)
{
    const std::uint32_t datum = dos >> 16;
    const std::uint32_t uhr = dos & 0xFFFF;
    const QDate d(int(datum >> 9) + 1980, int(datum >> 5 & 0x0F), int(datum & 0x1F));
    // Zero or malformed fields, such as month 0 or a seconds field of 30 giving 60, make QDate or
    // QTime invalid and return an empty QDateTime; a valid result is in local time.
    const QTime t(int(uhr >> 11), int(uhr >> 5 & 0x3F), int(uhr & 0x1F) * 2);
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t);
}

std::uint32_t DosDatumDerDatei(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (!info.exists())
        return 0;
    return DosDatum(info.lastModified());
}

bool DosDatumSetzen(QFileDevice& datei, std::uint32_t dos)
{
    const QDateTime zeit = AusDosDatum(dos);
    if (!zeit.isValid())
        return false;
    // Flushing first keeps buffered data written later from moving the modification time again.
    datei.flush();
    return datei.setFileTime(zeit, QFileDevice::FileModificationTime);
}

QByteArray NameKodieren(const QString& name)
{
    if (InWindows1252Darstellbar(name))
        return NachWindows1252(name);
    return name.toUtf8();
}

QString NameDekodieren(const QByteArray& bytes)
{
    // Pure ASCII skips the UTF-8 attempt, as Windows-1252 decodes those bytes the same. Other
    // bytes are tried as strict UTF-8 and fall back to Windows-1252 on any error.
    bool nurAscii = true;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            nurAscii = false;
            break;
        }
    }
    if (!nurAscii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    return AusWindows1252(bytes);
}

QString DateinamenTeil(const QString& gespeicherterName)
{
    // Both separators count; with none, -1 + 1 keeps the whole name, and a\b/c.txt gives c.txt.
    const qsizetype pos =
        std::max(gespeicherterName.lastIndexOf(u'\\'), gespeicherterName.lastIndexOf(u'/'));
    return gespeicherterName.mid(pos + 1);
}

bool ArchivAttributGesetzt(const QString& pfad)
{
#ifdef Q_OS_WIN
    const DWORD a = GetFileAttributesW(reinterpret_cast<LPCWSTR>(pfad.utf16()));
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_ARCHIVE);
#else
    // Without Windows attributes every file is reported as marked.
    Q_UNUSED(pfad);
    return true;
#endif
}

void ArchivAttributLoeschen(const QString& pfad)
{
#ifdef Q_OS_WIN
    const auto name = reinterpret_cast<LPCWSTR>(pfad.utf16());
    const DWORD a = GetFileAttributesW(name);
    if (a != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesW(name, a & ~DWORD(FILE_ATTRIBUTE_ARCHIVE));
#else
    Q_UNUSED(pfad);
#endif
}

void RechteUebernehmen(QFileDevice& temp, const QString& ziel)
{
    const QFileInfo vorhanden(ziel);
    if (vorhanden.exists()) {
        temp.setPermissions(vorhanden.permissions());
        return;
    }
    // A new target gets read and write for the owner and read for group and others.
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                        QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

QString VolumeName(const QString& archiv, int nummer)
{
    // Volume 1 is the archive itself; later ones replace the extension with a three-digit number,
    // daten.zip and 2 giving daten.002. A dot before the last separator is no extension, so
    // a.b/daten with 3 gives a.b/daten.003.
    if (nummer <= 1)
        return archiv;
    const QString ziffern = QString::number(nummer).rightJustified(3, u'0');
    const qsizetype trenner = std::max(archiv.lastIndexOf(u'\\'), archiv.lastIndexOf(u'/'));
    const qsizetype punkt = archiv.lastIndexOf(u'.');
    if (punkt > trenner)
        return archiv.left(punkt + 1) + ziffern;
    return archiv + u'.' + ziffern;
}

} // namespace tamu
