/*
 * Reads the rows of a table file and its memo file and turns each stored field into a QVariant.
 * ParadoxDateienOeffnen maps both files and checks the header. ParadoxZeilenLesen then follows the
 * chain of data blocks. It decodes each record field by field through a Leser, which reads memos
 * from the memo file and keeps only the first damage it finds in a shared ParadoxErgebnis. A
 * damaged chain, block or value ends the walk or empties that value, but the rows already handed
 * over stay valid. ParadoxWertText turns the resulting values back into text.
 */
#include "core/paradoxtabelle.h"

#include "core/codeseiten.h"
#include "core/paradoxlesen.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTime>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

using intern::Byte;
using intern::Innerhalb;
using intern::Langwort;
using intern::Wort;

// Day 1 of the format is 1 January of the year 1; Qt counts Julian days.
constexpr qint64 kJulianischVorTagEins = 1721425;
constexpr qint64 kMsProTag = 86400000;
constexpr qsizetype kMemoBlock = 4096;

// An all-zero field is how every non-text type marks an empty value, so callers check this before
// decoding and return a null QVariant.
bool AllesNull(QByteArrayView d)
{
    for (const char c : d) {
        if (c != 0)
            return false;
    }
    return true;
}

// Numbers are stored big-endian with the sign bit flipped, so that the
// bytes sort like the values.
qint64 GanzzahlLesen(QByteArrayView d)
{
    // Example for a two-byte field: 80 05 becomes 0x8005, and flipping the top bit gives 5. 7F FB
    // becomes 0xFFFB, and sign extension gives (0x7FFB - 0x8000) = -5.
    quint64 roh = 0;
    for (const char c : d)
        roh = (roh << 8) | quint8(c);
    const int bits = int(d.size()) * 8;
    roh ^= quint64(1) << (bits - 1);
    // Sign-extend from the field's width.
    const quint64 vorzeichen = quint64(1) << (bits - 1);
    return qint64((roh ^ vorzeichen) - vorzeichen);
}

// Positive values are stored with the top bit set and negative ones fully inverted; undoing that
// leaves the big-endian bits of an IEEE double. Example: 1.0 is stored as BF F0 00…, the cleared
// bit gives 0x3FF0000000000000 and so 1.0.
double GleitkommaLesen(QByteArrayView d)
{
    unsigned char b[8];
    std::memcpy(b, d.data(), 8);
    if (b[0] & 0x80) {
        b[0] &= 0x7F;
    } else {
        for (unsigned char& c : b)
            c = static_cast<unsigned char>(~c);
    }
    quint64 bits = 0;
    for (const unsigned char c : b)
        bits = (bits << 8) | c;
    double wert = 0;
    std::memcpy(&wert, &bits, sizeof wert);
    return wert;
}

std::optional<QString> BcdLesen(QByteArrayView d)
{
    unsigned char b[17];
    std::memcpy(b, d.data(), 17);
    // A clear top bit marks a negative number, whose 17 bytes are all inverted. After that, the
    // low six bits of the first byte give the number of decimal places, and the next 16 bytes hold
    // 32 digits, one per nibble.
    const bool negativ = !(b[0] & 0x80);
    if (negativ) {
        for (unsigned char& c : b)
            c = static_cast<unsigned char>(~c);
    }
    const int nachkomma = b[0] & 0x3F;
    if (nachkomma > 32)
        return std::nullopt;
    QString ziffern;
    for (int i = 0; i < 32; ++i) {
        const int z = (i % 2 == 0) ? (b[1 + i / 2] >> 4) : (b[1 + i / 2] & 0x0F);
        if (z > 9)
            return std::nullopt;
        ziffern += QChar(u'0' + z);
    }
    // Example: with 2 decimal places and digits ending in …0012345, the first 30 digits reduce to
    // "123" and the text becomes "123.45". When all 32 digits are decimals, the whole part is
    // empty and becomes "0".
    QString ganz = ziffern.left(32 - nachkomma);
    while (ganz.size() > 1 && ganz.startsWith(u'0'))
        ganz.remove(0, 1);
    if (ganz.isEmpty())
        ganz = u"0"_s;
    QString text = ganz;
    if (nachkomma > 0)
        text += u'.' + ziffern.right(nachkomma);
    return negativ ? u'-' + text : text;
}

// Shared by all fields of one ParadoxZeilenLesen call. It refers to that call's header and result,
// so it must not outlive them.
struct Leser {
    const ParadoxKopf& kopf;
    QByteArrayView memos;
    bool memoDateiVorhanden;
    int codeseite;
    ParadoxErgebnis& ergebnis;

    // Only the first damage is recorded, so fehler names where reading first went wrong. Later
    // problems still produce null values but leave the message alone.
    void beschaedigt(const QString& text)
    {
        if (ergebnis.vollstaendig) {
            ergebnis.vollstaendig = false;
            ergebnis.fehler = text;
        }
    }

    QString stelle(qint64 zeile, const ParadoxFeld& feld) const
    {
        return u" (Zeile %1, Feld \"%2\")"_s.arg(zeile).arg(feld.name);
    }

    // The memo's bytes: the part kept in the record, or the block of the
    // memo file the pointer names.
    std::optional<QByteArray> memoLesen(QByteArrayView d, qint64 zeile, const ParadoxFeld& feld)
    {
        // The last ten bytes of a memo field hold the memo-file pointer and the total length. The
        // bytes before them hold the memo itself when it is short enough.
        const qsizetype vorspann = d.size() - 10;
        const quint32 zeiger = Langwort(d, vorspann);
        const qint64 laenge = Langwort(d, vorspann + 4);
        if (laenge == 0)
            return QByteArray();
        if (laenge <= vorspann)
            return d.first(qsizetype(laenge)).toByteArray();
        if (!memoDateiVorhanden) {
            beschaedigt(u"Die Memodatei (.MB) der Tabelle fehlt; Memotexte können nicht gelesen "
                        "werden"_s +
                        stelle(zeile, feld) + u'.');
            return std::nullopt;
        }
        // The pointer's upper bits give the block's offset in the memo file and its low byte gives
        // the entry. 0xFF means the block holds this memo alone.
        const qint64 block = zeiger & 0xFFFFFF00u;
        const int index = int(zeiger & 0xFF);
        const auto kaputt = [&]() -> std::optional<QByteArray> {
            beschaedigt(u"Ein Memotext der Memodatei (.MB) ist beschädigt"_s + stelle(zeile, feld) +
                        u'.');
            return std::nullopt;
        };
        if (block == 0 || !Innerhalb(memos, block, 12))
            return kaputt();
        const int art = Byte(memos, block);
        if (index == 0xFF) {
            // A memo of its own in one or more consecutive blocks.
            const qint64 bloecke = Wort(memos, block + 1);
            if (art != 2 || laenge != Langwort(memos, block + 3) ||
                laenge > bloecke * kMemoBlock - 9 || !Innerhalb(memos, block + 9, laenge))
                return kaputt();
            return memos.sliced(block + 9, qsizetype(laenge)).toByteArray();
        }
        // A block shared by up to 64 short memos; each has a five-byte entry
        // (offset and length in 16-byte units) after the 12-byte block head.
        if (art != 3 || index >= 64 || !Innerhalb(memos, block, kMemoBlock))
            return kaputt();
        // Example: 3 units and a remainder of 5 give (3 - 1) * 16 + 5 = 37 bytes. The offset must
        // lie after the 12-byte head and 64 entries, and the memo must end inside the block.
        const qint64 eintrag = block + 12 + 5 * index;
        const qint64 start = qint64(Byte(memos, eintrag)) * 16;
        const qint64 einheiten = Byte(memos, eintrag + 1);
        const qint64 rest = Byte(memos, eintrag + 4);
        if (start < 12 + 64 * 5 || einheiten == 0 || (einheiten - 1) * 16 + rest != laenge ||
            start + laenge > kMemoBlock)
            return kaputt();
        return memos.sliced(block + start, qsizetype(laenge)).toByteArray();
    }

    QVariant wert(QByteArrayView d, qint64 zeile, const ParadoxFeld& feld)
    {
        switch (feld.typ) {
        case ParadoxTyp::Alpha: {
            const qsizetype ende = d.indexOf('\0');
            const QByteArrayView text = ende < 0 ? d : d.first(ende);
            if (text.isEmpty())
                return {};
            return AusCodeseite(text, codeseite);
        }
        case ParadoxTyp::Memo:
        case ParadoxTyp::FormatMemo:
        case ParadoxTyp::Blob:
        case ParadoxTyp::Ole:
        case ParadoxTyp::Grafik: {
            // When the memo cannot be read, because the memo file is missing or the memo is
            // damaged, the part kept in the record is shown instead, unless it is all zeros.
            auto bytes = memoLesen(d, zeile, feld);
            if (!bytes)
                return AllesNull(d.first(d.size() - 10))
                           ? QVariant()
                           : QVariant(AusCodeseite(d.first(d.size() - 10), codeseite));
            if (bytes->isEmpty())
                return {};
            if (feld.typ == ParadoxTyp::Memo || feld.typ == ParadoxTyp::FormatMemo) {
                // Some writers end a memo with a zero byte.
                while (bytes->endsWith('\0'))
                    bytes->chop(1);
                return AusCodeseite(*bytes, codeseite);
            }
            return *bytes;
        }
        case ParadoxTyp::Bytes:
            return AllesNull(d) ? QVariant() : QVariant(d.toByteArray());
        default:
            break;
        }
        // The remaining types are all fixed-size encoded numbers, so an all-zero field is read as
        // empty before decoding.
        if (AllesNull(d))
            return {};
        switch (feld.typ) {
        case ParadoxTyp::Kurz:
        case ParadoxTyp::Lang:
            return GanzzahlLesen(d);
        case ParadoxTyp::AutoInc: {
            const qint64 z = GanzzahlLesen(d);
            // Kept across all rows, so the result reports the largest key seen. Rows after an
            // early stop are not counted.
            ergebnis.hoechsterSchluessel = std::max(ergebnis.hoechsterSchluessel, z);
            return z;
        }
        case ParadoxTyp::Logisch:
            return (quint8(d[0]) & 0x7F) != 0;
        case ParadoxTyp::Zahl:
        case ParadoxTyp::Waehrung:
            return GleitkommaLesen(d);
        case ParadoxTyp::Datum: {
            const qint64 tage = GanzzahlLesen(d);
            // Example: a stored 1 becomes Julian day 1721426, which is day 1 of the format.
            const QDate datum = QDate::fromJulianDay(kJulianischVorTagEins + tage);
            if (tage < 1 || !datum.isValid() || datum.year() > 9999) {
                beschaedigt(u"Ein Datum ist ungültig"_s + stelle(zeile, feld) + u'.');
                return {};
            }
            return datum;
        }
        case ParadoxTyp::Zeit: {
            const qint64 ms = GanzzahlLesen(d);
            if (ms < 0 || ms >= kMsProTag) {
                beschaedigt(u"Eine Uhrzeit ist ungültig"_s + stelle(zeile, feld) + u'.');
                return {};
            }
            return QTime::fromMSecsSinceStartOfDay(int(ms));
        }
        case ParadoxTyp::Zeitstempel: {
            const double ms = GleitkommaLesen(d);
            // Written as a negation so that a NaN also fails the check. A value must be at least
            // one full day.
            if (!(ms >= kMsProTag && ms < 3652060.0 * kMsProTag)) {
                beschaedigt(u"Ein Zeitstempel ist ungültig"_s + stelle(zeile, feld) + u'.');
                return {};
            }
            const auto ganz = qint64(ms);
            // Example: one day plus 3600000 ms gives day 1 at 01:00:00.
            const QDate datum = QDate::fromJulianDay(kJulianischVorTagEins + ganz / kMsProTag);
            return QDateTime(datum, QTime::fromMSecsSinceStartOfDay(int(ganz % kMsProTag)));
        }
        case ParadoxTyp::Bcd: {
            auto text = BcdLesen(d);
            if (!text) {
                beschaedigt(u"Eine BCD-Zahl ist ungültig"_s + stelle(zeile, feld) + u'.');
                return {};
            }
            return *text;
        }
        default:
            return {};
        }
    }
};

} // namespace

ParadoxErgebnis ParadoxZeilenLesen(const ParadoxKopf& kopf, QByteArrayView tabelle,
                                   QByteArrayView memos, bool memoDateiVorhanden, int codeseite,
                                   const std::function<bool(const ParadoxZeile&)>& zeile)
{
    ParadoxErgebnis ergebnis;
    Leser leser{kopf, memos, memoDateiVorhanden, codeseite, ergebnis};
    // Each block starts with a six-byte head: the next block number at offset 0 and the offset of
    // its last record at offset 4. Example: 2048-byte blocks with 100-byte records hold at most
    // (2048 - 6) / 100 = 20 records.
    const qint64 proBlock = (kopf.blockGroesse - 6) / kopf.satzGroesse;
    // A block is read at most once: a damaged chain may point back.
    std::vector<bool> besucht(size_t(kopf.bloecke) + 1, false);
    // Reused for every row, so the callback sees new values on each call and must copy whatever it
    // keeps.
    ParadoxZeile werte(kopf.felder.size());
    int block = kopf.ersterBlock;
    while (block != 0) {
        if (block < 1 || block > kopf.bloecke || besucht[size_t(block)]) {
            leser.beschaedigt(
                u"Die Blockkette der Tabelle ist beschädigt (Block %1)."_s.arg(block));
            break;
        }
        besucht[size_t(block)] = true;
        const qint64 anfang = kopf.kopfGroesse + qint64(block - 1) * kopf.blockGroesse;
        if (!Innerhalb(tabelle, anfang, kopf.blockGroesse)) {
            leser.beschaedigt(u"Die Tabelle ist abgeschnitten (Block %1)."_s.arg(block));
            break;
        }
        const int naechster = Wort(tabelle, anfang);
        const auto zusatz = qint16(Wort(tabelle, anfang + 4));
        qint64 saetze = 0;
        // A negative offset marks a block with no records. Otherwise, offset 300 with 100-byte
        // records means 300 / 100 + 1 = 4 records.
        if (zusatz >= 0) {
            if (zusatz % kopf.satzGroesse != 0 || zusatz / kopf.satzGroesse + 1 > proBlock) {
                leser.beschaedigt(u"Ein Block der Tabelle ist beschädigt (Block %1)."_s.arg(block));
                break;
            }
            saetze = zusatz / kopf.satzGroesse + 1;
        }
        for (qint64 s = 0; s < saetze; ++s) {
            qint64 pos = anfang + 6 + s * kopf.satzGroesse;
            // Counted before the callback runs, so an early stop still includes the row just
            // handed over.
            const qint64 nummer = ergebnis.zeilen + 1;
            for (size_t f = 0; f < kopf.felder.size(); ++f) {
                const ParadoxFeld& feld = kopf.felder[f];
                werte[f] = leser.wert(tabelle.sliced(qsizetype(pos), feld.groesse), nummer, feld);
                pos += feld.groesse;
            }
            ++ergebnis.zeilen;
            if (!zeile(werte))
                return ergebnis;
        }
        block = naechster;
    }
    // Only checked when nothing else went wrong, so an earlier message is not replaced by this
    // count.
    if (ergebnis.vollstaendig && ergebnis.zeilen != kopf.saetze)
        leser.beschaedigt(
            u"Die Tabelle enthält laut Kopf %1 Zeilen, lesbar sind %2."_s.arg(kopf.saetze)
                .arg(ergebnis.zeilen));
    return ergebnis;
}

QString ParadoxWertText(const QVariant& wert)
{
    switch (wert.typeId()) {
    case QMetaType::QDate:
        return wert.toDate().toString(u"dd.MM.yyyy"_s);
    case QMetaType::QTime:
        return wert.toTime().toString(u"hh:mm:ss"_s);
    case QMetaType::QDateTime:
        return wert.toDateTime().toString(u"dd.MM.yyyy hh:mm:ss"_s);
    case QMetaType::Bool:
        return wert.toBool() ? u"Wahr"_s : u"Falsch"_s;
    case QMetaType::Double:
        // QString::number does not depend on the locale, so the decimal point is always '.'. The
        // shortest form that reads back as the same double is used, so 0.1 prints as "0.1".
        return QString::number(wert.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QByteArray:
        return QString::fromLatin1(wert.toByteArray().toHex());
    default:
        return wert.toString();
    }
}

QString ParadoxMemoDatei(const QString& tabellenPfad)
{
    const QFileInfo info(tabellenPfad);
    const QDir dir = info.absoluteDir();
    const QString gesucht = info.completeBaseName() + u".MB"_s;
    // The whole directory is searched without regard to case, so "KUNDEN.mb" is found for
    // "kunden.db" on file systems that tell case apart. completeBaseName keeps inner dots, so
    // "a.b.DB" looks for "a.b.MB".
    const QStringList eintraege = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& e : eintraege) {
        if (e.compare(gesucht, Qt::CaseInsensitive) == 0)
            return QDir::toNativeSeparators(dir.filePath(e));
    }
    return {};
}

namespace {

bool Abbilden(QFile& datei, QByteArray& kopie, QByteArrayView& sicht)
{
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const qint64 groesse = datei.size();
    if (groesse > 0) {
        // The mapping stays valid only while the QFile is open, so the view is tied to the
        // ParadoxDateien that owns the file.
        if (uchar* p = datei.map(0, groesse)) {
            sicht = QByteArrayView(p, qsizetype(groesse));
            return true;
        }
    }
    // An empty file, or one that cannot be mapped, is read into kopie instead. The view then
    // points into that array, which must stay unchanged.
    kopie = datei.readAll();
    sicht = kopie;
    return true;
}

} // namespace

bool ParadoxDateienOeffnen(const QString& pfad, ParadoxDateien& dateien, QString* fehler)
{
    dateien.tabellenDatei.setFileName(pfad);
    if (!Abbilden(dateien.tabellenDatei, dateien.tabellenKopie, dateien.tabelle)) {
        if (fehler)
            *fehler = u"Die Datei \"%1\" kann nicht gelesen werden."_s.arg(
                QDir::toNativeSeparators(pfad));
        return false;
    }
    auto kopf = ParadoxKopfLesen(dateien.tabelle, fehler);
    if (!kopf)
        return false;
    dateien.kopf = std::move(*kopf);
    // A missing or unopenable memo file does not stop the table from opening. Reading a memo that
    // needs it then reports the missing file.
    const QString memo = ParadoxMemoDatei(pfad);
    if (!memo.isEmpty()) {
        dateien.memoDatei.setFileName(memo);
        dateien.memoDateiVorhanden = Abbilden(dateien.memoDatei, dateien.memoKopie, dateien.memos);
    }
    return true;
}

bool IstParadoxTabelle(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    // The header's size is a 16-bit number.
    const QByteArray anfang = datei.read(0x10000);
    // The real file size is passed because only the beginning of the file was read.
    return ParadoxKopfLesen(anfang, nullptr, datei.size()).has_value();
}

} // namespace tamu
