// Backup and restore of a generated data directory, measured side by side
// with gzip -6 and gunzip on the same files in one run.
//
//   bench_backup [MEGABYTES] [WORK_DIRECTORY]     (default 200 MB, system temp)
#include "backup/backupfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;
using namespace tamu;

namespace {

// Like a practice's data: tables of records with names, dates and free
// text (compresses well), some already compressed attachments (does not),
// and many small files.
QStringList DatenErzeugen(const QString& verzeichnis, qint64 gesamt)
{
    QStringList dateien;
    // The fixed seed 4711 makes every run write the same files for a given total size.
    QRandomGenerator zufall(4711);
    const QList<QByteArray> woerter = {"Dyslalie",   "Sigmatismus", "Befund",      "Patient",
                                       "Therapie",   "Mundmotorik", "Wahrnehmung", "Arzt",
                                       "Praxis",     "Bericht",     "interdental", "Stammeln",
                                       "Verordnung", "Logopädie"};
    qint64 geschrieben = 0;
    int nummer = 0;
    QByteArray block;
    while (geschrieben < gesamt) {
        // The kind cycles through ten values. Kinds 0–4 are small files of 2,000–31,999 bytes.
        // Kinds 5–7 are 1 MiB up to just under 7 MiB. Kinds 8–9 are 2 MiB up to just under 6 MiB
        // and are named .bin. Only kind 8 gets random bytes; kind 9 gets the same text as the
        // tables.
        const int art = nummer % 10;
        // Small files, tables of a few MB, and every fifth large file random.
        qint64 groesse = art < 5   ? 2000 + zufall.bounded(30000)
                         : art < 8 ? (1 << 20) + zufall.bounded(6 << 20)
                                   : (2 << 20) + zufall.bounded(4 << 20);
        // Caps each file at what is left of the total, so the files add up to gesamt exactly. With
        // 100 bytes left, a 5 MiB draw becomes a 100-byte file.
        groesse = std::min(groesse, gesamt - geschrieben);
        const QString name =
            verzeichnis + u"datei%1.%2"_s.arg(nummer).arg(art >= 8 ? u"bin"_s : u"db"_s);
        QFile f(name);
        // An empty list is returned on failure, and main treats that as an error.
        if (!f.open(QIODevice::WriteOnly))
            return {};
        qint64 rest = groesse;
        // Data are written in blocks of at most 1 MiB, so memory use stays the same whatever the
        // file size.
        while (rest > 0) {
            block.clear();
            if (art == 8) {
                block.resize(std::min<qint64>(rest, 1 << 20));
                // fillRange fills whole 32-bit words, block.size()/4 of them.
                zufall.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
            } else {
                // Appends lines of the form "number;six words day.month.2009\r\n" until the block
                // reaches its limit. The last line may overshoot, so the block is cut back to the
                // limit afterwards.
                while (block.size() < std::min<qint64>(rest, 1 << 20)) {
                    block += QByteArray::number(zufall.bounded(100000)) + ';';
                    for (int w = 0; w < 6; ++w)
                        block += woerter.at(zufall.bounded(woerter.size())) + ' ';
                    block += QByteArray::number(zufall.bounded(28) + 1) + '.' +
                             QByteArray::number(zufall.bounded(12) + 1) + ".2009\r\n";
                }
                block.truncate(std::min<qint64>(rest, 1 << 20));
            }
            f.write(block);
            rest -= block.size();
        }
        geschrieben += groesse;
        dateien << name;
        ++nummer;
    }
    return dateien;
}

// Returns the elapsed time in seconds; the caller restarts the timer.
double Sekunden(QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// Runs the command through /bin/sh -c so that globbing, quoting and redirection work. It counts as
// success only on a normal exit with code 0.
bool Shell(const QString& befehl)
{
    QProcess p;
    p.start(u"/bin/sh"_s, {u"-c"_s, befehl});
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// ru_maxrss is reported in kilobytes on Linux, so dividing by 1024 gives megabytes.
long SpitzeMb(int wer)
{
    rusage r{};
    getrusage(wer, &r);
    return r.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A non-numeric size reads as 0 and leads to the usage message below.
    const qint64 mb = args.size() > 1 ? args.at(1).toLongLong() : 200;
    // QTemporaryDir replaces the XXXXXX with a unique suffix. Without a second argument it uses
    // the system's temporary directory.
    QTemporaryDir arbeit(args.size() > 2 ? args.at(2) + u"/tamu-bench-XXXXXX"_s : QString());
    if (mb <= 0 || !arbeit.isValid()) {
        std::fprintf(stderr, "bench_backup [MEGABYTES] [WORK_DIRECTORY]\n");
        return 1;
    }
    const QString daten = arbeit.filePath(u"daten/"_s);
    const QString ziel = arbeit.filePath(u"ziel/"_s);
    QDir().mkpath(daten);
    QDir().mkpath(ziel);
    // Shifting by 20 turns megabytes into bytes: 200 becomes 209,715,200.
    const qint64 bytes = mb << 20;
    const QStringList dateien = DatenErzeugen(daten, bytes);
    if (dateien.isEmpty())
        return 1;
    std::printf("%lld MB in %lld files, %d threads\n", static_cast<long long>(mb),
                static_cast<long long>(dateien.size()), QThread::idealThreadCount());

    // gzip -6 over the same files, one process, one member per file.
    const QString gz = arbeit.filePath(u"alle.gz"_s);
    QElapsedTimer t;
    t.start();
    // -c writes one gzip member per file, and they are all concatenated into one output file, in
    // the shell's glob order.
    if (!Shell(u"cd '%1' && gzip -6 -c * > '%2'"_s.arg(daten, gz)))
        return 1;
    const double gzipZeit = Sekunden(t);

    const QString archiv = arbeit.filePath(u"bench.tmu"_s);
    TBackupFile sichern;
    sichern.CompressionLevel = TCompressionLevel::clDefault;
    t.restart();
    // Every generated name contains a dot, so the *.* pattern takes in all of them.
    if (!sichern.Backup({daten + u"*.*"_s}, archiv))
        return 1;
    const double sichernZeit = Sekunden(t);

    t.restart();
    // gunzip unpacks all members into a single output file, which is one stream on the gzip side
    // for comparison.
    if (!Shell(u"gunzip -c '%1' > '%2'"_s.arg(gz, arbeit.filePath(u"gunzip.out"_s))))
        return 1;
    const double gunzipZeit = Sekunden(t);

    TBackupFile lesen;
    t.restart();
    if (!lesen.Restore(archiv, ziel))
        return 1;
    const double restoreZeit = Sekunden(t);

    // Every throughput is computed from the original data size, whatever the archive size: 200 MB
    // in 2.5 s gives 80 MB/s.
    const auto mbs = [&](double s) { return double(bytes) / double(1 << 20) / s; };
    std::printf("archive %.1f MB, gzip %.1f MB\n", double(QFileInfo(archiv).size()) / (1 << 20),
                double(QFileInfo(gz).size()) / (1 << 20));
    // The ratio is gzip time divided by backup time, so 1.5 means the backup took two thirds of
    // gzip's time.
    std::printf("backup   %8.1f MB/s   gzip -6 %8.1f MB/s   ratio %.2f (target >= 1.5)\n",
                mbs(sichernZeit), mbs(gzipZeit), gzipZeit / sichernZeit);
    std::printf("restore  %8.1f MB/s   gunzip  %8.1f MB/s   ratio %.2f (target >= 1.0)\n",
                mbs(restoreZeit), mbs(gunzipZeit), gunzipZeit / restoreZeit);
    std::printf("peak memory %ld MB (target < 100 MB)\n", SpitzeMb(RUSAGE_SELF));
    // The result only selects the printed verdict; the exit code is 0 either way.
    const bool ok = gzipZeit / sichernZeit >= 1.5 && gunzipZeit / restoreZeit >= 1.0 &&
                    SpitzeMb(RUSAGE_SELF) < 100;
    std::printf("%s\n", ok ? "targets met" : "TARGETS MISSED");
    return 0;
}
