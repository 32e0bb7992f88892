#include "app/anwendungsfenster.h"
#include "app/mainform.h"
#include "app/symbole.h"
#include "core/einstellungen.h"
#include "dialogs/qtdialogservice.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv)
{
    // Qt's own dialogs show file dates in the system's format; the program's
    // dates are German whatever the system says.
    if (qEnvironmentVariableIsEmpty("LC_ALL"))
        qputenv("LC_TIME", "de_DE.UTF-8");
    QApplication app(argc, argv);
    // No display name: Qt would append it to the caption of every window.
    QApplication::setApplicationName(u"Tamu"_s);
    QApplication::setWindowIcon(tamu::ProgrammSymbol());

    // Qt's own dialogs and buttons speak German too.
    QTranslator qtDeutsch;
    if (qtDeutsch.load(u"qtbase_de"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    tamu::QtDialogService dialoge;
    tamu::setDialogService(&dialoge);

    const QString programm = QApplication::applicationDirPath();
    const QString basis = tamu::ArbeitsbasisErmitteln(
        programm, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const auto fenster = tamu::AnwendungStarten(programm, basis);
    if (fenster->MainForm->beendenAngefordert())
        return 1;
    const int ergebnis = QApplication::exec();
    tamu::setDialogService(nullptr);
    return ergebnis;
}
