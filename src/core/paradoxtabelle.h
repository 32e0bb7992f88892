#pragma once

// Reading tables of the older Paradox-based generation of the program: a
// table file (.DB) and its memo file (.MB). Every size and offset of the
// files is checked before it is used, so that a damaged file ends in a German
// message, never in a crash or an endless walk.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace tamu {

// The type byte of a field.
enum class ParadoxTyp : quint8 {
    Alpha = 0x01,
    Datum = 0x02,
    Kurz = 0x03,
    Lang = 0x04,
    Waehrung = 0x05,
    Zahl = 0x06,
    Logisch = 0x09,
    Memo = 0x0C,
    Blob = 0x0D,
    FormatMemo = 0x0E,
    Ole = 0x0F,
    Grafik = 0x10,
    Zeit = 0x14,
    Zeitstempel = 0x15,
    AutoInc = 0x16,
    Bcd = 0x17,
    Bytes = 0x18,
};

struct ParadoxFeld {
    QString name;
    ParadoxTyp typ = ParadoxTyp::Alpha;
    int groesse = 0; // bytes in the record
};

struct ParadoxKopf {
    int version = 0;  // the version byte, 3 to 12
    int dateiTyp = 0; // 0 with primary key, 2 without
    int kopfGroesse = 0;
    int blockGroesse = 0;
    int satzGroesse = 0;
    int bloecke = 0;
    int ersterBlock = 0;
    qint64 saetze = 0; // as the header says; the blocks decide
    int schluesselFelder = 0;
    int codeseite = 0; // as stored; version 3 files have none (0)
    qint64 autoIncrement = 0;
    std::vector<ParadoxFeld> felder;
};

// A short name of a type ("A40", "N", "M20", ...), as the format's tools show it.
QString ParadoxTypText(const ParadoxFeld& feld);

// Checks the header and reads the field list. Nothing when the bytes are no
// table of this format; fehler then says why, in German. dateiGroesse is the
// size of the whole file when tabelle holds only its beginning.
std::optional<ParadoxKopf> ParadoxKopfLesen(QByteArrayView tabelle, QString* fehler,
                                            qint64 dateiGroesse = -1);

// The code page the text of the table is read in: the one given, or the
// table's own; a version 3 table names none and is read as 437.
int ParadoxCodeseite(const ParadoxKopf& kopf, int gewuenscht = 0);

struct ParadoxErgebnis {
    // False when a block, a value or a memo could not be read; fehler says
    // which, in German. The rows before it were delivered.
    bool vollstaendig = true;
    QString fehler;
    qint64 zeilen = 0;
    // The highest value of the auto-increment field found; 0 when none.
    qint64 hoechsterSchluessel = 0;
};

// One value per field, in field order: null for an empty field; QString for
// text, memo and BCD; qint64 for whole numbers; double; bool; QDate; QTime;
// QDateTime; QByteArray for binary data.
using ParadoxZeile = std::vector<QVariant>;

// A value as text: dates dd.MM.yyyy, times hh:mm:ss, yes/no as "Wahr" and
// "Falsch", numbers with a decimal point, binary data in hexadecimal; null
// as empty text.
QString ParadoxWertText(const QVariant& wert);

// Walks the block chain and hands over each row; zeile returns false to stop
// early. memos is empty when the table has no memo file.
ParadoxErgebnis ParadoxZeilenLesen(const ParadoxKopf& kopf, QByteArrayView tabelle,
                                   QByteArrayView memos, bool memoDateiVorhanden, int codeseite,
                                   const std::function<bool(const ParadoxZeile&)>& zeile);

// A table file and its memo file (same stem, ending ".MB" in any case),
// mapped for reading.
struct ParadoxDateien {
    QFile tabellenDatei;
    QFile memoDatei;
    QByteArray tabellenKopie; // when mapping is not possible
    QByteArray memoKopie;
    QByteArrayView tabelle;
    QByteArrayView memos;
    bool memoDateiVorhanden = false;
    ParadoxKopf kopf;
};

// Opens both files and checks the header; false with a German message.
bool ParadoxDateienOeffnen(const QString& pfad, ParadoxDateien& dateien, QString* fehler);

// The companion memo file of a table file; empty when there is none.
QString ParadoxMemoDatei(const QString& tabellenPfad);

// True when the file is a table of the older format: no SQLite file and a
// header that passes the checks.
bool IstParadoxTabelle(const QString& pfad);

} // namespace tamu
