#pragma once

#include <QString>
#include <functional>

class QPrinter;

namespace tamu {

class Drucker;
struct DruckQuellen;

// Before the print dialog: without an installed printer Qt prints into a
// PDF file that has no name yet, which fails; then the dialog proposes
// `dateiname` in the user's documents folder.
void DruckerVorbereiten(QPrinter& printer, const QString& dateiname);

// After a print that succeeded: when it went into a PDF file, says where.
void DruckzielMelden(const QPrinter& printer);

// True when the file is a PDF written to its end.
bool PdfVollstaendig(const QString& datei);

// The findings letter into a PDF file (A4) with the settings and tables of
// `quellen`. The file is replaced only when the letter is complete; true
// then. Problems are shown as messages.
bool BefundberichtAlsPdf(const DruckQuellen& quellen, const QString& befundID,
                         const QString& pdfDatei);

// Any print into a PDF file (A4, the non-printable margins of the settings
// as the page's margins), replaced only when `drucken` succeeded and the file
// is complete.
bool AlsPdf(const QString& parameterDatei, const QString& pdfDatei,
            const std::function<bool(Drucker&)>& drucken);

} // namespace tamu
