// Prints a two-page complete form 14 from a stored report to PDF, again and
// again, and reports the median time of one print (target: under 150 ms).
//
//     f14bench [RUNS] [PDF]    (PDF: where to keep the last print)

#include "core/einstellungen.h"
#include "core/parameterdatei.h"
#include "core/pfade.h"
#include "data/ttable.h"
#include "print/printf14komplett.h"
#include "print/qtdrucker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Repeats one fixed sentence n times with single spaces between, to give the form's memo fields
// enough text for more than one page.
QString Absatz(int n)
{
    QStringList saetze;
    for (int i = 0; i < n; ++i)
        saetze << u"Die Artikulation des /s/ gelingt auf Wortebene sicher, in der Spontansprache "
                  u"noch wechselnd; Übungen zur Eigenwahrnehmung werden fortgesetzt."_s;
    return saetze.join(u' ');
}

} // namespace

int main(int argc, char** argv)
{
    // Only a default: a platform already set by the caller is kept. It must precede
    // QGuiApplication, which picks the platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Minimum of 3 runs; a non-numeric argument becomes 0 and so 3; 25 without an argument.
    const int laeufe = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 25;

    QTemporaryDir tmp;
    const QString verz = tamu::MitTrenner(tmp.path());
    const QDir stdaten(QCoreApplication::applicationDirPath() + u"/StDaten"_s);
    for (const QString& datei : stdaten.entryList(QDir::Files))
        QFile::copy(stdaten.filePath(datei), verz + datei);
    tamu::Parameterdatei einst(verz + u"Duzer.ini"_s);
    for (const auto& [name, wert] : tamu::StandardParameter())
        einst.schreiben(name, wert);
    // Both parameters are set to 1 over the standard values before the file is saved, so the print
    // sees them.
    einst.schreiben(u"F14BriefanredeDrucken"_s, u"1"_s);
    einst.schreiben(u"F14VerabschiedungDrucken"_s, u"1"_s);
    einst.speichern();

    // The report record is filled in directly, with no doctor or patient record behind it.
    tamu::TTable befunde(verz, u"Befunde.DB"_s);
    if (!befunde.Open() || !befunde.Append()) {
        std::fprintf(stderr, "Befunde.DB fehlt neben dem Programm.\n");
        return 1;
    }
    befunde.SetzeText(u"Therapiebeginn"_s, u"01.02.2020"_s);
    befunde.SetzeText(u"F14TherapieEndeEdit"_s, u"30.06.2020"_s);
    befunde.SetzeText(u"F14BefundDatumEdit"_s, u"01.07.2020"_s);
    befunde.SetzeBoolean(u"F14GemaesVerordnCheckBox"_s, true);
    befunde.SetzeText(u"F14StandDerTherapieMemo"_s, Absatz(14));
    befunde.SetzeText(u"F14AngewVerfahrenMemo"_s, Absatz(4));
    befunde.SetzeText(u"F14PrognoseMemo"_s, Absatz(3));
    befunde.SetzeBoolean(u"F14EinzeltherapieCheckBox"_s, true);
    befunde.SetzeText(u"F14BegrAenderungMemo"_s, Absatz(2));
    befunde.Post();
    const QString id = befunde.AlsText(u"BefundID"_s);
    befunde.Close();
    // Data directory and parameter file; the third member stays default-initialized.
    const tamu::F14DruckQuellen quellen{verz, verz + u"Duzer.ini"_s, {}};

    // Processor time beside the wall clock: on a loaded machine the clock
    // also counts the time other processes had the cores.
    const auto prozessorMs = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    };
    std::vector<double> zeiten;
    int seiten = 0;
    std::vector<double> prozessor;
    for (int i = 0; i <= laeufe; ++i) {
        // The printer is rebuilt and configured before the clock starts, so its setup is not part
        // of the time; each run overwrites the same f14.pdf.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(verz + u"f14.pdf"_s);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
        QElapsedTimer uhr;
        uhr.start();
        const double cpuVorher = prozessorMs();
        bool ok = false;
        {
            tamu::QtDrucker drucker(printer);
            ok = tamu::TherapieberichtKomplettDrucken(drucker, quellen, id);
            seiten = drucker.Seitennummer();
        }
        const double ms = uhr.nsecsElapsed() / 1e6;
        const double cpu = prozessorMs() - cpuVorher;
        if (!ok) {
            std::fprintf(stderr, "Der Druck ist gescheitert.\n");
            return 1;
        }
        // With laeufe + 1 runs and run 0 dropped, exactly laeufe values (at least 3) are kept.
        if (i > 0) { // the first run loads the fonts
            zeiten.push_back(ms);
            prozessor.push_back(cpu);
        }
    }
    if (argc > 2) {
        QFile::remove(QString::fromLocal8Bit(argv[2]));
        // Removed first since QFile::copy does not replace an existing target.
        QFile::copy(verz + u"f14.pdf"_s, QString::fromLocal8Bit(argv[2]));
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::sort(prozessor.begin(), prozessor.end());
    // The page count is the one from the last run. The median is element size/2 of each separately
    // sorted list; with 25 values that is index 12.
    std::printf("Formular 14 komplett, %d Seiten als PDF: Median %.1f ms (min %.1f, max %.1f, %zu "
                "Läufe; Ziel < 150 ms), Prozessorzeit Median %.1f ms\n",
                seiten, zeiten[zeiten.size() / 2], zeiten.front(), zeiten.back(), zeiten.size(),
                prozessor[prozessor.size() / 2]);
    return 0;
}
