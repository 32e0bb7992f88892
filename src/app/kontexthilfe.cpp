/*
 * An application-wide filter turns an unmodified F1 on any widget into a call of the stored
 * callback with the front window's object name, and swallows that key.
 */
#include "app/kontexthilfe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

KontextHilfe::KontextHilfe(std::function<void(const QString&)> oeffnen, QObject* parent)
    : QObject(parent)
    , oeffnen_(std::move(oeffnen))
{
    qApp->installEventFilter(this);
}

bool KontextHilfe::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::KeyPress || !objekt->isWidgetType())
        return false;
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->key() != Qt::Key_F1 || taste->modifiers() != Qt::NoModifier)
        return false;
    QWidget* fenster = QApplication::activeModalWidget();
    if (!fenster)
        fenster = static_cast<QWidget*>(objekt)->window();
    // In the help window itself F1 has nothing more to show.
    if (fenster->objectName() != u"HilfeForm"_s)
        oeffnen_(fenster->objectName());
    // The key is consumed in every case, in the help window too, so no widget also handles F1.
    return true;
}

} // namespace tamu
