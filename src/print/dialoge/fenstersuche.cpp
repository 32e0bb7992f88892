/*
 * Finds one of the program's top-level dialogs by object name, returning the first match, and
 * brings a named tab page of a window to the front. The page is found anywhere inside the window,
 * then the nearest tab widget above it within that window is switched to it.
 */
#include "print/dialoge/fenstersuche.h"

#include <QApplication>
#include <QDialog>
#include <QTabWidget>

namespace tamu {

QDialog* DialogSuchen(const QString& objektName)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == objektName)
            if (auto* d = qobject_cast<QDialog*>(w))
                return d;
    }
    return nullptr;
}

void RegisterZeigen(QWidget* fenster, const QString& seitenName)
{
    QWidget* seite = fenster ? fenster->findChild<QWidget*>(seitenName) : nullptr;
    if (!seite)
        return;
    // The page usually sits inside the tab widget's internal stack, so the loop climbs upward
    // rather than checking only the direct parent.
    for (QWidget* w = seite->parentWidget(); w && w != fenster; w = w->parentWidget()) {
        if (auto* register_ = qobject_cast<QTabWidget*>(w)) {
            register_->setCurrentWidget(seite);
            return;
        }
    }
}

} // namespace tamu
