#pragma once

#include <QDialog>

namespace tamu {

// The about box.
class TRenkoForm : public QDialog {
    Q_OBJECT

public:
    explicit TRenkoForm(QWidget* parent = nullptr);
};

} // namespace tamu
