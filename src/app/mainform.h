#pragma once

#include "core/einstellungen.h"
#include "word/wordkontext.h"

#include <QMainWindow>
#include <functional>
#include <initializer_list>

class QAction;
class QDialog;
class QComboBox;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;

namespace tamu {

struct Anwendungsfenster;
struct BefundKontext;
struct StammdatenKontext;
struct SicherungsKontext;
struct DruckQuellen;
class Drucker;
class AuswahlZeile;
class TBefundFormular;
class TTable;

// The main window: the frame with menus, tool bars and actions, the report
// form with the report being edited, the selection of patient and doctor,
// and the directories of the run.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // programmVerzeichnis: where the executable lies; basis: where the
    // working directories are (the same, unless that cannot be written).
    TMainForm(const QString& programmVerzeichnis, const QString& basis, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The other windows, known once all exist (the creation step of this
    // window must not touch them).
    void setFenster(Anwendungsfenster* fenster);

    // Runs after the window's first paint, before its show step: the start
    // creates the other windows there, so that this one is on the screen
    // before they exist. Without it the show step runs when the window is
    // shown.
    void setNachErstemBild(std::function<void()> f) { nachErstemBild_ = std::move(f); }

    // True when start-up failed so badly that the program must end.
    bool beendenAngefordert() const { return beendenAngefordert_; }

    QAction* aktion(const char* name) const;
    TBefundFormular* formular() const { return formular_; }
    AuswahlZeile* aerzteAuswahl() const { return aerzteAuswahl_; }
    AuswahlZeile* patientenAuswahl() const { return patientenAuswahl_; }
    const Programmverzeichnisse& verzeichnisse() const { return verz_; }
    const Laufzeitparameter& parameter() const { return param_; }
    BefundKontext befundKontext();
    // Directories, settings and the word processor for the report documents.
    WordKontext wordKontext() const;
    StammdatenKontext stammdatenKontext();
    SicherungsKontext sicherungsKontext();

    static QString ProgrammTitel();
    static QString NeuerBefundText();
    static QString AutoNummerMarke();

    // The report shown.
    QString AktuelleBefundID;
    QString AktuelleBeschreibung;
    QString AktuellePatientenID;

    // Report lifecycle.
    void BefundNeuActionExecute();
    void BefundSpeichernActionExecute();
    void BefundSpeichernUnterActionExecute();
    void BefundOeffnenActionExecute();
    void BefundLoeschenActionExecute();
    bool FormularSpeichernOderLaden(const QString& beschreibung, const QString& nummer,
                                    bool ueberschreiben, bool speichern);
    bool BefundLaden(const QString& befundID);
    bool BefundLoeschen(const QString& befundID);
    bool FragenObSpeichern();
    bool ArztUndPatientEintragVorhanden();
    void FormTitleVergeben();
    void OnExitEreignisseAusfuehren();

    // Printing.
    void BefundDruckenActionExecute();
    void DruckvorschauActionExecute();
    DruckQuellen druckQuellen() const;
    // How a form-14 text block too long for its lines is fitted.
    int MemoAnpassungErfragen(Drucker& drucker, TTable& befund, const QString& feld, int zeilen,
                              int breite);

    // Selection strip.
    void PatientenComboBoxBefuellen();
    void AerzteComboBoxBefuellen();
    void ArztPatientButtonCaptionPruefen();

    // The help window on a page (the first when empty), with the search
    // field ready when suchen is set.
    void HilfeZeigen(const QString& datei, bool suchen);

    void ParameterAusParameterDateiLesen();
    // The options dialog, on the given page (-1: the page shown last).
    void OptionenZeigen(int seite);
    // The automatic backup at the first show.
    void AutomatischeSicherungPruefen();

    // The backup operation: dialog title and proposed archive; true when a
    // backup was written.
    using DatenSichernFunktion = std::function<bool(const QString&, const QString&)>;
    void setDatenSichern(DatenSichernFunktion f) { datenSichern_ = std::move(f); }

    // The report's document in the word processor (Ctrl+B), or generated
    // anew.
    void BefundWordDateiOeffnenActionExecute(bool neuGenerieren);
    // Starts the word processor; LibreOffice with the program's own profile
    // unless set otherwise.
    void setWordStarter(WordStarter f) { wordStarter_ = std::move(f); }

    // Widgets of the frame, by their names in the window.
    QToolBar* ToolBar1 = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QToolButton* F14PageControlSpeedButton1 = nullptr;
    QToolButton* F14PageControlSpeedButton2 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel1 = nullptr;
    QComboBox* AerzteComboBox1 = nullptr;
    QComboBox* AerzteComboBox2 = nullptr;
    QComboBox* PatientenComboBox1 = nullptr;
    QComboBox* PatientenComboBox2 = nullptr;
    QPushButton* ArztButton = nullptr;
    QPushButton* PatientButton = nullptr;
    QMenu* DatumPopupMenu = nullptr;
    QMenu* ArztPopupMenu = nullptr;
    QMenu* PatientPopupMenu = nullptr;
    QAction* BefundSpeichernAction = nullptr;
    QAction* BefundWordDateiOeffnenAction = nullptr;
    QAction* BefundInWordNeuGenerierenAction = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void ersteAnzeigeAbschliessen();
    void FormActivate();
    // The doctor's number gets the focus now, or when the window is next
    // activated.
    void ArztFokusSetzen();
    bool FormCloseQuery();
    void FormClose();

    void aktionenAnlegen();
    void aktionenEinreihen(QWidget* ziel, std::initializer_list<const char*> namen);
    void menuesAnlegen();
    void werkzeugleistenAnlegen();
    void auswahlleisteAnlegen();
    void formularAnlegen();
    void handlerVerbinden();
    void bearbeitenAktionenAnpassen();
    void geometrieLaden();
    void geometrieSpeichern();
    void auswahlGeaendert();

    void formularLeeren();
    void formularSchreiben(TTable& befunde);
    void formularLesen(const TTable& befunde);
    void BefundeTableAfterRefresh(TTable& befunde);

    void HilfeInhaltActionExecute();
    void HilfeSuchenActionExecute();
    void BeendenActionExecute();
    void fensterZeigen(const char* objektName);
    void OptionenVerbinden();
    QDialog* gebautesFenster(const QString& objektName) const;
    bool druckenVorbereiten();
    void ErsterDruckOptionenZeigen();
    bool TherapieberichtDrucken(Drucker& drucker);

    Programmverzeichnisse verz_;
    Laufzeitparameter param_;
    Anwendungsfenster* fenster_ = nullptr;
    TBefundFormular* formular_ = nullptr;
    AuswahlZeile* aerzteAuswahl_ = nullptr;
    AuswahlZeile* patientenAuswahl_ = nullptr;
    bool beendenAngefordert_ = false;
    bool gezeigt_ = false;
    bool arztFokusFaellig_ = false;
    DatenSichernFunktion datenSichern_;
    WordStarter wordStarter_;
    std::function<void()> nachErstemBild_;
    QMetaObject::Connection fokusVerbindung_;
};

} // namespace tamu
