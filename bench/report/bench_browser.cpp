// bench_browser [REPORTS] [WORK_DIRECTORY]
// Opens the report browser over a data directory with REPORTS reports
// (default 50000): the query, the grid model and the first paint of the grid,
// offscreen. Prints each run and the median (target: under 300 ms), with the
// processor time beside the wall-clock time (a busy machine inflates the
// latter) and, for comparison, the query alone.

#include "core/einstellungen.h"
#include "core/pfade.h"
#include "data/tquery.h"
#include "data/ttable.h"
#include "messen.h"
#include "report/befundformular.h"
#include "report/befundoeffnenform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace tamu::bench;

namespace {

// Runs one statement in the directory; on failure it prints the engine's last error together with
// the statement and returns false.
bool Ausfuehren(const QString& verzeichnis, const QString& sql)
{
    tamu::TQuery q(verzeichnis);
    q.setSQL(sql);
    if (q.ExecSQL())
        return true;
    Ausgabe(u"Fehler: "_s + q.letzterFehler() + u" in "_s + sql);
    return false;
}

// Without the generator: copies of a few reports, doubled by one statement
// at a time.
bool EinfachErzeugen(const QString& verzeichnis, int befunde)
{
    // The shipped tables are copied in first, so the inserts below have tables to write into.
    const QString stDaten = QCoreApplication::applicationDirPath() + u"/StDaten/"_s;
    for (const QString& datei : QDir(stDaten).entryList(QDir::Files))
        QFile::copy(stDaten + datei, verzeichnis + datei);
    // Fifty patients, doctors and reports, each numbered 1 to 50, with report i naming patient and
    // doctor "i".
    for (int i = 1; i <= 50; ++i) {
        const QString n = QString::number(i);
        if (!Ausfuehren(
                verzeichnis,
                uR"(insert into "Patienten.db" (PatientenNummer, Name, VorName, Geburtstag, Ort) values ("%1", "Name %1", "Vorname", "01.01.2015", "Ort"))"_s
                    .arg(n)) ||
            !Ausfuehren(
                verzeichnis,
                uR"(insert into "Aerzte.db" (ArztNummer, PraxisName, ArztName, ArztVorName) values ("%1", "Praxis %1", "Arzt", "Vorname"))"_s
                    .arg(n)) ||
            !Ausfuehren(
                verzeichnis,
                uR"(insert into "Befunde.db" (BefundIDmanuell, Beschreibung, PatientenID, ArztID, LogopDiagnoseComboBox, Therapiebeginn) values ("%1", "Befund %1", "%1", "%1", "Dyslalie", "01.02.2024"))"_s
                    .arg(n)))
            return false;
    }
    // Each statement copies every existing report once, doubling the count: from 50 it goes 100,
    // 200, … 51200, so 10 statements reach 50000, and the result can overshoot the target by
    // almost twice. For 50 or fewer reports the loop does not run.
    while (AnzahlBefunde(verzeichnis) < befunde) {
        if (!Ausfuehren(
                verzeichnis,
                uR"(insert into "Befunde.db" (BefundIDmanuell, Beschreibung, PatientenID, ArztID, LogopDiagnoseComboBox, Therapiebeginn) select BefundIDmanuell, Beschreibung, PatientenID, ArztID, LogopDiagnoseComboBox, Therapiebeginn from "Befunde.db")"_s))
            return false;
    }
    return true;
}

bool Erzeugen(const QString& verzeichnis, int befunde)
{
    // The external generator is used whenever its file exists; otherwise the plain SQL doubling.
    return QFile::exists(TamuGen()) ? MitTamuGenErzeugen(verzeichnis, befunde)
                                    : EinfachErzeugen(verzeichnis, befunde);
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, and only when the caller chose no platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A non-numeric count converts to 0, which skips generation.
    const int befunde = args.size() > 1 ? args[1].toInt() : 50000;
    QTemporaryDir temp;
    // A given work directory is kept, so data generated once is reused on later calls; the
    // temporary one is removed at exit.
    const QString verzeichnis =
        tamu::MitTrenner(args.size() > 2 ? QDir(args[2]).absolutePath() : temp.path());
    QDir().mkpath(verzeichnis);

    QElapsedTimer uhr;
    uhr.start();
    // Generation happens only when there are too few reports; a directory with more is used as it
    // is.
    if (AnzahlBefunde(verzeichnis) < befunde) {
        Ausgabe(u"Erzeuge %1 Befunde in %2 ..."_s.arg(befunde).arg(verzeichnis));
        if (!Erzeugen(verzeichnis, befunde))
            return 1;
        Ausgabe(u"erzeugt in %1 s"_s.arg(uhr.elapsed() / 1000.0, 0, 'f', 1));
    }

    tamu::Programmverzeichnisse v;
    v.PrgDatenVerzeichnis =
        tamu::MitTrenner(QCoreApplication::applicationDirPath() + u"/PrgDaten"_s);
    v.ParameterDatei = verzeichnis + u"Duzer.ini"_s;
    tamu::Laufzeitparameter p;
    p.StammdatenVerzeichnis = verzeichnis;
    tamu::TBefundFormular formular;
    tamu::TBefundOeffnenForm browser;
    tamu::BefundKontext k;
    // The context holds pointers to v, p and formular, which live in main as long as the browser.
    k.verzeichnisse = &v;
    k.parameter = &p;
    k.formular = &formular;
    k.wordAktiv = [] { return true; };
    browser.setKontext(k);
    browser.resize(1000, 700);

    // The first opening also loads the files into the system's cache.
    constexpr int Laeufe = 9;
    std::vector<double> zeiten, prozessor, nurAbfrage;
    // Laeufe + 1 openings; the first is printed as "Vorlauf" but left out of the medians.
    for (int lauf = 0; lauf <= Laeufe; ++lauf) {
        uhr.restart();
        const double cpu0 = Prozessorzeit();
        browser.show();
        // Grabbing the viewport forces the grid to paint, so the time covers query, model and
        // first paint.
        const QPixmap bild = browser.grid()->viewport()->grab();
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        const double cpu = Prozessorzeit() - cpu0;
        const int zeilen = browser.grid()->model()->rowCount();
        // The query the browser ran, alone.
        tamu::TQuery q(verzeichnis);
        q.SQL() = browser.query().SQL();
        // Hidden again so the next run opens the browser from a hidden state.
        browser.hide();
        QApplication::processEvents();
        // Checked before the query-alone time is taken, so an empty list ends the bench with exit
        // code 1.
        if (bild.isNull() || zeilen <= 0) {
            Ausgabe(u"Die Liste blieb leer."_s);
            return 1;
        }
        uhr.restart();
        q.Open();
        const double abfrage = double(uhr.nsecsElapsed()) / 1e6;
        Ausgabe(u"%1 %2 ms, Prozessor %3 ms; Abfrage allein %4 ms (%5 Zeilen)"_s
                    .arg(lauf == 0 ? u"Vorlauf:"_s : u"Lauf %1:"_s.arg(lauf))
                    .arg(ms, 0, 'f', 1)
                    .arg(cpu, 0, 'f', 1)
                    .arg(abfrage, 0, 'f', 1)
                    .arg(zeilen));
        if (lauf > 0) {
            zeiten.push_back(ms);
            prozessor.push_back(cpu);
            nurAbfrage.push_back(abfrage);
        }
    }
    Ausgabe(u"Median: %1 ms (Ziel: unter 300 ms), Prozessor %2 ms, Abfrage allein %3 ms"_s
                .arg(Median(zeiten), 0, 'f', 1)
                .arg(Median(prozessor), 0, 'f', 1)
                .arg(Median(nurAbfrage), 0, 'f', 1));
    return 0;
}
