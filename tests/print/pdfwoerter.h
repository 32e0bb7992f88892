#pragma once

#include <QList>
#include <QString>

namespace tamu::test {

// A word of a PDF as `pdftotext -bbox` (poppler-utils) finds it, in
// millimetres from the top-left corner of its page (y down).
struct PdfWort {
    int seite; // 1-based
    QString text;
    double links, oben, rechts, unten;
};

// Every word of the file, page by page; empty when pdftotext fails.
QList<PdfWort> PdfWoerter(const QString& pdfDatei);

// The first word with this text (from an index on), or nullptr.
const PdfWort* WortSuchen(const QList<PdfWort>& woerter, const QString& text, int ab = 0);

// How many pages the file has (pdftotext's page count).
int PdfSeiten(const QString& pdfDatei);

} // namespace tamu::test
