#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TF14DruckWarnungForm;
}

namespace tamu {

// Before an overlay print: test the positions on plain paper first. Opens
// the positions dialog and the options window, and can be switched off.
class TF14DruckWarnungForm : public QDialog {
    Q_OBJECT

public:
    explicit TF14DruckWarnungForm(QWidget* parent = nullptr);
    ~TF14DruckWarnungForm() override;

    void setParameterDatei(const QString& datei) { parameterDatei_ = datei; }

    void Button2Click();
    void Button3Click();
    void done(int ergebnis) override;

private:
    std::unique_ptr<Ui::TF14DruckWarnungForm> ui;
    QString parameterDatei_;
};

} // namespace tamu
