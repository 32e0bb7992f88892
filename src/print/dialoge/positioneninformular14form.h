#pragma once

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

namespace tamu {

// Where the entries lie on the pre-printed sheet 2 of form 14, in
// millimetres: a drawing of the sheet with one field per key of the
// positions file, each named like its key.
class TPositionenInFormular14Form : public QDialog {
    Q_OBJECT

public:
    explicit TPositionenInFormular14Form(QWidget* parent = nullptr);

    void setDatei(const QString& drForm14Datei) { datei_ = drForm14Datei; }

    // Loads (true) or saves (false) every position.
    void ParameterLadenSpeichern(bool laden);
    void OKButtonClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void BlattZeichnen(QWidget* blatt);
    void FeldVerlassen(QLineEdit* feld);

    QString datei_;
    QList<QLineEdit*> felder_; // in the order of the keys
    QPushButton* ok_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
};

} // namespace tamu
