/*
 * Tests the findings letter on three paths: printed into a PDF, shown in Qt's print preview, and
 * written by the command-line tool. All of them run on BriefFixture's data directory. SetUp
 * switches the letter's parts on and stores one doctor and one patient. basis holds the findings
 * fields that every test reuses, and langerBefund adds a long remarks memo so that the letter runs
 * over several pages. The layout test prints the same findings twice, once into a PDF and once
 * onto a recording printer that measures with a QPrinter of the same page layout, then matches the
 * PDF's words with the recorded texts.
 */
#include "brieffixture.h"

#include "dialogs/qtdialogservice.h"
#include "pdfwoerter.h"
#include "print/druckausgabe.h"
#include "print/qtdrucker.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

using test::Werte;

class BriefPdf : public test::BriefFixture {
protected:
    // These settings are written over the fixture's defaults. The non-printable margins of 4 mm
    // top and 6 mm bottom, together with the fixture's 5 mm left and right, match the QMarginsF(5,
    // 4, 5, 6) that the tests give their QPrinters.
    void SetUp() override
    {
        BriefFixture::SetUp();
        einstellen({{u"NichtDruckBarRandOben"_s, u"4"_s},
                    {u"NichtDruckBarRandUnten"_s, u"6"_s},
                    {u"AdresseLogopPraxisDrucken"_s, u"1"_s},
                    {u"PraxisName"_s, u"Praxis Sprachwerk"_s},
                    {u"PraxisOrt"_s, u"12345 Musterstadt"_s},
                    {u"AdresseArztDrucken"_s, u"1"_s},
                    {u"AbsenderImAdressfensterDrucken"_s, u"1"_s},
                    {u"BefundberichtTitelDrucken"_s, u"1"_s},
                    {u"BefundberichtTitelDruckText"_s, u"Logopädischer Befundbericht"_s},
                    {u"BriefanredeDrucken"_s, u"1"_s},
                    {u"BriefanredeText"_s, u"vielen Dank für die Überweisung des Patienten."_s},
                    {u"VerabschiedungDrucken"_s, u"1"_s},
                    {u"VerabschiedungText"_s, u"Mit freundlichen Grüßen"_s}});
        // arzt returns the new row's ArztID, and basis stores it so that the findings refer to
        // this doctor.
        const QString a = arzt({{u"PraxisName"_s, u"Kinderarztpraxis"_s},
                                {u"ArztTitel"_s, u"Dr."_s},
                                {u"ArztName"_s, u"Huber"_s},
                                {u"BriefAnrede"_s, u"Sehr geehrter Herr Dr. Huber"_s}});
        // The CommandLineTool test expects the word "Patientin:" in the PDF of a letter about this
        // patient.
        const QString p = patient({{u"Name"_s, u"Muster"_s},
                                   {u"Vorname"_s, u"Erika"_s},
                                   {u"Geschlecht"_s, u"W"_s},
                                   {u"Geburtstag"_s, u"01.02.2015"_s}});
        // basis mixes bool and string values; anlegen writes the bools with SetzeBoolean and every
        // other value as text.
        basis = {{u"ArztID"_s, a},
                 {u"PatientenID"_s, p},
                 {u"BefundDatum"_s, u"03.04.2024"_s},
                 {u"Therapiebeginn"_s, u"05.05.2024"_s},
                 {u"MyoVerdachtCheckBox"_s, true},
                 {u"WahrnehmungsCheckBox"_s, true},
                 {u"SonstigeSymptomeMemo"_s,
                  u"Auffälligkeiten beim Erzählen, beim Nacherzählen und beim Beschreiben "
                  u"von Bildern; die Satzmelodie wirkt monoton."_s}};
    }

    // Builds a findings row whose remarks have the given number of lines, each long enough to
    // wrap. The tests assert at least two pages for 30 lines and at least three for 60.
    QString langerBefund(int zeilen)
    {
        QString bemerkung;
        for (int i = 1; i <= zeilen; ++i)
            bemerkung += u"Bemerkung Nummer "_s + QString::number(i) +
                         u" mit etwas mehr Text, damit die Zeile umbricht und weiter "
                         u"unten fortgesetzt wird.\n"_s;
        // The remarks go into a copy, so basis itself stays as SetUp left it.
        Werte w = basis;
        w.append({u"BemerkungenMemo"_s, bemerkung});
        return befund(w);
    }

    Werte basis;
};

// The letter in a PDF file: every text where the layout puts it, measured
// with the same fonts.
TEST_F(BriefPdf, TextsStandWhereTheLayoutSays)
{
    const QString id = langerBefund(30);
    const QString pdf = tmp.datei(u"brief.pdf"_s);
    ASSERT_TRUE(BefundberichtAlsPdf(quellen(), id, pdf));
    ASSERT_TRUE(PdfVollstaendig(pdf));
    // Nothing named with a leading tilde may be left next to the finished file.
    EXPECT_FALSE(QFile::exists(tmp.datei(u"~brief.pdf"_s)));

    // The same letter recorded, with the widths of the PDF's fonts. The
    // file's printable area starts 4 mm from the top and 5 mm from the left,
    // the printer's non-printable margins in the settings.
    QPrinter messung(QPrinter::HighResolution);
    // Only the page layout matters here; the printer serves as a font-measuring device, and
    // nothing is printed on it.
    messung.setOutputFormat(QPrinter::PdfFormat);
    messung.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(5, 4, 5, 6), QPageLayout::Millimeter, {}));
    QtDrucker messer(messung);
    // The recording printer gets the same printable area as the QtDrucker, in whole millimetres.
    AufzeichnungsDrucker layout(messer.DruckbreiteMm(), messer.DruckhoeheMm());
    // Widths come from the PDF printer's fonts. Without this, the recorded line and page breaks
    // could differ from those in the file.
    layout.setBreitenMessung([&messer](const DruckSchrift& s, const QString& text) {
        messer.SchriftSetzen(s);
        return messer.TextBreite(text);
    });
    ASSERT_TRUE(drucken(layout, id));
    ASSERT_GE(layout.seiten(), 2);

    const auto woerter = test::PdfWoerter(pdf);
    ASSERT_FALSE(woerter.isEmpty());
    // Both prints must break into the same number of pages before any position is compared.
    EXPECT_EQ(test::PdfSeiten(pdf), layout.seiten());
    // Page numbers are drawn when a page breaks, but read at the page's
    // end: each text is matched with the first unused word on its page.
    QList<bool> benutzt(woerter.size(), false);
    // Counts the texts matched; more than 60 must be checked, so the test cannot pass on a few
    // lines.
    int geprueft = 0;
    for (const auto& t : layout.texte()) {
        // The text's first words in a row, so that a common word inside
        // another line is not taken for the start of this one.
        const QStringList teile = t.text.split(u' ', Qt::SkipEmptyParts).mid(0, 3);
        if (teile.isEmpty())
            continue;
        // True when the words from i onward equal the parts, all of them lie on the text's page,
        // and word i has not yet been claimed by an earlier text.
        const auto passt = [&](int i) {
            for (int k = 0; k < teile.size(); ++k)
                if (i + k >= woerter.size() || woerter[i + k].text != teile[k] ||
                    woerter[i + k].seite != t.seite)
                    return false;
            return !benutzt[i];
        };
        int i = 0;
        // Searches from the start each time, so that texts recorded out of reading order still
        // find their words.
        while (i < woerter.size() && !passt(i))
            ++i;
        ASSERT_LT(i, woerter.size()) << t.text.toStdString();
        benutzt[i] = true;
        const auto& w = woerter[i];
        SCOPED_TRACE(t.text.toStdString());
        // Recorded coordinates are in 0.1 mm from the printable area's top-left, with y negative
        // downwards; PDF words are in mm from the page's top-left. For example, x=250 and y=-431
        // give left 5+25=30 mm and top 4+43.1=47.1 mm.
        EXPECT_NEAR(w.links, 5 + t.x / 10.0, 0.1);
        EXPECT_NEAR(w.oben, 4 - t.y / 10.0, 0.1);
        ++geprueft;
    }
    EXPECT_GT(geprueft, 60);
    // WortSuchen returns a pointer into woerter, so its index comes from the pointer difference;
    // the first "Seite" must be followed by "1".
    const auto* seite = test::WortSuchen(woerter, u"Seite"_s);
    ASSERT_NE(seite, nullptr);
    const int index = int(seite - woerter.constData());
    EXPECT_EQ(woerter[index + 1].text, u"1"_s);
    bool seiteZwei = false;
    // Some "Seite" on page 2 must be followed by "2".
    for (int i = 0; i + 1 < woerter.size(); ++i)
        seiteZwei |=
            woerter[i].text == u"Seite"_s && woerter[i + 1].text == u"2"_s && woerter[i].seite == 2;
    EXPECT_TRUE(seiteZwei);
}

TEST_F(BriefPdf, AFailedPrintLeavesNoFile)
{
    const QString pdf = tmp.datei(u"nichts.pdf"_s);
    // An unknown findings id fails before any file is written and shows exactly one message.
    EXPECT_FALSE(BefundberichtAlsPdf(quellen(), u"999"_s, pdf));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(dialoge.texte(), QStringList{u"Der Befund wurde nicht gefunden."_s});
    // The target directory "fehlt" does not exist, so the PDF cannot be written even for a valid
    // findings id.
    EXPECT_FALSE(BefundberichtAlsPdf(quellen(), befund(basis), tmp.datei(u"fehlt/x.pdf"_s)));
}

TEST_F(BriefPdf, PreviewShowsEveryPage)
{
    const QString id = langerBefund(60);
    const QString pdf = tmp.datei(u"vorschau.pdf"_s);
    ASSERT_TRUE(BefundberichtAlsPdf(quellen(), id, pdf));
    const int pdfSeiten = test::PdfSeiten(pdf);
    ASSERT_GE(pdfSeiten, 3);

    // The real Qt dialog service is swapped in so that druckvorschau opens a QPrintPreviewDialog.
    // The scripted service is restored afterwards.
    QtDialogService qt;
    setDialogService(&qt);
    int seiten = -1;
    // Runs once the preview's modal loop is running. It reads the page count and rejects the
    // dialog so that druckvorschau returns; if no preview dialog is active, seiten stays -1 and
    // the check fails.
    QTimer::singleShot(0, qApp, [&seiten] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto* w = dialog->findChild<QPrintPreviewWidget*>())
            seiten = w->pageCount();
        dialog->reject();
    });
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(5, 4, 5, 6), QPageLayout::Millimeter, {}));
    // The preview calls this for each rendering and prints the letter onto whatever printer it
    // hands over.
    qt.druckvorschau(printer, [&](QPrinter* p) {
        QtDrucker d(*p);
        BefundberichtDrucken(d, quellen(), id);
    });
    setDialogService(&dialoge);
    EXPECT_EQ(seiten, pdfSeiten);
}

// The command-line tool: the program's print code behind options.
TEST_F(BriefPdf, CommandLineTool)
{
    // The tool is expected in the same directory as the test binary.
    const QString werkzeug = QCoreApplication::applicationDirPath() + u"/tamu-bericht"_s;
    // Runs the tool, waiting up to 60 s, and returns its exit code, or -1 if it did not exit
    // normally. The optional pointers receive stderr and stdout.
    const auto aufruf = [&werkzeug](const QStringList& args, QString* fehler = nullptr,
                                    QString* aus = nullptr) {
        QProcess p;
        p.start(werkzeug, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        if (fehler)
            *fehler = QString::fromUtf8(p.readAllStandardError());
        if (aus)
            *aus = QString::fromUtf8(p.readAllStandardOutput());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    const QString id = befund(basis);
    const QString pdf = tmp.datei(u"werkzeug.pdf"_s);
    QString fehler, aus;
    EXPECT_EQ(aufruf({u"--daten"_s, stamm(), u"--befund"_s, id, u"--pdf"_s, pdf,
                      u"--einstellungen"_s, ini()},
                     &fehler),
              0)
        << fehler.toStdString();
    EXPECT_TRUE(PdfVollstaendig(pdf));
    EXPECT_NE(test::WortSuchen(test::PdfWoerter(pdf), u"Patientin:"_s), nullptr);

    // --help succeeds and prints the usage on stdout.
    EXPECT_EQ(aufruf({u"--help"_s}, nullptr, &aus), 0);
    EXPECT_TRUE(aus.startsWith(u"Aufruf: tamu-bericht"_s));
    // An unknown option fails and prints both the option's name and the usage on stderr.
    EXPECT_NE(aufruf({u"--farbe"_s, u"rot"_s}, &fehler), 0);
    EXPECT_TRUE(fehler.contains(u"Unbekannte Option \"--farbe\""_s));
    EXPECT_TRUE(fehler.contains(u"Aufruf:"_s));
    // Without --pdf the tool fails and names the missing option.
    EXPECT_NE(aufruf({u"--daten"_s, stamm(), u"--befund"_s, id}, &fehler), 0);
    EXPECT_TRUE(fehler.contains(u"--pdf"_s));

    const QString fehlt = tmp.datei(u"fehlt.pdf"_s);
    // An unknown findings id gives exit code 1, the same message as in the program, and no file.
    EXPECT_EQ(aufruf({u"--daten"_s, stamm(), u"--befund"_s, u"4711"_s, u"--pdf"_s, fehlt,
                      u"--einstellungen"_s, ini()},
                     &fehler),
              1);
    EXPECT_TRUE(fehler.contains(u"Der Befund wurde nicht gefunden."_s)) << fehler.toStdString();
    EXPECT_FALSE(QFile::exists(fehlt));
}

} // namespace
} // namespace tamu
