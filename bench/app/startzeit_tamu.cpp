// Starts the application as main() does, with its working directories in
// the directory given as the only argument, and ends as soon as the main
// window has been painted.
#include "app/anwendungsfenster.h"
#include "app/mainform.h"
#include "erstesbild.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    // No dialog service is installed: a message box would stop the clock.
    const QString basis = QString::fromLocal8Bit(argv[1]);
    auto fenster = tamu::HauptfensterAnlegen(QApplication::applicationDirPath(), basis);
    if (fenster->MainForm->beendenAngefordert())
        return 1;
    fenster->MainForm->setDatenSichern([](const QString&, const QString&) { return false; });
    fenster->MainForm->setNachErstemBild([f = fenster.get()] { tamu::WeitereFensterAnlegen(*f); });
    ErstesBild beobachter(fenster->MainForm.get());
    fenster->MainForm->show();
    return QApplication::exec();
}
