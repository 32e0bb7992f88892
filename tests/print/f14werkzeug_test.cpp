/*
 * Runs the tamu-bericht program as a child process on the fixture's data and checks the PDF it
 * writes by reading its words back with pdftotext. The same report is printed first in the
 * complete form and then as the on-form variant with a positions file. A third run checks that an
 * unknown kind ends with exit code 2. aufruf keeps each run's standard error in fehler, which
 * holds the notes and messages the test checks.
 */
#include "f14fixture.h"
#include "pdfwoerter.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

class F14Werkzeug : public test::F14Fixture {
protected:
    int aufruf(const QStringList& args)
    {
        QProcess p;
        // The program is looked up in the same directory as the test executable.
        p.start(QCoreApplication::applicationDirPath() + u"/tamu-bericht"_s, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        fehler = QString::fromUtf8(p.readAllStandardError());
        // A crash returns -1, so it cannot pass as the expected exit code 0 or 2.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QString fehler;
};

TEST_F(F14Werkzeug, PrintsBothKindsOfTherapyReport)
{
    // v12 at 150 mm is checked below as the base line of the sessions count on the sheet.
    Parameterdatei pos(tmp.datei(u"DrForm14.ini"_s));
    pos.schreiben(u"h52"_s, u"50.0"_s);
    pos.schreiben(u"h41"_s, u"100.0"_s);
    pos.schreiben(u"h43"_s, u"10.0"_s);
    pos.schreiben(u"v12"_s, u"150.0"_s);
    ASSERT_TRUE(pos.speichern());
    const QString id = befund({{u"F14AnzahlSitzungenEdit"_s, u"17"_s},
                               {u"F14AngewVerfahrenMemo"_s, u"eins\nzwei\ndrei"_s}});
    const QString pdf = tmp.datei(u"f14.pdf"_s);
    const QStringList basis{u"--daten"_s, tmp.pfad(), u"--befund"_s,        id,
                            u"--pdf"_s,   pdf,        u"--einstellungen"_s, einstellungen()};

    ASSERT_EQ(aufruf(basis + QStringList{u"--art"_s, u"f14komplett"_s}), 0) << fehler.toStdString();
    auto woerter = test::PdfWoerter(pdf);
    EXPECT_NE(test::WortSuchen(woerter, u"Stempel"_s), nullptr);
    EXPECT_NE(test::WortSuchen(woerter, u"17"_s), nullptr);

    // The positions beside the settings; a text longer than its block is
    // printed as it is, with a note.
    ASSERT_EQ(aufruf(basis + QStringList{u"--art"_s, u"f14"_s}), 0) << fehler.toStdString();
    // The note on standard error names the field whose text did not fit its block.
    EXPECT_TRUE(fehler.contains(u"F14AngewVerfahrenMemo"_s)) << fehler.toStdString();
    woerter = test::PdfWoerter(pdf);
    EXPECT_EQ(test::WortSuchen(woerter, u"Stempel"_s), nullptr);
    const auto* sitzungen = test::WortSuchen(woerter, u"17"_s);
    ASSERT_NE(sitzungen, nullptr);
    // The bottom of pdftotext's word box is compared with the 150 mm base line, within 1.2 mm.
    EXPECT_NEAR(sitzungen->unten, 150.0, 1.2);
    EXPECT_NE(test::WortSuchen(woerter, u"drei"_s), nullptr);

    EXPECT_EQ(aufruf(basis + QStringList{u"--art"_s, u"f15"_s}), 2);
    EXPECT_TRUE(fehler.contains(u"Unbekannte Art \"f15\""_s));
}

} // namespace
} // namespace tamu
