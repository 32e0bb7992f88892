#pragma once

#include "core/einstellungen.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace tamu {

// What the options dialog needs of the main window and of the areas it
// leads to. A missing callback leaves its command without effect.
struct OptionsKontext {
    const Programmverzeichnisse* verzeichnisse = nullptr;
    // Re-reads every setting into the main window.
    std::function<void()> parameterNeuLesen;
    // The technical-terms dialog, shown modally.
    std::function<void()> fachbegriffeBearbeiten;
    // The form-14 positions dialog, shown modally; true when closed with OK.
    std::function<bool()> positionenBearbeiten;
    // A template opened in the word processor for editing.
    std::function<void(const QString& datei)> vorlageOeffnen;
    // A standard template restored from its pristine copy, with messages.
    std::function<void(const QString& datei)> vorlageWiederherstellen;
    // The printer's font names; the installed font families when not set.
    std::function<QStringList()> schriftarten;
};

// "Voreinstellungen": the user settings of the main settings file on six
// pages. OK is enabled while there are unsaved changes; closing with changes
// asks whether to save them.
class TOptionsForm : public QDialog {
    Q_OBJECT

public:
    explicit TOptionsForm(QWidget* parent = nullptr);
    ~TOptionsForm() override;

    // Also brings the page of the last run to the front, as at creation.
    void setKontext(OptionsKontext kontext);
    // Shows that page of PageControl1 when the window opens next.
    void SeiteZeigen(int seite);

    void ParameterLaden();
    bool Speichern();
    void KomponentenPruefen();
    static void KomponenteDeAktivieren(QWidget* komponente, bool an);
    bool VerzeichnisAusEditPruefen(QLineEdit* edit);
    bool DateiAusEditPruefen(QLineEdit* edit);
    bool DateiAusComboBoxPruefen(QComboBox* combo);
    void ColorPanelHervorheben(QFrame* panel, bool hervorgehoben);
    // Something changed that belongs to the settings: OK is enabled.
    void Geaendert();

    // A control by its object name.
    template <class T> T* el(const QString& name) const
    {
        return qobject_cast<T*>(elemente_.value(name));
    }
    quint32 Farbe(const QString& panel) const { return farben_.value(panel); }

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Aufbauen();
    QWidget* PraxisSeiteAufbauen();
    QWidget* AllgemeinSeiteAufbauen();
    QWidget* BefundDruckSeiteAufbauen();
    QWidget* TherapieDruckSeiteAufbauen();
    QWidget* DruckerSeiteAufbauen();
    QWidget* SicherungSeiteAufbauen();
    QWidget* BriefEinstellungen(const QString& praefix, bool f14);
    void Verbinden();
    void ErstesFeldFokussieren();

    template <class T> T* registrieren(T* w, const QString& name);
    QLabel* Beschriftung(const QString& text, const QString& name = {});
    QLineEdit* Edit(const QString& name);
    QComboBox* Liste(const QString& name, const QStringList& eintraege);
    QFrame* FarbFeld(const QString& name);
    QToolButton* Knopf(const QString& name);
    QWidget* Zeile(QList<QWidget*> teile);

    void FeldVerlassen(QLineEdit* edit);
    void AbsenderFeldBetreten();
    void VerzeichnisWaehlenClick(QLineEdit* edit);
    void VorlageWaehlenClick();
    void FarbeWaehlen(QFrame* panel);
    void FarbeSetzen(const QString& panel, quint32 farbe);
    void FachbegriffeSpeedButtonClick();
    void F14FelderPositionierenSpeedButtonClick();
    void BearbeitenButtonClick();
    void WiederherstellenButtonClick();
    QString prgDaten() const;
    QString parameterDatei() const;

    OptionsKontext kontext_;
    QHash<QString, QWidget*> elemente_;
    QHash<QString, quint32> farben_;
    // Labels switched with the letter, the overlay and the complete form.
    QList<QWidget*> modulLabels_, vordruckLabels_, komplettLabels_;
    QTabWidget* PageControl1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* AbbrechenButton = nullptr;
    bool laden_ = false;
    bool imVerlassen_ = false;
    int startSeite_ = -1;
};

} // namespace tamu
