#pragma once

#include <QObject>
#include <functional>

namespace tamu {

// F1 in any window of the program opens the help for that window: the
// callback gets the object name of the window in front (a modal dialog
// before the window under it).
class KontextHilfe : public QObject {
    Q_OBJECT

public:
    KontextHilfe(std::function<void(const QString&)> oeffnen, QObject* parent);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    std::function<void(const QString&)> oeffnen_;
};

} // namespace tamu
