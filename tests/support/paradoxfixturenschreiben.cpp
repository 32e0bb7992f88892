// paradox-fixturen DIRECTORY: writes tables of the older Paradox-based
// generation with pxlib, an independent writer, so that the tests read files
// they did not make themselves. Test-only; the program never links pxlib.

#include "core/zeichensatz.h"
#include "paradoxfixturen.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <paradox.h>
}

using namespace Qt::Literals::StringLiterals;
using namespace tamu::test;

namespace {

// Tag subtracts this from QDate's Julian day number to get the day count a date field stores. The
// timestamp in Typen multiplies the same count by 86400000 ms, so one day later gives a date value
// larger by 1 and a timestamp larger by 86400000.
constexpr qint64 kJulianischVorTagEins = 1721425;

// Error callback for PX_new2: it only prints pxlib's message and does not stop the run, so
// failures are caught through the negative return codes that Schreiber folds into ok_.
void Fehlerbehandlung(pxdoc_t*, int, const char* text, void*)
{
    std::fprintf(stderr, "pxlib: %s\n", text);
}

// One value of a row; the bytes stay alive until the row is written.
struct Wert {
    bool leer = true;
    long ganz = 0;
    double zahl = 0;
    QByteArray bytes;
};

// Converts to Windows-1252, the code page the main tables declare. An empty text becomes a null
// field, which is how an empty memo in AltBefund ends up null.
Wert Text(const QString& t)
{
    Wert w;
    w.leer = t.isEmpty();
    w.bytes = tamu::NachWindows1252(t);
    return w;
}
// Takes the bytes unconverted, for tables whose code page is not 1252; empty bytes give a null
// field.
Wert Roh(const QByteArray& b)
{
    Wert w;
    w.leer = b.isEmpty();
    w.bytes = b;
    return w;
}
Wert Ganz(long z)
{
    Wert w;
    w.leer = false;
    w.ganz = z;
    return w;
}
Wert Zahl(double z)
{
    Wert w;
    w.leer = false;
    w.zahl = z;
    return w;
}
// A default Wert: null, with zero number and no bytes.
Wert Leer()
{
    return {};
}
Wert Tag(const QDate& d)
{
    return Ganz(long(d.toJulianDay() - kJulianischVorTagEins));
}

// typ is a pxlib field type code, groesse the field length in bytes.
struct Feld {
    const char* name;
    char typ;
    int groesse;
};

// Writes one table through pxlib. The constructor creates the .DB file (and the .MB memo file when
// asked), zeile adds one row per call, and schliessen must be called once at the end. ok_ only
// ever goes from true to false, and each later step is skipped through short-circuiting, so the
// first failure is what schliessen reports.
class Schreiber {
public:
    Schreiber(const QString& verzeichnis, const char* name, std::vector<Feld> felder, int codeseite,
              bool memos, long autoWert = 0)
        : felder_(std::move(felder))
        , autoWert_(autoWert)
        , stamm_(QDir(verzeichnis).filePath(QString::fromLatin1(name)))
    {
        doc_ = PX_new2(Fehlerbehandlung, nullptr, nullptr, nullptr);
        // The writer keeps the field list and frees it itself.
        auto* f = static_cast<pxfield_t*>(std::calloc(felder_.size(), sizeof(pxfield_t)));
        for (size_t i = 0; i < felder_.size(); ++i) {
            f[i].px_fname = strdup(felder_[i].name);
            f[i].px_ftype = felder_[i].typ;
            f[i].px_flen = felder_[i].groesse;
            f[i].px_fdc = 0;
        }
        const std::string db = QString(stamm_ + u".DB"_s).toStdString();
        // The data file is created as an indexed table, and ok_ starts from this result.
        ok_ = PX_create_file(doc_, f, int(felder_.size()), db.c_str(), pxfFileTypIndexDB) >= 0;
        // The first field is the single primary key, and the .PX index written in schliessen is
        // built over it.
        PX_set_value(doc_, "numprimkeys", 1);
        // Stored in the header as a number, 1252 for most tables and 437 for Dos437.
        PX_set_value(doc_, "codepage", float(codeseite));
        // Attaching the memo file comes after creating the data file, and only tables with memo
        // fields ask for it.
        if (memos)
            ok_ = ok_ &&
                  PX_set_blob_file(doc_, QString(stamm_ + u".MB"_s).toStdString().c_str()) >= 0;
    }

    // werte needs one entry per field, in field order; it is indexed without a size check. For
    // number, currency and timestamp fields the double is written, for the others the long. Text
    // bytes are attached only when non-empty, so a null text field carries no bytes.
    void zeile(std::vector<Wert> werte)
    {
        std::vector<pxval_t> v(felder_.size());
        std::vector<pxval_t*> zeiger(felder_.size());
        for (size_t i = 0; i < felder_.size(); ++i) {
            std::memset(&v[i], 0, sizeof(pxval_t));
            v[i].type = felder_[i].typ;
            v[i].isnull = werte[i].leer ? 1 : 0;
            v[i].value.lval = werte[i].ganz;
            if (felder_[i].typ == pxfNumber || felder_[i].typ == pxfCurrency ||
                felder_[i].typ == pxfTimestamp)
                v[i].value.dval = werte[i].zahl;
            if (!werte[i].bytes.isEmpty()) {
                v[i].value.str.val = werte[i].bytes.data();
                v[i].value.str.len = int(werte[i].bytes.size());
            }
            zeiger[i] = &v[i];
        }
        // Once ok_ is false, no further rows are inserted.
        ok_ = ok_ && PX_insert_record(doc_, zeiger.data()) >= 0;
    }

    // With index set, the primary index is written from doc_ into a new .PX file while doc_ is
    // still open, and only then is doc_ closed. Both header and memo patches follow PX_close, so
    // they act on the finished files.
    bool schliessen(bool index)
    {
        if (index) {
            pxdoc_t* px = PX_new2(Fehlerbehandlung, nullptr, nullptr, nullptr);
            const std::string pfad = QString(stamm_ + u".PX"_s).toStdString();
            ok_ = ok_ && PX_create_file(px, nullptr, 0, pfad.c_str(), pxfFileTypPrimIndex) >= 0 &&
                  PX_write_primary_index(doc_, px) >= 0;
            PX_close(px);
            PX_delete(px);
        }
        PX_close(doc_);
        PX_delete(doc_);
        // The writer keeps no last auto-increment value of its own.
        QFile db(stamm_ + u".DB"_s);
        // Only tables given an auto-increment value are patched. The value is written
        // little-endian in four bytes at this header offset, low two bytes only: 13 becomes 0D 00
        // 00 00.
        if (autoWert_ && db.open(QIODevice::ReadWrite) && db.seek(0x49)) {
            const char wert[4] = {char(autoWert_ & 0xFF), char((autoWert_ >> 8) & 0xFF), 0, 0};
            ok_ = ok_ && db.write(wert, 4) == 4;
        }
        // The writer leaves the memo file short of its last block.
        QFile mb(stamm_ + u".MB"_s);
        // Rounds the memo file up to a whole number of 4096-byte blocks: a size of 5000 grows by
        // 4096 - 904 to 8192. Tables without a memo file skip this because the file does not
        // exist.
        if (mb.exists() && mb.open(QIODevice::ReadWrite) && mb.size() % 4096 != 0)
            ok_ = ok_ && mb.resize(mb.size() + 4096 - mb.size() % 4096);
        return ok_;
    }

private:
    std::vector<Feld> felder_;
    long autoWert_;
    QString stamm_;
    pxdoc_t* doc_ = nullptr;
    bool ok_ = false;
};

// Field order matches AltPatient. Ids are written into the auto-increment field as given, so the
// keys in the file are the fixture's own.
bool Patienten(const QString& v)
{
    Schreiber s(v, "Patienten",
                {{"PatientenID", pxfAutoInc, 4},
                 {"PatientenNummer", pxfAlpha, 20},
                 {"Name", pxfAlpha, 40},
                 {"VorName", pxfAlpha, 40},
                 {"Geburtstag", pxfAlpha, 10},
                 {"Ort", pxfAlpha, 60}},
                1252, false, kPatientenAutoWert);
    for (const auto& p : AltePatienten())
        s.zeile({Ganz(long(p.id)), Text(p.nummer), Text(p.name), Text(p.vorname),
                 Text(p.geburtstag), Text(p.ort)});
    return s.schliessen(true);
}

bool Aerzte(const QString& v)
{
    Schreiber s(v, "Aerzte",
                {{"ArztID", pxfAutoInc, 4},
                 {"ArztNummer", pxfAlpha, 20},
                 {"PraxisName", pxfAlpha, 80},
                 {"ArztName", pxfAlpha, 40},
                 {"ArztVorName", pxfAlpha, 40},
                 {"PraxisOrt", pxfAlpha, 60}},
                1252, false, kAerzteAutoWert);
    for (const auto& a : AlteAerzte())
        s.zeile({Ganz(long(a.id)), Text(a.nummer), Text(a.praxis), Text(a.name), Text(a.vorname),
                 Text(a.ort)});
    return s.schliessen(true);
}

// The only main table with a memo file. The check box is stored as a logical 0 or 1, and an empty
// memo text becomes null.
bool Befunde(const QString& v)
{
    Schreiber s(v, "Befunde",
                {{"BefundID", pxfAutoInc, 4},
                 {"BefundIDmanuell", pxfAlpha, 20},
                 {"Beschreibung", pxfAlpha, 100},
                 {"ArztID", pxfAlpha, 20},
                 {"PatientenID", pxfAlpha, 20},
                 {"DyslalieCheckBox", pxfLogical, 1},
                 {"BemerkungenMemo", pxfMemoBLOb, 30}},
                1252, true, kBefundeAutoWert);
    for (const auto& b : AlteBefunde())
        s.zeile({Ganz(long(b.id)), Text(b.manuell), Text(b.beschreibung), Text(b.arztId),
                 Text(b.patientenId), Ganz(b.dyslalie ? 1 : 0), Text(b.memo)});
    return s.schliessen(true);
}

// One field of each type, no index and no auto-increment value. Row 1 fills every field but the
// binary one, row 2 has only its key, and row 3 holds negatives, zeros, a leap day and a null
// timestamp.
bool Typen(const QString& v)
{
    Schreiber s(v, "Typen",
                {{"Schluessel", pxfAutoInc, 4},
                 {"Text", pxfAlpha, 10},
                 {"Datum", pxfDate, 4},
                 {"Kurz", pxfShort, 2},
                 {"Lang", pxfLong, 4},
                 {"Zahl", pxfNumber, 8},
                 {"Geld", pxfCurrency, 8},
                 {"Ja", pxfLogical, 1},
                 {"Notiz", pxfMemoBLOb, 20},
                 {"Zeit", pxfTime, 4},
                 {"Stempel", pxfTimestamp, 8},
                 // The writer leaves binary fields empty.
                 {"Binaer", pxfBLOb, 10}},
                1252, true);
    const QDate d(2001, 3, 15);
    // 13:45:30 gives 49530 s, that is 49530000 ms since midnight, used for both the time field and
    // the timestamp.
    const long ms = QTime(13, 45, 30).msecsSinceStartOfDay();
    s.zeile({Ganz(1), Text(u"Grüße"_s), Tag(d), Ganz(42), Ganz(123456), Zahl(3.25), Zahl(19.99),
             Ganz(1), Text(u"Notiz € lang genug für die Memodatei"_s), Ganz(ms),
             Zahl(double(d.toJulianDay() - kJulianischVorTagEins) * 86400000.0 + ms), Leer()});
    s.zeile({Ganz(2), Leer(), Leer(), Leer(), Leer(), Leer(), Leer(), Leer(), Leer(), Leer(),
             Leer(), Leer()});
    s.zeile({Ganz(3), Text(u"x"_s), Tag(QDate(2000, 2, 29)), Ganz(-7), Ganz(-100000), Zahl(-2.5),
             Zahl(-0.01), Ganz(0), Text(u"kurz"_s), Ganz(0), Leer(), Leer()});
    return s.schliessen(false);
}

// Only kVieleZeilen rows of a long and a short text, with no index; the row count alone spreads
// the data over many blocks.
bool Viele(const QString& v)
{
    Schreiber s(v, "Viele", {{"Nr", pxfLong, 4}, {"Name", pxfAlpha, 30}}, 1252, false);
    for (int i = 0; i < kVieleZeilen; ++i)
        s.zeile({Ganz(i), Text(VieleName(i))});
    return s.schliessen(false);
}

// The name is handed over as raw bytes, so it reaches the file exactly as given under the 437 code
// page in the header, with no conversion on the way.
bool Dos437(const QString& v)
{
    Schreiber s(v, "Dos437", {{"Nr", pxfLong, 4}, {"Name", pxfAlpha, 20}}, 437, false);
    s.zeile({Ganz(1), Roh(QByteArray("M\x81ller \x8E\x99\x9A\xE1"))});
    return s.schliessen(false);
}

} // namespace

// Expects exactly one argument, the target directory, and returns 1 on wrong usage or when any
// table fails.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: paradox-fixturen VERZEICHNIS\n");
        return 1;
    }
    // PX_boot precedes every pxlib call and PX_shutdown follows the last one. The && chain stops
    // at the first table that fails, so later tables are then not written.
    PX_boot();
    const QString v = QString::fromLocal8Bit(argv[1]);
    const bool ok = Patienten(v) && Aerzte(v) && Befunde(v) && Typen(v) && Viele(v) && Dos437(v);
    PX_shutdown();
    return ok ? 0 : 1;
}
