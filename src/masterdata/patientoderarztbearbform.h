#pragma once

#include "data/tquery.h"
#include "masterdata/stammdatenkontext.h"

#include <QDialog>
#include <memory>

class QAction;

namespace Ui {
class TPatientOderArztBearbForm;
}

namespace tamu {

class TPatientOderArztDetailsForm;
class TQueryModell;

// All patients or all doctors in a grid: sorting by any column title, a
// one-condition pre-selection, new, edit, delete and take-over into the
// report. The caller sets the kind, shows the dialog modally and then reads
// whether anything was added, changed, deleted or taken over.
class TPatientOderArztBearbForm : public QDialog {
    Q_OBJECT

public:
    explicit TPatientOderArztBearbForm(QWidget* parent = nullptr);
    ~TPatientOderArztBearbForm() override;

    void setKontext(const StammdatenKontext& kontext) { kontext_ = kontext; }
    void setDetailsForm(TPatientOderArztDetailsForm* details) { details_ = details; }

    void setArt(Stammart art) { art_ = art; }
    Stammart art() const { return art_; }
    bool geaendert() const { return geaendert_; }

    QAction* BearbeitenAction() const { return bearbeitenAction_; }
    QAction* LoeschenAction() const { return loeschenAction_; }
    QAction* NeuAction() const { return neuAction_; }
    QAction* InsBefundFormularUebernehmenAction() const { return uebernehmenAction_; }

    // Defines and opens the list query sorted by spalte; the same column
    // twice in a row turns the direction. Reuse runs the last text again.
    void SQLDefinieren(const QString& spalte, bool absteigend, bool wiederverwenden);
    void SpaltenComboBoxAufbauen();
    void SpaltenComboBoxChange();
    void VorauswahlChange();
    void FilternSpeedButtonClick();

    void NeuActionExecute();
    void BearbeitenActionExecute();
    void LoeschenActionExecute();
    void InsBefundFormularUebernehmenActionExecute();

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormActivate();
    void FilterLoesen();
    void AktionenUndAnzahlSetzen(bool fehler);
    void GridFormatieren();
    // Makes the grid show the query's current row, and the other way round.
    void ZeileZeigen();
    void GridZeileGewechselt(int zeile);
    void NachScroll();
    QString aktuellerSchluessel() const;
    QString NameFeld() const;
    QString stammdatenVerzeichnis() const;
    QString prgDatenVerzeichnis() const;

    std::unique_ptr<Ui::TPatientOderArztBearbForm> ui;
    QAction* bearbeitenAction_;
    QAction* loeschenAction_;
    QAction* neuAction_;
    QAction* uebernehmenAction_;
    TQuery query_;
    TQueryModell* modell_;
    TPatientOderArztDetailsForm* details_ = nullptr;
    StammdatenKontext kontext_;
    Stammart art_ = Stammart::Patient;
    QString sortSpalte_;
    QString label1Anfang_;
    bool geaendert_ = false;
    bool zeigeZeile_ = false;
};

} // namespace tamu
