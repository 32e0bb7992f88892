/*
 * Turns a PDF into positioned words by running pdftotext with -bbox and reading its XHTML output
 * with QXmlStreamReader. Each call runs the tool anew. Page elements are counted as they start,
 * and every word element takes the current page number and its box, converted from points to
 * millimetres. When pdftotext fails, the reader gets empty input, so the word list comes back
 * empty and the page count comes back as 0.
 */
#include "pdfwoerter.h"

#include <QProcess>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {

namespace {

// A point is 1/72 inch, so 72 pt give 25.4 mm and 100 pt about 35.3 mm.
constexpr double MmJePunkt = 25.4 / 72.0;

QByteArray BboxLesen(const QString& pdfDatei)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-bbox"_s, pdfDatei, u"-"_s});
    // waitForFinished is also false when pdftotext cannot be started or runs longer than 30 s.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

} // namespace

QList<PdfWort> PdfWoerter(const QString& pdfDatei)
{
    QList<PdfWort> woerter;
    QXmlStreamReader xml(BboxLesen(pdfDatei));
    int seite = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            ++seite;
        } else if (xml.name() == u"word") {
            const auto a = xml.attributes();
            PdfWort w;
            w.seite = seite;
            w.links = a.value(u"xMin"_s).toDouble() * MmJePunkt;
            w.oben = a.value(u"yMin"_s).toDouble() * MmJePunkt;
            w.rechts = a.value(u"xMax"_s).toDouble() * MmJePunkt;
            w.unten = a.value(u"yMax"_s).toDouble() * MmJePunkt;
            // Reads the word's text and moves the reader past the word's end element.
            w.text = xml.readElementText();
            woerter.append(w);
        }
    }
    return woerter;
}

const PdfWort* WortSuchen(const QList<PdfWort>& woerter, const QString& text, int ab)
{
    for (int i = ab; i < woerter.size(); ++i)
        if (woerter[i].text == text)
            return &woerter[i];
    return nullptr;
}

int PdfSeiten(const QString& pdfDatei)
{
    QXmlStreamReader xml(BboxLesen(pdfDatei));
    int seiten = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"page")
            ++seiten;
    return seiten;
}

} // namespace tamu::test
