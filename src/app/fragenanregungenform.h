#pragma once

#include <QDialog>

namespace tamu {

// The contact form: where to send questions and suggestions.
class TFragenAnregungenForm : public QDialog {
    Q_OBJECT

public:
    explicit TFragenAnregungenForm(QWidget* parent = nullptr);
};

} // namespace tamu
