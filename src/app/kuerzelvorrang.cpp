/*
 * An application-wide filter on ShortcutOverride events: when a key with a modifier other than
 * Shift alone matches an enabled action of the focused widget's window, it keeps the widget from
 * claiming the key, so the action's shortcut fires.
 */
#include "app/kuerzelvorrang.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tamu {

namespace {

bool Standardbearbeitung(const QKeyEvent& taste)
{
    for (const auto k :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
          QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Delete, QKeySequence::Backspace})
        if (taste.matches(k))
            return true;
    return false;
}

} // namespace

KuerzelVorrang::KuerzelVorrang(QObject* parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool KuerzelVorrang::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::ShortcutOverride || !objekt->isWidgetType())
        return false;
    const auto& taste = static_cast<const QKeyEvent&>(*ereignis);
    // Plain and Shift-only keys are text input and stay with the control.
    if (taste.modifiers() == Qt::NoModifier || taste.modifiers() == Qt::ShiftModifier ||
        Standardbearbeitung(taste))
        return false;
    const QKeySequence kombination(taste.keyCombination());
    const QWidget* fenster = static_cast<QWidget*>(objekt)->window();
    // Only the actions added to the top-level window itself count here.
    const auto aktionen = fenster->actions();
    for (const QAction* a : aktionen) {
        // Not accepted, the override lets the shortcut through.
        if (a->isEnabled() && a->shortcuts().contains(kombination))
            return true;
    }
    return false;
}

} // namespace tamu
