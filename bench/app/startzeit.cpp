// Process start until the main window is shown: the application against a
// minimal Qt program, measured alternately in one run. Prints the medians and
// their ratio (target: at most 1.5).
#include "core/einstellungen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Stops the clock when the program reports on standard output that its
// window has been shown; tearing the program down is not part of the start.
double starten(const QString& programm, const QStringList& argumente)
{
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    if (!umgebung.contains(u"QT_QPA_PLATFORM"_s) && !umgebung.contains(u"DISPLAY"_s))
        umgebung.insert(u"QT_QPA_PLATFORM"_s,
                        u"offscreen:configfile="_s + QStringLiteral(TAMU_BILDSCHIRM_KONFIG));
    prozess.setProcessEnvironment(umgebung);
    QElapsedTimer uhr;
    uhr.start();
    prozess.start(programm, argumente);
    QByteArray ausgabe;
    qint64 gezeigt = -1;
    while (gezeigt < 0 && prozess.waitForReadyRead(60000)) {
        ausgabe += prozess.readAllStandardOutput();
        if (ausgabe.contains("gezeigt"))
            gezeigt = uhr.nsecsElapsed();
    }
    if (!prozess.waitForFinished(60000) || prozess.exitCode() != 0 || gezeigt < 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(programm),
                     prozess.readAllStandardError().constData());
        std::exit(1);
    }
    return double(gezeigt) / 1e6;
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int laeufe = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    const QString bin = QCoreApplication::applicationDirPath();
    QTemporaryDir arbeit;
    // A working directory as installed: the delivered data beside it. The
    // first start writes the settings; it is not measured.
    tamu::ArbeitsdatenKopieren(bin, arbeit.path());
    starten(bin + u"/startzeit-tamu"_s, {arbeit.path()});

    std::vector<double> tamu;
    std::vector<double> minimal;
    std::vector<double> mitText;
    for (int i = 0; i < laeufe; ++i) {
        minimal.push_back(starten(bin + u"/startzeit-minimal"_s, {}));
        mitText.push_back(starten(bin + u"/startzeit-minimal"_s, {u"text"_s}));
        tamu.push_back(starten(bin + u"/startzeit-tamu"_s, {arbeit.path()}));
    }
    const double t = median(tamu);
    const double m = median(minimal);
    const double mt = median(mitText);
    std::printf("start until main window shown (median of %d)\n", laeufe);
    std::printf("  minimal Qt window:           %8.1f ms\n", m);
    std::printf("  minimal window with text:    %8.1f ms\n", mt);
    std::printf("  tamu:                        %8.1f ms\n", t);
    std::printf("  ratio to the empty window:   %8.2f x (target <= 1.5)\n", t / m);
    std::printf("  ratio to the window w. text: %8.2f x\n", t / mt);
    return 0;
}
