/*
 * Runs the tamu-bericht program from the test executable's directory as its own process, passing
 * the data, the finding, the output file and a settings file. The first run names template 3 in
 * the settings and must exit with 0, producing a document whose text starts with the practice
 * heading and names the patient. The second run names a template that does not exist. It must exit
 * with 1, report the template message on standard error and leave the earlier file byte for byte
 * as it was.
 */
#include "berichtfixture.h"

#include "core/parameterdatei.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {
namespace {

class TamuBerichtDoc : public WordBerichtTest {
protected:
    int aufruf(const QStringList& args, QString& fehler)
    {
        QProcess p;
        p.start(QCoreApplication::applicationDirPath() + u"/tamu-bericht"_s, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        fehler = QString::fromUtf8(p.readAllStandardError());
        // A crash yields -1, so it can never pass as exit code 0 or 1.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

TEST_F(TamuBerichtDoc, GeneratesTheDocumentFromTheTemplateOfTheSettings)
{
    const QString ini = dir_.pfad() + u"Duzer.ini"_s;
    ParameterSchreiben(ini, u"WordVorlagenDatei"_s, vorlage(3));
    const QString patient = patientAnlegen({{u"Name", u"Muster"_s}, {u"VorName", u"Erika"_s}});
    const QString id = befundAnlegen({{u"PatientenID", patient}, {u"BefundIDmanuell", u"40"_s}});
    const QString doc = dir_.pfad() + u"bericht.doc"_s;
    QString fehler;
    EXPECT_EQ(aufruf({u"--daten"_s, stammdaten(), u"--befund"_s, id, u"--doc"_s, doc,
                      u"--einstellungen"_s, ini},
                     fehler),
              0)
        << fehler.toStdString();
    const QString text = alsText(doc);
    EXPECT_TRUE(text.startsWith(u"Logopädische Praxis\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Patient: Erika Muster"_s)) << text.toStdString();
    EXPECT_FALSE(istAktuell(id));

    // Without the template: the message, status 1, the earlier file kept.
    ParameterSchreiben(ini, u"WordVorlagenDatei"_s, dir_.pfad() + u"Vorlage9.doc"_s);
    // Read before the failing run so the comparison at the end proves nothing was written. An
    // unreadable file gives an empty array.
    const QByteArray vorher = [&doc] {
        QFile f(doc);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_EQ(aufruf({u"--daten"_s, stammdaten(), u"--befund"_s, id, u"--doc"_s, doc,
                      u"--einstellungen"_s, ini},
                     fehler),
              1);
    EXPECT_TRUE(fehler.contains(u"Die Vorlagendatei konnte nicht kopiert werden."_s))
        << fehler.toStdString();
    QFile f(doc);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
}

} // namespace
} // namespace tamu::test
