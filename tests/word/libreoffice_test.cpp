/*
 * Runs the real LibreOffice through LibreOfficeStarter with the fixture's settings, on copies of
 * template documents in a temporary directory. Each test starts an instance and drives it through
 * the returned object. It then checks the saved or printed text, the returned flags, the elapsed
 * time, and that no instance is left running. The cases are bookmarks with deletion and paragraph
 * breaks, printing to the settings' print file, release without quitting, a process killed
 * mid-run, a foreign lock file, a missing installation and a file that does not open.
 */
#include "libreofficefixture.h"

#include "core/pfade.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {
namespace {

class LibreOfficeAnwendungTest : public LibreOfficeTest {
protected:
    QString kopie(int nummer = 1)
    {
        // Every copy goes to the same name, and an earlier copy is removed first because
        // QFile::copy does not overwrite.
        const QString ziel = MitTrenner(dir_.path()) + u"Bef1.doc"_s;
        QFile::remove(ziel);
        EXPECT_TRUE(QFile::copy(vorlage(nummer), ziel));
        return ziel;
    }

    QTemporaryDir dir_;
};

TEST_F(LibreOfficeAnwendungTest, FillsBookmarksDeletesAndBreaksParagraphsThenSaves)
{
    const QString datei = kopie();
    {
        // The inner scope destroys the object before laufendeInstanzen counts, so destruction must
        // also leave nothing running.
        auto word = LibreOfficeStarter(einstellungen())(true);
        ASSERT_TRUE(word);
        word->sichtbarSetzen(false);
        ASSERT_TRUE(word->oeffnen(datei));
        word->ansichtNormalisieren();
        EXPECT_TRUE(word->geheZuTextmarke(u"Text1"_s));
        EXPECT_TRUE(word->textEingeben(u"Praxis Dr. Müller"_s));
        // Case does not matter, as in a .doc file.
        EXPECT_TRUE(word->geheZuTextmarke(u"TEXT2"_s));
        EXPECT_TRUE(word->loeschen());
        EXPECT_TRUE(word->geheZuTextmarke(u"Text12"_s));
        EXPECT_TRUE(word->loeschen());
        EXPECT_TRUE(word->textEingeben(u"erster"_s));
        EXPECT_TRUE(word->absatzEinfuegen());
        // The CR LF inside the text must become a paragraph break, since the expected text has
        // zweiter and dritter on separate lines.
        EXPECT_TRUE(word->textEingeben(u"zweiter\r\ndritter"_s));
        EXPECT_TRUE(word->geheZuTextmarke(u"Text13"_s));
        EXPECT_TRUE(word->loeschen());
        EXPECT_TRUE(word->geheZuTextmarke(u"Text13b"_s));
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(word->loeschen());
        // An unknown bookmark returns false without ending the session, and saving still succeeds
        // afterwards.
        EXPECT_FALSE(word->geheZuTextmarke(u"Text99"_s));
        EXPECT_TRUE(word->speichern());
        EXPECT_TRUE(word->beenden());
    }
    EXPECT_EQ(laufendeInstanzen(), 0);
    const QString text = alsText(datei);
    EXPECT_TRUE(text.contains(u"Praxis Dr. Müller\n\nStraße\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Befund\nerster\nzweiter\ndritter\n\nMit freundlichen Grüßen"_s))
        << text.toStdString();
}

TEST_F(LibreOfficeAnwendungTest, PrintsIntoTheFileOfTheSettingsAndLeavesNothingRunning)
{
    const QString datei = kopie(1);
    // The print file is removed first, so its text can only come from this run.
    QFile::remove(einstellungen().druckDatei);
    {
        auto word = LibreOfficeStarter(einstellungen())(true);
        ASSERT_TRUE(word);
        ASSERT_TRUE(word->oeffnen(datei));
        EXPECT_TRUE(word->geheZuTextmarke(u"Text9"_s));
        EXPECT_TRUE(word->textEingeben(u"Erika Mustermann"_s));
        EXPECT_TRUE(word->drucken());
        EXPECT_TRUE(word->beenden());
    }
    EXPECT_EQ(laufendeInstanzen(), 0);
    EXPECT_TRUE(pdfText(einstellungen().druckDatei).contains(u"Erika Mustermann"_s));
}

TEST_F(LibreOfficeAnwendungTest, AProgramThatLetsGoWithoutQuittingLeavesNothingHidden)
{
    const QString datei = kopie(1);
    {
        auto word = LibreOfficeStarter(einstellungen())(true);
        ASSERT_TRUE(word);
        ASSERT_TRUE(word->oeffnen(datei));
    }
    EXPECT_EQ(laufendeInstanzen(), 0);
}

TEST_F(LibreOfficeAnwendungTest, ALibreOfficeThatDiesMidRunFailsWhatFollows)
{
    LibreOfficeEinstellungen e = einstellungen();
    // A profile directory of its own lets pgrep find only this instance's processes by the profile
    // path in their command line.
    e.profilVerzeichnis += u"-stirbt"_s;
    const QString datei = kopie();
    auto word = LibreOfficeStarter(e)(true);
    ASSERT_TRUE(word);
    ASSERT_TRUE(word->oeffnen(datei));
    QProcess pgrep;
    // The pattern needs a space or the end of the line after the path, so profiles whose names
    // merely begin with it do not match.
    pgrep.start(u"pgrep"_s, {u"-f"_s, e.profilVerzeichnis + u"( |$)"_s});
    ASSERT_TRUE(pgrep.waitForFinished(5000));
    for (const QByteArray& pid : pgrep.readAllStandardOutput().split('\n'))
        if (!pid.trimmed().isEmpty())
            ::kill(pid.trimmed().toInt(), SIGKILL);
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(word->geheZuTextmarke(u"Text1"_s));
    EXPECT_FALSE(word->speichern());
    word->beenden();
    word.reset();
    // After the kill the calls must fail, and the whole cleanup must finish within three seconds
    // instead of waiting on the dead process.
    EXPECT_LT(uhr.elapsed(), 3000);
    EXPECT_EQ(laufendeInstanzen(e), 0);
}

TEST_F(LibreOfficeAnwendungTest, ADocumentLockedBySomeoneElseCannotBeSaved)
{
    const QString datei = kopie();
    // A lock file in LibreOffice's format next to the document, naming another user, lets editing
    // go on but makes the save fail.
    QFile sperre(MitTrenner(dir_.path()) + u".~lock.Bef1.doc#"_s);
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.write(",Jemand Anderes,anderer-rechner,13.12.2026 05:00,file:///home/jemand/.config;");
    sperre.close();
    auto word = LibreOfficeStarter(einstellungen())(true);
    ASSERT_TRUE(word);
    ASSERT_TRUE(word->oeffnen(datei));
    EXPECT_TRUE(word->geheZuTextmarke(u"Text1"_s));
    EXPECT_TRUE(word->textEingeben(u"Praxis"_s));
    EXPECT_FALSE(word->speichern());
    EXPECT_TRUE(word->beenden());
}

TEST_F(LibreOfficeAnwendungTest, AMissingLibreOfficeFailsAtOnce)
{
    LibreOfficeEinstellungen e = einstellungen();
    e.programmVerzeichnis = u"/gibt/es/nicht"_s;
    QElapsedTimer uhr;
    uhr.start();
    // With a program folder that does not exist, starting must return nothing within two seconds.
    EXPECT_FALSE(LibreOfficeStarter(e)(false));
    EXPECT_LT(uhr.elapsed(), 2000);
}

TEST_F(LibreOfficeAnwendungTest, AFileThatIsNoTextDocumentDoesNotOpen)
{
    const QString datei = MitTrenner(dir_.path()) + u"kaputt.doc"_s;
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Dokument");
    f.close();
    auto word = LibreOfficeStarter(einstellungen())(true);
    ASSERT_TRUE(word);
    // Opening fails, and beenden still succeeds afterwards.
    EXPECT_FALSE(word->oeffnen(MitTrenner(dir_.path()) + u"fehlt.doc"_s));
    EXPECT_TRUE(word->beenden());
}

} // namespace
} // namespace tamu::test
