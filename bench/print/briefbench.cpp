// Prints a three-page findings letter from a stored report into a finished
// PDF file, again and again, and reports the median time of one print
// (target: under 150 ms).
//
//     briefbench [RUNS] [PDF]    (PDF: where to keep the last print)

#include "core/einstellungen.h"
#include "core/parameterdatei.h"
#include "core/pfade.h"
#include "data/ttable.h"
#include "print/befundbrief.h"
#include "print/druckausgabe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds filler text by repeating one fixed sentence n times, joined by single spaces, so the memo
// fields get long enough to spread the letter over several pages; n = 0 gives an empty string.
QString Absatz(int n)
{
    QStringList saetze;
    for (int i = 0; i < n; ++i)
        saetze << u"Im Spontansprechen fallen Auslassungen und Ersetzungen auf, die beim "
                  u"Nachsprechen seltener werden; die Eltern berichten von Frustration."_s;
    return saetze.join(u' ');
}

// Counts pages by reading the whole file as Latin-1 and counting "/Type /Page" followed by any
// character other than "s", which leaves out the "/Type /Pages" tree nodes; a file that cannot be
// opened counts as 0 pages.
int PdfSeiten(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QString inhalt = QString::fromLatin1(f.readAll());
    return int(inhalt.count(QRegularExpression(u"/Type\\s*/Page[^s]"_s)));
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is only a default, so a platform the caller already chose wins; it
    // has to be set before QGuiApplication is built, because the platform is picked there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // At least 3 runs: "1" gives 3, and a non-number argument converts to 0 and also gives 3;
    // without an argument there are 25.
    const int laeufe = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 25;

    // The temporary directory is removed when main returns, so the tables and parameter file the
    // bench writes never touch the StDaten copies next to the program.
    QTemporaryDir tmp;
    const QString verz = tamu::MitTrenner(tmp.path());
    const QDir stdaten(QCoreApplication::applicationDirPath() + u"/StDaten"_s);
    for (const QString& datei : stdaten.entryList(QDir::Files))
        QFile::copy(stdaten.filePath(datei), verz + datei);
    // The standard parameters go in first and the practice address overrides them; speichern
    // writes the file before the print reads it through DruckQuellen.
    tamu::Parameterdatei einst(verz + u"Duzer.ini"_s);
    for (const auto& [name, wert] : tamu::StandardParameter())
        einst.schreiben(name, wert);
    einst.schreiben(u"PraxisName"_s, u"Logopädische Praxis am Markt"_s);
    einst.schreiben(u"PraxisStrasse"_s, u"Marktplatz 3"_s);
    einst.schreiben(u"PraxisOrt"_s, u"12345 Musterstadt"_s);
    einst.speichern();

    // Appends one record to the table and returns its key field as text, or an empty string if
    // open, append or post fails. Bool values go through SetzeBoolean and everything else as text,
    // which is why the keys of earlier records can be passed on as strings.
    const auto zeile = [&verz](const QString& tabelle, const QString& schluessel,
                               const QList<std::pair<QString, QVariant>>& werte) {
        tamu::TTable t(verz, tabelle);
        if (!t.Open() || !t.Append())
            return QString();
        for (const auto& [feld, wert] : werte) {
            if (wert.typeId() == QMetaType::Bool)
                t.SetzeBoolean(feld, wert.toBool());
            else
                t.SetzeText(feld, wert.toString());
        }
        return t.Post() ? t.AlsText(schluessel) : QString();
    };
    // Doctor and patient are created before the report, because the report stores their keys.
    const QString arzt = zeile(u"Aerzte.DB"_s, u"ArztID"_s,
                               {{u"PraxisName"_s, u"Kinderarztpraxis"_s},
                                {u"ArztTitel"_s, u"Dr."_s},
                                {u"ArztName"_s, u"Huber"_s},
                                {u"PraxisStrasse"_s, u"Lindenweg"_s},
                                {u"PraxisHausnummer"_s, u"7"_s},
                                {u"PraxisPLZ"_s, u"12345"_s},
                                {u"PraxisOrt"_s, u"Musterstadt"_s}});
    const QString patient = zeile(u"Patienten.DB"_s, u"PatientenID"_s,
                                  {{u"Name"_s, u"Muster"_s},
                                   {u"Vorname"_s, u"Erika"_s},
                                   {u"Geschlecht"_s, u"W"_s},
                                   {u"Geburtstag"_s, u"01.02.2015"_s}});
    const QString id = zeile(u"Befunde.DB"_s, u"BefundID"_s,
                             {{u"ArztID"_s, arzt},
                              {u"PatientenID"_s, patient},
                              {u"BefundDatum"_s, u"03.04.2024"_s},
                              {u"Therapiebeginn"_s, u"05.05.2024"_s},
                              {u"LogopDiagnoseComboBox"_s, u"Entwicklungsbedingte Sprachstörung"_s},
                              {u"DyslalieCheckBox"_s, true},
                              {u"SigmatismusCheckBox"_s, true},
                              {u"DyslalieBemerkungMemo"_s, Absatz(3)},
                              {u"MundmotorikCheckBox"_s, true},
                              {u"MundmotorikBemerkungMemo"_s, Absatz(2)},
                              {u"WortschatzCheckBox"_s, true},
                              {u"WortschatzBemerkungMemo"_s, Absatz(4)},
                              {u"SatzbauCheckBox"_s, true},
                              {u"SatzbauBemerkungMemo"_s, Absatz(4)},
                              {u"WahrnehmungsCheckBox"_s, true},
                              {u"SonstigeSymptomeMemo"_s, Absatz(3)},
                              {u"BemerkungenMemo"_s, Absatz(40)}});
    // Only the report key is checked; it is empty when Befunde.DB cannot be opened, appended to or
    // posted.
    if (id.isEmpty()) {
        std::fprintf(stderr, "Die Tabellen neben dem Programm fehlen.\n");
        return 1;
    }
    const tamu::DruckQuellen quellen{verz, verz + u"Duzer.ini"_s};
    const QString pdf = verz + u"brief.pdf"_s;

    // Processor time beside the wall clock: on a loaded machine the clock
    // also counts the time other processes had the cores.
    const auto prozessorMs = [] {
        // Processor time of the whole process in milliseconds; for example 2 s and 500000000 ns
        // give 2500 ms.
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    };
    std::vector<double> zeiten;
    std::vector<double> prozessor;
    // Runs laeufe + 1 times and drops run 0, so exactly laeufe times (at least 3) reach the median
    // and the index below stays in range.
    for (int i = 0; i <= laeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        const double cpuVorher = prozessorMs();
        const bool ok = tamu::BefundberichtAlsPdf(quellen, id, pdf);
        const double ms = uhr.nsecsElapsed() / 1e6;
        const double cpu = prozessorMs() - cpuVorher;
        // One failed print ends the whole bench with exit code 1.
        if (!ok) {
            std::fprintf(stderr, "Der Druck ist gescheitert.\n");
            return 1;
        }
        if (i > 0) { // the first run loads the fonts
            zeiten.push_back(ms);
            prozessor.push_back(cpu);
        }
    }
    if (argc > 2) {
        // Removed first because QFile::copy does not overwrite an existing file; this copies the
        // last print.
        QFile::remove(QString::fromLocal8Bit(argv[2]));
        QFile::copy(pdf, QString::fromLocal8Bit(argv[2]));
    }
    // Both lists are sorted separately, so the reported median CPU time need not belong to the
    // same run as the median wall time. The median is the element at size/2: with 25 runs that is
    // index 12, the 13th value.
    std::sort(zeiten.begin(), zeiten.end());
    std::sort(prozessor.begin(), prozessor.end());
    std::printf("Diagnosebericht, %d Seiten als PDF: Median %.1f ms (min %.1f, max %.1f, %zu "
                "Läufe; Ziel < 150 ms), Prozessorzeit Median %.1f ms\n",
                PdfSeiten(pdf), zeiten[zeiten.size() / 2], zeiten.front(), zeiten.back(),
                zeiten.size(), prozessor[prozessor.size() / 2]);
    return 0;
}
