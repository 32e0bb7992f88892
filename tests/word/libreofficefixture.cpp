/*
 * Keeps one temporary directory per test process for every fixture derived from LibreOfficeTest,
 * and derives the profile, print file and text output paths from it. SetUpTestSuite must therefore
 * run before any helper dereferences verzeichnis_. Documents are checked by converting them to
 * UTF-8 text with a separate headless soffice, and PDFs by running pdftotext. When a suite ends,
 * the soffice processes on the suite profile are ended and then counted with pgrep.
 */
#include "libreofficefixture.h"

#include "core/pfade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {

std::unique_ptr<QTemporaryDir> LibreOfficeTest::verzeichnis_;

void LibreOfficeTest::SetUpTestSuite()
{
    // The guard keeps the directory made by the first suite, so later suites in the same process
    // reuse the same profile.
    if (!verzeichnis_)
        verzeichnis_ = std::make_unique<QTemporaryDir>();
}

void LibreOfficeTest::SetUp()
{
    if (!LibreOfficeEingebaut() || !QFile::exists(vorlage(1)))
        GTEST_SKIP() << "built without LibreOffice";
}

void LibreOfficeTest::TearDownTestSuite()
{
    LibreOfficeBeenden(einstellungen());
    EXPECT_EQ(laufendeInstanzen(), 0);
}

LibreOfficeEinstellungen LibreOfficeTest::einstellungen()
{
    LibreOfficeEinstellungen e;
    e.profilVerzeichnis = MitTrenner(verzeichnis_->path()) + u"profil"_s;
    e.druckDatei = MitTrenner(verzeichnis_->path()) + u"druck.pdf"_s;
    return e;
}

QString LibreOfficeTest::vorlage(int nummer)
{
    return MitTrenner(QCoreApplication::applicationDirPath()) +
           u"PrgDaten/Vorlage%1.doc"_s.arg(nummer);
}

QStringList LibreOfficeTest::alsText(const QStringList& dokumente)
{
    const QString aus = MitTrenner(verzeichnis_->path()) + u"text"_s;
    // Removed first so that a .txt left by an earlier call is never read as this call's result.
    QDir(aus).removeRecursively();
    QProcess soffice;
    soffice.setProgram(u"soffice"_s);
    // The textprofil profile keeps the converting soffice apart from the suite profile, so pgrep
    // for ".../profil( |$)" never counts it.
    soffice.setArguments(
        QStringList{
            u"-env:UserInstallation="_s +
                QUrl::fromLocalFile(MitTrenner(verzeichnis_->path()) + u"textprofil"_s).toString(),
            u"--headless"_s, u"--convert-to"_s, u"txt:Text (encoded):UTF8"_s, u"--outdir"_s, aus} +
        dokumente);
    soffice.setStandardInputFile(QProcess::nullDevice());
    soffice.start();
    EXPECT_TRUE(soffice.waitForFinished(60000));
    QStringList texte;
    for (const QString& d : dokumente) {
        // Each output is named after the input's complete base name, so Vorlage2-Bericht.doc
        // becomes text/Vorlage2-Bericht.txt.
        QFile f(MitTrenner(aus) + QFileInfo(d).completeBaseName() + u".txt"_s);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << d.toStdString();
        QString t = QString::fromUtf8(f.readAll());
        // A leading byte order mark is dropped and CRLF becomes LF, so expectations can be written
        // with plain \n.
        if (t.startsWith(QChar(0xFEFF)))
            t.remove(0, 1);
        t.replace(u"\r\n"_s, u"\n"_s);
        texte << t;
    }
    return texte;
}

QString LibreOfficeTest::pdfText(const QString& datei)
{
    QProcess p;
    p.start(u"pdftotext"_s, {datei, u"-"_s});
    EXPECT_TRUE(p.waitForFinished(20000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

int LibreOfficeTest::laufendeInstanzen(const LibreOfficeEinstellungen& e)
{
    QProcess p;
    // -f matches the whole command line and -c prints the count. The ( |$) suffix requires the
    // path to end there, so a profil-druck process is not counted for profil. Empty output parses
    // as 0.
    p.start(u"pgrep"_s, {u"-f"_s, u"-c"_s, e.profilVerzeichnis + u"( |$)"_s});
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toInt();
}

} // namespace tamu::test
