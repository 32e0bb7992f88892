#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TMemoZeilenAnzahlForm;
}

namespace tamu {

class Drucker;
class TTable;

// Opens before an overlay print when a free text needs more lines than its
// block on form 14 has: the text can be shortened (it is written back into
// the report) and the user chooses how the block is fitted. The report
// table stands on the report; the printer holds the form font.
class TMemoZeilenAnzahlForm : public QDialog {
    Q_OBJECT

public:
    explicit TMemoZeilenAnzahlForm(QWidget* parent = nullptr);
    ~TMemoZeilenAnzahlForm() override;

    // Inputs, set before each showing.
    QString MemoFeldName;
    int VerfuegbareZeilen = 0;
    int FeldBreite = 0; // 0.1 mm
    void setBefund(TTable* befund) { befund_ = befund; }
    void setDrucker(Drucker* drucker) { drucker_ = drucker; }

    // Output: 0 cancelled, else the fit mode of the chosen option.
    int Anpassungsart = 0;

    void PruefeZeilen();
    void OKButtonClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    std::unique_ptr<Ui::TMemoZeilenAnzahlForm> ui;
    TTable* befund_ = nullptr;
    Drucker* drucker_ = nullptr;
};

} // namespace tamu
