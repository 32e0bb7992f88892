#pragma once

#include "data/ttable.h"

#include <QDialog>
#include <functional>
#include <memory>

class QTableView;

namespace Ui {
class TFachBegriffeBearbeitenForm;
}

namespace tamu {

class TFachbegriffeModell;

// What the terms dialog needs of the main window: the data directory of the
// moment and the captions of the report form to apply when it closes.
struct FachbegriffeKontext {
    std::function<QString()> stammdatenVerzeichnis;
    std::function<void()> beschriftungenDefinieren;
};

// "Fachbegriffe definieren": the technical terms in a grid with a navigator
// (no insert, no delete). The table is open while the window is shown; a
// pending edit is posted when it closes, and the report form then takes the
// captions and tooltips anew.
class TFachBegriffeBearbeitenForm : public QDialog {
    Q_OBJECT

public:
    explicit TFachBegriffeBearbeitenForm(QWidget* parent = nullptr);
    ~TFachBegriffeBearbeitenForm() override;

    void setKontext(FachbegriffeKontext kontext) { kontext_ = std::move(kontext); }

    QTableView* grid() const;
    void done(int ergebnis) override;

Q_SIGNALS:
    // After each row written to the table.
    void zeileGespeichert();

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormActivate();
    void FormCloseQuery();
    void FormClose();
    void SpaltenbreitenSetzen();
    void NavigatorPruefen();
    void GridZeileGewechselt(int zeile);
    void ZeileZeigen();
    // Ends an open cell editor, taking its text over or dropping it.
    void EditorBeenden(bool uebernehmen);
    void Bearbeiten();
    void Speichern();
    void Abbrechen();
    void Aktualisieren();

    std::unique_ptr<Ui::TFachBegriffeBearbeitenForm> ui;
    TTable tabelle_;
    TFachbegriffeModell* modell_;
    FachbegriffeKontext kontext_;
};

} // namespace tamu
