#pragma once

#include <QString>

class QPrinter;

namespace tamu {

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

} // namespace tamu
