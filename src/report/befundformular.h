#pragma once

#include "report/steuerelementkatalog.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QAbstractButton;
class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTabWidget;

namespace tamu {

class TKalenderForm;

// What the main window owns and lends to the report form.
struct FormularAktionen {
    QAction* BefundSpeichernAction = nullptr; // enabled = unsaved changes
    QAction* BefundWordDateiOeffnenAction = nullptr;
    QAction* BefundInWordNeuGenerierenAction = nullptr;
    QAction* Formular14ZeigenAction = nullptr;      // checkable
    QAction* DiagnoseberichtZeigenAction = nullptr; // checkable
    QAction* AnsichtUmschaltenAction = nullptr;     // F3
    QAction* KalenderAction = nullptr;
    QAction* HeuteDatumEinsetzenAction = nullptr;
    QAbstractButton* F14PageControlSpeedButton1 = nullptr;
    QAbstractButton* F14PageControlSpeedButton2 = nullptr;
    QMenu* DatumPopupMenu = nullptr; // context menu of the seven date edits
};

// The report form: the therapy-report page and the findings-report page with
// every control that belongs to a report, their dependency rules, the change
// tracking and the date fields.
class TBefundFormular : public QWidget {
    Q_OBJECT

public:
    explicit TBefundFormular(QWidget* parent = nullptr);
    ~TBefundFormular() override;

    void setAktionen(const FormularAktionen& aktionen);
    void setParameterDatei(const QString& datei);
    void setKalender(TKalenderForm* kalender);

    QTabWidget* F14PageControl() const { return f14PageControl_; }
    QTabWidget* DiagnoseBerichtSymptomePageControl() const { return symptomPageControl_; }
    // The designed captions of the six symptom pages, without markers.
    const QStringList& symptomSeitenTitel() const { return symptomSeitenTitel_; }

    bool aenderungBetrifftWordDatei() const { return aenderungBetrifftWordDatei_; }
    void setAenderungBetrifftWordDatei(bool an) { aenderungBetrifftWordDatei_ = an; }

    // A control of the form by its object name; nullptr when there is none of
    // that kind.
    template <class T> T* steuerelement(const QString& name) const
    {
        return qobject_cast<T*>(elemente_.value(name));
    }

    // The value of a stored control as it goes into its column: bool for
    // check boxes and radio buttons, QString for everything else.
    QVariant Wert(const Steuerelement& s) const;
    void WertSetzen(const Steuerelement& s, const QVariant& wert);
    // Sets a check box or radio button; a radio button may be cleared so
    // that its group has none checked.
    static void SchalterSetzen(QAbstractButton* knopf, bool an);

    void PageControlKomponentenPruefen();
    void AenderungBetrifftWordDateiSetzen();
    // False when a date field holds no valid date (it was reported).
    bool OnExitEreignisseAusfuehren();
    void F14PageControlChange();
    void Formular14ZeigenActionExecute();
    void DiagnoseberichtZeigenActionExecute();
    void AnsichtUmschaltenActionExecute();
    void HeuteDatumEinsetzenActionExecute();
    void KalenderActionExecute();
    void KalenderAufrufen(QLineEdit* edit);
    // False when a date could not be read; the focus is then back on edit.
    bool DatumEditExit(QLineEdit* edit);
    void DatumEditUpAndDown(QLineEdit* edit, bool hoch);
    void SonstigeStComboBoxExit();
    void FormResize();

    static void EditAktivieren(QLineEdit* edit, bool an);
    static void MemoAktivieren(QPlainTextEdit* memo, bool an);

    // The seven date edits in the order the exit handlers run.
    QList<QLineEdit*> datumEdits() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Aufbauen();
    void TherapieSeiteAufbauen(QWidget* seite);
    void BefundSeiteAufbauen(QWidget* seite);
    void DyslalieSeiteAufbauen(QWidget* seite);
    void SymptomSeitenAufbauen();
    void Verbinden();
    template <class T> T* registrieren(T* w, const QString& name);

    struct Knopf {
        QString name;
        QString text;
        bool an;
    };
    struct SymptomGruppenDaten {
        QString gruppe;
        QString checkBox;
        QString text;
        QList<Knopf> knoepfe;
        QString label;
        QString memo;
        QString slot; // memo slot of the entry menu, "Allg_n"
    };
    QWidget* SpinButtonErzeugen(QWidget* eltern, int nummer);
    QPlainTextEdit* MemoErzeugen(QWidget* eltern, const QString& name);
    QWidget* PanelErzeugen(QWidget* eltern, const QString& slot, QPlainTextEdit* memo);
    void ComboEinrichten(QComboBox* combo);
    QFrame* RadioRahmen(QWidget* eltern, const QString& name, const QList<Knopf>& knoepfe);
    QGroupBox* SymptomGruppe(QWidget* seite, const SymptomGruppenDaten& daten);

    void OnRBoderCBClick();
    void MemoChange();
    void EditChange();
    void Geaendert();
    TKalenderForm* kalenderHolen();
    void SeiteWaehlen(int index);
    bool PageControlCheckBoxKeyDown(QAbstractButton* box, int taste);
    void RadioButtonKeyDown(QAbstractButton* knopf, int taste);
    void RadioButtonMouseDown(QAbstractButton* knopf);

    template <class T> T* el(const char16_t* name) const
    {
        return steuerelement<T>(QString::fromUtf16(name));
    }

    QHash<QString, QWidget*> elemente_;
    QTabWidget* f14PageControl_ = nullptr;
    QTabWidget* symptomPageControl_ = nullptr;
    QStringList symptomSeitenTitel_;
    FormularAktionen aktionen_;
    QString parameterDatei_;
    QPointer<TKalenderForm> kalender_;
    bool aenderungBetrifftWordDatei_ = false;
    bool seitenWechsel_ = false;        // focus moving because a page was hidden
    QPointer<QWidget> fokusVorWechsel_; // where the user was before the page changed
    bool inDatumEditExit_ = false;      // a message box must not re-enter
    // The wrong date last reported: the same entry is reported once, however
    // often the focus leaves it or a command checks it again.
    QPointer<QLineEdit> datumGemeldet_;
    QString datumGemeldetText_;
    bool sonstigeStMaus_ = false; // SonstigeStCheckBox was pressed with the mouse
};

} // namespace tamu
