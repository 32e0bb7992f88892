#pragma once

#include <QDate>
#include <QDialog>
#include <memory>

namespace Ui {
class TKalenderForm;
}

namespace tamu {

// The calendar: a month view with a month and year pre-selection. Opened
// for a date field it offers "Übern." to take a date over; opened only to
// look, the caller hides that button for this one opening.
class TKalenderForm : public QDialog {
    Q_OBJECT

public:
    explicit TKalenderForm(QWidget* parent = nullptr);
    ~TKalenderForm() override;

    void setDatum(const QDate& datum) { datum_ = datum; }
    QDate datum() const { return datum_; }
    bool uebernommen() const { return uebernommen_; }
    void setUebernehmenSichtbar(bool sichtbar);

    void VorauswahlAktualisieren();
    void VorauswahlChange();
    void SpinButton1Click(bool hoch);
    void HeuteButtonClick();
    void Uebernehmen();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    // The year text as the number it stands for: no digits give 0.
    int JahrNormalisieren();

    std::unique_ptr<Ui::TKalenderForm> ui;
    QDate datum_ = QDate::currentDate();
    bool uebernommen_ = false;
};

} // namespace tamu
