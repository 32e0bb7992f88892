#pragma once

#include "blocks/bausteinkontext.h"
#include "data/tquery.h"
#include "data/ttable.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF14EintraegeAuswahlForm;
}

namespace tamu {

class TEintraegeModell;
class TQueryModell;

// "Menü-Einträge festlegen": edits the entries of one memo's menu, offering
// the technical terms and the other memos' entries as material. The caller
// sets the memo column and shows the dialog modally.
class TF14EintraegeAuswahlForm : public QDialog {
    Q_OBJECT

public:
    explicit TF14EintraegeAuswahlForm(QWidget* parent = nullptr);
    ~TF14EintraegeAuswahlForm() override;

    void setKontext(const BausteinKontext& kontext) { kontext_ = kontext; }
    void setMemoSpalte(const QString& spalte) { memoSpalte_ = spalte; }
    QString memoSpalte() const { return memoSpalte_; }

    void KomponentenPruefen();
    // "> Einfügen" (before the current row) and "> Anhängen".
    void EintragVornehmen(bool einfuegen);
    void EntfernenButtonClick();
    void Label1bClick();

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormActivate();
    void Query1Oeffnen();
    void FormResize();
    // The row of DBGrid1 or DBGrid2 into Edit1.
    void InEditUebernehmen(bool ausQuery1);
    void GridAktivieren(QWidget* grid, QWidget* label, bool an);
    void AusstehendeAenderungSpeichern();
    QString stammdatenVerzeichnis() const;

    std::unique_ptr<Ui::TF14EintraegeAuswahlForm> ui;
    BausteinKontext kontext_;
    QString memoSpalte_;
    TQuery Query1;
    TQuery Query2;
    TTable EintraegeTable;
    TQueryModell* modell1_;
    TQueryModell* modell2_;
    TEintraegeModell* modell3_;
};

} // namespace tamu
