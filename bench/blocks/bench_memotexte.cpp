// bench_memotexte [REPORTS] [WORK_DIRECTORY] [MEMO]
// Opens "Text auswählen" for one memo (default BemerkungenMemo) over a data
// directory with REPORTS reports (default 50000), offscreen: the work tables
// built, sorted and de-duplicated, the list opened and painted. Prints each
// run with its processor time, the building of the work tables alone, and
// the medians (target: under 1 s).

#include "blocks/gespmemotexteform.h"
#include "blocks/memotexte.h"
#include "core/pfade.h"
#include "data/ttable.h"
#include "messen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace tamu::bench;

namespace {

// Checks first that the generator lies beside this program, so a missing binary gets its own
// message instead of a failed generation.
bool Erzeugen(const QString& verzeichnis, int befunde)
{
    if (!QFile::exists(TamuGen())) {
        Ausgabe(u"tamu-gen fehlt neben diesem Programm."_s);
        return false;
    }
    return MitTamuGenErzeugen(verzeichnis, befunde);
}

} // namespace

int main(int argc, char** argv)
{
    // Only QT_QPA_PLATFORM is checked, so this bench runs offscreen even when a display is
    // available, unless a platform is set explicitly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A non-numeric count reads as 0. No directory then has fewer than 0 reports, so nothing is
    // generated.
    const int befunde = args.size() > 1 ? args[1].toInt() : 50000;
    QTemporaryDir tempOrdner;
    // A given directory is kept and reused by later runs. The default temporary directory is
    // deleted when tempOrdner goes out of scope at exit.
    const QString verzeichnis =
        tamu::MitTrenner(args.size() > 2 ? QDir(args[2]).absolutePath() : tempOrdner.path());
    const QString memo = args.size() > 3 ? args[3] : u"BemerkungenMemo"_s;
    QDir().mkpath(verzeichnis);
    const QString temp = verzeichnis + u"Temp/"_s;
    QDir().mkpath(temp);

    QElapsedTimer uhr;
    uhr.start();
    // Data are generated only when the directory holds fewer reports than requested, so a reused
    // directory that is large enough is not rebuilt.
    if (AnzahlBefunde(verzeichnis) < befunde) {
        Ausgabe(u"Erzeuge %1 Befunde in %2 ..."_s.arg(befunde).arg(verzeichnis));
        if (!Erzeugen(verzeichnis, befunde))
            return 1;
        Ausgabe(u"erzeugt in %1 s"_s.arg(uhr.elapsed() / 1000.0, 0, 'f', 1));
    }

    tamu::BausteinKontext k;
    // The lambda captures the directory by reference; verzeichnis lives in main as long as the
    // dialog does.
    k.stammdatenVerzeichnis = [&verzeichnis] { return verzeichnis; };
    k.tempVerzeichnis = temp;
    k.parameterDatei = verzeichnis + u"Duzer.ini"_s;
    tamu::TGespMemoTexteForm dialog;
    dialog.setKontext(k);
    dialog.setMemoName(memo);
    dialog.resize(700, 560);

    // The first opening also loads the files into the system's cache.
    constexpr int Laeufe = 9;
    std::vector<double> zeiten, prozessor, tabellen;
    // Runs 0 to Laeufe make ten openings. Run 0 is the warm-up and is left out of the medians,
    // which therefore cover nine runs.
    for (int lauf = 0; lauf <= Laeufe; ++lauf) {
        uhr.restart();
        const double cpu0 = Prozessorzeit();
        dialog.show();
        // grab() forces the dialog to paint, so the measured time includes drawing the list.
        const QPixmap bild = dialog.grab();
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        const double cpu = Prozessorzeit() - cpu0;
        const int zeilen = dialog.zeilenAnzahl();
        // The dialog is closed and the event queue is drained, so the next show() starts from a
        // closed dialog.
        dialog.reject();
        QApplication::processEvents();
        // An empty picture or no rows in the list ends the bench with an error instead of timing
        // nothing.
        if (bild.isNull() || zeilen <= 0) {
            Ausgabe(u"Die Liste blieb leer."_s);
            return 1;
        }
        uhr.restart();
        // Rebuilds the work tables outside the dialog and times that alone, to show how much of
        // the opening they take.
        if (!tamu::MemoTabellenAufbauen(temp, verzeichnis, memo)) {
            Ausgabe(u"Die Arbeitstabellen konnten nicht angelegt werden."_s);
            return 1;
        }
        const double aufbau = double(uhr.nsecsElapsed()) / 1e6;
        Ausgabe(u"%1 %2 ms, Prozessor %3 ms; Arbeitstabellen allein %4 ms (%5 Texte)"_s
                    .arg(lauf == 0 ? u"Vorlauf:"_s : u"Lauf %1:"_s.arg(lauf))
                    .arg(ms, 0, 'f', 1)
                    .arg(cpu, 0, 'f', 1)
                    .arg(aufbau, 0, 'f', 1)
                    .arg(zeilen));
        if (lauf > 0) {
            zeiten.push_back(ms);
            prozessor.push_back(cpu);
            tabellen.push_back(aufbau);
        }
    }
    Ausgabe(u"Median: %1 ms (Ziel: unter 1000 ms), Prozessor %2 ms, Arbeitstabellen allein %3 ms"_s
                .arg(Median(zeiten), 0, 'f', 1)
                .arg(Median(prozessor), 0, 'f', 1)
                .arg(Median(tabellen), 0, 'f', 1));
    return 0;
}
