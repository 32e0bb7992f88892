#pragma once

#include "data/tquery.h"
#include "report/befundkontext.h"

#include <QDialog>
#include <memory>

class QTableView;

namespace Ui {
class TBefundSpeichernForm;
}

namespace tamu {

class TQueryModell;

// "Befund speichern": names the report on the form and saves it under that
// description, resolving a clash with a stored report by overwriting or by
// numbering the new one.
class TBefundSpeichernForm : public QDialog {
    Q_OBJECT

public:
    explicit TBefundSpeichernForm(QWidget* parent = nullptr);
    ~TBefundSpeichernForm() override;

    void setKontext(const BefundKontext& kontext);

    void Sortieren(const QString& spalte);
    void SpeichernButtonClick();
    void BefundLoeschenActionExecute();
    // The description offered for the report on the form.
    QString BeschreibungVorschlagen() const;

    QTableView* grid() const;
    const TQuery& query() const { return query_; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void GridFormatieren();
    void SpaltenBreitenAnpassen();
    void AktionenPruefen();
    // The first free "description (n)"; nothing when the table cannot be read.
    std::optional<QString> FreieBeschreibung(const QString& beschreibung) const;

    std::unique_ptr<Ui::TBefundSpeichernForm> ui;
    BefundKontext kontext_;
    TQuery query_;
    TQueryModell* modell_ = nullptr;
};

} // namespace tamu
