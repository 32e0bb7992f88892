/*
 * Builds and runs the main window. The constructor lays out actions, menus, tool bars, selection
 * strip and report form, ensures the working directories, clears leftovers of an aborted restore,
 * loads the settings and checks the tables, setting beendenAngefordert_ on fatal failures instead
 * of stopping. setFenster later wires the other dialogs into the form and the selectors. The first
 * show step runs once, at once or after the first paint when nachErstemBild_ is set; each later
 * activation refreshes the selectors and combo lists without marking the report changed. Closing
 * asks to save, then stores geometry and the form-14 tab in the parameter file.
 */
#include "app/mainform.h"

#include "app/anwendungsfenster.h"
#include "app/automatischesicherung.h"
#include "app/hilfeform.h"
#include "app/hilfeseiten.h"
#include "app/kuerzelvorrang.h"
#include "app/textdialog.h"
#include "backup/sicherung.h"
#include "backup/ueberreste.h"
#include "blocks/f14eintraegeauswahlform.h"
#include "blocks/gespmemotexteform.h"
#include "blocks/memomenues.h"
#include "core/datum.h"
#include "core/dialogservice.h"
#include "core/parameterdatei.h"
#include "core/pfade.h"
#include "core/routinen.h"
#include "core/verzeichnis.h"
#include "data/bereitstellung.h"
#include "data/combolisten.h"
#include "dialogs/bildschirm.h"
#include "dialogs/kalenderform.h"
#include "masterdata/auswahlzeile.h"
#include "masterdata/patientoderarztbearbform.h"
#include "masterdata/patientoderarztdetailsform.h"
#include "masterdata/stammdatenkontext.h"
#include "report/befundformular.h"
#include "report/befundkontext.h"
#include "report/komponentenbeschriftung.h"
#include "text/fachbegriffebearbeitenform.h"
#include "word/wordvorlagen.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// Client-area size of the design, used both as the start size and as the minimum.
constexpr QSize entworfeneGroesse(827, 624);

} // namespace

TMainForm::TMainForm(const QString& programmVerzeichnis, const QString& basis, QWidget* parent)
    : QMainWindow(parent)
{
    // The object name is what F1 hands to the help lookup, which maps MainForm to the main-window
    // page.
    setObjectName(u"MainForm"_s);
    // The directories must be derived before FormCreate, which reads the parameter file and
    // creates directories from verz_.
    verz_ = VerzeichnisseAbleiten(programmVerzeichnis, basis);
    FormCreate();
}

TMainForm::~TMainForm()
{
    // The children go after this body, and their focus changes must not
    // reach actions that are already gone.
    disconnect(fokusVerbindung_);
}

void TMainForm::setFenster(Anwendungsfenster* fenster)
{
    fenster_ = fenster;
    // Each dialog is optional: when finde finds none, that part of the wiring is skipped.
    if (auto* fachbegriffe = fenster_->finde<TFachBegriffeBearbeitenForm>()) {
        fachbegriffe->setKontext({[this] { return param_.StammdatenVerzeichnis; },
                                  [this] {
                                      KomponentenBeschriftungenDefinieren(
                                          *formular_, param_.StammdatenVerzeichnis);
                                  }});
    }
    BausteinKontext bausteine;
    // The lambdas read param_ when called, so a changed master-data directory takes effect; the
    // temp directory and parameter file are copied now.
    bausteine.stammdatenVerzeichnis = [this] { return param_.StammdatenVerzeichnis; };
    bausteine.tempVerzeichnis = verz_.TempVerzeichnis;
    bausteine.parameterDatei = verz_.ParameterDatei;
    bausteine.fachBegriffeBearbeiten = [this] { fensterZeigen("FachBegriffeBearbeitenForm"); };
    if (auto* eintraege = fenster_->finde<TF14EintraegeAuswahlForm>())
        eintraege->setKontext(bausteine);
    if (auto* memoTexte = fenster_->finde<TGespMemoTexteForm>())
        memoTexte->setKontext(bausteine);
    OptionenVerbinden();
    if (auto* kalender = fenster_->finde<TKalenderForm>())
        formular_->setKalender(kalender);

    auto* liste = fenster_->finde<TPatientOderArztBearbForm>();
    auto* details = fenster_->finde<TPatientOderArztDetailsForm>();
    // Without both the list and the details dialog the selectors get no dialogs at all.
    if (!liste || !details)
        return;
    liste->setDetailsForm(details);
    // Each call gives the details dialog a fresh context, runs it modally and yields the record's
    // key only when it was saved.
    const auto detailsDialog = [this, details](Stammart art, bool neu,
                                               const QString& id) -> std::optional<QString> {
        details->setKontext(stammdatenKontext());
        details->setArt(art);
        details->setNeu(neu);
        details->setSchluessel(id);
        details->exec();
        if (!details->gespeichert())
            return std::nullopt;
        return details->schluessel();
    };
    // The list has the details dialog set as its own, so both get a fresh context; the result
    // tells whether anything changed.
    const auto listenDialog = [this, liste, details](Stammart art) {
        liste->setKontext(stammdatenKontext());
        details->setKontext(stammdatenKontext());
        liste->setArt(art);
        liste->exec();
        return liste->geaendert();
    };
    aerzteAuswahl_->setDialoge(detailsDialog, listenDialog);
    patientenAuswahl_->setDialoge(detailsDialog, listenDialog);
}

QString TMainForm::ProgrammTitel()
{
    return u"Tamu - Logopädische Befundberichte 2.0"_s;
}

QString TMainForm::NeuerBefundText()
{
    return u"Neuer Befund"_s;
}

QString TMainForm::AutoNummerMarke()
{
    return u"<<autom.>>"_s;
}

QAction* TMainForm::aktion(const char* name) const
{
    // Only direct children are searched, so the action must be parented to this window; an unknown
    // name gives null.
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void TMainForm::FormCreate()
{
    // The designed font before any child exists: a font set afterwards has to
    // travel through every control of the report form again.
    QFont schrift(u"Arial"_s, 9);
    setFont(schrift);
    resize(entworfeneGroesse);
    // The minimum window size of 835 x 670 includes the frame; Qt's minimum
    // is the client area, which is the designed size.
    setMinimumSize(entworfeneGroesse);

    // formularAnlegen below hands these actions, tool buttons and menus to the form, so the frame
    // has to be built first.
    aktionenAnlegen();
    // Owned by the window, so the filter stays installed for the window's lifetime.
    new KuerzelVorrang(this);
    menuesAnlegen();
    werkzeugleistenAnlegen();
    auswahlleisteAnlegen();

    formularAnlegen();
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(Panel2);
    // Panel2 keeps its natural height on top; the stretch of 1 gives all extra height to the
    // report form.
    spalte->addWidget(Panel1, 1);
    setCentralWidget(mitte);

    auto* statusBar1 = new QStatusBar(this);
    statusBar1->setObjectName(u"StatusBar1"_s);
    setStatusBar(statusBar1);

    // 1. Screen check, then the designed font size whatever the scaling did.
    BildschirmaufloesungPruefen(this, 768, 1024);
    if (font().pointSize() != 9) {
        schrift = font();
        schrift.setPointSize(9);
        setFont(schrift);
    }

    // 3. Every working directory is attempted; any failure ends the program.
    for (const QString& verzeichnis : {verz_.TempVerzeichnis, verz_.StandardStammdatenVerzeichnis,
                                       verz_.PrgDatenVerzeichnis, verz_.StandardWordVerzeichnis}) {
        // A true result counts as failure; the loop does not stop, so each directory is still
        // tried, and main ends the program with 1 once construction is done.
        if (VerzeichnisSicherstellen(verzeichnis, u"Deutsch"_s, false))
            beendenAngefordert_ = true;
    }
    // Before anything reads the settings or provides missing tables: a
    // restore killed halfway may have left a table or the settings file
    // moved aside, and that copy is the data.
    UeberresteEntfernen({verz_.PrgDatenVerzeichnis});
    // param_ is not loaded yet, so the master-data and backup directories come straight from the
    // parameter file; a missing key becomes an empty entry.
    UeberresteEntfernen(
        {ParameterLesen(verz_.ParameterDatei, u"StDatenVerz"_s).value_or(QString()),
         ParameterLesen(verz_.ParameterDatei, u"SavecopyVerz"_s).value_or(QString())});

    // 4.
    AktuelleBefundID.clear();
    AktuellePatientenID.clear();
    // A disabled save action marks an unchanged report, which FormActivate relies on.
    BefundSpeichernAction->setEnabled(false);
    AktuelleBeschreibung = NeuerBefundText();
    setWindowTitle(ProgrammTitel());

    handlerVerbinden();

    // 5.
    const int seite = TextZuZahl(
        ParameterLesen(verz_.ParameterDatei, u"F14letztesTabsheet"_s).value_or(QString()));
    formular_->F14PageControl()->setCurrentIndex(seite == 1 ? 1 : 0);
    formular_->F14PageControlChange();

    // 6.
    geometrieLaden();

    // 7.
    ParameterAusParameterDateiLesen();

    // 8.
    QString grund;
    // The check always runs, but a failure is fatal only when the master-data directory exists;
    // grund follows the message.
    if (!TabellenFelderPruefen(param_.StammdatenVerzeichnis, &grund) &&
        QFileInfo(param_.StammdatenVerzeichnis).isDir()) {
        FehlerMeldung(u"Der Versuch, die Datentabellen zu modifizieren ist offenbar gescheitert. "
                      "Eventuell werden die Tabellen gerade von anderen Programmen genutzt. Bitte "
                      "schließen Sie alle Anwendungen und starten Sie erneut.\r\n"_s +
                      grund);
        beendenAngefordert_ = true;
    }

    // 9.
    formular_->F14PageControlChange();
}

void TMainForm::formularAnlegen()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    auto* rahmen = new QVBoxLayout(Panel1);
    rahmen->setContentsMargins(0, 0, 0, 0);
    formular_ = new TBefundFormular(Panel1);
    rahmen->addWidget(formular_);

    FormularAktionen a;
    a.BefundSpeichernAction = BefundSpeichernAction;
    a.BefundWordDateiOeffnenAction = BefundWordDateiOeffnenAction;
    a.BefundInWordNeuGenerierenAction = BefundInWordNeuGenerierenAction;
    a.Formular14ZeigenAction = aktion("Formular14ZeigenAction");
    a.DiagnoseberichtZeigenAction = aktion("DiagnoseberichtZeigenAction");
    a.AnsichtUmschaltenAction = aktion("AnsichtUmschaltenAction");
    a.KalenderAction = aktion("KalenderAction");
    a.HeuteDatumEinsetzenAction = aktion("HeuteDatumEinsetzenAction");
    a.F14PageControlSpeedButton1 = F14PageControlSpeedButton1;
    a.F14PageControlSpeedButton2 = F14PageControlSpeedButton2;
    a.DatumPopupMenu = DatumPopupMenu;
    formular_->setAktionen(a);
    formular_->setParameterDatei(verz_.ParameterDatei);

    MemoMenueAnbindung m;
    m.formular = formular_;
    m.besitzer = this;
    // The list keeps this order; each "-" becomes a null entry in its place and every other name
    // the action of that name, null when none exists.
    for (const char* name : {"EditUndo1", "-", "EditCut1", "EditCopy1", "EditPaste1", "EditDelete1",
                             "-", "EditSelectAll1"})
        m.bearbeiten << (qstrcmp(name, "-") == 0 ? nullptr : aktion(name));
    m.stammdatenVerzeichnis = [this] { return param_.StammdatenVerzeichnis; };
    // fenster_ is checked when the menu is used, not now, as it is still null during FormCreate;
    // without the dialog nothing happens.
    m.eintraegeFestlegen = [this](const QString& memo) {
        if (auto* dialog = fenster_ ? fenster_->finde<TF14EintraegeAuswahlForm>() : nullptr) {
            dialog->setMemoSpalte(memo);
            dialog->exec();
        }
    };
    m.textUebernehmen = [this](QPlainTextEdit* memo) {
        if (auto* dialog = fenster_ ? fenster_->finde<TGespMemoTexteForm>() : nullptr)
            MemoFeldAusGespBefundEinsetzen(memo, *dialog);
    };
    MemoMenuesEinrichten(m);
}

void TMainForm::geometrieLaden()
{
    const QString& datei = verz_.ParameterDatei;
    const auto zustand = ParameterLesen(datei, u"WindowState"_s);
    // A missing or empty state, or wsMaximized, maximizes the window; any other value restores the
    // stored size and position.
    if (zustand && !zustand->isEmpty() && *zustand != u"wsMaximized"_s) {
        setWindowState(Qt::WindowNoState);
        const auto zahl = [&datei](const QString& name) -> std::optional<int> {
            if (const auto wert = ParameterLesen(datei, name))
                return TextZuZahl(*wert);
            return std::nullopt;
        };
        QRect g = geometry();
        // Stored sizes below the minimum are raised to it: a stored width of 600 becomes 827.
        if (const auto w = zahl(u"WindowWidth"_s))
            g.setWidth(std::max(*w, minimumWidth()));
        if (const auto h = zahl(u"WindowHeight"_s))
            g.setHeight(std::max(*h, minimumHeight()));
        // Size and position are read separately, and a missing key keeps the current value; pos()
        // and move() use the frame's corner, matching the x() and y() that geometrieSpeichern
        // writes.
        resize(g.size());
        QPoint p = pos();
        if (const auto top = zahl(u"WindowTop"_s))
            p.setY(*top);
        if (const auto links = zahl(u"WindowLeft"_s))
            p.setX(*links);
        move(p);
    } else {
        setWindowState(Qt::WindowMaximized);
    }
}

void TMainForm::geometrieSpeichern()
{
    const QString& datei = verz_.ParameterDatei;
    // Maximized stores only the state, so the normal size and position of an earlier run are kept
    // for the next restore.
    if (isMaximized()) {
        ParameterSchreiben(datei, u"WindowState"_s, u"wsMaximized"_s);
        return;
    }
    ParameterSchreiben(datei, u"WindowState"_s, u"wsNormal"_s);
    // A minimized window writes only wsNormal and also keeps the stored size and position.
    if (isMinimized())
        return;
    ParameterSchreiben(datei, u"WindowWidth"_s, QString::number(width()));
    ParameterSchreiben(datei, u"WindowHeight"_s, QString::number(height()));
    ParameterSchreiben(datei, u"WindowTop"_s, QString::number(y()));
    ParameterSchreiben(datei, u"WindowLeft"_s, QString::number(x()));
}

void TMainForm::ParameterAusParameterDateiLesen()
{
    // The shared settings reader gets the window's work as callbacks: providing tables, restoring
    // the template, switching the page and updating actions and labels.
    ParameterLeseSchritte schritte;
    schritte.tabellenBereitstellen = [this](const QString& stammdaten) {
        TabellenBereitstellen(stammdaten, verz_.StandardStammdatenVerzeichnis);
    };
    schritte.vorlageWiederherstellen = [this](const QString& vorlage) {
        WordVorlagenDateiWiederHerstellen(verz_.ProgrammVerzeichnis, vorlage, false);
    };
    schritte.seitenwechsel = [this] { formular_->F14PageControlChange(); };
    // Without the word processor the two document actions are hidden as well as disabled.
    schritte.wordAktionenSetzen = [this](bool mitWord) {
        BefundWordDateiOeffnenAction->setEnabled(mitWord);
        BefundWordDateiOeffnenAction->setVisible(mitWord);
        BefundInWordNeuGenerierenAction->setEnabled(mitWord);
        BefundInWordNeuGenerierenAction->setVisible(mitWord);
    };
    schritte.komponentenBeschriftungen = [this] {
        KomponentenBeschriftungenDefinieren(*formular_, param_.StammdatenVerzeichnis);
    };
    tamu::ParameterAusParameterDateiLesen(verz_, param_, schritte);
    // The selectors read their lists from the directory just loaded.
    aerzteAuswahl_->setStammdatenVerzeichnis(param_.StammdatenVerzeichnis);
    patientenAuswahl_->setStammdatenVerzeichnis(param_.StammdatenVerzeichnis);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The show step runs once per window lifetime; later shows only call the base class.
    if (gezeigt_)
        return;
    // With no first-paint hook the show step runs right away.
    if (!nachErstemBild_) {
        gezeigt_ = true;
        FormShow();
        return;
    }
    // Should no paint ever come, the start still completes.
    QTimer::singleShot(500, this, &TMainForm::ersteAnzeigeAbschliessen);
}

void TMainForm::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // Queued, so that the children are painted and the window is on the
    // screen first.
    if (nachErstemBild_ && !gezeigt_)
        QTimer::singleShot(0, this, &TMainForm::ersteAnzeigeAbschliessen);
}

void TMainForm::ersteAnzeigeAbschliessen()
{
    // Both the paint path and the 500 ms timer land here; whichever comes first does the work and
    // the other returns at this guard.
    if (gezeigt_ || !nachErstemBild_)
        return;
    // std::exchange empties nachErstemBild_ before calling it, so paints or timers that fire
    // during the call return at the guard instead of running it twice.
    std::exchange(nachErstemBild_, {})();
    gezeigt_ = true;
    FormShow();
    // An activation that came before the show step is made up for.
    if (isActiveWindow())
        FormActivate();
}

void TMainForm::FormShow()
{
    BefundNeuActionExecute();
    FormTitleVergeben();
    AutomatischeSicherungPruefen();
}

void TMainForm::AutomatischeSicherungPruefen()
{
    const QString titel = u"Sicherheitskopie der Daten erstellen"_s;
    const QString archiv = DatumZuJjMmTt(QDate::currentDate()) + u".tmu"_s;
    // The lambda captures titel and archiv by reference, so it is valid only while
    // AutomatischeSicherung runs. A set datenSichern_ gets the full path in the backup directory;
    // the default gets the bare archive name.
    AutomatischeSicherung(verz_.ParameterDatei, QDate::currentDate(), [&] {
        if (datenSichern_)
            return datenSichern_(titel, MitTrenner(param_.SicherungsVerzeichnis) + archiv);
        return DatenSichern(sicherungsKontext(), true, archiv, titel);
    });
}

SicherungsKontext TMainForm::sicherungsKontext()
{
    // The directories are copied at the time of the call; sicherungsVerzeichnisGelesen is the way
    // back, writing the directory it is given into param_.
    SicherungsKontext k;
    k.stammdatenVerzeichnis = param_.StammdatenVerzeichnis;
    k.prgDatenVerzeichnis = verz_.PrgDatenVerzeichnis;
    k.parameterDatei = verz_.ParameterDatei;
    k.sicherungsVerzeichnis = param_.SicherungsVerzeichnis;
    k.elternfenster = this;
    k.fragenObSpeichern = [this] { return FragenObSpeichern(); };
    // The restore has asked to save already: after its No the changes go
    // without a second question.
    k.befundNeu = [this] {
        BefundSpeichernAction->setEnabled(false);
        BefundNeuActionExecute();
    };
    k.sicherungsEinstellungenZeigen = [this] { OptionenZeigen(5); };
    k.sicherungsVerzeichnisGelesen = [this](const QString& v) { param_.SicherungsVerzeichnis = v; };
    return k;
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // FormActivate runs on each activation, not only the first.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TMainForm::FormActivate()
{
    // Activations before the show step are ignored; ersteAnzeigeAbschliessen makes up for the one
    // that matters.
    if (!gezeigt_)
        return;
    const bool geaendert = BefundSpeichernAction->isEnabled();
    // Every dialog that closes activates the window again; the refill must
    // not lose the report's patient and doctor.
    patientenAuswahl_->StillAktualisieren();
    aerzteAuswahl_->StillAktualisieren();
    DiagnoseUndSonstigeStComboBoxesBefuellen(
        formular_->steuerelement<QComboBox>(u"SonstigeStComboBox"_s),
        formular_->steuerelement<QComboBox>(u"LogopDiagnoseComboBox"_s),
        param_.StammdatenVerzeichnis);
    // Refilling the selectors and combo lists must not count as a change.
    BefundSpeichernAction->setEnabled(geaendert);
    // A new report begins at the doctor's number; otherwise the window gets
    // back the control the user left, which Qt restores by itself.
    if (std::exchange(arztFokusFaellig_, false))
        AerzteComboBox2->setFocus();
}

void TMainForm::ArztFokusSetzen()
{
    if (isActiveWindow()) {
        arztFokusFaellig_ = false;
        AerzteComboBox2->setFocus();
    } else {
        arztFokusFaellig_ = true;
    }
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // A refused save question keeps the window open; the exit events run only when closing goes
    // ahead.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Geometry and tab are written after the save question and exit events, and only when the
    // close is accepted.
    FormClose();
    event->accept();
}

bool TMainForm::FormCloseQuery()
{
    if (!FragenObSpeichern())
        return false;
    OnExitEreignisseAusfuehren();
    return true;
}

void TMainForm::FormClose()
{
    geometrieSpeichern();
    ParameterSchreiben(verz_.ParameterDatei, u"F14letztesTabsheet"_s,
                       QString::number(formular_->F14PageControl()->currentIndex()));
}

void TMainForm::BeendenActionExecute()
{
    // The menu command takes the same path as the window's close button, save question included.
    close();
}

void TMainForm::HilfeInhaltActionExecute()
{
    HilfeZeigen(HilfeSeiten().constFirst().datei, false);
}

void TMainForm::HilfeSuchenActionExecute()
{
    // An empty file name leaves the page shown as it is and only readies the search field.
    HilfeZeigen(QString(), true);
}

void TMainForm::HilfeZeigen(const QString& datei, bool suchen)
{
    // Nothing happens before setFenster or when no help dialog exists.
    auto* hilfe = fenster_ ? fenster_->finde<THilfeForm>() : nullptr;
    if (!hilfe)
        return;
    if (!datei.isEmpty())
        hilfe->SeiteZeigen(datei);
    if (suchen)
        hilfe->SucheBeginnen();
    // An already open help window is brought to the front instead of entering exec a second time.
    if (hilfe->isVisible()) {
        hilfe->raise();
        hilfe->activateWindow();
        return;
    }
    hilfe->exec();
}

void TMainForm::fensterZeigen(const char* objektName)
{
    if (!fenster_)
        return;
    // The dialog is looked up by object name and run modally; an unknown name or a null fenster_
    // does nothing.
    if (auto* dialog = fenster_->dialog(QString::fromLatin1(objektName)))
        dialog->exec();
}

} // namespace tamu
