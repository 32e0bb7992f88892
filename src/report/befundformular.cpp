/*
 * Form widget for a stored findings report. It wires each catalogue control to change handlers and
 * keeps dependent fields enabled or disabled to match the checked symptom boxes. A click, key or
 * text change enables the save action. When the page control shows its second page, the change
 * also marks the Word document as out of date. One event filter routes focus-out, key and mouse
 * events of the boxes, radio buttons, date edits, combo and memos to the handlers. Page switches
 * go through SeiteWaehlen followed by F14PageControlChange. The action handlers only do their work
 * after setAktionen has supplied the actions.
 */
#include "report/befundformular.h"

#include "core/datum.h"
#include "core/dialogservice.h"
#include "core/parameterdatei.h"
#include "core/routinen.h"
#include "dialogs/kalenderform.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

// Verbinden looks up every catalogue control in elemente_ and asserts it is there, so the controls
// must be built first. The final rule pass then sets the starting enabled states and tab marks
// from the built-in values.
TBefundFormular::TBefundFormular(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"BefundFormular"_s);
    Aufbauen();
    Verbinden();
    PageControlKomponentenPruefen();
}

TBefundFormular::~TBefundFormular() = default;

void TBefundFormular::Verbinden()
{
    // Check boxes always get the event filter. Radio buttons get it only on symptom page 1, so
    // only those react to Delete, Backspace and mouse-down emptying.
    for (const Steuerelement& s : Steuerelementkatalog()) {
        QWidget* w = elemente_.value(Name(s));
        Q_ASSERT(w);
        switch (s.art) {
        case SteuerelementArt::CheckBox:
            connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
                    &TBefundFormular::OnRBoderCBClick);
            w->installEventFilter(this);
            break;
        case SteuerelementArt::RadioButton:
            connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
                    &TBefundFormular::OnRBoderCBClick);
            if (s.symptomSeite == 1)
                w->installEventFilter(this);
            break;
        case SteuerelementArt::Memo:
            connect(static_cast<QPlainTextEdit*>(w), &QPlainTextEdit::textChanged, this,
                    &TBefundFormular::MemoChange);
            break;
        case SteuerelementArt::Edit:
        case SteuerelementArt::DatumEdit:
            connect(static_cast<QLineEdit*>(w), &QLineEdit::textChanged, this,
                    &TBefundFormular::EditChange);
            break;
        // A combo's edit text only marks the form changed. No rule reads combo text, so the rules
        // are not re-run.
        case SteuerelementArt::Combo:
            // LogopDiagnoseComboBoxChange does the same two steps as EditChange.
            connect(static_cast<QComboBox*>(w), &QComboBox::editTextChanged, this,
                    &TBefundFormular::EditChange);
            break;
        }
    }
    connect(el<QLineEdit>(u"F14TherapieBeginnEdit"), &QLineEdit::textChanged, this,
            &TBefundFormular::EditChange);

    // sonstigeStMaus_ is set on mouse press in eventFilter. The combo therefore takes the focus
    // only after a mouse click that checks the box, not after a keyboard toggle. The flag is reset
    // after every click.
    auto* sonstigeSt = el<QCheckBox>(u"SonstigeStCheckBox");
    connect(sonstigeSt, &QCheckBox::clicked, this, [this, sonstigeSt] {
        // SonstigeStCheckBoxMouseUp
        if (sonstigeStMaus_ && sonstigeSt->isChecked())
            el<QComboBox>(u"SonstigeStComboBox")->setFocus(Qt::MouseFocusReason);
        sonstigeStMaus_ = false;
    });
    // These get focus-out handling: the combo writes its text to the parameter file, and the memos
    // re-run the rules.
    el<QComboBox>(u"SonstigeStComboBox")->installEventFilter(this);
    el<QPlainTextEdit>(u"SonstigeSymptomeMemo")->installEventFilter(this);
    el<QPlainTextEdit>(u"BemerkungenMemo")->installEventFilter(this);

    const QList<QLineEdit*> edits = datumEdits();
    // Date edit i uses SpinButton(i+1), so this table and the order of datumEdits must keep the
    // same length and order.
    const int spinFuer[] = {1, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < edits.size(); ++i) {
        QLineEdit* edit = edits[i];
        edit->installEventFilter(this);
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        // The shared date menu is used when setAktionen supplied one. Otherwise Qt's standard menu
        // is created for each request and deleted once exec returns.
        connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](QPoint pos) {
            const QPoint wo = edit->mapToGlobal(pos);
            if (aktionen_.DatumPopupMenu) {
                aktionen_.DatumPopupMenu->exec(wo);
            } else {
                QMenu* menu = edit->createStandardContextMenu();
                menu->exec(wo);
                delete menu;
            }
        });
        const QString spin = u"SpinButton%1"_s.arg(spinFuer[i]);
        connect(steuerelement<QToolButton>(spin + u"Up"_s), &QToolButton::clicked, this,
                [this, edit] { DatumEditUpAndDown(edit, true); });
        connect(steuerelement<QToolButton>(spin + u"Down"_s), &QToolButton::clicked, this,
                [this, edit] { DatumEditUpAndDown(edit, false); });
    }
}

// The order fixes which spin buttons belong to which edit in Verbinden, and which edits
// eventFilter treats as date edits.
QList<QLineEdit*> TBefundFormular::datumEdits() const
{
    return {el<QLineEdit>(u"BefundDatumEdit"),     el<QLineEdit>(u"TherapieBeginnEdit"),
            el<QLineEdit>(u"ErstverordnungEdit"),  el<QLineEdit>(u"F14TherapieBeginnEdit"),
            el<QLineEdit>(u"F14TherapieEndeEdit"), el<QLineEdit>(u"F14TherapieAbbruchEdit"),
            el<QLineEdit>(u"F14BefundDatumEdit")};
}

void TBefundFormular::setAktionen(const FormularAktionen& aktionen)
{
    aktionen_ = aktionen;
    // Null actions are skipped, so the form works with any subset of actions set.
    const auto verbinde = [this](QAction* a, void (TBefundFormular::*handler)()) {
        if (a)
            connect(a, &QAction::triggered, this, handler);
    };
    verbinde(aktionen_.Formular14ZeigenAction, &TBefundFormular::Formular14ZeigenActionExecute);
    verbinde(aktionen_.DiagnoseberichtZeigenAction,
             &TBefundFormular::DiagnoseberichtZeigenActionExecute);
    verbinde(aktionen_.AnsichtUmschaltenAction, &TBefundFormular::AnsichtUmschaltenActionExecute);
    verbinde(aktionen_.KalenderAction, &TBefundFormular::KalenderActionExecute);
    verbinde(aktionen_.HeuteDatumEinsetzenAction,
             &TBefundFormular::HeuteDatumEinsetzenActionExecute);

    // A tool button that carries its action already triggers it.
    const auto knopf = [this](QAbstractButton* b, void (TBefundFormular::*handler)()) {
        auto* tb = qobject_cast<QToolButton*>(b);
        // Connecting clicked on such a button as well would run the handler twice for one press.
        if (b && !(tb && tb->defaultAction()))
            connect(b, &QAbstractButton::clicked, this, handler);
    };
    knopf(aktionen_.F14PageControlSpeedButton1, &TBefundFormular::Formular14ZeigenActionExecute);
    knopf(aktionen_.F14PageControlSpeedButton2,
          &TBefundFormular::DiagnoseberichtZeigenActionExecute);
}

void TBefundFormular::setParameterDatei(const QString& datei)
{
    parameterDatei_ = datei;
}

void TBefundFormular::setKalender(TKalenderForm* kalender)
{
    kalender_ = kalender;
}

// ---------------------------------------------------------------- values

QVariant TBefundFormular::Wert(const Steuerelement& s) const
{
    // The art of the catalogue entry decides the widget cast. Buttons give a bool, all other kinds
    // their text.
    QWidget* w = elemente_.value(Name(s));
    switch (s.art) {
    case SteuerelementArt::CheckBox:
    case SteuerelementArt::RadioButton:
        return static_cast<QAbstractButton*>(w)->isChecked();
    case SteuerelementArt::Memo:
        return static_cast<QPlainTextEdit*>(w)->toPlainText();
    case SteuerelementArt::Edit:
    case SteuerelementArt::DatumEdit:
        return static_cast<QLineEdit*>(w)->text();
    case SteuerelementArt::Combo:
        return static_cast<QComboBox*>(w)->currentText();
    }
    return {};
}

void TBefundFormular::WertSetzen(const Steuerelement& s, const QVariant& wert)
{
    QWidget* w = elemente_.value(Name(s));
    switch (s.art) {
    case SteuerelementArt::CheckBox:
    case SteuerelementArt::RadioButton:
        // Buttons go through SchalterSetzen so that a stored false can clear a button in an
        // exclusive group.
        SchalterSetzen(static_cast<QAbstractButton*>(w), wert.toBool());
        break;
    case SteuerelementArt::Memo:
        static_cast<QPlainTextEdit*>(w)->setPlainText(wert.toString());
        break;
    case SteuerelementArt::Edit:
    case SteuerelementArt::DatumEdit:
        static_cast<QLineEdit*>(w)->setText(wert.toString());
        break;
    case SteuerelementArt::Combo:
        // setEditText puts the stored text into the edit field rather than selecting a list item.
        static_cast<QComboBox*>(w)->setEditText(wert.toString());
        break;
    }
}

void TBefundFormular::SchalterSetzen(QAbstractButton* knopf, bool an)
{
    // Checking, or unchecking an already unchecked button, needs no trick. Only unchecking a
    // checked button does. Example: RB1 checked in an exclusive group; setChecked(false) alone
    // leaves RB1 checked. With exclusivity lifted it clears, and restoring exclusivity keeps the
    // group empty.
    if (an || !knopf->isChecked()) {
        knopf->setChecked(an);
        return;
    }
    // An exclusive group refuses to lose its checked button; the form allows
    // a group with none checked.
    if (QButtonGroup* gruppe = knopf->group(); gruppe && gruppe->exclusive()) {
        gruppe->setExclusive(false);
        knopf->setChecked(false);
        gruppe->setExclusive(true);
    } else if (knopf->autoExclusive()) {
        knopf->setAutoExclusive(false);
        knopf->setChecked(false);
        knopf->setAutoExclusive(true);
    } else {
        knopf->setChecked(false);
    }
}

// ---------------------------------------------------------- change tracking

void TBefundFormular::Geaendert()
{
    // Shared by every change handler. The save action becomes enabled, and the Word flag is set
    // only when the second page is shown.
    if (aktionen_.BefundSpeichernAction)
        aktionen_.BefundSpeichernAction->setEnabled(true);
    AenderungBetrifftWordDateiSetzen();
}

void TBefundFormular::OnRBoderCBClick()
{
    // Checking or unchecking can switch dependent fields and tab marks, so the rules run after
    // each click.
    Geaendert();
    PageControlKomponentenPruefen();
}

void TBefundFormular::MemoChange()
{
    // The rules read the text of the two free-text memos for their tab marks, so memo edits re-run
    // them.
    Geaendert();
    PageControlKomponentenPruefen();
}

void TBefundFormular::EditChange()
{
    // No rule reads line-edit text, so edits only mark the form changed.
    Geaendert();
}

void TBefundFormular::AenderungBetrifftWordDateiSetzen()
{
    // The flag is only ever set here, never cleared. Changes on page 0 leave it as it is.
    if (f14PageControl_->currentIndex() == 1)
        aenderungBetrifftWordDatei_ = true;
}

// -------------------------------------------------------------------- rules

namespace {

// A field that is switched off takes the window's colour, so that it reads
// as not to be filled in.
void EingabeAktivieren(QWidget* feld, bool an)
{
    feld->setEnabled(an);
    QPalette p = feld->palette();
    // The widget's application palette gives the Active colours, so a disabled field shows the
    // Window colour as its base, as for an enabled window.
    const QPalette standard = QApplication::palette(feld);
    p.setColor(QPalette::Base, an ? standard.color(QPalette::Active, QPalette::Base)
                                  : standard.color(QPalette::Active, QPalette::Window));
    feld->setPalette(p);
}

} // namespace

void TBefundFormular::EditAktivieren(QLineEdit* edit, bool an)
{
    EingabeAktivieren(edit, an);
}

void TBefundFormular::MemoAktivieren(QPlainTextEdit* memo, bool an)
{
    EingabeAktivieren(memo, an);
}

void TBefundFormular::PageControlKomponentenPruefen()
{
    // Each symptom check box switches its own radio buttons, remark memo, label and speed button.
    // Memos and line edits also change colour; other widgets are only enabled or disabled.
    const auto an = [this](const char16_t* name) { return el<QAbstractButton>(name)->isChecked(); };
    const auto schalten = [this](bool ein, std::initializer_list<const char16_t*> namen) {
        for (const char16_t* name : namen) {
            QWidget* w = elemente_.value(QString::fromUtf16(name));
            Q_ASSERT(w);
            if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
                MemoAktivieren(memo, ein);
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                EditAktivieren(edit, ein);
            else
                w->setEnabled(ein);
        }
    };

    auto* sonstigeSt = el<QComboBox>(u"SonstigeStComboBox");
    // The combo is hidden as well as disabled while its check box is off.
    sonstigeSt->setEnabled(an(u"SonstigeStCheckBox"));
    sonstigeSt->setVisible(an(u"SonstigeStCheckBox"));

    schalten(an(u"SprachverstCheckBox"),
             {u"SprachverstRB1", u"SprachverstRB2", u"SprachverstBemerkungMemo", u"Label12",
              u"Allg_6SpeedButton"});
    schalten(an(u"NachsprechprobeCheckBox"),
             {u"NachsprechprobeRB1", u"NachsprechprobeRB2", u"NachsprBemerkungMemo", u"Label13",
              u"Allg_7SpeedButton"});
    schalten(an(u"LautdiffCheckBox"), {u"LautdiffRB1", u"LautdiffRB2", u"LautdiffBemerkungMemo",
                                       u"Label14", u"Allg_8SpeedButton"});
    schalten(an(u"WahrnehmungsCheckBox"),
             {u"WahrnehmungsBemerkungMemo", u"Label15", u"Allg_9SpeedButton"});
    schalten(an(u"WortschatzCheckBox"),
             {u"WortschatzRB1", u"WortschatzRB2", u"WortschatzBemerkungMemo", u"Label11",
              u"Allg_4SpeedButton"});
    schalten(an(u"SatzbauCheckBox"), {u"SatzbauRB1", u"SatzbauRB2", u"SatzbauRB3",
                                      u"SatzbauBemerkungMemo", u"Label10", u"Allg_5SpeedButton"});
    schalten(an(u"MundmotorikCheckBox"),
             {u"MundmotorikRB1", u"MundmotorikRB2", u"MundmotorikBemerkungMemo", u"Label8",
              u"Allg_2SpeedButton"});
    schalten(an(u"MyoVerdachtCheckBox"), {u"MyoBemerkungMemo", u"Label9", u"Allg_3SpeedButton"});

    const bool dyslalie = an(u"DyslalieCheckBox");
    schalten(dyslalie, {u"DyslalieRB1", u"DyslalieRB2", u"DyslalieRB3"});
    // There are two passes. The first enables the sub-symptom boxes; the second reads isEnabled,
    // so a sub-symptom's radio buttons are on only when both Dyslalie and the sub-box are checked.
    // Example: Dyslalie off and KVSCheckBox checked leaves KVSRB1 to KVSRB4, KVLabel and KVEdit
    // disabled.
    for (const char16_t* x : DyslalieUntersymptome())
        elemente_.value(QString::fromUtf16(x) + u"CheckBox"_s)->setEnabled(dyslalie);
    for (const char16_t* x : DyslalieUntersymptome()) {
        const QString name = QString::fromUtf16(x);
        auto* box = steuerelement<QCheckBox>(name + u"CheckBox"_s);
        const bool ein = box->isEnabled() && box->isChecked();
        for (int i = 1; i <= 4; ++i)
            elemente_.value(name + u"RB"_s + QString::number(i))->setEnabled(ein);
        if (name == u"KVS"_s) {
            el<QLabel>(u"KVLabel")->setEnabled(ein);
            EditAktivieren(el<QLineEdit>(u"KVEdit"), ein);
        }
    }
    schalten(dyslalie, {u"Label3", u"DyslalieBemerkungMemo", u"Allg_1SpeedButton"});

    // Entry i marks tab i with " *". The first four follow check boxes; the last two are true when
    // their memo holds more than blanks.
    const bool markiert[6] = {
        dyslalie,
        an(u"MundmotorikCheckBox") || an(u"MyoVerdachtCheckBox"),
        an(u"SatzbauCheckBox") || an(u"WortschatzCheckBox"),
        an(u"SprachverstCheckBox") || an(u"NachsprechprobeCheckBox") || an(u"LautdiffCheckBox") ||
            an(u"WahrnehmungsCheckBox"),
        !Trimmen(el<QPlainTextEdit>(u"SonstigeSymptomeMemo")->toPlainText()).isEmpty(),
        !Trimmen(el<QPlainTextEdit>(u"BemerkungenMemo")->toPlainText()).isEmpty(),
    };
    for (int i = 0; i < 6; ++i)
        symptomPageControl_->setTabText(i, symptomSeitenTitel_[i] +
                                               (markiert[i] ? u" *"_s : QString()));
}

// ----------------------------------------------------------- key and mouse

namespace {

// Keys that only move the focus must not count as a change.
bool bewegtFokus(int taste)
{
    switch (taste) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

} // namespace

// Returns false so the box still handles the key itself. Delete and Backspace uncheck it, and any
// other non-focus key still marks the form changed and re-runs the rules.
bool TBefundFormular::PageControlCheckBoxKeyDown(QAbstractButton* box, int taste)
{
    if (bewegtFokus(taste))
        return false;
    if (taste == Qt::Key_Delete || taste == Qt::Key_Backspace)
        box->setChecked(false);
    OnRBoderCBClick();
    return false;
}

void TBefundFormular::RadioButtonKeyDown(QAbstractButton* knopf, int taste)
{
    if (bewegtFokus(taste))
        return;
    // SchalterSetzen is needed here because a plain setChecked(false) cannot empty an exclusive
    // group.
    if (taste == Qt::Key_Delete || taste == Qt::Key_Backspace)
        SchalterSetzen(knopf, false);
    OnRBoderCBClick();
}

void TBefundFormular::RadioButtonMouseDown(QAbstractButton* knopf)
{
    // A left click checks the button again when it is released; any other
    // button leaves the group empty.
    // Emptying a group changes the findings as much as a click does, so the
    // Word document is out of date as well.
    if (knopf->isChecked()) {
        // Geaendert is not called: an actual click reaches OnRBoderCBClick through clicked, so
        // only the emptying case sets the Word flag here.
        SchalterSetzen(knopf, false);
        AenderungBetrifftWordDateiSetzen();
    }
    // The save action is enabled on every press, before the click is completed.
    if (aktionen_.BefundSpeichernAction)
        aktionen_.BefundSpeichernAction->setEnabled(true);
    PageControlKomponentenPruefen();
}

bool TBefundFormular::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type typ = ereignis->type();
    if (typ == QEvent::FocusOut) {
        // seitenWechsel_ is true only inside SeiteWaehlen, so the focus loss caused by hiding a
        // page's widget triggers no exit handling.
        const auto grund = static_cast<QFocusEvent*>(ereignis)->reason();
        // Menus, message boxes and other windows only borrow the focus.
        if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason || seitenWechsel_)
            return false;
        // Only the seven date edits run DatumEditExit; other line edits pass through.
        if (auto* edit = qobject_cast<QLineEdit*>(objekt)) {
            if (datumEdits().contains(edit))
                DatumEditExit(edit);
        } else if (objekt == el<QComboBox>(u"SonstigeStComboBox")) {
            SonstigeStComboBoxExit();
        } else if (qobject_cast<QPlainTextEdit*>(objekt)) {
            PageControlKomponentenPruefen(); // MemoExit
        }
        // Every filtered branch returns false, so the watched widgets still process their own
        // events after the handlers.
        return false;
    }
    if (typ == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (auto* cb = qobject_cast<QCheckBox*>(objekt))
            return PageControlCheckBoxKeyDown(cb, taste);
        if (auto* rb = qobject_cast<QRadioButton*>(objekt))
            RadioButtonKeyDown(rb, taste);
        return false;
    }
    if (typ == QEvent::MouseButtonPress) {
        if (auto* rb = qobject_cast<QRadioButton*>(objekt))
            RadioButtonMouseDown(rb);
        else if (objekt == el<QCheckBox>(u"SonstigeStCheckBox"))
            sonstigeStMaus_ = true;
        else if (auto* edit = qobject_cast<QLineEdit*>(objekt))
            edit->setFocus(Qt::MouseFocusReason); // DatumEditMouseDown
        return false;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void TBefundFormular::SonstigeStComboBoxExit()
{
    // Blank text is not stored, and nothing is written while no parameter file is set.
    const QString text = el<QComboBox>(u"SonstigeStComboBox")->currentText();
    if (!Trimmen(text).isEmpty() && !parameterDatei_.isEmpty())
        ParameterSchreiben(parameterDatei_, u"SonstigeStComboBox"_s, text);
}

// ------------------------------------------------------------ page switching

void TBefundFormular::SeiteWaehlen(int index)
{
    // The flag brackets setCurrentIndex only. fokusVorWechsel_ keeps the widget focused before the
    // switch until F14PageControlChange clears it.
    seitenWechsel_ = true;
    fokusVorWechsel_ = QApplication::focusWidget();
    f14PageControl_->setCurrentIndex(index);
    seitenWechsel_ = false;
}

void TBefundFormular::F14PageControlChange()
{
    OnExitEreignisseAusfuehren();
    // Page 0 is form 14; any other index is the findings report page.
    const bool befundSeite = f14PageControl_->currentIndex() != 0;
    QAction* oeffnen = aktionen_.BefundWordDateiOeffnenAction;
    if (oeffnen) {
        // A hidden action reports itself disabled; shown, it tells again
        // whether Word is switched on.
        oeffnen->setVisible(true);
        oeffnen->setVisible(befundSeite && oeffnen->isEnabled());
    }
    QAbstractButton* gedrueckt =
        befundSeite ? aktionen_.F14PageControlSpeedButton2 : aktionen_.F14PageControlSpeedButton1;
    QAbstractButton* anderer =
        befundSeite ? aktionen_.F14PageControlSpeedButton1 : aktionen_.F14PageControlSpeedButton2;
    if (gedrueckt)
        gedrueckt->setChecked(true);
    // A button in a group is unchecked by the group itself when its partner is checked.
    if (anderer && !anderer->group())
        anderer->setChecked(false);
    if (aktionen_.DiagnoseberichtZeigenAction)
        aktionen_.DiagnoseberichtZeigenAction->setChecked(befundSeite);
    if (aktionen_.Formular14ZeigenAction)
        aktionen_.Formular14ZeigenAction->setChecked(!befundSeite);
    // The regenerate action follows the visibility of the open action, so it is hidden whenever
    // that action is null or hidden.
    if (aktionen_.BefundInWordNeuGenerierenAction)
        aktionen_.BefundInWordNeuGenerierenAction->setVisible(oeffnen && oeffnen->isVisible());
    fokusVorWechsel_ = nullptr;
    FormResize();
}

void TBefundFormular::Formular14ZeigenActionExecute()
{
    // setCurrentIndex is called with the flag set, so the change step is run explicitly after each
    // page selection.
    SeiteWaehlen(0);
    F14PageControlChange();
}

void TBefundFormular::DiagnoseberichtZeigenActionExecute()
{
    SeiteWaehlen(1);
    F14PageControlChange();
}

void TBefundFormular::AnsichtUmschaltenActionExecute()
{
    // Toggles between page 0 and page 1, so from any other index it goes to page 0.
    SeiteWaehlen(f14PageControl_->currentIndex() == 0 ? 1 : 0);
    F14PageControlChange();
}

void TBefundFormular::FormResize()
{
    // The layouts keep the four boxes of the symptom pages and the five
    // memos of the therapy page equal; bring their geometry up to date now,
    // since the entry menus open at the panels' positions. A hidden form is
    // laid out when it is shown.
    if (!isVisible())
        return;
    if (QWidget* seite = f14PageControl_->currentWidget(); seite && seite->layout())
        seite->layout()->activate();
    if (QWidget* seite = symptomPageControl_->currentWidget(); seite && seite->layout())
        seite->layout()->activate();
}

void TBefundFormular::resizeEvent(QResizeEvent* ereignis)
{
    // The base handler runs first so that the layouts are activated against the new size.
    QWidget::resizeEvent(ereignis);
    FormResize();
}

} // namespace tamu
