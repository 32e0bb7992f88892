#pragma once

#include "masterdata/briefanrede.h"
#include "masterdata/stammdatenkontext.h"

#include <QDialog>
#include <memory>

class QAction;
class QLineEdit;

namespace Ui {
class TPatientOderArztDetailsForm;
}

namespace tamu {

// Edits one patient or doctor. The caller sets kind, whether the record is
// new and its key, shows the dialog modally and then reads whether the data
// were saved and the key of the saved record.
class TPatientOderArztDetailsForm : public QDialog {
    Q_OBJECT

public:
    explicit TPatientOderArztDetailsForm(QWidget* parent = nullptr);
    ~TPatientOderArztDetailsForm() override;

    void setKontext(const StammdatenKontext& kontext) { kontext_ = kontext; }

    void setArt(Stammart art) { art_ = art; }
    Stammart art() const { return art_; }
    void setNeu(bool neu) { neu_ = neu; }
    bool neu() const { return neu_; }
    void setSchluessel(const QString& schluessel) { schluessel_ = schluessel; }
    QString schluessel() const { return schluessel_; }
    bool gespeichert() const { return gespeichert_; }

    QAction* SpeichernAction() const { return speichernAction_; }

    void E2Exit();
    void E4Exit();
    bool E6Exit();
    bool E14Exit();
    bool DatenSpeichern();
    void OnExitEreignisseAusfuehren();
    void SpeichernActionExecute();

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The showing steps; false when the record cannot be shown.
    bool FormShow();
    bool DatenLaden();
    void BriefanredeListeBefuellen();
    void BriefanredeSetzen(const QString& text);
    QList<QLineEdit*> editFelder() const;
    QString stammdatenVerzeichnis() const;

    std::unique_ptr<Ui::TPatientOderArztDetailsForm> ui;
    QAction* speichernAction_;
    StammdatenKontext kontext_;
    Stammart art_ = Stammart::Patient;
    bool neu_ = true;
    QString schluessel_;
    bool gespeichert_ = false;
    BriefanredeVorher vorher_ = BriefanredeMarken();
    bool schliessenErlaubt_ = false;
    bool schliessend_ = false;
};

} // namespace tamu
