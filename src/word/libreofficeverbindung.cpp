#include "word/libreofficeverbindung.h"

#include "core/pfade.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <cppuhelper/bootstrap.hxx>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/types.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace tamu {

using namespace uno;

namespace {

bool prozessLebt(qint64 pid)
{
#ifdef Q_OS_UNIX
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0)
        return false;
    // Where nobody reaps the detached process, it stays a zombie.
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray zeile = stat.readAll();
    const qsizetype klammer = zeile.lastIndexOf(')');
    return klammer < 0 || zeile.mid(klammer + 2, 1) != "Z";
#else
    Q_UNUSED(pid);
    return true;
#endif
}

// soffice runs in a session of its own (a detached start), so its process
// group holds the helper and the office process.
void prozessBeenden(qint64 pid)
{
#ifdef Q_OS_UNIX
    if (pid > 0)
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
#else
    Q_UNUSED(pid);
#endif
}

Reference<css::uno::XComponentContext> lokalerKontext(const QString& programm)
{
    // Bootstrapped once per process; without URE_BOOTSTRAP the desktop
    // service cannot be created.
    static const Reference<css::uno::XComponentContext> kontext =
        [&]() -> Reference<css::uno::XComponentContext> {
        const QString rc = programm + u"fundamentalrc"_s;
        if (!QFileInfo::exists(rc))
            return {};
        qputenv("URE_BOOTSTRAP", (u"vnd.sun.star.pathname:"_s + rc).toUtf8());
#ifdef Q_OS_UNIX
        // A LibreOffice that dies must not take the program with it when
        // the bridge writes into its closed pipe.
        std::signal(SIGPIPE, SIG_IGN);
#endif
        try {
            return cppu::defaultBootstrap_InitialComponentContext();
        } catch (...) {
            return {};
        }
    }();
    return kontext;
}

QString profilUrl(const QString& profil)
{
    return QUrl::fromLocalFile(profil).toString(QUrl::FullyEncoded);
}

// A new profile that knows the installed version starts in a third of the
// time: LibreOffice skips its first-start checks. It is set up once by a
// headless start, for a visible first start asks to be restarted and then
// does not always come up again.
void profilVorbereiten(const QString& programm, const QString& profil)
{
    const QString datei = MitTrenner(profil) + u"user/registrymodifications.xcu"_s;
    if (QFileInfo::exists(datei))
        return;
    QFile xcd(programm + u"../share/registry/main.xcd"_s);
    if (!xcd.open(QIODevice::ReadOnly))
        return;
    static const QRegularExpression muster(
        u"oor:name=\"ooSetupVersion\">\\s*<value>([^<]+)</value>"_s);
    const auto treffer = muster.match(QString::fromUtf8(xcd.readAll()));
    if (!treffer.hasMatch() || !QDir().mkpath(MitTrenner(profil) + u"user"_s))
        return;
    QFile aus(datei);
    if (!aus.open(QIODevice::WriteOnly))
        return;
    aus.write(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
              "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
              "<item oor:path=\"/org.openoffice.Setup/Product\"><prop "
              "oor:name=\"ooSetupLastVersion\" oor:op=\"fuse\"><value>%1</value></prop></item>\n"
              "</oor:items>\n"_s.arg(treffer.captured(1))
                  .toUtf8());
    aus.close();

    QProcess einrichten;
    einrichten.setProgram(programm + u"soffice"_s);
    einrichten.setArguments({u"--headless"_s, u"--norestore"_s, u"--nologo"_s,
                             u"--terminate_after_init"_s,
                             u"-env:UserInstallation="_s + profilUrl(profil)});
    einrichten.setStandardInputFile(QProcess::nullDevice());
    einrichten.setStandardOutputFile(QProcess::nullDevice());
    einrichten.setStandardErrorFile(QProcess::nullDevice());
    einrichten.start();
    if (einrichten.waitForStarted() && !einrichten.waitForFinished(30000))
        einrichten.kill();
    einrichten.waitForFinished(1000);
}

// The process of the instance that serves a profile, when this program
// started it.
QHash<QString, qint64>& dienendeProzesse()
{
    static QHash<QString, qint64> prozesse;
    return prozesse;
}

QString neuerPipeName()
{
    static int zaehler = 0;
    return u"tamu_%1_%2_%3"_s.arg(QCoreApplication::applicationPid())
        .arg(++zaehler)
        .arg(QDateTime::currentMSecsSinceEpoch() % 100000000);
}

bool sofficeStarten(const QString& programm, const QString& profil, const QString& pipe,
                    bool headless, qint64& pid)
{
    QStringList argumente = {
        u"--norestore"_s,
        u"--nologo"_s,
        u"--nodefault"_s,
        u"--nolockcheck"_s,
        u"-env:UserInstallation="_s + profilUrl(profil),
        u"--accept=pipe,name="_s + pipe + u";urp;StarOffice.ComponentContext"_s,
    };
    if (headless)
        argumente << u"--headless"_s << u"--invisible"_s;
    QProcess prozess;
    prozess.setProgram(programm + u"soffice"_s);
    prozess.setArguments(argumente);
    // Open standard streams would tie soffice to the caller.
    prozess.setStandardInputFile(QProcess::nullDevice());
    prozess.setStandardOutputFile(QProcess::nullDevice());
    prozess.setStandardErrorFile(QProcess::nullDevice());
    // The platform setting is the program's own, not LibreOffice's.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(u"QT_QPA_PLATFORM"_s);
    prozess.setProcessEnvironment(umgebung);
    return prozess.startDetached(&pid);
}

} // namespace

QString LibreOfficeProgrammVerzeichnis(const LibreOfficeEinstellungen& e)
{
    if (!e.programmVerzeichnis.isEmpty())
        return MitTrenner(e.programmVerzeichnis);
    return MitTrenner(QStringLiteral(TAMU_LIBREOFFICE_PROGRAMM));
}

std::optional<LibreOfficeVerbindung> LibreOfficeVerbinden(const LibreOfficeEinstellungen& e,
                                                          bool headless)
{
    const QString programm = LibreOfficeProgrammVerzeichnis(e);
    if (!QFileInfo::exists(programm + u"soffice"_s) || e.profilVerzeichnis.isEmpty())
        return std::nullopt;
    const auto lokal = lokalerKontext(programm);
    if (!lokal.is())
        return std::nullopt;
    profilVorbereiten(programm, e.profilVerzeichnis);

    const QString pipe = neuerPipeName();
    qint64 pid = 0;
    if (!sofficeStarten(programm, e.profilVerzeichnis, pipe, headless, pid))
        return std::nullopt;

    LibreOfficeVerbindung v;
    try {
        const auto resolver = css::bridge::UnoUrlResolver::create(lokal);
        const rtl::OUString url =
            Ou(u"uno:pipe,name="_s + pipe + u";urp;StarOffice.ComponentContext"_s);
        QElapsedTimer uhr;
        uhr.start();
        qint64 endeGesehen = -1;
        while (!v.kontext.is()) {
            try {
                v.kontext.set(resolver->resolve(url), UNO_QUERY);
            } catch (const css::connection::NoConnectException&) {
                // Not listening yet. A start that handed its command line to
                // a running instance ends at once; that one opens the pipe
                // soon after.
                if (uhr.elapsed() > e.wartezeitMs)
                    break;
                if (!prozessLebt(pid) && endeGesehen < 0)
                    endeGesehen = uhr.elapsed();
                if (endeGesehen >= 0 && uhr.elapsed() - endeGesehen > 3000)
                    break;
                QThread::msleep(100);
            }
        }
        if (v.kontext.is())
            v.desktop = css::frame::Desktop::create(v.kontext);
    } catch (const css::uno::Exception& ex) {
        v = {};
    } catch (...) {
        v = {};
    }
    if (!v.desktop.is()) {
        if (prozessLebt(pid))
            prozessBeenden(pid);
        return std::nullopt;
    }
    // A start that handed its command line on has ended by now.
    if (prozessLebt(pid))
        dienendeProzesse().insert(e.profilVerzeichnis, pid);
    return v;
}

void LibreOfficeBeendenWennLeer(const LibreOfficeVerbindung& v, const LibreOfficeEinstellungen& e)
{
    bool erreichbar = true;
    try {
        const auto komponenten = v.desktop->getComponents()->createEnumeration();
        if (komponenten->hasMoreElements())
            return;
    } catch (...) {
        // Gone already (it died, or the user ended it).
        erreichbar = false;
    }
    if (erreichbar) {
        try {
            v.desktop->terminate();
        } catch (...) {
            // An instance that went away while ending is what was wanted.
        }
    }
    // The next start with this profile must not hand itself to the instance
    // that is still shutting down, and nothing may be left running.
    const QString sperre = MitTrenner(e.profilVerzeichnis) + u".lock"_s;
    QElapsedTimer uhr;
    uhr.start();
    while (erreichbar && QFileInfo::exists(sperre) && uhr.elapsed() < 5000)
        QThread::msleep(20);
    const qint64 pid = dienendeProzesse().take(e.profilVerzeichnis);
    while (prozessLebt(pid) && uhr.elapsed() < 8000)
        QThread::msleep(20);
    if (prozessLebt(pid))
        prozessBeenden(pid);
}

} // namespace tamu
