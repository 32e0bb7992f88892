// Building all prose of a report with every symptom set, as the word report
// and the printed letter do it: each wording is one look-up that opens and
// closes the terms table. Measured side by side with the same look-ups done
// through raw sqlite3 calls.
// Run: prosa_bench [ROUNDS]

#include "core/pfade.h"
#include "data/ttable.h"
#include "messen.h"
#include "text/befundprosa.h"
#include "text/fachbegriffe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace tamu::bench;
using tamu::TTable;

namespace {

// Nine families; the loops below use the literal 9 as the array's size.
const char16_t* const familien[] = {u"Sigmatismus", u"Schetismus",  u"Chitismus",
                                    u"Gammazismus", u"Kappazismus", u"Rhotazismus",
                                    u"Phizismus",   u"Tauizismus",  u"KVS"};

// A report with every check box set, both radio groups of every family chosen
// and every remark written.
bool BefundAnlegen(const QString& verzeichnis, TTable& befund)
{
    // The table object is the caller's, so it stays open and positioned on the new record for the
    // prose builders.
    befund.setVerzeichnis(verzeichnis);
    befund.setDateiName(u"Befunde.DB"_s);
    if (!befund.Open() || !befund.Append())
        return false;
    for (const QString& name :
         {u"SprachStCheckBox"_s, u"SprechStCheckBox"_s, u"StimmstCheckBox"_s,
          u"SchluckstCheckBox"_s, u"SonstigeStCheckBox"_s, u"DyslalieCheckBox"_s, u"DyslalieRB2"_s})
        befund.SetzeBoolean(name, true);
    // Odd i choose RB2 and even i RB1; i divisible by 3 choose RB3, the rest RB4. For example i =
    // 0 gives RB1 and RB3, i = 1 RB2 and RB4, i = 3 RB2 and RB3.
    for (int i = 0; i < 9; ++i) {
        const QString x = QString::fromUtf16(familien[i]);
        befund.SetzeBoolean(x + u"CheckBox"_s, true);
        befund.SetzeBoolean(x + (i % 2 ? u"RB2"_s : u"RB1"_s), true);
        befund.SetzeBoolean(x + (i % 3 ? u"RB4"_s : u"RB3"_s), true);
    }
    for (const tamu::AndererSymptom& s : tamu::AndereSymptome()) {
        befund.SetzeBoolean(QString::fromUtf16(s.checkBox), true);
        // Only symptoms with more than one option get a radio field, and it is always the last
        // one: with 3 options, symptom + "RB3".
        if (s.optionen > 1)
            befund.SetzeBoolean(QString::fromUtf16(s.symptom) + u"RB%1"_s.arg(s.optionen), true);
        befund.SetzeText(QString::fromUtf16(s.memo), u"Bemerkung zum Symptom."_s);
    }
    befund.SetzeText(u"SonstigeStComboBox"_s, u"Poltern"_s);
    befund.SetzeText(u"KVEdit"_s, u"kl, gr, schr"_s);
    befund.SetzeText(u"DyslalieBemerkungMemo"_s, u"Bemerkung zur Dyslalie."_s);
    befund.SetzeText(u"SonstigeSymptomeMemo"_s, u"Sonstiges."_s);
    // After posting, the table is closed, reopened and located by BefundID, so the builders read
    // the stored record; a failed locate makes the whole setup fail.
    if (!befund.Post())
        return false;
    const QString id = befund.AlsText(u"BefundID"_s);
    befund.Close();
    return befund.Open() && befund.Locate(u"BefundID"_s, id);
}

// The prose of the word report and of the printed letter.
int ProsaBauen(const QString& v, const TTable& b)
{
    // The lengths are summed into the caller's total, which decides the exit code. Dyslalie prose
    // is built with arguments 0, 1 and 2.
    qsizetype laenge = GrundstoerungenDruckTextHolen(v, b).size();
    laenge += DyslalieDruckTextHolen(v, b, 0).size();
    laenge += DyslalieDruckTextHolen(v, b, 1).size() + DyslalieDruckTextHolen(v, b, 2).size();
    for (const tamu::AndererSymptom& s : tamu::AndereSymptome()) {
        const QString symptom = QString::fromUtf16(s.symptom), memo = QString::fromUtf16(s.memo);
        // Each other symptom is built three ways: with symptom and memo, without memo, and without
        // symptom.
        laenge += AndereSymptomeDruckTextHolen(v, symptom, b, s.optionen, memo).size();
        laenge += AndereSymptomeDruckTextHolen(v, symptom, b, s.optionen, {}).size();
        laenge += AndereSymptomeDruckTextHolen(v, {}, b, s.optionen, memo).size();
    }
    laenge += AndereSymptomeDruckTextHolen(v, {}, b, 0, u"SonstigeSymptomeMemo"_s).size();
    return int(laenge);
}

// The keys the builders look up for that report, in their order.
QStringList Schluessel()
{
    // These names differ in case from the ones set in BefundAnlegen, which does not matter to the
    // raw look-up, since it compares with COLLATE NOCASE.
    QStringList grund = {u"SprachstCheckBox"_s, u"StimmstCheckBox"_s, u"SchluckStCheckBox"_s};
    QStringList dyslalie = {u"DyslalieRB2"_s};
    for (int i = 0; i < 9; ++i) {
        const QString x = QString::fromUtf16(familien[i]);
        dyslalie << x + (i % 2 ? u"RB2"_s : u"RB1"_s) + x + (i % 3 ? u"RB4"_s : u"RB3"_s);
    }
    QStringList andere;
    for (const tamu::AndererSymptom& s : tamu::AndereSymptome()) {
        const QString x = QString::fromUtf16(s.symptom);
        andere << (s.optionen > 1 ? x + u"RB%1"_s.arg(s.optionen) : x + u"CheckBox"_s);
    }
    // Dyslalie keys and each other symptom's key appear twice, so the list has 3 + 2·10 +
    // 2·(number of other symptoms) entries.
    QStringList alle = grund + dyslalie + dyslalie;
    for (const QString& k : andere)
        alle << k << k;
    return alle;
}

// One look-up as a program without the engine would do it.
QString RohNachschlagen(const QByteArray& datei, const QString& schluessel)
{
    // Without a matching row, or when open or prepare fails, the key itself is returned. The
    // database is opened and closed on every call, like one engine look-up.
    QString text = schluessel;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(datei.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT TextImAusdruck FROM daten WHERE Komponente = ?1 "
                               "COLLATE NOCASE LIMIT 1",
                               -1, &st, nullptr) == SQLITE_OK) {
            const QByteArray k = schluessel.toUtf8();
            // SQLITE_STATIC is enough because k lives until the statement is finalized.
            sqlite3_bind_text(st, 1, k.constData(), int(k.size()), SQLITE_STATIC);
            if (sqlite3_step(st) == SQLITE_ROW)
                text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
    }
    // Called even after a failed open, since sqlite3_open_v2 can hand back a handle that still has
    // to be closed; closing a null handle does nothing.
    sqlite3_close(db);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for a non-number, so the minimum of 3 rounds applies; 101 without an argument.
    const int runden = argc > 1 ? std::max(3, atoi(argv[1])) : 101;
    QTemporaryDir tmp;
    const QString v = tamu::MitTrenner(tmp.path());
    const QString quelle = QCoreApplication::applicationDirPath() + u"/StDaten/"_s;
    // Only the two tables this bench reads are copied; a missing one ends it with exit code 1.
    for (const QString& datei : {u"Befunde.DB"_s, u"StandardEintr.DB"_s}) {
        if (!QFile::copy(quelle + datei, v + datei)) {
            std::fprintf(stderr, "Die gelieferten Tabellen fehlen in %s.\n", qPrintable(quelle));
            return 1;
        }
    }
    TTable befund;
    if (!BefundAnlegen(v, befund)) {
        std::fprintf(stderr, "Der Befund kann nicht angelegt werden: %s\n",
                     qPrintable(befund.letzterFehler()));
        return 1;
    }
    // Keys and file name are prepared once, outside the timed rounds.
    const QStringList schluessel = Schluessel();
    const QByteArray datei = QFile::encodeName(v + u"StandardEintr.DB"_s);

    std::vector<double> engine, roh, verhaeltnis;
    int summe = 0;
    for (int i = 0; i < runden; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        summe += ProsaBauen(v, befund);
        engine.push_back(double(uhr.nsecsElapsed()) / 1e6);
        uhr.restart();
        for (const QString& k : schluessel)
            summe += int(RohNachschlagen(datei, k).size());
        roh.push_back(double(uhr.nsecsElapsed()) / 1e6);
        // One ratio per round; for example 6 ms engine against 5 ms raw gives 1.2.
        verhaeltnis.push_back(engine.back() / roh.back());
    }
    // The ratio is taken round by round, each round measuring both sides
    // back to back, so that a change of load on the machine cancels out.
    const double me = Median(engine), mr = Median(roh), q = Median(verhaeltnis);
    // The warning appears when the median ratio is above 1.3 or the engine median is 20 ms or
    // more.
    std::printf("Prosa eines Befunds (%lld Nachschlagen, %d Runden): Median %.3f ms, roh %.3f ms, "
                "Verhältnis %.2f (Ziel <= 1.3, unter 20 ms)%s\n",
                static_cast<long long>(schluessel.size()), runden, me, mr, q,
                q <= 1.3 && me < 20 ? "" : "  ** über dem Ziel");
    // Exit code 1 when every built text and looked-up value came out empty.
    return summe > 0 ? 0 : 1;
}
