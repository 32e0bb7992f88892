/*
 * Wraps PDF output. DruckerVorbereiten names the file before a print dialog, DruckzielMelden
 * reports where a PDF went, and PdfVollstaendig checks a file by its header and its trailing
 * "%%EOF". AlsPdf runs any print callback through a QtDrucker into a file that has "~" before the
 * target's name, checks that file, and only then renames it to the target. BefundberichtAlsPdf is
 * AlsPdf with the findings letter.
 */
#include "print/druckausgabe.h"

#include "core/dialogservice.h"
#include "core/parameterdatei.h"
#include "core/routinen.h"
#include "print/befundbrief.h"
#include "print/qtdrucker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

void DruckerVorbereiten(QPrinter& printer, const QString& dateiname)
{
    // Only PDF output without a file name is changed; a name that is already set is kept.
    if (printer.outputFormat() != QPrinter::PdfFormat || !printer.outputFileName().isEmpty())
        return;
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when there is no documents location or it cannot be created.
    if (ordner.isEmpty() || !QDir().mkpath(ordner))
        ordner = QDir::homePath();
    printer.setOutputFileName(QDir::toNativeSeparators(QDir(ordner).filePath(dateiname)));
}

void DruckzielMelden(const QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    InfoMeldung(u"Der Ausdruck wurde in die PDF-Datei \""_s +
                QDir::toNativeSeparators(printer.outputFileName()) + u"\" geschrieben."_s);
}

bool PdfVollstaendig(const QString& datei)
{
    QFile f(datei);
    // A file under 32 bytes cannot hold both the header and the trailer.
    if (!f.open(QIODevice::ReadOnly) || f.size() < 32)
        return false;
    if (!f.read(5).startsWith("%PDF-"))
        return false;
    // Searches only the last 1024 bytes: for 10000 bytes it reads from byte 8976, and a shorter
    // file is read whole.
    f.seek(std::max<qint64>(0, f.size() - 1024));
    return f.readAll().contains("%%EOF");
}

bool BefundberichtAlsPdf(const DruckQuellen& quellen, const QString& befundID,
                         const QString& pdfDatei)
{
    return AlsPdf(quellen.parameterDatei, pdfDatei, [&](Drucker& drucker) {
        return BefundberichtDrucken(drucker, quellen, befundID);
    });
}

bool AlsPdf(const QString& parameterDatei, const QString& pdfDatei,
            const std::function<bool(Drucker&)>& drucken)
{
    const QFileInfo ziel(pdfDatei);
    // Written beside the target first, so that a failure leaves no half file
    // under the target's name.
    const QString zwischen = ziel.absolutePath() + u"/~"_s + ziel.fileName();
    // Removes a file left by an earlier run before writing.
    QFile::remove(zwischen);
    bool ok = false;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(zwischen);
        // The file has the margins the settings give the printer, so the
        // letter stands on the page where it would on paper.
        const Parameterdatei p(parameterDatei);
        const auto rand = [&p](const QString& name) {
            // A negative or non-numeric margin becomes 0 mm.
            return double(std::max(0, TextZuZahl(p.lesen(name).value_or(QString()))));
        };
        printer.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(rand(u"NichtDruckBarRandLinks"_s), rand(u"NichtDruckBarRandOben"_s),
                      rand(u"NichtDruckBarRandRechts"_s), rand(u"NichtDruckBarRandUnten"_s)),
            QPageLayout::Millimeter, QMarginsF()));
        QtDrucker drucker(printer);
        ok = drucken(drucker);
    }
    if (ok && !PdfVollstaendig(zwischen)) {
        FehlerMeldung(u"Die PDF-Datei \""_s + QDir::toNativeSeparators(pdfDatei) +
                      u"\" konnte nicht vollständig geschrieben werden."_s);
        ok = false;
    }
    if (ok) {
        // QFile::rename does not overwrite an existing file, so the old target is removed first.
        QFile::remove(pdfDatei);
        if (!QFile::rename(zwischen, pdfDatei)) {
            FehlerMeldung(u"Die PDF-Datei \""_s + QDir::toNativeSeparators(pdfDatei) +
                          u"\" konnte nicht geschrieben werden."_s);
            ok = false;
        }
    }
    // Runs on every path; after a successful rename nothing is left under this name.
    QFile::remove(zwischen);
    return ok;
}

} // namespace tamu
