/*
 * Tests the two printers that the letters are drawn on: AufzeichnungsDrucker, which records texts,
 * strokes and pages for later checks, and QtDrucker, which draws on a QPrinter writing a PDF.
 * PdfDruckerEinrichten sets margins of fractional millimetres, so the rounding of the printable
 * area and the text positions are both tested. The PDF is read back with PdfWoerter and compared
 * with the coordinates given, converting 0.1 mm layout units with y up into millimetres from the
 * page's top-left. DruckerVorbereiten is tested for a printer with and without an output file.
 */
#include "print/aufzeichnungsdrucker.h"
#include "print/druckausgabe.h"
#include "print/qtdrucker.h"

#include "pdfwoerter.h"
#include "tempverzeichnis.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// A4 printer writing a PDF, with margins that are not whole points, as a
// real printer's non-printable area.
void PdfDruckerEinrichten(QPrinter& printer, const QString& datei)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(datei);
    // Left 6.3, top 4.2, right 5.0 and bottom 7.1 mm.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(6.3, 4.2, 5.0, 7.1), QPageLayout::Millimeter));
}

TEST(AufzeichnungsDrucker, RecordsTextsStrokesAndPages)
{
    // A printable area of 190 × 270 mm; no width measurement is set.
    AufzeichnungsDrucker d(190, 270);
    ASSERT_TRUE(d.DokumentBeginnen());
    d.SchriftSetzen({u"Arial"_s, 40, true, false, 0xFF});
    // Without a measuring function, "abc" in height 40 is recorded as 60 units wide.
    EXPECT_DOUBLE_EQ(d.TextBreite(u"abc"_s), 60.0);
    d.TextAusgeben(10, -20, u"eins"_s);
    ASSERT_TRUE(d.NeueSeite());
    d.StiftSetzen(3, 0x00FF00);
    d.Rechteck(0, 0, 100, -100);
    d.Linie(5, -5, 50, -5);
    d.TextAusgeben(30, -40, u"zwei"_s);
    ASSERT_TRUE(d.DokumentBeenden());

    ASSERT_EQ(d.texte().size(), 2);
    EXPECT_EQ(d.texte()[0].seite, 1);
    // y is kept as given, negative downwards from the top of the printable area.
    EXPECT_EQ(d.texte()[0].y, -20);
    EXPECT_TRUE(d.texte()[0].schrift.fett);
    EXPECT_EQ(d.texteAufSeite(2).size(), 1);
    EXPECT_EQ(d.texteAufSeite(2)[0].text, u"zwei"_s);
    ASSERT_EQ(d.rechtecke().size(), 1);
    EXPECT_EQ(d.rechtecke()[0].stiftbreite, 3);
    EXPECT_EQ(d.linien()[0].farbe, 0x00FF00u);
    EXPECT_EQ(d.seiten(), 2);
    EXPECT_EQ(d.DruckbreiteMm(), 190);
}

TEST(QtDrucker, SizeOfThePrintableAreaInWholeMillimetres)
{
    test::TempVerzeichnis tmp;
    QPrinter printer(QPrinter::HighResolution);
    PdfDruckerEinrichten(printer, tmp.datei(u"a.pdf"_s));
    QtDrucker d(printer);
    EXPECT_EQ(d.DruckbreiteMm(), 198); // 210 - 6.3 - 5.0 = 198.7
    EXPECT_EQ(d.DruckhoeheMm(), 285);  // 297 - 4.2 - 7.1 = 285.7
    // The sizes do not change once the job has begun.
    ASSERT_TRUE(d.DokumentBeginnen());
    EXPECT_EQ(d.DruckbreiteMm(), 198);
    EXPECT_EQ(d.DruckhoeheMm(), 285);
    ASSERT_TRUE(d.DokumentBeenden());
    // The job draws on the full page; afterwards the printer is as it was.
    EXPECT_FALSE(printer.fullPage());
    EXPECT_NEAR(printer.pageLayout().margins(QPageLayout::Millimeter).left(), 6.3, 0.01);
}

// Text stands where the layout puts it (0.1 mm units from the top-left of
// the printable area, y up), its cell as high as the font says and as wide
// as TextBreite says; fonts of every height, also odd ones.
TEST(QtDrucker, TextStandsWhereTheLayoutSaysOnEveryPage)
{
    test::TempVerzeichnis tmp;
    const QString datei = tmp.datei(u"text.pdf"_s);
    QPrinter printer(QPrinter::HighResolution);
    PdfDruckerEinrichten(printer, datei);
    struct Fall {
        QString text;
        int x, y, hoehe;
        bool fett;
    };
    // Positions from the origin to near the page's bottom-right, and heights including odd ones
    // such as 25, 41 and 55; the second page repeats them all.
    const QList<Fall> faelle = {{u"Erste"_s, 0, 0, 40, false},
                                {u"Zweite"_s, 250, -431, 25, false},
                                {u"Dritte"_s, 1234, -1000, 55, true},
                                {u"Vierte"_s, 1700, -2700, 41, false}};
    QList<double> breiten;
    {
        QtDrucker d(printer);
        ASSERT_TRUE(d.DokumentBeginnen());
        for (int seite = 1; seite <= 2; ++seite) {
            if (seite == 2) {
                ASSERT_TRUE(d.NeueSeite());
            }
            EXPECT_EQ(d.Seitennummer(), seite);
            for (const Fall& f : faelle) {
                d.SchriftSetzen({u"Arial"_s, f.hoehe, f.fett, false, 0});
                breiten.append(d.TextBreite(f.text));
                d.TextAusgeben(f.x, f.y, f.text);
            }
        }
        d.StiftSetzen(0, 0);
        d.Rechteck(0, 0, 100, -100);
        ASSERT_TRUE(d.DokumentBeenden());
    }
    // Words come back in page order, so word i belongs to faelle[i % 4] on page i / 4 + 1.
    const auto woerter = test::PdfWoerter(datei);
    ASSERT_EQ(woerter.size(), 2 * faelle.size());
    for (int i = 0; i < woerter.size(); ++i) {
        const Fall& f = faelle[i % faelle.size()];
        const test::PdfWort& w = woerter[i];
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_EQ(w.seite, i / faelle.size() + 1);
        EXPECT_EQ(w.text, f.text);
        // For example, "Zweite" must start 6.3+25=31.3 mm from the left and 4.2+43.1=47.3 mm from
        // the top.
        EXPECT_NEAR(w.links, 6.3 + f.x / 10.0, 0.1);
        EXPECT_NEAR(w.oben, 4.2 - f.y / 10.0, 0.1);
        // The word's box must be as high as the font and as wide as TextBreite measured before
        // drawing.
        EXPECT_NEAR(w.unten - w.oben, f.hoehe / 10.0, 0.1);
        EXPECT_NEAR(w.rechts - w.links, breiten[i] / 10.0, 0.1);
    }
}

TEST(QtDrucker, APrinterThatCannotBeOpenedFailsToBegin)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The directory does not exist, so the PDF cannot be opened: beginning and ending fail, and
    // the printer is left without full-page mode.
    printer.setOutputFileName(u"/nicht/vorhanden/x.pdf"_s);
    QtDrucker d(printer);
    EXPECT_FALSE(d.DokumentBeginnen());
    EXPECT_FALSE(d.DokumentBeenden());
    EXPECT_FALSE(printer.fullPage());
}

} // namespace
} // namespace tamu

namespace tamu {
namespace {

// Without an installed printer Qt prints into a PDF file without a name;
// the print dialog then proposes one in the documents folder.
TEST(DruckerVorbereiten, APrinterWithoutOutputGetsAPdfFile)
{
    // An empty output name gets the proposed file name under an absolute path; a name already
    // chosen is left unchanged.
    QPrinter ohneDrucker;
    ohneDrucker.setOutputFormat(QPrinter::PdfFormat);
    ohneDrucker.setOutputFileName({});
    DruckerVorbereiten(ohneDrucker, u"Befund7.pdf"_s);
    EXPECT_TRUE(QDir::isAbsolutePath(ohneDrucker.outputFileName()));
    EXPECT_TRUE(ohneDrucker.outputFileName().endsWith(u"Befund7.pdf"_s));

    QPrinter mitDatei;
    mitDatei.setOutputFormat(QPrinter::PdfFormat);
    mitDatei.setOutputFileName(u"/tmp/gewaehlt.pdf"_s);
    DruckerVorbereiten(mitDatei, u"Befund7.pdf"_s);
    EXPECT_EQ(mitDatei.outputFileName(), u"/tmp/gewaehlt.pdf"_s);
}

} // namespace
} // namespace tamu
