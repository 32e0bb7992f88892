// Builds the controls of the report form. Every control that the rules, the
// saving or the tests address gets its object name here.
#include "report/befundformular.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// Fixed width in pixels of each date edit, on both the therapy page and the findings page.
constexpr int DatumBreite = 86;

} // namespace

// Gives the widget its object name and files it in elemente_ under that name; every
// steuerelement() and el() lookup goes through this hash. QHash::insert replaces an existing
// entry, so if a name is registered twice, only the last widget can be found. Returns the same
// pointer with its own type, so creation, registration and layout fit in one expression.
template <class T> T* TBefundFormular::registrieren(T* w, const QString& name)
{
    w->setObjectName(name);
    elemente_.insert(name, w);
    return w;
}

// Builds the whole form: one tab widget that fills the form without margins and holds two pages,
// then fills each page. Page index 0 is the therapy page and index 1 is the findings page.
void TBefundFormular::Aufbauen()
{
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    f14PageControl_ = registrieren(new QTabWidget(this), u"F14PageControl"_s);
    // With the tab bar hidden, the user cannot switch between the two pages by clicking tabs, and
    // the captions passed to addTab below are never shown in a bar. Document mode drops the frame
    // around the pages.
    f14PageControl_->tabBar()->hide();
    f14PageControl_->setDocumentMode(true);
    haupt->addWidget(f14PageControl_);

    // Created without a parent; addTab gives the page its parent.
    auto* seite1 = registrieren(new QWidget, u"F14TabSheet1"_s);
    auto* seite2 = registrieren(new QWidget, u"F14TabSheet2"_s);
    f14PageControl_->addTab(seite1, u"  Anhang zu Formular 14 HMV  "_s);
    f14PageControl_->addTab(seite2, u"  freier Befundbericht  "_s);
    TherapieSeiteAufbauen(seite1);
    BefundSeiteAufbauen(seite2);
}

namespace {

// Plain caption that cannot be selected or clicked into. It is not registered, so callers register
// it under the name they need.
QLabel* beschriftung(QWidget* eltern, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

} // namespace

// Small helpers that also register what they create.
#define REG(typ, name, ...) registrieren(new typ(__VA_ARGS__), name)

// Lays out the therapy page inside one group box. The box holds rows of captions, date fields and
// check boxes, each followed by a free-text memo with its entry menu.
void TBefundFormular::TherapieSeiteAufbauen(QWidget* seite)
{
    auto* aussen = new QVBoxLayout(seite);
    aussen->setContentsMargins(6, 6, 6, 6);
    auto* rahmen = REG(QGroupBox, u"F14GroupBox"_s,
                       u"Mitteilung des Therapeuten an den verordnenden Arzt"_s, seite);
    aussen->addWidget(rahmen);
    auto* l = new QVBoxLayout(rahmen);
    l->setSpacing(4);

    // Adds a date edit of fixed width and its up/down spin button to a row. Spin numbers 4 to 7
    // are used here and 1 to 3 on the findings page, so the names SpinButton1 to SpinButton7 do
    // not clash.
    auto datumFeld = [this](QWidget* eltern, QHBoxLayout* zeile, const QString& name, int spin) {
        auto* edit = REG(QLineEdit, name, eltern);
        edit->setFixedWidth(DatumBreite);
        zeile->addWidget(edit);
        zeile->addWidget(SpinButtonErzeugen(eltern, spin));
        zeile->addSpacing(6);
        return edit;
    };
    // Adds a memo with its entry-menu panel as a row. The panel, speed button and menu are named
    // F14_<slot>Panel, F14_<slot>SpeedButton and F14_<slot>PopupMenu, e.g. F14_2Panel for slot 2.
    auto memoZeile = [this, rahmen, l](const QString& memoName, int slot) {
        auto* zeile = new QHBoxLayout;
        zeile->setSpacing(2);
        auto* memo = MemoErzeugen(rahmen, memoName);
        zeile->addWidget(memo);
        zeile->addWidget(PanelErzeugen(rahmen, u"F14_%1"_s.arg(slot), memo));
        // Stretch 1 on every memo row and none on the other rows, so the memos share all the extra
        // height equally while the caption and date rows keep their size.
        l->addLayout(zeile, 1);
    };
    // Registers a heading caption and puts 6 pixels of space above it.
    auto ueberschrift = [this, rahmen, l](const QString& name, const QString& text) {
        auto* label = registrieren(beschriftung(rahmen, text), name);
        l->addSpacing(6);
        l->addWidget(label);
        return label;
    };

    auto* zeile1 = new QHBoxLayout;
    zeile1->addWidget(registrieren(
        beschriftung(rahmen, u"Die Behandlung wurde durchgeführt vom "_s), u"Label20"_s));
    datumFeld(rahmen, zeile1, u"F14TherapieBeginnEdit"_s, 4);
    zeile1->addWidget(registrieren(beschriftung(rahmen, u"bis"_s), u"Label29"_s));
    datumFeld(rahmen, zeile1, u"F14TherapieEndeEdit"_s, 5);
    zeile1->addWidget(REG(QCheckBox, u"F14GemaesVerordnCheckBox"_s, u"gemäß Verordnung"_s, rahmen));
    zeile1->addStretch();
    l->addLayout(zeile1);

    ueberschrift(u"Label22"_s,
                 u"Stand der Therapie (aktueller Befund) im Hinblick auf die Therapieziele"_s);
    memoZeile(u"F14StandDerTherapieMemo"_s, 1);
    ueberschrift(u"Label23"_s, u"Angewandte Therapieverfahren"_s);
    memoZeile(u"F14AngewVerfahrenMemo"_s, 2);
    ueberschrift(u"Label24"_s, u"Prognostische Einschätzung mit Angabe der Restsymptomatik"_s);
    memoZeile(u"F14PrognoseMemo"_s, 3);

    l->addSpacing(6);
    auto* zeile4 = new QHBoxLayout;
    zeile4->addWidget(registrieren(
        beschriftung(rahmen, u"Nach Rücksprache mit verordnendem Arzt Änderung der "_s),
        u"Label25"_s));
    zeile4->addWidget(REG(QCheckBox, u"F14TherapieFreqCheckBox"_s, u"Therapiefrequenz"_s, rahmen));
    zeile4->addWidget(REG(QCheckBox, u"F14EinzeltherapieCheckBox"_s, u"Einzeltherapie"_s, rahmen));
    zeile4->addWidget(REG(QCheckBox, u"F14GruppeTherapieCheckBox"_s, u"Gruppentherapie"_s, rahmen));
    zeile4->addWidget(registrieren(beschriftung(rahmen, u"wegen"_s), u"Label21"_s));
    zeile4->addStretch();
    l->addLayout(zeile4);
    memoZeile(u"F14BegrAenderungMemo"_s, 4);

    l->addSpacing(6);
    auto* zeile5 = new QHBoxLayout;
    zeile5->addWidget(
        registrieren(beschriftung(rahmen, u"Behandlungsabbruch am "_s), u"Label26"_s));
    datumFeld(rahmen, zeile5, u"F14TherapieAbbruchEdit"_s, 6);
    zeile5->addWidget(registrieren(beschriftung(rahmen, u"nach"_s), u"Label27"_s));
    auto* sitzungen = REG(QLineEdit, u"F14AnzahlSitzungenEdit"_s, rahmen);
    // Room for a short session count, narrower than the date edits.
    sitzungen->setFixedWidth(50);
    zeile5->addWidget(sitzungen);
    zeile5->addWidget(registrieren(beschriftung(rahmen, u"Sitzungen wegen"_s), u"Label28"_s));
    zeile5->addStretch();
    l->addLayout(zeile5);
    memoZeile(u"F14BegrAbbruchMemo"_s, 5);

    l->addSpacing(6);
    auto* zeile6 = new QHBoxLayout;
    zeile6->addWidget(registrieren(beschriftung(rahmen, u"Datum"_s), u"Label30"_s));
    datumFeld(rahmen, zeile6, u"F14BefundDatumEdit"_s, 7);
    zeile6->addStretch();
    l->addLayout(zeile6);
}

// Lays out the findings page: the diagnosis box and the data box side by side at the top, and the
// symptom tab widget below them taking the rest of the height.
void TBefundFormular::BefundSeiteAufbauen(QWidget* seite)
{
    auto* l = new QVBoxLayout(seite);
    l->setContentsMargins(6, 6, 6, 6);
    auto* oben = new QHBoxLayout;
    l->addLayout(oben);

    auto* diagnose = REG(QGroupBox, u"GroupBox1"_s, u"Diagnose"_s, seite);
    auto* g = new QGridLayout(diagnose);
    g->addWidget(registrieren(beschriftung(diagnose, u"Diagnose:"_s), u"Label1"_s), 0, 0);
    auto* diagnoseCombo = REG(QComboBox, u"LogopDiagnoseComboBox"_s, diagnose);
    ComboEinrichten(diagnoseCombo);
    // The diagnosis combo spans columns 1 to 5 and so runs across all four disorder check boxes.
    g->addWidget(diagnoseCombo, 0, 1, 1, 5);
    g->addWidget(registrieren(beschriftung(diagnose, u"Grundst.:"_s), u"Label2"_s), 1, 0);
    g->addWidget(REG(QCheckBox, u"SprachStCheckBox"_s, u"Sprachstörung"_s, diagnose), 1, 1);
    g->addWidget(REG(QCheckBox, u"SprechStCheckBox"_s, u"Sprechstörung"_s, diagnose), 1, 2);
    g->addWidget(REG(QCheckBox, u"StimmstCheckBox"_s, u"Stimmstörung"_s, diagnose), 1, 3);
    g->addWidget(REG(QCheckBox, u"SchluckstCheckBox"_s, u"Schluckstörung"_s, diagnose), 1, 4);
    // The longer caption takes two columns, so that it stays whole at the
    // designed width.
    g->addWidget(REG(QCheckBox, u"SonstigeStCheckBox"_s, u"Sonstige Störung"_s, diagnose), 2, 1, 1,
                 2);
    auto* sonstige = REG(QComboBox, u"SonstigeStComboBox"_s, diagnose);
    ComboEinrichten(sonstige);
    g->addWidget(sonstige, 2, 3, 1, 3);
    // Only column 5 stretches, so extra width goes to the right end of the combos and the check
    // box columns keep their natural width.
    g->setColumnStretch(5, 1);
    g->setHorizontalSpacing(4);
    // Keeps row 2 at least as tall as the combo's preferred height.
    g->setRowMinimumHeight(2, sonstige->sizeHint().height());
    // Stretch factors 3 and 2 split the top row's width between the diagnosis box and the data
    // box.
    oben->addWidget(diagnose, 3);

    auto* daten = REG(QGroupBox, u"GroupBox30"_s, u"Daten"_s, seite);
    auto* d = new QGridLayout(daten);
    d->setHorizontalSpacing(4);
    // Reuses Knopf only for its name and caption; the bool is not read in the loop.
    const Knopf datumZeilen[] = {{u"BefundDatumEdit"_s, u"Befunddatum:"_s, false},
                                 {u"TherapieBeginnEdit"_s, u"Therapiebeginn:"_s, false},
                                 {u"ErstverordnungEdit"_s, u"Erstverordng. am:"_s, false}};
    int zeile = 0;
    for (const Knopf& k : datumZeilen) {
        // Captions are named Label31 to Label33 (31 + row), and the spin buttons SpinButton1 to
        // SpinButton3 (row + 1).
        d->addWidget(registrieren(beschriftung(daten, k.text), u"Label%1"_s.arg(31 + zeile)), zeile,
                     0);
        auto* edit = REG(QLineEdit, k.name, daten);
        edit->setFixedWidth(DatumBreite);
        d->addWidget(edit, zeile, 1);
        d->addWidget(SpinButtonErzeugen(daten, zeile + 1), zeile, 2);
        ++zeile;
    }
    auto* hinweis = registrieren(beschriftung(daten, u"(wird nicht gedruckt)"_s), u"Label34"_s);
    // At the designed width the line breaks, so that the captions beside it
    // stay whole.
    hinweis->setWordWrap(true);
    // The minimum width is just enough for "(wird nicht" plus 2 pixels, so at the narrowest the
    // note wraps after that word rather than in the middle of it.
    hinweis->setMinimumWidth(hinweis->fontMetrics().horizontalAdvance(u"(wird nicht"_s) + 2);
    // The note goes beside the last date row (zeile is 3 after the loop, so row 2), in column 3.
    // That column is the only one that stretches.
    d->addWidget(hinweis, zeile - 1, 3);
    d->setColumnStretch(3, 1);
    oben->addWidget(daten, 2);

    // Stretch 1 lets the symptom pages take all the height the top boxes leave free.
    symptomPageControl_ = REG(QTabWidget, u"DiagnoseBerichtSymptomePageControl"_s, seite);
    l->addWidget(symptomPageControl_, 1);
    SymptomSeitenAufbauen();
}

// Builds a pair of stacked arrow buttons named SpinButtonN, with children SpinButtonNUp and
// SpinButtonNDown. No click handlers are connected here.
QWidget* TBefundFormular::SpinButtonErzeugen(QWidget* eltern, int nummer)
{
    const QString name = u"SpinButton%1"_s.arg(nummer);
    auto* spin = REG(QWidget, name, eltern);
    auto* l = new QVBoxLayout(spin);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    for (bool hoch : {true, false}) {
        auto* b = REG(QToolButton, name + (hoch ? u"Up"_s : u"Down"_s), spin);
        b->setArrowType(hoch ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(16, 11);
        // No focus, so clicking an arrow leaves the keyboard focus in the date edit beside it.
        b->setFocusPolicy(Qt::NoFocus);
        // Holding the button down repeats the clicked signal, so the date keeps moving while the
        // button is held.
        b->setAutoRepeat(true);
        l->addWidget(b);
    }
    return spin;
}

// All memos on the form are created here, so they share the same scroll, tab and sizing behaviour.
QPlainTextEdit* TBefundFormular::MemoErzeugen(QWidget* eltern, const QString& name)
{
    auto* memo = REG(QPlainTextEdit, name, eltern);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus to the next control instead of inserting a tab character into the text.
    memo->setTabChangesFocus(true);
    memo->setMinimumHeight(34);
    // With a vertical policy of Ignored, the memo's size hint has no say, so the height comes only
    // from the layout stretch and the 34-pixel minimum.
    memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    return memo;
}

// Builds the narrow panel to the right of a memo, holding a down-arrow button at its top. Panel,
// button and menu all take their names from slot, so each slot needs a distinct name across the
// form.
QWidget* TBefundFormular::PanelErzeugen(QWidget* eltern, const QString& slot, QPlainTextEdit* memo)
{
    // Fixed 20-pixel width and ignored height, so the panel follows the memo's height without
    // adding any width to the row.
    auto* panel = REG(QFrame, slot + u"Panel"_s, eltern);
    panel->setFixedWidth(20);
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    auto* knopf = REG(QToolButton, slot + u"SpeedButton"_s, panel);
    knopf->setArrowType(Qt::DownArrow);
    knopf->setFixedSize(20, 20);
    knopf->setFocusPolicy(Qt::NoFocus);
    l->addWidget(knopf);
    l->addStretch();

    // The entry menu of the memo: its context menu, and opened by the speed
    // button at the panel. Its entries are filled in when it opens.
    auto* menu = REG(QMenu, slot + u"PopupMenu"_s, this);
    // The menu's parent is the form rather than the panel, so it lives as long as the form and
    // stays out of the layouts. The custom policy replaces the memo's built-in edit menu with this
    // menu.
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area, pos is in viewport coordinates, so it is mapped from the viewport to
    // place the menu at the mouse. Passing menu as the context ends the connection when the menu
    // is destroyed.
    connect(memo, &QWidget::customContextMenuRequested, menu,
            [memo, menu](QPoint pos) { menu->exec(memo->viewport()->mapToGlobal(pos)); });
    // The button opens the same menu at the panel's top-left corner; exec blocks until the menu
    // closes.
    connect(knopf, &QToolButton::clicked, menu,
            [panel, menu] { menu->exec(panel->mapToGlobal(QPoint(0, 0))); });
    return panel;
}

// Makes a combo editable and keeps its list in alphabetical order, whether an entry is typed in by
// the user or added in code.
void TBefundFormular::ComboEinrichten(QComboBox* combo)
{
    combo->setEditable(true);
    // Applies only to entries the user types and confirms with Enter; entries added in code are
    // sorted by the handler below.
    combo->setInsertPolicy(QComboBox::InsertAlphabetically);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The list stays sorted however it is filled.
    connect(combo->model(), &QAbstractItemModel::rowsInserted, combo, [combo] {
        // Sorting may make the combo show a different entry. The text shown before the sort is
        // saved, so it can be restored afterwards.
        const QString text = combo->currentText();
        // Runs once for each rowsInserted signal, so adding several items in one batch causes a
        // single sort.
        combo->model()->sort(0);
        if (combo->currentText() != text)
            combo->setEditText(text);
    });
}

// Builds a framed row of radio buttons held together by a QButtonGroup.
QFrame* TBefundFormular::RadioRahmen(QWidget* eltern, const QString& name,
                                     const QList<Knopf>& knoepfe)
{
    auto* rahmen = REG(QFrame, name, eltern);
    rahmen->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(rahmen);
    l->setContentsMargins(6, 1, 6, 1);
    // The group is exclusive by default, so at most one button in the frame is checked. The group
    // is a child of the frame and is not registered, because elemente_ holds only widgets.
    auto* gruppe = new QButtonGroup(rahmen);
    gruppe->setObjectName(name + u"Gruppe"_s);
    for (const Knopf& k : knoepfe) {
        auto* rb = REG(QRadioButton, k.name, k.text, rahmen);
        gruppe->addButton(rb);
        // Each caller marks only the first button as on, so each group starts with its first
        // choice checked.
        rb->setChecked(k.an);
        // Every radio button starts disabled.
        rb->setEnabled(false);
        l->addWidget(rb);
    }
    return rahmen;
}

// Builds one symptom box: a check box heading, an optional radio frame, and a disabled
// "Bemerkungen" caption and memo with their entry-menu panel. The box is created without a title.
QGroupBox* TBefundFormular::SymptomGruppe(QWidget* seite, const SymptomGruppenDaten& daten)
{
    auto* box = REG(QGroupBox, daten.gruppe, seite);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(8, 4, 8, 6);
    l->setSpacing(4);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(REG(QCheckBox, daten.checkBox, daten.text, box));
    // chopped(8) strips "CheckBox" from the check box name, e.g. "MundmotorikCheckBox" gives
    // "MundmotorikRBFrame". Groups with an empty button list, such as MyoVerdachtCheckBox, get no
    // frame.
    if (!daten.knoepfe.isEmpty())
        kopf->addWidget(RadioRahmen(box, daten.checkBox.chopped(8) + u"RBFrame"_s, daten.knoepfe));
    kopf->addStretch();
    l->addLayout(kopf);
    auto* unten = new QHBoxLayout;
    unten->setSpacing(2);
    auto* label = registrieren(beschriftung(box, u"Bemerkungen"_s), daten.label);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The caption starts disabled, like the memo beside it.
    label->setEnabled(false);
    unten->addWidget(label, 0, Qt::AlignTop);
    auto* memo = MemoErzeugen(box, daten.memo);
    MemoAktivieren(memo, false);
    unten->addWidget(memo);
    auto* panel = PanelErzeugen(box, daten.slot, memo);
    unten->addWidget(panel);
    // Stretch 1 gives the memo row all the spare height of the box, leaving the heading row at its
    // natural height.
    l->addLayout(unten, 1);
    return box;
}

// Creates the six symptom pages and fills them: Dyslalie first, pages 2 to 4 with symptom boxes,
// and pages 5 and 6 with a single free memo each. The memo slot names run from Allg_1 to Allg_11
// with none used twice.
void TBefundFormular::SymptomSeitenAufbauen()
{
    // Captions are kept in symptomSeitenTitel_ as designed, before any tab text is changed, so
    // they can be read back through symptomSeitenTitel().
    symptomSeitenTitel_ = {u"Dyslalie"_s,
                           u"Mundmotorik/myofunkt. Störung"_s,
                           u"lexikal./syntakt. Ebene"_s,
                           u"Verständnis/Wahrnehmung"_s,
                           u"Sonstige Symptome"_s,
                           u"Bemerkungen"_s};
    QList<QWidget*> seiten;
    for (int i = 0; i < 6; ++i) {
        // Pages are named SymptomTabSheet1 to SymptomTabSheet6; each gets its parent from addTab.
        auto* seite = REG(QWidget, u"SymptomTabSheet%1"_s.arg(i + 1));
        symptomPageControl_->addTab(seite, symptomSeitenTitel_[i]);
        seiten.append(seite);
    }
    DyslalieSeiteAufbauen(seiten[0]);

    // Pages 2 to 4 share one grid of four equal rows, so that their boxes
    // line up with each other whichever page is shown.
    auto vierteln = [](QWidget* seite, const QList<QGroupBox*>& boxen) {
        // Each box gets stretch 1 and an ignored vertical size hint, so each of the four slots
        // gets exactly a quarter of the height whatever it holds.
        auto* l = new QVBoxLayout(seite);
        l->setContentsMargins(6, 6, 6, 6);
        l->setSpacing(0);
        for (QGroupBox* box : boxen) {
            box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
            l->addWidget(box, 1);
        }
        // Empty spacers fill the page up to four slots. For example, page 2 has two boxes plus two
        // spacers, so its boxes are a quarter high, the same as the four boxes on page 4.
        for (qsizetype i = boxen.size(); i < 4; ++i) {
            auto* leer = new QWidget(seite);
            leer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
            l->addWidget(leer, 1);
        }
    };
    // Shorthand for building the radio button entries inside the group lists below.
    const auto rb = [](const QString& name, const QString& text, bool an) {
        return Knopf{name, text, an};
    };

    vierteln(seiten[1],
             {SymptomGruppe(seiten[1], {u"GroupBox22"_s,
                                        u"MundmotorikCheckBox"_s,
                                        u"Mundmotorik"_s,
                                        {rb(u"MundmotorikRB1"_s, u"leicht eingeschränkt"_s, true),
                                         rb(u"MundmotorikRB2"_s, u"stark eingeschränkt"_s, false)},
                                        u"Label8"_s,
                                        u"MundmotorikBemerkungMemo"_s,
                                        u"Allg_2"_s}),
              SymptomGruppe(seiten[1], {u"GroupBox23"_s,
                                        u"MyoVerdachtCheckBox"_s,
                                        u"Verdacht auf myofunkt. Störung"_s,
                                        {},
                                        u"Label9"_s,
                                        u"MyoBemerkungMemo"_s,
                                        u"Allg_3"_s})});
    // GroupBox25 is added before GroupBox24, so the vocabulary box sits above the syntax box.
    vierteln(seiten[2],
             {SymptomGruppe(seiten[2], {u"GroupBox25"_s,
                                        u"WortschatzCheckBox"_s,
                                        u"die lexikalische Ebene erscheint"_s,
                                        {rb(u"WortschatzRB1"_s, u"altersgerecht"_s, true),
                                         rb(u"WortschatzRB2"_s, u"nicht altersgerecht"_s, false)},
                                        u"Label11"_s,
                                        u"WortschatzBemerkungMemo"_s,
                                        u"Allg_4"_s}),
              SymptomGruppe(seiten[2], {u"GroupBox24"_s,
                                        u"SatzbauCheckBox"_s,
                                        u"auf syntaktischer Ebene besteht ein"_s,
                                        {rb(u"SatzbauRB1"_s, u"leichter Dysgrammatismus"_s, true),
                                         rb(u"SatzbauRB2"_s, u"mittlerer Dysgrammatismus"_s, false),
                                         rb(u"SatzbauRB3"_s, u"schwerer Dysgrammatismus"_s, false)},
                                        u"Label10"_s,
                                        u"SatzbauBemerkungMemo"_s,
                                        u"Allg_5"_s})});
    vierteln(
        seiten[3],
        {SymptomGruppe(seiten[3], {u"GroupBox26"_s,
                                   u"SprachverstCheckBox"_s,
                                   u"Sprachverständnis"_s,
                                   {rb(u"SprachverstRB1"_s, u"altersgerecht"_s, true),
                                    rb(u"SprachverstRB2"_s, u"nicht altersgerecht"_s, false)},
                                   u"Label12"_s,
                                   u"SprachverstBemerkungMemo"_s,
                                   u"Allg_6"_s}),
         SymptomGruppe(seiten[3], {u"GroupBox27"_s,
                                   u"NachsprechprobeCheckBox"_s,
                                   u"Nachsprechen v. Zahlen u. Silben"_s,
                                   {rb(u"NachsprechprobeRB1"_s, u"altersgerecht"_s, true),
                                    rb(u"NachsprechprobeRB2"_s, u"nicht altersgerecht"_s, false)},
                                   u"Label13"_s,
                                   u"NachsprBemerkungMemo"_s,
                                   u"Allg_7"_s}),
         SymptomGruppe(seiten[3], {u"GroupBox28"_s,
                                   u"LautdiffCheckBox"_s,
                                   u"Lautdifferenzierung"_s,
                                   {rb(u"LautdiffRB1"_s, u"möglich"_s, true),
                                    rb(u"LautdiffRB2"_s, u"nicht möglich"_s, false)},
                                   u"Label14"_s,
                                   u"LautdiffBemerkungMemo"_s,
                                   u"Allg_8"_s}),
         SymptomGruppe(seiten[3], {u"GroupBox29"_s,
                                   u"WahrnehmungsCheckBox"_s,
                                   u"auditive Wahrnehmungsprobleme"_s,
                                   {},
                                   u"Label15"_s,
                                   u"WahrnehmungsBemerkungMemo"_s,
                                   u"Allg_9"_s})});

    // Memo name and entry-menu slot for the last two pages, which have no check box and no radio
    // buttons.
    const QString freieMemos[][2] = {{u"SonstigeSymptomeMemo"_s, u"Allg_10"_s},
                                     {u"BemerkungenMemo"_s, u"Allg_11"_s}};
    for (int i = 0; i < 2; ++i) {
        QWidget* seite = seiten[4 + i];
        auto* l = new QHBoxLayout(seite);
        l->setContentsMargins(6, 6, 6, 6);
        l->setSpacing(2);
        auto* memo = MemoErzeugen(seite, freieMemos[i][0]);
        l->addWidget(memo);
        // The panel sits to the right of the memo and takes no stretch, so the memo gets all the
        // width.
        l->addWidget(PanelErzeugen(seite, freieMemos[i][1], memo));
    }
}

// Builds the Dyslalie page: a heading check box with three radio choices, a grid with one row per
// sub-symptom, and a disabled remarks memo at the bottom.
void TBefundFormular::DyslalieSeiteAufbauen(QWidget* seite)
{
    auto* aussen = new QVBoxLayout(seite);
    aussen->setContentsMargins(6, 6, 6, 6);
    auto* box = REG(QGroupBox, u"GroupBox3"_s, seite);
    aussen->addWidget(box);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(8, 4, 8, 6);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(REG(QCheckBox, u"DyslalieCheckBox"_s, u"Dyslalie"_s, box));
    kopf->addWidget(RadioRahmen(box, u"DyslalieRBFrame"_s,
                                {{u"DyslalieRB1"_s, u"partielle"_s, true},
                                 {u"DyslalieRB2"_s, u"multiple"_s, false},
                                 {u"DyslalieRB3"_s, u"universelle"_s, false}}));
    kopf->addStretch();
    l->addLayout(kopf);

    auto* g = new QGridLayout;
    g->setContentsMargins(20, 2, 0, 2);
    g->setVerticalSpacing(2);
    int zeile = 0;
    // One row per entry of DyslalieUntersymptome(). Each entry name becomes the caption of a check
    // box named <name>CheckBox, which starts disabled, and the base of two radio frames.
    for (const char16_t* x : DyslalieUntersymptome()) {
        const QString name = QString::fromUtf16(x);
        auto* cb = REG(QCheckBox, name + u"CheckBox"_s, name, box);
        cb->setEnabled(false);
        g->addWidget(cb, zeile, 0);
        // Each row has two frames of two choices each. Buttons RB1/RB2 are in RBFrame1 and RB3/RB4
        // in RBFrame2, so each pair is its own exclusive group.
        g->addWidget(RadioRahmen(box, name + u"RBFrame1"_s,
                                 {{name + u"RB1"_s, u"konst.   "_s, true},
                                  {name + u"RB2"_s, u"inkonst.    "_s, false}}),
                     zeile, 1);
        g->addWidget(RadioRahmen(box, name + u"RBFrame2"_s,
                                 {{name + u"RB3"_s, u"konseq.    "_s, true},
                                  {name + u"RB4"_s, u"inkonseq.   "_s, false}}),
                     zeile, 2);
        ++zeile;
    }
    // KVSCheckBox is one of the check boxes the loop above created, looked up by name in the
    // registry, so that loop must run first.
    auto* kvs = el<QCheckBox>(u"KVSCheckBox");
    kvs->setToolTip(u"Konsonantenverbindungsschwäche"_s);
    auto* kvLabel = registrieren(beschriftung(box, u"betr. Verbindg.:"_s), u"KVLabel"_s);
    auto* kvEdit = REG(QLineEdit, u"KVEdit"_s, box);
    kvEdit->setMaximumWidth(260);
    // The caption and the edit share one tooltip and both start disabled.
    for (QWidget* w : {static_cast<QWidget*>(kvLabel), static_cast<QWidget*>(kvEdit)}) {
        w->setToolTip(u"betroffene Konsonantenverbindungen"_s);
        w->setEnabled(false);
    }
    EditAktivieren(kvEdit, false);
    // zeile - 1 is the last sub-symptom row; the label and edit go in columns 3 and 4 of that row.
    g->addWidget(kvLabel, zeile - 1, 3);
    g->addWidget(kvEdit, zeile - 1, 4);
    // The 120-pixel first column keeps the radio frames lined up from row to row. Column 4 takes
    // the spare width, so the edit can grow up to its 260-pixel maximum.
    g->setColumnMinimumWidth(0, 120);
    g->setColumnStretch(4, 1);
    l->addLayout(g);

    auto* label = registrieren(beschriftung(box, u"Bemerkungen"_s), u"Label3"_s);
    label->setEnabled(false);
    l->addWidget(label);
    auto* unten = new QHBoxLayout;
    unten->setSpacing(2);
    auto* memo = MemoErzeugen(box, u"DyslalieBemerkungMemo"_s);
    // The minimum height fits three text lines plus 10 pixels of margin.
    memo->setMinimumHeight(memo->fontMetrics().lineSpacing() * 3 + 10);
    MemoAktivieren(memo, false);
    unten->addWidget(memo);
    // The memo is wired to the entry menu Allg_1, the first slot in the series that runs up to
    // Allg_11 on the last page.
    unten->addWidget(PanelErzeugen(box, u"Allg_1"_s, memo));
    l->addLayout(unten, 1);
}

#undef REG

} // namespace tamu
