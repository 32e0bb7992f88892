// The yardstick: a Qt program that shows one empty main window and ends.
// With the argument "text" the window has a menu and a label, so that it
// pays for the fonts as every real window does. The window is maximized, as
// the application's is: painting a whole screen costs more than a small
// window.
#include "erstesbild.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    if (argc > 1 && qstrcmp(argv[1], "text") == 0) {
        fenster.menuBar()->addMenu(QStringLiteral("Befund"));
        fenster.setCentralWidget(new QLabel(QStringLiteral("Neuer Befund"), &fenster));
    }
    ErstesBild beobachter(&fenster);
    fenster.showMaximized();
    return QApplication::exec();
}
