#pragma once

#include "masterdata/stammdatenkontext.h"

#include <QDialog>
#include <memory>

class QListWidgetItem;

namespace Ui {
class TStDatenExportForm;
}

namespace tamu {

// Lists the patients or doctors of a table with a check box each: for
// export the own table, for import a table file the user picks (also one of
// the older Paradox-based generation). The selected rows are written into a
// table file the user names (export) or appended to the own table with new
// keys (import). The caller sets mode ("Export" or "Import") and kind and
// shows the dialog modally.
class TStDatenExportForm : public QDialog {
    Q_OBJECT

public:
    explicit TStDatenExportForm(QWidget* parent = nullptr);
    ~TStDatenExportForm() override;

    void setKontext(const StammdatenKontext& kontext) { kontext_ = kontext; }
    void setModus(const QString& modus) { modus_ = modus; }
    QString modus() const { return modus_; }
    void setArt(Stammart art) { art_ = art; }
    Stammart art() const { return art_; }
    // Rows appended to the own table since the dialog was shown.
    int importiert() const { return importiert_; }

    bool QuelldatenAnzeigen(const QString& datei);
    void ImportdateiWaehlen();
    void AlleAuswaehlen(bool ja);
    void Ausfuehren();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    bool istImport() const;
    QString artText() const; // "Patientendaten" or "Ärztedaten"
    QString tempVerzeichnis() const;
    QString stammdatenVerzeichnis() const;
    void listeFuellen();
    void zeileGeaendert(QListWidgetItem* eintrag);
    void Exportieren();
    void Importieren();

    std::unique_ptr<Ui::TStDatenExportForm> ui;
    StammdatenKontext kontext_;
    QString modus_ = QStringLiteral("Export");
    Stammart art_ = Stammart::Patient;
    bool angezeigt_ = false; // the working table is filled and listed
    int importiert_ = 0;
};

} // namespace tamu
