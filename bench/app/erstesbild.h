#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>

// Reports on standard output once the watched window has been painted for
// the first time, then ends the program: the clock of the start benchmark
// stops there.
class ErstesBild : public QObject {
public:
    explicit ErstesBild(QWidget* fenster) { fenster->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint) {
            objekt->removeEventFilter(this);
            // Queued: the children are painted after the window itself.
            QTimer::singleShot(0, this, [] {
                std::fputs("gezeigt\n", stdout);
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }
};
