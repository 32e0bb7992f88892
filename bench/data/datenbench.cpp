// Benchmarks of the table engine over data made by tamu-gen, each measured
// side by side with the same work done through raw sqlite3 calls.
// Run: data_bench [DIRECTORY]  (default: a cache directory in /tmp; the data
// are generated there once with 50,000 reports).

#include "core/pfade.h"
#include "data/tquery.h"
#include "data/ttable.h"
#include "messen.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <sqlite3.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace tamu::bench;

namespace {

// Serves both as the report count below which the data are regenerated and as the upper bound of
// the random report IDs.
constexpr int kBefunde = 50000;

// Runs both alternately so that both see the same machine state.
void Vergleich(const char* name, int runden, const std::function<void(int)>& engine,
               const std::function<void(int)>& roh, double ziel)
{
    // The two medians are compared as engine divided by raw. Engine 1.2 ms against raw 1.0 ms
    // gives 1.20x, within a target of 1.3.
    std::vector<double> e, r;
    for (int i = 0; i < runden; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        engine(i);
        e.push_back(double(uhr.nsecsElapsed()) / 1e6);
        uhr.restart();
        roh(i);
        r.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    const double me = Median(e), mr = Median(r);
    std::printf("%-44s engine %9.3f ms   raw %9.3f ms   ratio %.2fx (target <= %.1fx)%s\n", name,
                me, mr, me / mr, ziel, me / mr <= ziel ? "" : "  ** over target");
}

// Times the engine alone, for work that has no raw counterpart here, and prints its median.
void Einzeln(const char* name, int runden, const std::function<void(int)>& f)
{
    std::vector<double> e;
    for (int i = 0; i < runden; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        f(i);
        e.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::printf("%-44s engine %9.3f ms\n", name, Median(e));
}

// Every measurement adds its results into this volatile variable, so the compiler cannot drop the
// reads as unused.
volatile size_t gSenke = 0;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString verzeichnis = app.arguments().size() > 1
                                    ? tamu::MitTrenner(app.arguments()[1])
                                    : QDir::tempPath() + u"/tamu-bench-daten/"_s;
    {
        // The scope closes the table before regeneration or measurement. If it cannot be opened or
        // holds too few reports, the whole directory is deleted, including one given on the
        // command line. It is then regenerated with seed 7.
        tamu::TTable befunde(verzeichnis, u"Befunde.DB"_s);
        if (!befunde.Open() || befunde.RecordCount() < kBefunde) {
            befunde.Close();
            QDir(verzeichnis).removeRecursively();
            std::printf("Generating %d reports in %s ...\n", kBefunde,
                        verzeichnis.toUtf8().constData());
            std::fflush(stdout);
            const int rc = QProcess::execute(
                QCoreApplication::applicationDirPath() + u"/tamu-gen"_s,
                {verzeichnis, u"--patients"_s, u"5000"_s, u"--doctors"_s, u"300"_s, u"--reports"_s,
                 QString::number(kBefunde), u"--seed"_s, u"7"_s});
            if (rc != 0) {
                std::fprintf(stderr, "tamu-gen failed\n");
                return 1;
            }
        }
    }
    // UTF-8 paths for sqlite3_open_v2 and ATTACH on the raw side.
    const QByteArray befundeDatei = tamu::DateiImVerzeichnis(verzeichnis, u"Befunde.DB"_s).toUtf8();
    const QByteArray patientenDatei =
        tamu::DateiImVerzeichnis(verzeichnis, u"Patienten.DB"_s).toUtf8();
    const QByteArray aerzteDatei = tamu::DateiImVerzeichnis(verzeichnis, u"Aerzte.DB"_s).toUtf8();

    // Seed 11 draws the same 200 IDs in 1..kBefunde every run, so both sides and all runs look up
    // the same reports.
    std::mt19937 gen(11);
    std::vector<int> ids(200);
    for (auto& id : ids)
        id = std::uniform_int_distribution<int>(1, kBefunde)(gen);

    // 1. One report located and read by its key.
    Vergleich(
        "report by BefundID (open, locate, read, close)", int(ids.size()),
        [&](int i) {
            // The table is opened anew each round, so the time covers opening, locating, reading
            // every field as text and closing.
            tamu::TTable t(verzeichnis, u"Befunde.DB"_s);
            t.Open();
            t.Locate(u"BefundID"_s, QString::number(ids[size_t(i)]));
            size_t n = 0;
            for (const auto& f : t.feldNamen())
                n += size_t(t.AlsText(f).size());
            gSenke = gSenke + n;
        },
        [&](int i) {
            // The raw side opens, prepares, binds, reads one row and closes each round, the same
            // steps as the engine side. Return codes are not checked.
            sqlite3* db = nullptr;
            sqlite3_open_v2(befundeDatei.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "SELECT * FROM daten WHERE BefundID = ?", -1, &st, nullptr);
            sqlite3_bind_int(st, 1, ids[size_t(i)]);
            size_t n = 0;
            if (sqlite3_step(st) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const auto* t = sqlite3_column_text(st, c);
                    // Each column is decoded into a QString, so both sides pay for UTF-8
                    // conversion. NULL columns count as 0.
                    n += t ? QString::fromUtf8(reinterpret_cast<const char*>(t),
                                               sqlite3_column_bytes(st, c))
                                 .size()
                           : 0;
                }
            }
            sqlite3_finalize(st);
            sqlite3_close(db);
            gSenke = gSenke + n;
        },
        1.3);

    // 2. The report browser's five-line join.
    const QStringList browser = {
        u"select a.BefundID, a.BefundIDmanuell, a.Beschreibung, a.LogopDiagnoseComboBox, a.TherapieBeginn, a.F14TherapieEndeEdit, a.F14TherapieAbbruchEdit, "_s,
        uR"((b.Name + ", " + b.Vorname) as PName, b.Geburtstag, b.PatientenNummer, b.Ort, c.Praxisname, (c.ArztName + ", " + c.ArztVorname) as AName, c.ArztNummer, a.F14BefundDatumEdit,a.Befunddatum, a.ErstverordnungDatum, a.Aenderungsdatum)"_s,
        uR"(from "Befunde.db" a, "Patienten.db" b, "Aerzte.db" c )"_s,
        u"where (a.PatientenID=b.PatientenID and (a.ArztID=c.ArztID)   )"_s,
        u" order by PName asc"_s};
    // The same join in plain SQLite. || with coalesce stands in for the engine's +, so a missing
    // first or last name yields "Name, " instead of NULL. The three tables are main, t2 and t3 of
    // one connection.
    const char* roherBrowser =
        "select a.BefundID, a.BefundIDmanuell, a.Beschreibung, a.LogopDiagnoseComboBox, "
        "a.TherapieBeginn, a.F14TherapieEndeEdit, a.F14TherapieAbbruchEdit, "
        "(coalesce(b.Name,'') || ', ' || coalesce(b.Vorname,'')) as PName, b.Geburtstag, "
        "b.PatientenNummer, b.Ort, c.Praxisname, (coalesce(c.ArztName,'') || ', ' || "
        "coalesce(c.ArztVorname,'')) as AName, c.ArztNummer, a.F14BefundDatumEdit, a.Befunddatum, "
        "a.ErstverordnungDatum, a.Aenderungsdatum from main.daten a, t2.daten b, t3.daten c "
        "where (a.PatientenID=b.PatientenID and (a.ArztID=c.ArztID)) order by PName asc";
    // Opens the reports file. With anhaengen it also attaches the patients and doctors files as t2
    // and t3, which roherBrowser names.
    auto rohAbfrage = [&](const char* sql, bool anhaengen) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(befundeDatei.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (anhaengen) {
            sqlite3_exec(db, QByteArray("ATTACH '" + patientenDatei + "' AS t2").constData(),
                         nullptr, nullptr, nullptr);
            sqlite3_exec(db, QByteArray("ATTACH '" + aerzteDatei + "' AS t3").constData(), nullptr,
                         nullptr, nullptr);
        }
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        // The rows are read as texts, as a list shows them.
        std::vector<std::vector<QString>> zeilen;
        // Every row is read in full as texts, so the raw side pays for building the whole result,
        // as the engine's query does.
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<QString> zeile;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* t = sqlite3_column_text(st, c);
                zeile.push_back(t ? QString::fromUtf8(reinterpret_cast<const char*>(t),
                                                      sqlite3_column_bytes(st, c))
                                  : QString());
            }
            zeilen.push_back(std::move(zeile));
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        gSenke = gSenke + zeilen.size();
    };
    // Set by the last engine round and printed once after the comparison.
    int zeilen = 0;
    Vergleich(
        "browser join over 50,000 reports", 15,
        [&](int) {
            tamu::TQuery q(verzeichnis);
            q.SQL() = browser;
            q.Open();
            zeilen = q.RecordCount();
        },
        [&](int) { rohAbfrage(roherBrowser, true); }, 1.3);
    std::printf("%-44s %d rows\n", "", zeilen);

    // 3. The distinct values of the diagnosis combo box.
    Vergleich(
        "diagnosis combo list (group by)", 30,
        [&](int) {
            tamu::TQuery q(verzeichnis);
            q.setSQL(
                uR"(select LogopDiagnoseComboBox from "Befunde.db" group by LogopDiagnoseComboBox)"_s);
            q.Open();
            gSenke = gSenke + size_t(q.RecordCount());
        },
        [&](int) {
            rohAbfrage("select LogopDiagnoseComboBox from daten group by LogopDiagnoseComboBox",
                       false);
        },
        1.3);

    // Walks all rows with First/Next/Eof and reads one text field per row, the way the selectors
    // fill their lists.
    Einzeln("walk Patienten.DB, 5,000 rows (as the selectors)", 10, [&](int) {
        tamu::TTable t(verzeichnis, u"Patienten.DB"_s);
        t.Open();
        size_t n = 0;
        for (t.First(); !t.Eof(); t.Next())
            n += size_t(t.AlsText(u"Name"_s).size());
        gSenke = gSenke + n;
    });
    Einzeln("RecordCount of Befunde.DB (open, count, close)", 30, [&](int) {
        tamu::TTable t(verzeichnis, u"Befunde.DB"_s);
        t.Open();
        gSenke = gSenke + size_t(t.RecordCount());
    });
    return 0;
}
