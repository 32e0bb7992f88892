/*
 * Adapts a window to a screen that is too small for it. The first overload takes the screen's
 * available size and passes it to the second, which does all the work. If the window fits, nothing
 * happens. Otherwise every status bar shows a warning, and only when the screen is also below the
 * given minimum are the font, minimum size, size and free-standing children scaled by the ratio of
 * screen to minimum.
 */
#include "dialogs/bildschirm.h"

#include <QLayout>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

void BildschirmaufloesungPruefen(QWidget* fenster, int minHoehe, int minBreite)
{
    // A window not yet on a screen is left as it is.
    const QScreen* screen = fenster->screen();
    if (!screen)
        return;
    BildschirmaufloesungPruefen(fenster, minHoehe, minBreite, screen->availableGeometry().size());
}

void BildschirmaufloesungPruefen(QWidget* fenster, int minHoehe, int minBreite, QSize bildschirm)
{
    if (bildschirm.height() >= fenster->height() && bildschirm.width() >= fenster->width())
        return;
    const auto statusBars = fenster->findChildren<QStatusBar*>();
    for (QStatusBar* bar : statusBars)
        bar->showMessage(u"Die Bildschirmauflösung ist für das Programm nur bedingt geeignet!"_s);
    if (bildschirm.height() >= minHoehe && bildschirm.width() >= minBreite)
        return;

    // Example: an 800×600 screen against a minimum of 1024×768 gives fx = fy = 0.78125, so a
    // 10-point font becomes round(7.8) = 8.
    const double fx = double(bildschirm.width()) / minBreite;
    const double fy = double(bildschirm.height()) / minHoehe;
    QFont schrift = fenster->font();
    // A font sized in pixels reports -1 and keeps its size; a point size never drops below 1.
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(std::max(1.0, std::round(schrift.pointSizeF() * fx)));
    fenster->setFont(schrift);
    fenster->setMinimumSize(int(std::lround(fenster->minimumWidth() * fx)),
                            int(std::lround(fenster->minimumHeight() * fy)));
    fenster->resize(int(std::lround(fenster->width() * fx)),
                    int(std::lround(fenster->height() * fy)));

    // Children under a layout follow the window; only free-standing ones are
    // placed by hand, and never a tool bar.
    QLayout* layout = fenster->layout();
    // Counts only the children that are placed by hand. From the 401st on, the rest keep their
    // geometry.
    int behandelt = 0;
    for (QObject* kind : fenster->children()) {
        auto* w = qobject_cast<QWidget*>(kind);
        if (!w || w->isWindow() || qobject_cast<QToolBar*>(w) ||
            (layout && layout->indexOf(w) >= 0) || ++behandelt > 400)
            continue;
        const QRect g = w->geometry();
        w->setGeometry(int(std::lround(g.left() * fx)), int(std::lround(g.top() * fy)),
                       int(std::lround(g.width() * fx)), int(std::lround(g.height() * fy)));
    }
}

} // namespace tamu
