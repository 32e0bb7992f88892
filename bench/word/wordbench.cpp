// bench_word [RUNS]
//
// Generates one report document from the first delivered template through
// LibreOffice, end to end: LibreOffice started, the template filled, saved,
// LibreOffice ended. Beside it, in the same run and with the same profile,
// "soffice --headless --convert-to doc" of the same template. The first
// generation also sets up the profile; the medians are over the repeated
// runs. Target: repeated generation at most 1.5 times the conversion.

#include "core/pfade.h"
#include "data/ttable.h"
#include "word/libreoffice.h"
#include "word/wordbericht.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The vector is taken by value, so sorting it leaves the caller's data as it was. For an even
// count this returns the upper of the two middle values, for example {10, 20, 30, 40} gives index
// 2, which is 30. An empty vector gives 0.
double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0.0 : werte[werte.size() / 2];
}

// Opens the table, appends one row and fills it. Bool values go through SetzeBoolean and every
// other value is written as text. After Post it returns the row's key field as text. If Open,
// Append or Post fails, it returns an empty string.
QString zeileAnlegen(const QString& verzeichnis, const QString& tabelle, const QString& schluessel,
                     const QList<std::pair<QString, QVariant>>& werte)
{
    tamu::TTable t(verzeichnis, tabelle);
    if (!t.Open() || !t.Append())
        return {};
    for (const auto& [feld, wert] : werte) {
        if (wert.typeId() == QMetaType::Bool)
            t.SetzeBoolean(feld, wert.toBool());
        else
            t.SetzeText(feld, wert.toString());
    }
    return t.Post() ? t.AlsText(schluessel) : QString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A run count given on the command line is raised to at least 2. Text that is not a number
    // reads as 0 and so becomes 2. Without an argument there are 6 runs.
    const int laeufe = argc > 1 ? std::max(2, QString::fromLocal8Bit(argv[1]).toInt()) : 6;
    const QString bin = tamu::MitTrenner(QCoreApplication::applicationDirPath());
    const QString vorlage = bin + u"PrgDaten/Vorlage1.doc"_s;
    if (!tamu::LibreOfficeEingebaut() || !QFile::exists(vorlage)) {
        std::fprintf(stderr, "LibreOffice or the delivered template is missing\n");
        return 1;
    }

    // The master data is copied into a temporary directory that is removed when tmp goes out of
    // scope, so the rows added below never reach the delivered StDaten files.
    QTemporaryDir tmp;
    const QString dir = tamu::MitTrenner(tmp.path());
    const QString stammdaten = dir + u"StDaten/"_s;
    QDir().mkpath(stammdaten);
    for (const QString& datei : QDir(bin + u"StDaten"_s).entryList(QDir::Files))
        QFile::copy(bin + u"StDaten/"_s + datei, stammdaten + datei);
    // The doctor and patient keys are written into the finding's row so the report can find both
    // linked records. If a creation fails, its empty key is passed on unchanged.
    const QString arzt =
        zeileAnlegen(stammdaten, u"Aerzte.DB"_s, u"ArztID"_s,
                     {{u"PraxisName"_s, u"Praxis am Markt"_s}, {u"ArztName"_s, u"Berg"_s}});
    const QString patient = zeileAnlegen(stammdaten, u"Patienten.DB"_s, u"PatientenID"_s,
                                         {{u"Name"_s, u"Muster"_s}, {u"VorName"_s, u"Erika"_s}});
    const QString befund = zeileAnlegen(stammdaten, u"Befunde.DB"_s, u"BefundID"_s,
                                        {{u"ArztID"_s, arzt},
                                         {u"PatientenID"_s, patient},
                                         {u"BefundIDmanuell"_s, u"1"_s},
                                         {u"LogopDiagnoseComboBox"_s, u"Dyslalie"_s},
                                         {u"SprachStCheckBox"_s, true},
                                         {u"DyslalieCheckBox"_s, true},
                                         {u"SigmatismusCheckBox"_s, true},
                                         {u"WortschatzCheckBox"_s, true},
                                         {u"SatzbauCheckBox"_s, true},
                                         {u"BemerkungenMemo"_s, u"Kontrolle in drei Monaten"_s}});

    // Generation and conversion both use this one profile directory, so both timings run against
    // the same LibreOffice profile.
    tamu::LibreOfficeEinstellungen e;
    e.profilVerzeichnis = dir + u"profil"_s;
    tamu::WordKontext k;
    k.stammdatenVerzeichnis = stammdaten;
    k.wordVerzeichnis = dir;
    k.wordVorlagenDatei = vorlage;
    k.parameterDatei = dir + u"Duzer.ini"_s;
    k.wordStarten = tamu::LibreOfficeStarter(e);

    // Returns the elapsed time in milliseconds, or -1 if the generation fails.
    const auto generieren = [&] {
        QElapsedTimer uhr;
        uhr.start();
        if (!tamu::WordDateiGenerieren(k, befund, dir + u"Bef1.doc"_s,
                                       tamu::WordAusgabe::NurSpeichern))
            return -1.0;
        return uhr.nsecsElapsed() / 1e6;
    };
    const auto konvertieren = [&] {
        QElapsedTimer uhr;
        uhr.start();
        QProcess soffice;
        // Standard input comes from the null device, so soffice cannot block waiting for input.
        soffice.setStandardInputFile(QProcess::nullDevice());
        // The profile has to be passed as a file URL. FullyEncoded percent-encodes characters such
        // as spaces in the path.
        soffice.start(tamu::MitTrenner(QStringLiteral(TAMU_LIBREOFFICE_PROGRAMM)) + u"soffice"_s,
                      {u"-env:UserInstallation="_s +
                           QUrl::fromLocalFile(e.profilVerzeichnis).toString(QUrl::FullyEncoded),
                       u"--headless"_s, u"--convert-to"_s, u"doc"_s, u"--outdir"_s,
                       dir + u"konvertiert"_s, vorlage});
        // The conversion gets 60 seconds. A timeout or a non-zero exit code both count as failure.
        if (!soffice.waitForFinished(60000) || soffice.exitCode() != 0)
            return -1.0;
        return uhr.nsecsElapsed() / 1e6;
    };

    // This first call sets up the profile, so it is printed on its own and kept out of the
    // medians.
    const double erste = generieren();
    std::printf("first generation (profile set up): %8.0f ms\n", erste);
    std::vector<double> erzeugt, konvertiert;
    // Each run does one generation and then one conversion, so both measurements see about the
    // same system state over time.
    for (int i = 0; i < laeufe; ++i) {
        const double g = generieren();
        const double c = konvertieren();
        // A single failed run ends the benchmark with exit code 1 and prints no medians.
        if (g < 0 || c < 0) {
            std::fprintf(stderr, "run %d failed\n", i + 1);
            return 1;
        }
        erzeugt.push_back(g);
        konvertiert.push_back(c);
        std::printf("run %2d: generation %6.0f ms   soffice --convert-to doc %6.0f ms\n", i + 1, g,
                    c);
    }
    const double g = median(erzeugt);
    const double c = median(konvertiert);
    std::printf("median: generation %.0f ms, conversion %.0f ms, ratio %.2f (target <= 1.5)\n", g,
                c, g / c);
    return 0;
}
