#pragma once

#include <QObject>

namespace tamu {

// Lets the program's shortcuts win over keys that Qt's text controls take
// for themselves on some platforms (Ctrl+E and Ctrl+U in a line edit on
// Linux). The standard editing keys stay with the control; the program's
// editing actions do the same with them.
class KuerzelVorrang : public QObject {
    Q_OBJECT

public:
    // Watches the whole application while parent exists.
    explicit KuerzelVorrang(QObject* parent);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

} // namespace tamu
