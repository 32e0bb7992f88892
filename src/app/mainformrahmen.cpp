// The frame of the main window: its actions, menus, tool bars and the
// selection strip, and the handlers of the actions.
#include "app/mainform.h"

#include "app/aktionstabelle.h"
#include "app/anwendungsfenster.h"
#include "app/hilfeseiten.h"
#include "app/kontexthilfe.h"
#include "app/symbole.h"
#include "backup/sicherung.h"
#include "masterdata/auswahlzeile.h"
#include "masterdata/stammdatenkontext.h"
#include "masterdata/stdatenexportform.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

// Menus and tool bars list actions by name; "-" is a separator.
void TMainForm::aktionenEinreihen(QWidget* ziel, std::initializer_list<const char*> namen)
{
    // The names are looked up with aktion, so aktionenAnlegen must have created the actions first.
    // A separator for any widget other than a menu or tool bar is dropped.
    for (const char* name : namen) {
        if (qstrcmp(name, "-") != 0) {
            ziel->addAction(aktion(name));
        } else if (auto* menu = qobject_cast<QMenu*>(ziel)) {
            menu->addSeparator();
        } else if (auto* leiste = qobject_cast<QToolBar*>(ziel)) {
            leiste->addSeparator();
        }
    }
}

// Creates one QAction per row of Aktionstabelle, named after the row so that aktion can find it.
// Each action is added to the window itself, so its shortcut works even when it sits in no visible
// menu.
void TMainForm::aktionenAnlegen()
{
    for (const AktionsZeile& zeile : Aktionstabelle()) {
        auto* a = new QAction(zeile.text, this);
        a->setObjectName(QString::fromLatin1(zeile.name));
        a->setShortcut(zeile.kuerzel);
        // Without a hint, the tool tip is the text with its mnemonic ampersands removed; for
        // example, "&Speichern" becomes "Speichern".
        a->setToolTip(zeile.hinweis.isEmpty() ? a->text().remove(u'&') : zeile.hinweis);
        a->setStatusTip(zeile.hinweis);
        addAction(a);
    }
    // These three are kept in members because other code enables, disables or tests them directly.
    BefundSpeichernAction = aktion("BefundSpeichernAction");
    BefundWordDateiOeffnenAction = aktion("BefundWordDateiOeffnenAction");
    BefundInWordNeuGenerierenAction = aktion("BefundInWordNeuGenerierenAction");

    // The two view actions form an exclusive group: checking one unchecks the other.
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
    // Icons are attached by name; actions not listed here stay without an icon.
    for (const auto& [name, symbol] : symbole)
        aktion(name)->setIcon(SymbolIcon(symbol));
}

void TMainForm::menuesAnlegen()
{
    // Menus, tool bars and pop-ups share the same action objects, so disabling an action disables
    // it in all of them.
    QMenuBar* leiste = menuBar();
    leiste->setObjectName(u"MainMenu1"_s);

    aktionenEinreihen(leiste->addMenu(u"&Befund"_s),
                      {"BefundNeuAction", "BefundOeffnenAction", "-", "BefundSpeichernAction",
                       "BefundSpeichernUnterAction", "-", "BefundDruckenAction",
                       "DruckvorschauAction", "BefundWordDateiOeffnenAction",
                       "BefundInWordNeuGenerierenAction", "-", "BefundLoeschenAction", "-",
                       "BeendenAction"});
    aktionenEinreihen(leiste->addMenu(u"B&earbeiten"_s),
                      {"EditUndo1", "-", "EditCut1", "EditCopy1", "EditPaste1", "EditDelete1", "-",
                       "EditSelectAll1"});
    QMenu* stammdaten = leiste->addMenu(u"&Stammdaten"_s);
    aktionenEinreihen(stammdaten, {"DetailsZuArztAction", "AerzteVerwaltenAction",
                                   "ArztHinzufuegenAction", "-", "DetailsZuPatientAction",
                                   "PatientenVerwaltenAction", "PatientHinzufuegenAction", "-"});
    aktionenEinreihen(stammdaten->addMenu(u"E&xport"_s),
                      {"AerzteExportierenAction", "PatientenExportierenAction"});
    aktionenEinreihen(stammdaten->addMenu(u"&Import"_s),
                      {"AerzteImportierenAction", "PatientenImportierenAction"});
    aktionenEinreihen(
        leiste->addMenu(u"&Ansicht"_s),
        {"Formular14ZeigenAction", "DiagnoseberichtZeigenAction", "-", "AnsichtUmschaltenAction"});
    aktionenEinreihen(leiste->addMenu(u"E&xtra"_s),
                      {"KalenderAction", "HeuteDatumEinsetzenAction", "-",
                       "SicherheitskopieErstellenAction",
                       "AusSicherheitskopieWiederherstellenAction", "-", "VoreinstellungenAction"});
    aktionenEinreihen(leiste->addMenu(u"&Hilfe"_s), {"HilfeInhaltAction", "HilfeSuchenAction", "-",
                                                     "RenkoAction", "FragenAnregungenAction"});

    // The pop-ups are created here because auswahlleisteAnlegen hands the doctor and patient menus
    // to its boxes and buttons, so this must run before it.
    DatumPopupMenu = new QMenu(this);
    DatumPopupMenu->setObjectName(u"DatumPopupMenu"_s);
    aktionenEinreihen(DatumPopupMenu,
                      {"HeuteDatumEinsetzenAction", "KalenderAction", "-", "EditCut1", "EditCopy1",
                       "EditPaste1", "EditDelete1", "-", "EditSelectAll1"});
    ArztPopupMenu = new QMenu(this);
    ArztPopupMenu->setObjectName(u"ArztPopupMenu"_s);
    aktionenEinreihen(ArztPopupMenu,
                      {"DetailsZuArztAction", "AerzteVerwaltenAction", "ArztHinzufuegenAction"});
    PatientPopupMenu = new QMenu(this);
    PatientPopupMenu->setObjectName(u"PatientPopupMenu"_s);
    aktionenEinreihen(PatientPopupMenu, {"DetailsZuPatientAction", "PatientenVerwaltenAction",
                                         "PatientHinzufuegenAction"});
}

void TMainForm::werkzeugleistenAnlegen()
{
    ToolBar1 = addToolBar(u"Werkzeuge"_s);
    ToolBar1->setObjectName(u"ToolBar1"_s);
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(22, 22));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    aktionenEinreihen(ToolBar1, {"BefundNeuAction",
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
                                 "VoreinstellungenAction"});

    // The view bar holds plain checkable buttons rather than actions.
    ToolBar2 = addToolBar(u"Ansicht"_s);
    ToolBar2->setObjectName(u"ToolBar2"_s);
    ToolBar2->setMovable(false);
    const auto knopf = [this](const QString& name, const QString& text, const QString& hinweis) {
        auto* b = new QToolButton(ToolBar2);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(hinweis);
        b->setCheckable(true);
        // Auto-exclusive buttons with the same parent behave like radio buttons: pressing one
        // releases the other.
        b->setAutoExclusive(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        ToolBar2->addWidget(b);
        return b;
    };
    // Printing and preview test whether this button is checked to choose the findings letter over
    // the therapy report.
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
        // NoInsert keeps typed text from being added to the list as a new entry.
        c->setInsertPolicy(QComboBox::NoInsert);
        if (nummer)
            c->setFixedWidth(65);
        else
            c->setMinimumWidth(200);
        c->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is the connection's context object, so the pop-up handler goes away together
        // with the menu.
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

    // Each kind gets a number box, a description list and a "neu" button, all sharing that kind's
    // pop-up menu.
    AerzteComboBox2 = combo(u"AerzteComboBox2"_s, true, ArztPopupMenu);
    AerzteComboBox1 = combo(u"AerzteComboBox1"_s, false, ArztPopupMenu);
    ArztButton = knopf(u"ArztButton"_s, ArztPopupMenu);
    PatientenComboBox2 = combo(u"PatientenComboBox2"_s, true, PatientPopupMenu);
    PatientenComboBox1 = combo(u"PatientenComboBox1"_s, false, PatientPopupMenu);
    PatientButton = knopf(u"PatientButton"_s, PatientPopupMenu);

    zeile->addWidget(label(u"Label2"_s, u"Arzt:"_s));
    zeile->addWidget(AerzteComboBox2);
    // The stretch factor lets the description lists take the spare width, while the number boxes
    // keep their fixed width.
    zeile->addWidget(AerzteComboBox1, 1);
    zeile->addWidget(ArztButton);
    zeile->addSpacing(16);
    zeile->addWidget(label(u"Label1"_s, u"Patient:"_s));
    zeile->addWidget(PatientenComboBox2);
    zeile->addWidget(PatientenComboBox1, 1);
    zeile->addWidget(PatientButton);

    // The strips receive BefundSpeichernAction, so aktionenAnlegen must have run before this.
    aerzteAuswahl_ = new AuswahlZeile(Stammart::Arzt, AerzteComboBox2, AerzteComboBox1, ArztButton,
                                      aktion("ArztHinzufuegenAction"),
                                      aktion("DetailsZuArztAction"), BefundSpeichernAction, this);
    patientenAuswahl_ =
        new AuswahlZeile(Stammart::Patient, PatientenComboBox2, PatientenComboBox1, PatientButton,
                         aktion("PatientHinzufuegenAction"), aktion("DetailsZuPatientAction"),
                         BefundSpeichernAction, this);
    // A change in either strip ends in auswahlGeaendert, which enables Save.
    for (AuswahlZeile* auswahl : {aerzteAuswahl_, patientenAuswahl_})
        connect(auswahl, &AuswahlZeile::geaendert, this, [this] { auswahlGeaendert(); });
}

void TMainForm::handlerVerbinden()
{
    // Connects a handler to an action by name. The window is the context object, so every
    // connection ends when the window is destroyed.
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
    // The same handler opens the existing Word file when given false and regenerates it when given
    // true.
    verbinde("BefundWordDateiOeffnenAction",
             [this] { BefundWordDateiOeffnenActionExecute(false); });
    verbinde("BefundInWordNeuGenerierenAction",
             [this] { BefundWordDateiOeffnenActionExecute(true); });
    // Export and import share one dialog. The context, mode and kind are set anew before each run,
    // so no setting carries over from the last use.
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
    // Each command gets its slot for all three text-control types. The handler calls whichever
    // matches the focused widget, and reaches an editable combo box through its line edit. Any
    // other focused widget is left untouched.
    aufFokus("EditUndo1", &QLineEdit::undo, &QPlainTextEdit::undo, &QTextEdit::undo);
    aufFokus("EditCut1", &QLineEdit::cut, &QPlainTextEdit::cut, &QTextEdit::cut);
    aufFokus("EditCopy1", &QLineEdit::copy, &QPlainTextEdit::copy, &QTextEdit::copy);
    aufFokus("EditPaste1", &QLineEdit::paste, &QPlainTextEdit::paste, &QTextEdit::paste);
    aufFokus("EditSelectAll1", &QLineEdit::selectAll, &QPlainTextEdit::selectAll,
             &QTextEdit::selectAll);
    // Delete has no common slot. A line edit uses del, while the two text edits delete through
    // their cursor, which removes the selection or else the character after the cursor.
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
    // Run once so that the actions match the focus at start-up, before the first focus change.
    bearbeitenAktionenAnpassen();
}

void TMainForm::bearbeitenAktionenAnpassen()
{
    QWidget* fokus = QApplication::focusWidget();
    // A combo box counts as a text field only when it is editable. That matches the number boxes
    // of the selection strip but not the description lists.
    const bool textFeld =
        qobject_cast<QLineEdit*>(fokus) || qobject_cast<QPlainTextEdit*>(fokus) ||
        qobject_cast<QTextEdit*>(fokus) ||
        (qobject_cast<QComboBox*>(fokus) && static_cast<QComboBox*>(fokus)->isEditable());
    // All six actions share one state; undo, for example, is enabled on any text field, whether or
    // not there is anything to undo.
    for (const char* name :
         {"EditUndo1", "EditCut1", "EditCopy1", "EditPaste1", "EditDelete1", "EditSelectAll1"})
        aktion(name)->setEnabled(textFeld);
}

} // namespace tamu
