#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace tamu {

// The contact form: the user writes a question or a suggestion and copies
// it (for an e-mail) or saves it as a text file. Nothing is sent.
class TFragenAnregungenForm : public QDialog {
    Q_OBJECT

public:
    explicit TFragenAnregungenForm(QWidget* parent = nullptr);

    void KopierenButtonClick();
    void SpeichernButtonClick();

private:
    QPlainTextEdit* text_ = nullptr;
};

} // namespace tamu
