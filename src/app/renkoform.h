#pragma once

#include <QDialog>

namespace tamu {

// The about box: the program, its version and the libraries it is built on
// with their licences.
class TRenkoForm : public QDialog {
    Q_OBJECT

public:
    explicit TRenkoForm(QWidget* parent = nullptr);

    static QString Version();
    // The libraries with their versions and licences, as HTML.
    static QString LizenzenText();
};

} // namespace tamu
