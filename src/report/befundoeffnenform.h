#pragma once

#include "data/tquery.h"
#include "report/befundkontext.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <memory>

class QTableView;

namespace Ui {
class TBefundOeffnenForm;
}

namespace tamu {

class TQueryModell;

// "Befund öffnen": the stored reports with their patient and doctor,
// sortable by every column, with column groups chosen by data kind and a
// one-condition pre-selection filter. Opens, deletes, or opens the
// word-processor document of the chosen report.
class TBefundOeffnenForm : public QDialog {
    Q_OBJECT

public:
    explicit TBefundOeffnenForm(QWidget* parent = nullptr);
    ~TBefundOeffnenForm() override;

    void setKontext(const BefundKontext& kontext);

    // With wiederverwenden the remembered sort column and the query text
    // stay as they are.
    void SQLDefinieren(const QString& sortSpalte, bool absteigendErzwingen, bool wiederverwenden);
    void SpaltenAnzeigen();
    void DataKindCheckBoxClick();
    void FilterAufheben();
    void FilternSpeedButtonAktivieren();
    void FilternSpeedButtonClick();
    void SpaltenComboBoxChange();

    void OeffnenActionExecute();
    void LoeschenActionExecute();
    void InWordOeffnenActionExecute();

    QTableView* grid() const;
    const TQuery& query() const { return query_; }
    // The result column shown in grid column spalte.
    QString feldName(int spalte) const;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Spalte {
        QString ueberschrift;
        int breite = 0;
        QString datenArt;
    };

    QString prgDaten() const;
    // Makes sure one data kind is shown.
    void DataKindPruefen();
    // After the result was reopened or filtered: rows anew, columns as they were.
    void ErgebnisNeuLaden(bool spaltenBreitenBehalten);
    void AktionenPruefen();
    void AnzahlAnzeigen();
    void GewaehltAnzeigen();
    QString Zelle(const QString& feld) const;
    QString AktuelleBefundID() const;

    std::unique_ptr<Ui::TBefundOeffnenForm> ui;
    BefundKontext kontext_;
    TQuery query_;
    TQueryModell* modell_ = nullptr;
    QList<Spalte> spalten_;
    bool spaltenAngepasst_ = false; // the window widened to its columns once
    QString sortSpalte_;
    QString label1Entwurf_;
};

} // namespace tamu
