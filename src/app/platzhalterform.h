#pragma once

#include <QDialog>

namespace tamu {

// Stands in for a window whose part of the program is not there yet, so
// that its menu entry says so instead of doing nothing.
class TPlatzhalterForm : public QDialog {
    Q_OBJECT

public:
    TPlatzhalterForm(const QString& objektName, const QString& titel, QWidget* parent = nullptr);
};

} // namespace tamu
