/*
 * Validates and decodes the header of a Paradox table held in memory into a ParadoxKopf. It
 * rejects SQLite files, short or inconsistent headers, unknown field types or sizes and
 * password-protected tables, giving a German reason in *fehler. Reading follows the file order:
 * fixed header fields, then the type and size list, then cross-checks of record size against block
 * and file size, and last the zero-terminated field names, decoded in the table's code page.
 * ParadoxTypText renders a field as a short type code, and ParadoxCodeseite picks the code page
 * used for text.
 */
#include "core/codeseiten.h"
#include "core/paradoxlesen.h"
#include "core/paradoxtabelle.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// Offsets of the header.
constexpr qsizetype kSatzGroesse = 0x00;
// All offsets count bytes from the start of the file; words and longwords are read through
// intern::Wort and intern::Langwort.
constexpr qsizetype kKopfGroesse = 0x02;
constexpr qsizetype kDateiTyp = 0x04;
constexpr qsizetype kBlockKB = 0x05;
constexpr qsizetype kSaetze = 0x06;
constexpr qsizetype kBloecke = 0x0C;
constexpr qsizetype kErsterBlock = 0x0E;
constexpr qsizetype kFelder = 0x21;
constexpr qsizetype kSchluesselFelder = 0x23;
constexpr qsizetype kVerschluesselung1 = 0x25;
constexpr qsizetype kVersion = 0x39;
constexpr qsizetype kAutoInc = 0x49;
// The field list starts here for version bytes below 5 and at kErweiterterKopf from 5 on.
constexpr qsizetype kGrundKopf = 0x58;
// Version 4 and later (version byte 5 on) add a second part.
constexpr qsizetype kVerschluesselung2 = 0x5C;
constexpr qsizetype kCodeseite = 0x6A;
constexpr qsizetype kErweiterterKopf = 0x78;

// A byte outside the enumerators can still be cast to the enum, so this switch without a default
// is what separates known types; anything else falls through to false.
bool TypBekannt(quint8 typ)
{
    switch (ParadoxTyp(typ)) {
    case ParadoxTyp::Alpha:
    case ParadoxTyp::Datum:
    case ParadoxTyp::Kurz:
    case ParadoxTyp::Lang:
    case ParadoxTyp::Waehrung:
    case ParadoxTyp::Zahl:
    case ParadoxTyp::Logisch:
    case ParadoxTyp::Memo:
    case ParadoxTyp::Blob:
    case ParadoxTyp::FormatMemo:
    case ParadoxTyp::Ole:
    case ParadoxTyp::Grafik:
    case ParadoxTyp::Zeit:
    case ParadoxTyp::Zeitstempel:
    case ParadoxTyp::AutoInc:
    case ParadoxTyp::Bcd:
    case ParadoxTyp::Bytes:
        return true;
    }
    return false;
}

bool GroessePasst(ParadoxTyp typ, int groesse)
{
    switch (typ) {
    case ParadoxTyp::Datum:
    case ParadoxTyp::Lang:
    case ParadoxTyp::AutoInc:
    case ParadoxTyp::Zeit:
        return groesse == 4;
    case ParadoxTyp::Kurz:
        return groesse == 2;
    case ParadoxTyp::Waehrung:
    case ParadoxTyp::Zahl:
    case ParadoxTyp::Zeitstempel:
        return groesse == 8;
    case ParadoxTyp::Logisch:
        return groesse == 1;
    case ParadoxTyp::Bcd:
        return groesse == 17;
    // These sizes include a fixed 10 bytes, which ParadoxTypText subtracts, so a memo of size 20
    // shows as "M10".
    case ParadoxTyp::Memo:
    case ParadoxTyp::Blob:
    case ParadoxTyp::FormatMemo:
    case ParadoxTyp::Ole:
    case ParadoxTyp::Grafik:
        return groesse >= 10 && groesse <= 255;
    case ParadoxTyp::Alpha:
    case ParadoxTyp::Bytes:
        return groesse >= 1 && groesse <= 255;
    }
    return false;
}

std::optional<ParadoxKopf> Ungueltig(QString* fehler, const QString& grund)
{
    if (fehler)
        *fehler = u"Die Datei ist keine lesbare Paradox-Tabelle: "_s + grund;
    return std::nullopt;
}

} // namespace

QString ParadoxTypText(const ParadoxFeld& feld)
{
    // Example: an Alpha field of size 30 gives "A30".
    const QString n = QString::number(feld.groesse);
    switch (feld.typ) {
    case ParadoxTyp::Alpha:
        return u'A' + n;
    case ParadoxTyp::Datum:
        return u"D"_s;
    case ParadoxTyp::Kurz:
        return u"S"_s;
    case ParadoxTyp::Lang:
        return u"I"_s;
    case ParadoxTyp::Waehrung:
        return u"$"_s;
    case ParadoxTyp::Zahl:
        return u"N"_s;
    case ParadoxTyp::Logisch:
        return u"L"_s;
    case ParadoxTyp::Memo:
        return u'M' + QString::number(feld.groesse - 10);
    case ParadoxTyp::Blob:
        return u'B' + QString::number(feld.groesse - 10);
    case ParadoxTyp::FormatMemo:
        return u'F' + QString::number(feld.groesse - 10);
    case ParadoxTyp::Ole:
        return u'O' + QString::number(feld.groesse - 10);
    case ParadoxTyp::Grafik:
        return u'G' + QString::number(feld.groesse - 10);
    case ParadoxTyp::Zeit:
        return u"T"_s;
    case ParadoxTyp::Zeitstempel:
        return u"@"_s;
    case ParadoxTyp::AutoInc:
        return u"+"_s;
    case ParadoxTyp::Bcd:
        return u"#"_s;
    case ParadoxTyp::Bytes:
        return u'Y' + n;
    }
    return u'?' + n;
}

std::optional<ParadoxKopf> ParadoxKopfLesen(QByteArrayView t, QString* fehler, qint64 dateiGroesse)
{
    // A negative dateiGroesse means the whole file is in t.
    if (dateiGroesse < 0)
        dateiGroesse = t.size();
    // The 16-byte SQLite prefix, with its zero byte, is reported separately from a broken Paradox
    // file.
    if (t.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return Ungueltig(fehler, u"sie ist bereits im Format dieses Programms."_s);
    // Every fixed field up to kGrundKopf must lie inside t before any of them is read.
    if (t.size() < kGrundKopf)
        return Ungueltig(fehler, u"die Datei ist zu kurz."_s);
    ParadoxKopf k;
    k.dateiTyp = intern::Byte(t, kDateiTyp);
    if (k.dateiTyp != 0 && k.dateiTyp != 2)
        return Ungueltig(fehler, u"unbekannter Dateityp %1."_s.arg(k.dateiTyp));
    const int kb = intern::Byte(t, kBlockKB);
    // The block size is given in KB: 1 to 4, 8, 16 or 32; a byte of 2 gives 2048-byte blocks.
    if (!((kb >= 1 && kb <= 4) || kb == 8 || kb == 16 || kb == 32))
        return Ungueltig(fehler, u"unbekannte Blockgröße."_s);
    k.blockGroesse = kb * 1024;
    k.version = intern::Byte(t, kVersion);
    if (k.version < 3 || k.version > 12)
        return Ungueltig(fehler, u"unbekannte Version %1."_s.arg(k.version));
    const int felder = intern::Wort(t, kFelder);
    if (felder < 1 || felder > 255)
        return Ungueltig(fehler, u"ungültige Feldanzahl %1."_s.arg(felder));
    k.satzGroesse = intern::Wort(t, kSatzGroesse);
    k.kopfGroesse = intern::Wort(t, kKopfGroesse);
    k.saetze = intern::Langwort(t, kSaetze);
    k.bloecke = intern::Wort(t, kBloecke);
    k.ersterBlock = intern::Wort(t, kErsterBlock);
    k.schluesselFelder = intern::Wort(t, kSchluesselFelder);
    k.autoIncrement = intern::Langwort(t, kAutoInc);

    const bool erweitert = k.version >= 5;
    const qsizetype feldInfo = erweitert ? kErweiterterKopf : kGrundKopf;
    // The header must hold at least the field list, at two bytes per field, and must fit in t, so
    // later reads below kopfGroesse stay in bounds.
    if (k.kopfGroesse < feldInfo + 2 * felder || k.kopfGroesse > t.size())
        return Ungueltig(fehler, u"ungültige Kopfgröße."_s);
    // From version 4 on the first field holds a fixed mark; the second one
    // tells.
    const quint32 verschluesselt =
        intern::Langwort(t, erweitert ? kVerschluesselung2 : kVerschluesselung1);
    if (verschluesselt != 0) {
        if (fehler)
            *fehler = u"Die Paradox-Tabelle ist mit einem Kennwort verschlüsselt und kann nicht "
                      "gelesen werden. Bitte entfernen Sie das Kennwort mit dem alten Programm."_s;
        return std::nullopt;
    }
    if (erweitert)
        k.codeseite = intern::Wort(t, kCodeseite);

    int summe = 0;
    for (int i = 0; i < felder; ++i) {
        const quint8 typ = intern::Byte(t, feldInfo + 2 * i);
        const int groesse = intern::Byte(t, feldInfo + 2 * i + 1);
        if (!TypBekannt(typ))
            return Ungueltig(fehler, u"unbekannter Feldtyp %1 in Feld %2."_s.arg(typ).arg(i + 1));
        if (!GroessePasst(ParadoxTyp(typ), groesse))
            return Ungueltig(fehler, u"Feld %1 hat eine ungültige Größe."_s.arg(i + 1));
        summe += groesse;
        k.felder.push_back({QString(), ParadoxTyp(typ), groesse});
    }
    // The field sizes must add up to the record size, and a record must fit in a block less 6
    // bytes. Since every field has a size of at least 1, satzGroesse is at least 1 after this
    // check.
    if (summe != k.satzGroesse || k.satzGroesse > k.blockGroesse - 6)
        return Ungueltig(fehler, u"die Satzgröße passt nicht zu den Feldern."_s);
    // Example: 2048-byte blocks and 100-byte records give (2048−6)/100 = 20 records per block, so
    // 10 blocks allow at most 200 records.
    const qint64 proBlock = (k.blockGroesse - 6) / k.satzGroesse;
    if (k.saetze > qint64(k.bloecke) * proBlock)
        return Ungueltig(fehler, u"mehr Sätze, als die Blöcke fassen."_s);
    // The file must hold the header and every declared block.
    if (dateiGroesse < qint64(k.kopfGroesse) + qint64(k.bloecke) * k.blockGroesse)
        return Ungueltig(fehler, u"die Datei ist kürzer, als der Kopf angibt."_s);
    if (k.ersterBlock > k.bloecke)
        return Ungueltig(fehler, u"ungültiger erster Block."_s);

    // Behind the field list: a pointer, one pointer per field, the table
    // name, then the field names, each ending with a zero byte.
    qsizetype pos = feldInfo + 2 * felder + 4 + 4 * qsizetype(felder);
    // Example: with version byte 5 and 3 fields, the names start at 120 + 6 + 4 + 12 + 79 = 221.
    pos += k.version >= 12 ? 261 : 79;
    const int namensSeite = ParadoxCodeseite(k);
    for (auto& f : k.felder) {
        // The search looks only within the first kopfGroesse bytes, so the names stay inside the
        // header; a start at or beyond it counts as missing.
        const qsizetype ende = pos < k.kopfGroesse ? t.first(k.kopfGroesse).indexOf('\0', pos) : -1;
        if (ende < 0)
            return Ungueltig(fehler, u"die Feldnamen fehlen."_s);
        // Names are decoded in the table's code page and trimmed; an empty name rejects the table.
        f.name = AusCodeseite(t.sliced(pos, ende - pos), namensSeite).trimmed();
        if (f.name.isEmpty())
            return Ungueltig(fehler, u"ein Feld hat keinen Namen."_s);
        pos = ende + 1;
    }
    return k;
}

int ParadoxCodeseite(const ParadoxKopf& kopf, int gewuenscht)
{
    if (gewuenscht > 0)
        return gewuenscht;
    // A gewuenscht above zero overrides the header; when neither gives one, 437 is used.
    return kopf.codeseite > 0 ? kopf.codeseite : 437;
}

} // namespace tamu
