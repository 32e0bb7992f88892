// Saving and loading one full report through the main window while the
// report table holds many others. Prints the medians (target: each under
// 20 ms). Usage: befundbench [REPORTS] [RUNS]
#include "app/anwendungsfenster.h"
#include "app/mainform.h"
#include "core/einstellungen.h"
#include "core/pfade.h"
#include "masterdata/auswahlzeile.h"
#include "report/befundformular.h"
#include "report/steuerelementkatalog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sorts a copy and returns the element at index size/2. For an odd count this is the middle value.
// For an even count it is the upper of the two middle values: {1, 2, 3, 4} gives index 2, so 3.
// Expects a non-empty vector; main always passes at least three values.
double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// Walks the control catalogue and gives every control a value that fits its kind. The result is a
// report with every field filled, so each save and load moves the largest amount of data.
void formularFuellen(tamu::TBefundFormular& f)
{
    // Counts from 1, so check boxes and radio buttons alternate: the first control (i = 1) gets
    // false and the second gets true.
    int i = 0;
    for (const tamu::Steuerelement& s : tamu::Steuerelementkatalog()) {
        ++i;
        switch (s.art) {
        case tamu::SteuerelementArt::CheckBox:
        case tamu::SteuerelementArt::RadioButton:
            f.WertSetzen(s, i % 2 == 0);
            break;
        case tamu::SteuerelementArt::Memo:
            // The text holds a \r\n line break and umlauts, so the timed save and load carry
            // multi-line, non-ASCII text.
            f.WertSetzen(s, u"Der Patient zeigt Auffälligkeiten bei der Lautbildung.\r\n"
                            "Übungen zur Mundmotorik werden fortgesetzt."_s);
            break;
        case tamu::SteuerelementArt::DatumEdit:
            f.WertSetzen(s, u"01.02.2026"_s);
            break;
        default:
            f.WertSetzen(s, u"Text"_s);
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Falls back to offscreen only when neither a platform nor an X display is set, so the bench
    // also runs headless. An explicitly set QT_QPA_PLATFORM is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Reports are clamped to at least 1 (default 50000) and runs to at least 3 (default 25). A
    // non-numeric argument reads as 0 through atoi, so it becomes 1 or 3.
    const int befunde = argc > 1 ? std::max(1, atoi(argv[1])) : 50000;
    const int laeufe = argc > 2 ? std::max(3, atoi(argv[2])) : 25;
    const QString bin = QApplication::applicationDirPath();

    QTemporaryDir arbeit;
    // The table files are copied into the temporary directory first, and only then does tamu-gen
    // fill its StDaten folder. Forwarded channels pass the generator's output straight to this
    // terminal.
    tamu::ArbeitsdatenKopieren(bin, arbeit.path());
    QProcess gen;
    gen.setProcessChannelMode(QProcess::ForwardedChannels);
    gen.start(bin + u"/tamu-gen"_s,
              {tamu::MitTrenner(arbeit.path()) + u"StDaten"_s, u"--patients"_s, u"3000"_s,
               u"--doctors"_s, u"150"_s, u"--reports"_s, QString::number(befunde)});
    // -1 waits without a timeout. A generator that crashes or exits with a non-zero code ends the
    // bench before anything is timed.
    if (!gen.waitForFinished(-1) || gen.exitCode() != 0) {
        std::fprintf(stderr, "tamu-gen failed\n");
        return 1;
    }

    // No dialog service: a message box would stop the clock.
    const auto fenster = tamu::FensterAnlegen(bin, arbeit.path());
    tamu::TMainForm& form = *fenster->MainForm;
    form.setDatenSichern([](const QString&, const QString&) { return false; });
    form.show();
    form.PatientenComboBoxBefuellen();
    form.AerzteComboBoxBefuellen();
    // value(1) picks the second entry of each number list. If a list has fewer than two entries,
    // value(1) yields an empty value instead of reading past the end.
    form.aerzteAuswahl()->NummerSetzen(form.aerzteAuswahl()->listen().NummerListe.value(1));
    form.patientenAuswahl()->NummerSetzen(form.patientenAuswahl()->listen().NummerListe.value(1));
    formularFuellen(*form.formular());
    // This untimed first save differs from the timed ones in its second and third arguments.
    // Afterwards AktuelleBefundID holds the ID that every timed load uses.
    if (!form.FormularSpeichernOderLaden(u"Messbefund"_s, u"<<autom.>>"_s, false, true)) {
        std::fprintf(stderr, "first save failed\n");
        return 1;
    }
    const QString id = form.AktuelleBefundID;
    // Looked up once. Each run writes a different text into it, so every timed save has a changed
    // field to store.
    auto* memo = form.formular()->steuerelement<QPlainTextEdit>(u"BemerkungenMemo"_s);

    std::vector<double> speichern;
    std::vector<double> laden;
    QElapsedTimer uhr;
    // The save and the load are timed separately with the same timer, restarted between them. The
    // success check comes after both readings, so it does not count towards either time.
    for (int i = 0; i < laeufe; ++i) {
        memo->setPlainText(u"Lauf "_s + QString::number(i));
        uhr.start();
        const bool ok = form.FormularSpeichernOderLaden(u"Messbefund"_s, QString(), true, true);
        // Nanoseconds divided by 1e6 give milliseconds: 12,345,678 ns becomes 12.35 ms.
        speichern.push_back(double(uhr.nsecsElapsed()) / 1e6);
        uhr.start();
        const bool geladen = form.BefundLaden(id);
        laden.push_back(double(uhr.nsecsElapsed()) / 1e6);
        if (!ok || !geladen) {
            std::fprintf(stderr, "save or load failed\n");
            return 1;
        }
    }
    std::printf("one full report with %d reports in the table (median of %d)\n", befunde, laeufe);
    std::printf("  save: %8.2f ms (target < 20)\n", median(speichern));
    std::printf("  load: %8.2f ms (target < 20)\n", median(laden));
    return 0;
}
