// Starts the application as main() does, with its working directories in
// the directory given as the only argument, and ends as soon as the main
// window has been shown.
#include "app/anwendungsfenster.h"
#include "app/mainform.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    // No dialog service is installed: a message box would stop the clock.
    const QString basis = QString::fromLocal8Bit(argv[1]);
    const auto fenster = tamu::FensterAnlegen(QApplication::applicationDirPath(), basis);
    fenster->MainForm->setDatenSichern([](const QString&, const QString&) { return false; });
    fenster->MainForm->show();
    QTimer::singleShot(0, &app, [] {
        std::fputs("gezeigt\n", stdout);
        std::fflush(stdout);
        QApplication::quit();
    });
    return QApplication::exec();
}
