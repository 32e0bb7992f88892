#include "app/mainform.h"

#include "app/aktionstabelle.h"
#include "app/anwendungsfenster.h"
#include "app/automatischesicherung.h"
#include "app/hilfeform.h"
#include "app/hilfeseiten.h"
#include "app/kontexthilfe.h"
#include "app/kuerzelvorrang.h"
#include "app/symbole.h"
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
#include "masterdata/stdatenexportform.h"
#include "report/befundformular.h"
#include "report/befundkontext.h"
#include "report/komponentenbeschriftung.h"
#include "text/fachbegriffebearbeitenform.h"
#include "word/wordvorlagen.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

constexpr QSize entworfeneGroesse(827, 624);

} // namespace

TMainForm::TMainForm(const QString& programmVerzeichnis, const QString& basis, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(u"MainForm"_s);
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
    if (auto* fachbegriffe = fenster_->finde<TFachBegriffeBearbeitenForm>()) {
        fachbegriffe->setKontext({[this] { return param_.StammdatenVerzeichnis; },
                                  [this] {
                                      KomponentenBeschriftungenDefinieren(
                                          *formular_, param_.StammdatenVerzeichnis);
                                  }});
    }
    BausteinKontext bausteine;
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
    if (!liste || !details)
        return;
    liste->setDetailsForm(details);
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

    aktionenAnlegen();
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
        if (VerzeichnisSicherstellen(verzeichnis, u"Deutsch"_s, false))
            beendenAngefordert_ = true;
    }
    // Before anything reads the settings or provides missing tables: a
    // restore killed halfway may have left a table or the settings file
    // moved aside, and that copy is the data.
    UeberresteEntfernen({verz_.PrgDatenVerzeichnis});
    UeberresteEntfernen(
        {ParameterLesen(verz_.ParameterDatei, u"StDatenVerz"_s).value_or(QString()),
         ParameterLesen(verz_.ParameterDatei, u"SavecopyVerz"_s).value_or(QString())});

    // 4.
    AktuelleBefundID.clear();
    AktuellePatientenID.clear();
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
    for (const char* name : {"EditUndo1", "-", "EditCut1", "EditCopy1", "EditPaste1", "EditDelete1",
                             "-", "EditSelectAll1"})
        m.bearbeiten << (qstrcmp(name, "-") == 0 ? nullptr : aktion(name));
    m.stammdatenVerzeichnis = [this] { return param_.StammdatenVerzeichnis; };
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

void TMainForm::aktionenAnlegen()
{
    for (const AktionsZeile& zeile : Aktionstabelle()) {
        auto* a = new QAction(zeile.text, this);
        a->setObjectName(QString::fromLatin1(zeile.name));
        a->setShortcut(zeile.kuerzel);
        a->setToolTip(zeile.hinweis.isEmpty() ? a->text().remove(u'&') : zeile.hinweis);
        a->setStatusTip(zeile.hinweis);
        addAction(a);
    }
    BefundSpeichernAction = aktion("BefundSpeichernAction");
    BefundWordDateiOeffnenAction = aktion("BefundWordDateiOeffnenAction");
    BefundInWordNeuGenerierenAction = aktion("BefundInWordNeuGenerierenAction");

    auto* ansicht = new QActionGroup(this);
    for (const char* name : {"Formular14ZeigenAction", "DiagnoseberichtZeigenAction"}) {
        QAction* a = aktion(name);
        a->setCheckable(true);
        ansicht->addAction(a);
    }

    const std::pair<const char*, Symbol> symbole[] = {
        {"BefundNeuAction", Symbol::Neu},
        {"BefundOeffnenAction", Symbol::Oeffnen},
        {"BefundSpeichernAction", Symbol::Speichern},
        {"BefundSpeichernUnterAction", Symbol::SpeichernUnter},
        {"BefundWordDateiOeffnenAction", Symbol::Word},
        {"BefundDruckenAction", Symbol::Drucken},
        {"BefundLoeschenAction", Symbol::Loeschen},
        {"EditCut1", Symbol::Ausschneiden},
        {"EditCopy1", Symbol::Kopieren},
        {"EditPaste1", Symbol::Einfuegen},
        {"DetailsZuArztAction", Symbol::ArztDetails},
        {"AerzteVerwaltenAction", Symbol::ArztListe},
        {"ArztHinzufuegenAction", Symbol::ArztNeu},
        {"DetailsZuPatientAction", Symbol::PatientDetails},
        {"PatientenVerwaltenAction", Symbol::PatientListe},
        {"PatientHinzufuegenAction", Symbol::PatientNeu},
        {"KalenderAction", Symbol::Kalender},
        {"VoreinstellungenAction", Symbol::Einstellungen},
    };
    for (const auto& [name, symbol] : symbole)
        aktion(name)->setIcon(SymbolIcon(symbol));
}

void TMainForm::menuesAnlegen()
{
    const auto fuellen = [this](QMenu* menu, std::initializer_list<const char*> namen) {
        for (const char* name : namen) {
            if (qstrcmp(name, "-") == 0)
                menu->addSeparator();
            else
                menu->addAction(aktion(name));
        }
    };
    QMenuBar* leiste = menuBar();
    leiste->setObjectName(u"MainMenu1"_s);

    fuellen(leiste->addMenu(u"&Befund"_s),
            {"BefundNeuAction", "BefundOeffnenAction", "-", "BefundSpeichernAction",
             "BefundSpeichernUnterAction", "-", "BefundDruckenAction", "DruckvorschauAction",
             "BefundWordDateiOeffnenAction", "BefundInWordNeuGenerierenAction", "-",
             "BefundLoeschenAction", "-", "BeendenAction"});
    fuellen(leiste->addMenu(u"B&earbeiten"_s),
            {"EditUndo1", "-", "EditCut1", "EditCopy1", "EditPaste1", "EditDelete1", "-",
             "EditSelectAll1"});
    QMenu* stammdaten = leiste->addMenu(u"&Stammdaten"_s);
    fuellen(stammdaten, {"DetailsZuArztAction", "AerzteVerwaltenAction", "ArztHinzufuegenAction",
                         "-", "DetailsZuPatientAction", "PatientenVerwaltenAction",
                         "PatientHinzufuegenAction", "-"});
    fuellen(stammdaten->addMenu(u"E&xport"_s),
            {"AerzteExportierenAction", "PatientenExportierenAction"});
    fuellen(stammdaten->addMenu(u"&Import"_s),
            {"AerzteImportierenAction", "PatientenImportierenAction"});
    fuellen(
        leiste->addMenu(u"&Ansicht"_s),
        {"Formular14ZeigenAction", "DiagnoseberichtZeigenAction", "-", "AnsichtUmschaltenAction"});
    fuellen(leiste->addMenu(u"E&xtra"_s),
            {"KalenderAction", "HeuteDatumEinsetzenAction", "-", "SicherheitskopieErstellenAction",
             "AusSicherheitskopieWiederherstellenAction", "-", "VoreinstellungenAction"});
    fuellen(leiste->addMenu(u"&Hilfe"_s), {"HilfeInhaltAction", "HilfeSuchenAction", "-",
                                           "RenkoAction", "FragenAnregungenAction"});

    DatumPopupMenu = new QMenu(this);
    DatumPopupMenu->setObjectName(u"DatumPopupMenu"_s);
    fuellen(DatumPopupMenu, {"HeuteDatumEinsetzenAction", "KalenderAction", "-", "EditCut1",
                             "EditCopy1", "EditPaste1", "EditDelete1", "-", "EditSelectAll1"});
    ArztPopupMenu = new QMenu(this);
    ArztPopupMenu->setObjectName(u"ArztPopupMenu"_s);
    fuellen(ArztPopupMenu,
            {"DetailsZuArztAction", "AerzteVerwaltenAction", "ArztHinzufuegenAction"});
    PatientPopupMenu = new QMenu(this);
    PatientPopupMenu->setObjectName(u"PatientPopupMenu"_s);
    fuellen(PatientPopupMenu,
            {"DetailsZuPatientAction", "PatientenVerwaltenAction", "PatientHinzufuegenAction"});
}

void TMainForm::werkzeugleistenAnlegen()
{
    ToolBar1 = addToolBar(u"Werkzeuge"_s);
    ToolBar1->setObjectName(u"ToolBar1"_s);
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(22, 22));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const char* name : {"BefundNeuAction",
                             "BefundOeffnenAction",
                             "-",
                             "BefundSpeichernAction",
                             "BefundSpeichernUnterAction",
                             "-",
                             "BefundWordDateiOeffnenAction",
                             "BefundDruckenAction",
                             "-",
                             "BefundLoeschenAction",
                             "-",
                             "EditCut1",
                             "EditCopy1",
                             "EditPaste1",
                             "-",
                             "DetailsZuArztAction",
                             "AerzteVerwaltenAction",
                             "ArztHinzufuegenAction",
                             "-",
                             "DetailsZuPatientAction",
                             "PatientenVerwaltenAction",
                             "PatientHinzufuegenAction",
                             "-",
                             "KalenderAction",
                             "-",
                             "VoreinstellungenAction"}) {
        if (qstrcmp(name, "-") == 0)
            ToolBar1->addSeparator();
        else
            ToolBar1->addAction(aktion(name));
    }

    ToolBar2 = addToolBar(u"Ansicht"_s);
    ToolBar2->setObjectName(u"ToolBar2"_s);
    ToolBar2->setMovable(false);
    const auto knopf = [this](const QString& name, const QString& text, const QString& hinweis) {
        auto* b = new QToolButton(ToolBar2);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(hinweis);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        ToolBar2->addWidget(b);
        return b;
    };
    F14PageControlSpeedButton2 =
        knopf(u"F14PageControlSpeedButton2"_s, u"Diagnosebericht"_s, u"Diagnose-Befundbericht"_s);
    F14PageControlSpeedButton1 =
        knopf(u"F14PageControlSpeedButton1"_s, u"Therapiebericht"_s,
              u"Mitteilung des Therapeuten an den verordnenden Arzt - z.B. für Formular 14 HMV, "
              "Blatt 2 (Rückseite)"_s);
}

void TMainForm::auswahlleisteAnlegen()
{
    Panel2 = new QWidget(this);
    Panel2->setObjectName(u"Panel2"_s);
    auto* zeile = new QHBoxLayout(Panel2);
    zeile->setContentsMargins(6, 4, 6, 4);

    const auto combo = [this](const QString& name, bool nummer, QMenu* menu) {
        auto* c = new QComboBox(Panel2);
        c->setObjectName(name);
        // The number box takes typed numbers; the description box is a list.
        c->setEditable(nummer);
        c->setInsertPolicy(QComboBox::NoInsert);
        if (nummer)
            c->setFixedWidth(65);
        else
            c->setMinimumWidth(200);
        c->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(c, &QWidget::customContextMenuRequested, menu,
                [c, menu](const QPoint& p) { menu->popup(c->mapToGlobal(p)); });
        return c;
    };
    const auto knopf = [this](const QString& name, QMenu* menu) {
        auto* b = new QPushButton(u"neu"_s, Panel2);
        b->setObjectName(name);
        b->setFixedWidth(43);
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, menu,
                [b, menu](const QPoint& p) { menu->popup(b->mapToGlobal(p)); });
        return b;
    };
    const auto label = [this](const QString& name, const QString& text) {
        auto* l = new QLabel(text, Panel2);
        l->setObjectName(name);
        return l;
    };

    AerzteComboBox2 = combo(u"AerzteComboBox2"_s, true, ArztPopupMenu);
    AerzteComboBox1 = combo(u"AerzteComboBox1"_s, false, ArztPopupMenu);
    ArztButton = knopf(u"ArztButton"_s, ArztPopupMenu);
    PatientenComboBox2 = combo(u"PatientenComboBox2"_s, true, PatientPopupMenu);
    PatientenComboBox1 = combo(u"PatientenComboBox1"_s, false, PatientPopupMenu);
    PatientButton = knopf(u"PatientButton"_s, PatientPopupMenu);

    zeile->addWidget(label(u"Label2"_s, u"Arzt:"_s));
    zeile->addWidget(AerzteComboBox2);
    zeile->addWidget(AerzteComboBox1, 1);
    zeile->addWidget(ArztButton);
    zeile->addSpacing(16);
    zeile->addWidget(label(u"Label1"_s, u"Patient:"_s));
    zeile->addWidget(PatientenComboBox2);
    zeile->addWidget(PatientenComboBox1, 1);
    zeile->addWidget(PatientButton);

    aerzteAuswahl_ = new AuswahlZeile(Stammart::Arzt, AerzteComboBox2, AerzteComboBox1, ArztButton,
                                      aktion("ArztHinzufuegenAction"),
                                      aktion("DetailsZuArztAction"), BefundSpeichernAction, this);
    patientenAuswahl_ =
        new AuswahlZeile(Stammart::Patient, PatientenComboBox2, PatientenComboBox1, PatientButton,
                         aktion("PatientHinzufuegenAction"), aktion("DetailsZuPatientAction"),
                         BefundSpeichernAction, this);
    for (AuswahlZeile* auswahl : {aerzteAuswahl_, patientenAuswahl_})
        connect(auswahl, &AuswahlZeile::geaendert, this, [this] { auswahlGeaendert(); });
}

void TMainForm::handlerVerbinden()
{
    const auto verbinde = [this](const char* name, auto handler) {
        connect(aktion(name), &QAction::triggered, this, handler);
    };
    verbinde("BefundNeuAction", [this] { BefundNeuActionExecute(); });
    verbinde("BefundSpeichernAction", [this] { BefundSpeichernActionExecute(); });
    verbinde("BefundSpeichernUnterAction", [this] { BefundSpeichernUnterActionExecute(); });
    verbinde("BefundOeffnenAction", [this] { BefundOeffnenActionExecute(); });
    verbinde("BefundLoeschenAction", [this] { BefundLoeschenActionExecute(); });
    verbinde("SicherheitskopieErstellenAction",
             [this] { SicherheitskopieErstellenActionExecute(sicherungsKontext()); });
    verbinde("AusSicherheitskopieWiederherstellenAction",
             [this] { AusSicherheitskopieWiederherstellenActionExecute(sicherungsKontext()); });
    verbinde("AerzteVerwaltenAction", [this] { aerzteAuswahl_->VerwaltenActionExecute(); });
    verbinde("PatientenVerwaltenAction", [this] { patientenAuswahl_->VerwaltenActionExecute(); });
    verbinde("BeendenAction", [this] { BeendenActionExecute(); });
    verbinde("HilfeInhaltAction", [this] { HilfeInhaltActionExecute(); });
    verbinde("HilfeSuchenAction", [this] { HilfeSuchenActionExecute(); });
    // F1 opens the page of the window in front, wherever the focus is.
    new KontextHilfe(
        [this](const QString& fenster) { HilfeZeigen(HilfeSeiteZuFenster(fenster), false); }, this);
    verbinde("RenkoAction", [this] { fensterZeigen("RenkoForm"); });
    verbinde("FragenAnregungenAction", [this] { fensterZeigen("FragenAnregungenForm"); });
    verbinde("VoreinstellungenAction", [this] { OptionenZeigen(-1); });
    verbinde("BefundDruckenAction", [this] { BefundDruckenActionExecute(); });
    verbinde("DruckvorschauAction", [this] { DruckvorschauActionExecute(); });
    verbinde("BefundWordDateiOeffnenAction",
             [this] { BefundWordDateiOeffnenActionExecute(false); });
    verbinde("BefundInWordNeuGenerierenAction",
             [this] { BefundWordDateiOeffnenActionExecute(true); });
    const auto austausch = [this](const QString& modus, Stammart art) {
        auto* form = fenster_ ? fenster_->finde<TStDatenExportForm>() : nullptr;
        if (!form)
            return;
        form->setKontext(stammdatenKontext());
        form->setModus(modus);
        form->setArt(art);
        form->exec();
        // Imported rows belong in the selection lists at once.
        if (form->importiert() > 0)
            (art == Stammart::Patient ? patientenAuswahl_ : aerzteAuswahl_)->StillAktualisieren();
    };
    verbinde("AerzteExportierenAction", [austausch] { austausch(u"Export"_s, Stammart::Arzt); });
    verbinde("PatientenExportierenAction",
             [austausch] { austausch(u"Export"_s, Stammart::Patient); });
    verbinde("AerzteImportierenAction", [austausch] { austausch(u"Import"_s, Stammart::Arzt); });
    verbinde("PatientenImportierenAction",
             [austausch] { austausch(u"Import"_s, Stammart::Patient); });

    // The standard edit actions act on the focused text control.
    const auto aufFokus = [this](const char* name, auto zeile, auto memo, auto text) {
        connect(aktion(name), &QAction::triggered, this, [zeile, memo, text] {
            QWidget* fokus = QApplication::focusWidget();
            if (auto* c = qobject_cast<QComboBox*>(fokus); c && c->lineEdit())
                fokus = c->lineEdit();
            if (auto* e = qobject_cast<QLineEdit*>(fokus))
                (e->*zeile)();
            else if (auto* m = qobject_cast<QPlainTextEdit*>(fokus))
                (m->*memo)();
            else if (auto* t = qobject_cast<QTextEdit*>(fokus))
                (t->*text)();
        });
    };
    aufFokus("EditUndo1", &QLineEdit::undo, &QPlainTextEdit::undo, &QTextEdit::undo);
    aufFokus("EditCut1", &QLineEdit::cut, &QPlainTextEdit::cut, &QTextEdit::cut);
    aufFokus("EditCopy1", &QLineEdit::copy, &QPlainTextEdit::copy, &QTextEdit::copy);
    aufFokus("EditPaste1", &QLineEdit::paste, &QPlainTextEdit::paste, &QTextEdit::paste);
    aufFokus("EditSelectAll1", &QLineEdit::selectAll, &QPlainTextEdit::selectAll,
             &QTextEdit::selectAll);
    connect(aktion("EditDelete1"), &QAction::triggered, this, [] {
        QWidget* fokus = QApplication::focusWidget();
        if (auto* c = qobject_cast<QComboBox*>(fokus); c && c->lineEdit())
            fokus = c->lineEdit();
        if (auto* e = qobject_cast<QLineEdit*>(fokus))
            e->del();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(fokus))
            m->textCursor().deleteChar();
        else if (auto* t = qobject_cast<QTextEdit*>(fokus))
            t->textCursor().deleteChar();
    });
    // Like their originals, the edit actions are enabled only on a text
    // control, so that Delete still reaches a focused check box.
    fokusVerbindung_ =
        connect(qApp, &QApplication::focusChanged, this, [this] { bearbeitenAktionenAnpassen(); });
    bearbeitenAktionenAnpassen();
}

void TMainForm::bearbeitenAktionenAnpassen()
{
    QWidget* fokus = QApplication::focusWidget();
    const bool textFeld =
        qobject_cast<QLineEdit*>(fokus) || qobject_cast<QPlainTextEdit*>(fokus) ||
        qobject_cast<QTextEdit*>(fokus) ||
        (qobject_cast<QComboBox*>(fokus) && static_cast<QComboBox*>(fokus)->isEditable());
    for (const char* name :
         {"EditUndo1", "EditCut1", "EditCopy1", "EditPaste1", "EditDelete1", "EditSelectAll1"})
        aktion(name)->setEnabled(textFeld);
}

void TMainForm::geometrieLaden()
{
    const QString& datei = verz_.ParameterDatei;
    const auto zustand = ParameterLesen(datei, u"WindowState"_s);
    if (zustand && !zustand->isEmpty() && *zustand != u"wsMaximized"_s) {
        setWindowState(Qt::WindowNoState);
        const auto zahl = [&datei](const QString& name) -> std::optional<int> {
            if (const auto wert = ParameterLesen(datei, name))
                return TextZuZahl(*wert);
            return std::nullopt;
        };
        QRect g = geometry();
        if (const auto w = zahl(u"WindowWidth"_s))
            g.setWidth(std::max(*w, minimumWidth()));
        if (const auto h = zahl(u"WindowHeight"_s))
            g.setHeight(std::max(*h, minimumHeight()));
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
    if (isMaximized()) {
        ParameterSchreiben(datei, u"WindowState"_s, u"wsMaximized"_s);
        return;
    }
    ParameterSchreiben(datei, u"WindowState"_s, u"wsNormal"_s);
    if (isMinimized())
        return;
    ParameterSchreiben(datei, u"WindowWidth"_s, QString::number(width()));
    ParameterSchreiben(datei, u"WindowHeight"_s, QString::number(height()));
    ParameterSchreiben(datei, u"WindowTop"_s, QString::number(y()));
    ParameterSchreiben(datei, u"WindowLeft"_s, QString::number(x()));
}

void TMainForm::ParameterAusParameterDateiLesen()
{
    ParameterLeseSchritte schritte;
    schritte.tabellenBereitstellen = [this](const QString& stammdaten) {
        TabellenBereitstellen(stammdaten, verz_.StandardStammdatenVerzeichnis);
    };
    schritte.vorlageWiederherstellen = [this](const QString& vorlage) {
        WordVorlagenDateiWiederHerstellen(verz_.ProgrammVerzeichnis, vorlage, false);
    };
    schritte.seitenwechsel = [this] { formular_->F14PageControlChange(); };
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
    aerzteAuswahl_->setStammdatenVerzeichnis(param_.StammdatenVerzeichnis);
    patientenAuswahl_->setStammdatenVerzeichnis(param_.StammdatenVerzeichnis);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (gezeigt_)
        return;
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
    if (gezeigt_ || !nachErstemBild_)
        return;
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
    AutomatischeSicherung(verz_.ParameterDatei, QDate::currentDate(), [&] {
        if (datenSichern_)
            return datenSichern_(titel, MitTrenner(param_.SicherungsVerzeichnis) + archiv);
        return DatenSichern(sicherungsKontext(), true, archiv, titel);
    });
}

SicherungsKontext TMainForm::sicherungsKontext()
{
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
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TMainForm::FormActivate()
{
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
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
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
    close();
}

void TMainForm::HilfeInhaltActionExecute()
{
    HilfeZeigen(HilfeSeiten().constFirst().datei, false);
}

void TMainForm::HilfeSuchenActionExecute()
{
    HilfeZeigen(QString(), true);
}

void TMainForm::HilfeZeigen(const QString& datei, bool suchen)
{
    auto* hilfe = fenster_ ? fenster_->finde<THilfeForm>() : nullptr;
    if (!hilfe)
        return;
    if (!datei.isEmpty())
        hilfe->SeiteZeigen(datei);
    if (suchen)
        hilfe->SucheBeginnen();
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
    if (auto* dialog = fenster_->dialog(QString::fromLatin1(objektName)))
        dialog->exec();
}

} // namespace tamu
