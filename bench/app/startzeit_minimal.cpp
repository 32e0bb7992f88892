// The yardstick: a Qt program that shows one empty main window and ends.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.show();
    QTimer::singleShot(0, &app, [] { QApplication::quit(); });
    return QApplication::exec();
}
