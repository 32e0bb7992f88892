#pragma once

#include "blocks/bausteinkontext.h"
#include "blocks/memotexte.h"
#include "data/tquery.h"

#include <QDialog>
#include <QList>
#include <memory>

class QAction;
class QPlainTextEdit;
class QScrollBar;

namespace Ui {
class TGespMemoTexteForm;
}

namespace tamu {

// "Text auswählen": the texts one memo held in the stored reports, each
// once, to search through and take one over. The caller sets the memo name,
// shows the dialog modally and reads the chosen text (empty when cancelled).
class TGespMemoTexteForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int GridZeilen = 8;

    explicit TGespMemoTexteForm(QWidget* parent = nullptr);
    ~TGespMemoTexteForm() override;

    void setKontext(const BausteinKontext& kontext) { kontext_ = kontext; }
    void setMemoName(const QString& name) { memoName_ = name; }
    QString memoName() const { return memoName_; }
    QString gewaehlterText() const { return gewaehlterText_; }
    SuchModus suchModus() const;

    // The list: rows shown (each text once) and the current one, from 1;
    // 0 when the list is empty.
    int zeilenAnzahl() const;
    int aktuelleZeile() const;
    QString aktuellerText() const;

    void SucheInMemos(bool vonAnfang);
    void Uebernehmen();

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormActivate();
    void ModusSetzen(SuchModus modus);
    void ZeileSetzen(int zeile);
    void Anzeigen();
    void MemoFokussieren();
    bool MemoTaste(int taste);
    QString zelle(int zeile, const QString& feld) const;

    std::unique_ptr<Ui::TGespMemoTexteForm> ui;
    BausteinKontext kontext_;
    QString memoName_;
    QString gewaehlterText_;
    TQuery liste_;
    QList<QPlainTextEdit*> felder_;
    QScrollBar* scrollBar_;
    QAction* SuchenExaktAction;
    QAction* SuchenAlleBegriffeAction;
    QAction* SuchenEinBegriffAction;
    QAction* SuchenWeiterAction;
    int oben_ = 0; // row shown in the first field, from 0
};

// Shows the dialog for the memo and appends the chosen text to it on a new
// line; the memo's change marks the report as changed.
void MemoFeldAusGespBefundEinsetzen(QPlainTextEdit* memo, TGespMemoTexteForm& dialog);

} // namespace tamu
