/*
 * Tests the report form's controls through the Formular fixture. The control catalogue is checked
 * against the widgets on the form: unique names, Qt classes, pages and stored column names. Then
 * come the design captions and enabled states, the radio groups, and the enabling of dependent
 * controls by their check boxes, with " *" markers on the symptom tabs. Last are change tracking
 * through the speichern action and aenderungBetrifftWordDatei, page switching, layout sizes, and
 * values written and read back through WertSetzen and Wert.
 */
#include "formularfixture.h"
#include "report/steuerelementkatalog.h"
#include "tempverzeichnis.h"

#include "core/parameterdatei.h"

#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabBar>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {
namespace {

using FormularTest = Formular;

TEST_F(FormularTest, CatalogueNamesEveryStoredControlWithItsKind)
{
    QMap<SteuerelementArt, int> anzahl;
    QSet<QString> namen;
    // Every entry must name a unique widget of the matching class, on the page given by seite (0
    // the F14 page, otherwise the findings page) and, when symptomSeite is above zero, on that
    // symptom tab.
    for (const Steuerelement& s : Steuerelementkatalog()) {
        const QString name = Name(s);
        EXPECT_FALSE(namen.contains(name)) << name.toStdString();
        namen.insert(name);
        ++anzahl[s.art];
        QWidget* w = el(name);
        ASSERT_NE(w, nullptr);
        switch (s.art) {
        case SteuerelementArt::CheckBox:
            EXPECT_TRUE(qobject_cast<QCheckBox*>(w));
            break;
        case SteuerelementArt::RadioButton:
            EXPECT_TRUE(qobject_cast<QRadioButton*>(w));
            break;
        case SteuerelementArt::Memo:
            EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(w));
            break;
        case SteuerelementArt::Edit:
        case SteuerelementArt::DatumEdit:
            EXPECT_TRUE(qobject_cast<QLineEdit*>(w));
            break;
        case SteuerelementArt::Combo:
            EXPECT_TRUE(qobject_cast<QComboBox*>(w));
            break;
        }
        const QString seite = s.seite == 0 ? u"F14TabSheet1"_s : u"F14TabSheet2"_s;
        EXPECT_TRUE(el(seite)->isAncestorOf(w)) << name.toStdString();
        if (s.symptomSeite > 0) {
            EXPECT_TRUE(el(u"SymptomTabSheet%1"_s.arg(s.symptomSeite))->isAncestorOf(w))
                << name.toStdString();
        }
        // The column name equals the control name except for date fields off page 0, whose column
        // names the map below checks.
        if (s.art != SteuerelementArt::DatumEdit || s.seite == 0) {
            EXPECT_EQ(Spalte(s), name);
        }
    }
    // Fixed counts catch controls dropped from or added to the catalogue; F14TherapieBeginnEdit is
    // not stored itself, as its value is mirrored from TherapieBeginnEdit.
    EXPECT_EQ(anzahl[SteuerelementArt::CheckBox], 27);
    EXPECT_EQ(anzahl[SteuerelementArt::RadioButton], 52);
    EXPECT_EQ(anzahl[SteuerelementArt::Memo], 16);
    EXPECT_EQ(anzahl[SteuerelementArt::Combo], 2);
    EXPECT_FALSE(namen.contains(u"F14TherapieBeginnEdit"_s));
    EXPECT_TRUE(namen.contains(u"KVEdit"_s));

    QMap<QString, QString> spalten;
    for (const Steuerelement& s : Steuerelementkatalog())
        spalten[Name(s)] = Spalte(s);
    EXPECT_EQ(spalten[u"BefundDatumEdit"_s], u"BefundDatum"_s);
    EXPECT_EQ(spalten[u"TherapieBeginnEdit"_s], u"Therapiebeginn"_s);
    EXPECT_EQ(spalten[u"ErstverordnungEdit"_s], u"ErstverordnungDatum"_s);
}

TEST_F(FormularTest, DesignStateCaptionsAndHints)
{
    // Caption, checked and enabled state right after construction; trailing blanks in captions are
    // part of the expected text.
    struct Soll {
        QString name;
        QString text;
        bool an;
        bool aktiv;
    };
    const Soll soll[] = {
        {u"F14GemaesVerordnCheckBox"_s, u"gemäß Verordnung"_s, false, true},
        {u"F14GruppeTherapieCheckBox"_s, u"Gruppentherapie"_s, false, true},
        {u"SonstigeStCheckBox"_s, u"Sonstige Störung"_s, false, true},
        {u"DyslalieCheckBox"_s, u"Dyslalie"_s, false, true},
        {u"DyslalieRB1"_s, u"partielle"_s, true, false},
        {u"DyslalieRB3"_s, u"universelle"_s, false, false},
        {u"SigmatismusCheckBox"_s, u"Sigmatismus"_s, false, false},
        {u"SigmatismusRB1"_s, u"konst.   "_s, true, false},
        {u"SigmatismusRB2"_s, u"inkonst.    "_s, false, false},
        {u"TauizismusRB3"_s, u"konseq.    "_s, true, false},
        {u"KVSRB4"_s, u"inkonseq.   "_s, false, false},
        {u"MyoVerdachtCheckBox"_s, u"Verdacht auf myofunkt. Störung"_s, false, true},
        {u"MundmotorikRB1"_s, u"leicht eingeschränkt"_s, true, false},
        {u"SatzbauRB3"_s, u"schwerer Dysgrammatismus"_s, false, false},
        {u"WortschatzRB1"_s, u"altersgerecht"_s, true, false},
        {u"WortschatzRB2"_s, u"nicht altersgerecht"_s, false, false},
        {u"LautdiffRB1"_s, u"möglich"_s, true, false},
        {u"NachsprechprobeCheckBox"_s, u"Nachsprechen v. Zahlen u. Silben"_s, false, true},
        {u"WahrnehmungsCheckBox"_s, u"auditive Wahrnehmungsprobleme"_s, false, true},
    };
    for (const Soll& s : soll) {
        auto* b = el<QAbstractButton>(s.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), s.text) << s.name.toStdString();
        EXPECT_EQ(b->isChecked(), s.an) << s.name.toStdString();
        EXPECT_EQ(b->isEnabled(), s.aktiv) << s.name.toStdString();
    }
    // No check box of the catalogue starts checked.
    for (const Steuerelement& s : Steuerelementkatalog()) {
        if (s.art == SteuerelementArt::CheckBox) {
            EXPECT_FALSE(el<QCheckBox>(Name(s))->isChecked());
        }
    }
    EXPECT_FALSE(memo(u"DyslalieBemerkungMemo"_s)->isEnabled());
    EXPECT_TRUE(memo(u"SonstigeSymptomeMemo"_s)->isEnabled());
    EXPECT_FALSE(edit(u"KVEdit"_s)->isEnabled());
    EXPECT_EQ(el<QLabel>(u"KVLabel"_s)->text(), u"betr. Verbindg.:"_s);
    EXPECT_EQ(cb(u"KVSCheckBox"_s)->toolTip(), u"Konsonantenverbindungsschwäche"_s);
    EXPECT_EQ(edit(u"KVEdit"_s)->toolTip(), u"betroffene Konsonantenverbindungen"_s);
    EXPECT_TRUE(el(u"SonstigeStComboBox"_s)->isHidden());
    for (int i = 1; i <= 7; ++i)
        EXPECT_NE(el(u"SpinButton%1"_s.arg(i)), nullptr);
    for (int i = 1; i <= 5; ++i)
        EXPECT_NE(el(u"F14_%1SpeedButton"_s.arg(i)), nullptr);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_NE(el(u"Allg_%1Panel"_s.arg(i)), nullptr);
        EXPECT_NE(el<QMenu>(u"Allg_%1PopupMenu"_s.arg(i)), nullptr);
    }
    for (int i = 1; i <= 5; ++i)
        EXPECT_NE(el<QMenu>(u"F14_%1PopupMenu"_s.arg(i)), nullptr);
    EXPECT_EQ(memo(u"NachsprBemerkungMemo"_s)->contextMenuPolicy(), Qt::CustomContextMenu);

    // The F14 pages are switched only by the view actions, so their tab bar is hidden, while the
    // symptom tabs show theirs.
    EXPECT_TRUE(form->F14PageControl()->tabBar()->isHidden());
    EXPECT_FALSE(form->DiagnoseBerichtSymptomePageControl()->tabBar()->isHidden());
    EXPECT_EQ(form->symptomSeitenTitel(),
              (QStringList{u"Dyslalie"_s, u"Mundmotorik/myofunkt. Störung"_s,
                           u"lexikal./syntakt. Ebene"_s, u"Verständnis/Wahrnehmung"_s,
                           u"Sonstige Symptome"_s, u"Bemerkungen"_s}));
}

TEST_F(FormularTest, RadioButtonsFormOneGroupPerFrame)
{
    // Each frame is its own exclusive group: RB1 and RB2 share one, RB3 and RB4 another, and
    // different families never share.
    EXPECT_EQ(rb(u"SigmatismusRB1"_s)->group(), rb(u"SigmatismusRB2"_s)->group());
    EXPECT_NE(rb(u"SigmatismusRB1"_s)->group(), rb(u"SigmatismusRB3"_s)->group());
    EXPECT_EQ(rb(u"SigmatismusRB3"_s)->group(), rb(u"SigmatismusRB4"_s)->group());
    EXPECT_NE(rb(u"SigmatismusRB1"_s)->group(), rb(u"SchetismusRB1"_s)->group());
    EXPECT_EQ(rb(u"SatzbauRB1"_s)->group()->buttons().size(), 3);

    cb(u"SatzbauCheckBox"_s)->click();
    klicken(rb(u"SatzbauRB2"_s));
    EXPECT_FALSE(rb(u"SatzbauRB1"_s)->isChecked());
    EXPECT_TRUE(rb(u"SatzbauRB2"_s)->isChecked());
    // Clicking the checked one again keeps it (outside the Dyslalie page too).
    klicken(rb(u"SatzbauRB2"_s));
    EXPECT_TRUE(rb(u"SatzbauRB2"_s)->isChecked());

    // Loading may leave a group empty.
    TBefundFormular::SchalterSetzen(rb(u"SatzbauRB2"_s), false);
    for (const QString& n : {u"SatzbauRB1"_s, u"SatzbauRB2"_s, u"SatzbauRB3"_s})
        EXPECT_FALSE(rb(n)->isChecked());
}

TEST_F(FormularTest, CheckBoxesEnableTheirDependantsWithoutClearingThem)
{
    struct Regel {
        QString box;
        QStringList abhaengige;
        // Zero-based index of the symptom tab whose title gets " *" while the box is checked.
        int tab; // symptom page that gets the marker
    };
    const Regel regeln[] = {
        {u"SprachverstCheckBox"_s,
         {u"SprachverstRB1"_s, u"SprachverstRB2"_s, u"SprachverstBemerkungMemo"_s, u"Label12"_s,
          u"Allg_6SpeedButton"_s},
         3},
        {u"NachsprechprobeCheckBox"_s,
         {u"NachsprechprobeRB1"_s, u"NachsprechprobeRB2"_s, u"NachsprBemerkungMemo"_s, u"Label13"_s,
          u"Allg_7SpeedButton"_s},
         3},
        {u"LautdiffCheckBox"_s,
         {u"LautdiffRB1"_s, u"LautdiffRB2"_s, u"LautdiffBemerkungMemo"_s, u"Label14"_s,
          u"Allg_8SpeedButton"_s},
         3},
        {u"WahrnehmungsCheckBox"_s,
         {u"WahrnehmungsBemerkungMemo"_s, u"Label15"_s, u"Allg_9SpeedButton"_s},
         3},
        {u"WortschatzCheckBox"_s,
         {u"WortschatzRB1"_s, u"WortschatzRB2"_s, u"WortschatzBemerkungMemo"_s, u"Label11"_s,
          u"Allg_4SpeedButton"_s},
         2},
        {u"SatzbauCheckBox"_s,
         {u"SatzbauRB1"_s, u"SatzbauRB2"_s, u"SatzbauRB3"_s, u"SatzbauBemerkungMemo"_s,
          u"Label10"_s, u"Allg_5SpeedButton"_s},
         2},
        {u"MundmotorikCheckBox"_s,
         {u"MundmotorikRB1"_s, u"MundmotorikRB2"_s, u"MundmotorikBemerkungMemo"_s, u"Label8"_s,
          u"Allg_2SpeedButton"_s},
         1},
        {u"MyoVerdachtCheckBox"_s, {u"MyoBemerkungMemo"_s, u"Label9"_s, u"Allg_3SpeedButton"_s}, 1},
        {u"DyslalieCheckBox"_s,
         {u"DyslalieRB1"_s, u"DyslalieRB2"_s, u"DyslalieRB3"_s, u"SigmatismusCheckBox"_s,
          u"KVSCheckBox"_s, u"Label3"_s, u"DyslalieBemerkungMemo"_s, u"Allg_1SpeedButton"_s},
         0},
    };
    auto* tabs = form->DiagnoseBerichtSymptomePageControl();
    for (const Regel& r : regeln) {
        SCOPED_TRACE(r.box.toStdString());
        klicken(cb(r.box));
        for (const QString& n : r.abhaengige)
            EXPECT_TRUE(el(n)->isEnabled()) << n.toStdString();
        EXPECT_TRUE(tabs->tabText(r.tab).endsWith(u" *"_s));
        EXPECT_TRUE(speichern.isEnabled());

        // Change the dependants, then take the box away: they keep their values.
        auto* memoFeld = el<QPlainTextEdit>(r.abhaengige.filter(u"Memo"_s).first());
        memoFeld->setPlainText(u"Notiz"_s);
        const QStringList knoepfe = r.abhaengige.filter(u"RB2"_s);
        if (!knoepfe.isEmpty())
            klicken(rb(knoepfe.first()));
        klicken(cb(r.box));
        for (const QString& n : r.abhaengige)
            EXPECT_FALSE(el(n)->isEnabled()) << n.toStdString();
        EXPECT_EQ(memoFeld->toPlainText(), u"Notiz"_s);
        // A disabled memo is drawn with a base colour other than the application's default.
        EXPECT_NE(memoFeld->palette().color(QPalette::Base),
                  QApplication::palette(memoFeld).color(QPalette::Base));
        if (!knoepfe.isEmpty()) {
            EXPECT_TRUE(rb(knoepfe.first())->isChecked());
        }
        memoFeld->clear();
        klicken(cb(r.box)); // leave it checked: markers of several boxes add up
    }
    // Tab 2 stays marked while one of its two boxes is checked.
    klicken(cb(u"MundmotorikCheckBox"_s));
    EXPECT_EQ(tabs->tabText(1), u"Mundmotorik/myofunkt. Störung *"_s);
    klicken(cb(u"MyoVerdachtCheckBox"_s));
    EXPECT_EQ(tabs->tabText(1), u"Mundmotorik/myofunkt. Störung"_s);
}

TEST_F(FormularTest, DyslalieCascadeKeepsStatesAndRestoresThePattern)
{
    klicken(cb(u"DyslalieCheckBox"_s));
    klicken(cb(u"SigmatismusCheckBox"_s));
    klicken(cb(u"KVSCheckBox"_s));
    klicken(rb(u"SigmatismusRB2"_s));
    ASSERT_TRUE(cb(u"KVSCheckBox"_s)->isChecked());
    edit(u"KVEdit"_s)->setText(u"kl, tr"_s);
    EXPECT_TRUE(rb(u"SigmatismusRB4"_s)->isEnabled());
    EXPECT_FALSE(rb(u"SchetismusRB1"_s)->isEnabled()); // its box is not checked
    EXPECT_TRUE(edit(u"KVEdit"_s)->isEnabled());
    EXPECT_TRUE(el(u"KVLabel"_s)->isEnabled());

    // Unchecking Dyslalie disables the sub-boxes, their radio buttons, KVEdit and KVLabel but
    // keeps every state and text; checking it again enables only what checked sub-boxes allow, so
    // Schetismus stays disabled.
    klicken(cb(u"DyslalieCheckBox"_s));
    EXPECT_FALSE(cb(u"SigmatismusCheckBox"_s)->isEnabled());
    EXPECT_TRUE(cb(u"SigmatismusCheckBox"_s)->isChecked());
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(rb(u"SigmatismusRB%1"_s.arg(i))->isEnabled());
    EXPECT_TRUE(rb(u"SigmatismusRB2"_s)->isChecked());
    EXPECT_FALSE(edit(u"KVEdit"_s)->isEnabled());
    EXPECT_FALSE(el(u"KVLabel"_s)->isEnabled());
    EXPECT_EQ(edit(u"KVEdit"_s)->text(), u"kl, tr"_s);
    EXPECT_EQ(form->DiagnoseBerichtSymptomePageControl()->tabText(0), u"Dyslalie"_s);

    klicken(cb(u"DyslalieCheckBox"_s));
    EXPECT_TRUE(rb(u"SigmatismusRB1"_s)->isEnabled());
    EXPECT_TRUE(edit(u"KVEdit"_s)->isEnabled());
    EXPECT_FALSE(rb(u"SchetismusRB1"_s)->isEnabled());
    EXPECT_EQ(form->DiagnoseBerichtSymptomePageControl()->tabText(0), u"Dyslalie *"_s);
}

TEST_F(FormularTest, FreeMemosMarkTheirPagesOnlyWithText)
{
    auto* tabs = form->DiagnoseBerichtSymptomePageControl();
    // Blanks and line breaks alone leave the page unmarked; real text marks it and enables
    // speichern.
    memo(u"SonstigeSymptomeMemo"_s)->setPlainText(u"  \n "_s);
    EXPECT_EQ(tabs->tabText(4), u"Sonstige Symptome"_s);
    memo(u"BemerkungenMemo"_s)->setPlainText(u"Mutter berichtet"_s);
    EXPECT_EQ(tabs->tabText(5), u"Bemerkungen *"_s);
    EXPECT_TRUE(speichern.isEnabled());
}

TEST_F(FormularTest, ChangesOnlyOnTheFindingsPageMarkTheWordDocument)
{
    struct Fall {
        int seite;
        std::function<void(Formular&)> aendern;
        bool word;
    };
    // Changes on page 0 (F14) enable saving but leave aenderungBetrifftWordDatei false; any change
    // on the findings page sets it.
    const Fall faelle[] = {
        {0, [](Formular& f) { f.klicken(f.cb(u"F14EinzeltherapieCheckBox"_s)); }, false},
        {0, [](Formular& f) { f.memo(u"F14PrognoseMemo"_s)->setPlainText(u"gut"_s); }, false},
        {0, [](Formular& f) { f.edit(u"F14AnzahlSitzungenEdit"_s)->setText(u"10"_s); }, false},
        {1, [](Formular& f) { f.klicken(f.cb(u"StimmstCheckBox"_s)); }, true},
        {1, [](Formular& f) { f.edit(u"KVEdit"_s)->setText(u"x"_s); }, true},
        {1,
         [](Formular& f) { f.el<QComboBox>(u"LogopDiagnoseComboBox"_s)->setEditText(u"F80.0"_s); },
         true},
        {1, [](Formular& f) { f.memo(u"BemerkungenMemo"_s)->setPlainText(u"x"_s); }, true},
    };
    int i = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(i++);
        f.seite == 0 ? form->Formular14ZeigenActionExecute()
                     : form->DiagnoseberichtZeigenActionExecute();
        gespeichert();
        f.aendern(*this);
        EXPECT_TRUE(speichern.isEnabled());
        EXPECT_EQ(form->aenderungBetrifftWordDatei(), f.word);
    }
}

TEST_F(FormularTest, KeysOnCheckBoxesCountAsChanges)
{
    form->DiagnoseberichtZeigenActionExecute();
    QCheckBox* box = cb(u"SprachStCheckBox"_s);
    fokus(box);
    gespeichert();
    // Any key on a focused check box counts as a change, but only Delete and Backspace uncheck it;
    // Key_A leaves it unchecked, and Tab only moves the focus.
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_TRUE(speichern.isEnabled());
    EXPECT_FALSE(box->isChecked());

    box->setChecked(true);
    gespeichert();
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(speichern.isEnabled());

    box->setChecked(true);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_FALSE(box->isChecked());

    // Tab moves on and is no change.
    gespeichert();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_FALSE(speichern.isEnabled());
}

TEST_F(FormularTest, DyslalieRadioButtonsCanBeEmptiedByKeyOrOtherMouseButton)
{
    form->DiagnoseberichtZeigenActionExecute();
    klicken(cb(u"DyslalieCheckBox"_s));
    klicken(cb(u"RhotazismusCheckBox"_s));
    QRadioButton* knopf = rb(u"RhotazismusRB1"_s);
    ASSERT_TRUE(knopf->isChecked());

    fokus(knopf);
    gespeichert();
    // On Dyslalie-page radio buttons Delete, a right click or a middle click empties the group,
    // unlike a left click, and marks the Word document.
    QTest::keyClick(knopf, Qt::Key_Delete);
    EXPECT_FALSE(rb(u"RhotazismusRB1"_s)->isChecked());
    EXPECT_FALSE(rb(u"RhotazismusRB2"_s)->isChecked());
    EXPECT_TRUE(speichern.isEnabled());

    klicken(knopf);
    EXPECT_TRUE(knopf->isChecked());
    // A left click on the checked button leaves it checked.
    klicken(knopf);
    EXPECT_TRUE(knopf->isChecked());

    for (Qt::MouseButton taste : {Qt::RightButton, Qt::MiddleButton}) {
        klicken(knopf);
        gespeichert();
        // Six pixels in at half height, so the press lands on the button itself.
        QTest::mouseClick(knopf, taste, {}, QPoint(6, knopf->height() / 2));
        EXPECT_FALSE(knopf->isChecked());
        EXPECT_FALSE(rb(u"RhotazismusRB2"_s)->isChecked());
        EXPECT_TRUE(speichern.isEnabled());
        EXPECT_TRUE(form->aenderungBetrifftWordDatei());
    }
    // The other group of the family is not touched.
    EXPECT_TRUE(rb(u"RhotazismusRB3"_s)->isChecked());
    // The same for the three Dyslalie buttons.
    QTest::mouseClick(rb(u"DyslalieRB1"_s), Qt::RightButton, {}, QPoint(6, 6));
    EXPECT_FALSE(rb(u"DyslalieRB1"_s)->isChecked());
}

TEST_F(FormularTest, OtherSymptomComboShowsWhileCheckedAndRemembersItsText)
{
    TempVerzeichnis tmp;
    const QString ini = tmp.datei(u"Duzer.ini"_s);
    // A fresh, empty parameter file, so the reads below see only what this test writes.
    form->setParameterDatei(ini);
    form->DiagnoseberichtZeigenActionExecute();
    auto* combo = el<QComboBox>(u"SonstigeStComboBox"_s);
    // Checking shows the combo and focuses it; on leaving, its text goes to the parameter file
    // under the combo's name, blanks included, but blanks alone are not written; unchecking hides
    // it and keeps the text.
    klicken(cb(u"SonstigeStCheckBox"_s));
    EXPECT_FALSE(combo->isHidden());
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(combo->hasFocus());

    combo->setEditText(u"   "_s);
    fokus(cb(u"StimmstCheckBox"_s));
    EXPECT_FALSE(ParameterLesen(ini, u"SonstigeStComboBox"_s).has_value());

    fokus(combo);
    combo->setEditText(u" Poltern "_s);
    fokus(cb(u"StimmstCheckBox"_s));
    EXPECT_EQ(ParameterLesen(ini, u"SonstigeStComboBox"_s).value_or(QString()), u" Poltern "_s);

    klicken(cb(u"SonstigeStCheckBox"_s));
    EXPECT_TRUE(combo->isHidden());
    EXPECT_EQ(combo->currentText(), u" Poltern "_s);
}

TEST_F(FormularTest, ComboListsStaySorted)
{
    auto* combo = el<QComboBox>(u"LogopDiagnoseComboBox"_s);
    // Added items are kept sorted, the blank one first, and the typed edit text does not become an
    // item.
    combo->setEditText(u"getippt"_s);
    for (const QString& s : {u" "_s, u"Stottern"_s, u"Dyslalie"_s, u"Aphasie"_s})
        combo->addItem(s);
    QStringList liste;
    for (int i = 0; i < combo->count(); ++i)
        liste << combo->itemText(i);
    EXPECT_EQ(liste, (QStringList{u" "_s, u"Aphasie"_s, u"Dyslalie"_s, u"Stottern"_s}));
}

TEST_F(FormularTest, ViewActionsAndF3SwitchPagesAndMarkThemselves)
{
    // Either view action or F3 switches F14PageControl and checks the matching action and button;
    // the Word commands show only on the findings page and only while wordOeffnen is enabled.
    wordOeffnen.setEnabled(true);
    form->Formular14ZeigenActionExecute();
    EXPECT_EQ(form->F14PageControl()->currentIndex(), 0);
    EXPECT_TRUE(formular14.isChecked());
    EXPECT_FALSE(diagnosebericht.isChecked());
    EXPECT_TRUE(knopf1.isChecked());
    EXPECT_FALSE(wordOeffnen.isVisible());
    EXPECT_FALSE(wordNeu.isVisible());

    QTest::keyClick(&fenster, Qt::Key_F3);
    EXPECT_EQ(form->F14PageControl()->currentIndex(), 1);
    EXPECT_TRUE(diagnosebericht.isChecked());
    EXPECT_FALSE(formular14.isChecked());
    EXPECT_TRUE(knopf2.isChecked());
    EXPECT_FALSE(knopf1.isChecked());
    EXPECT_TRUE(wordOeffnen.isVisible());
    EXPECT_TRUE(wordNeu.isVisible());

    QTest::keyClick(&fenster, Qt::Key_F3);
    EXPECT_EQ(form->F14PageControl()->currentIndex(), 0);

    // Without Word the findings page hides both Word commands.
    wordOeffnen.setEnabled(false);
    knopf2.click();
    EXPECT_EQ(form->F14PageControl()->currentIndex(), 1);
    EXPECT_FALSE(wordOeffnen.isVisible());
    EXPECT_FALSE(wordNeu.isVisible());
    knopf1.click();
    EXPECT_EQ(form->F14PageControl()->currentIndex(), 0);

    // Triggering the checked action keeps it checked.
    formular14.trigger();
    EXPECT_TRUE(formular14.isChecked());
    diagnosebericht.trigger();
    EXPECT_TRUE(diagnosebericht.isChecked());
    EXPECT_FALSE(formular14.isChecked());
}

TEST_F(FormularTest, LayoutKeepsGroupsAndMemosEqual)
{
    auto hoehe = [this](const QString& n) { return el(n)->height(); };
    form->Formular14ZeigenActionExecute();
    // Processing events first lets the layout of the shown page take effect before heights are
    // read.
    QApplication::processEvents();
    const int h = hoehe(u"F14StandDerTherapieMemo"_s);
    EXPECT_GT(h, 40);
    for (const QString& n : {u"F14AngewVerfahrenMemo"_s, u"F14PrognoseMemo"_s,
                             u"F14BegrAenderungMemo"_s, u"F14BegrAbbruchMemo"_s})
        EXPECT_NEAR(hoehe(n), h, 1) << n.toStdString();
    EXPECT_EQ(hoehe(u"F14_3Panel"_s), hoehe(u"F14PrognoseMemo"_s));

    form->DiagnoseberichtZeigenActionExecute();
    auto* tabs = form->DiagnoseBerichtSymptomePageControl();
    QMap<QString, QRect> lage;
    for (int seite : {0, 1, 2, 3}) {
        // Each symptom tab is made current and FormResize is called, so its group boxes are
        // measured after a layout of that page.
        tabs->setCurrentIndex(seite);
        form->FormResize();
        for (QGroupBox* g : tabs->widget(seite)->findChildren<QGroupBox*>())
            lage[g->objectName()] = g->geometry();
    }
    const int v = lage[u"GroupBox26"_s].height();
    EXPECT_GT(v, 80);
    for (const QString& n : {u"GroupBox27"_s, u"GroupBox28"_s, u"GroupBox29"_s, u"GroupBox22"_s,
                             u"GroupBox23"_s, u"GroupBox25"_s})
        EXPECT_NEAR(lage[n].height(), v, 1) << n.toStdString();
    EXPECT_GE(lage[u"GroupBox24"_s].height(), lage[u"GroupBox27"_s].height() - 1);
    EXPECT_EQ(lage[u"GroupBox22"_s].top(), lage[u"GroupBox26"_s].top());
    EXPECT_EQ(lage[u"GroupBox23"_s].top(), lage[u"GroupBox27"_s].top());
    EXPECT_EQ(lage[u"GroupBox25"_s].top(), lage[u"GroupBox26"_s].top());
    EXPECT_EQ(lage[u"GroupBox26"_s].width(), lage[u"GroupBox3"_s].width());
    // The left group box spans about four rows of the right-hand boxes: 4 * v within 4 pixels.
    EXPECT_NEAR(4 * v, lage[u"GroupBox3"_s].height(), 4);
    // Layouts share out odd pixels; one pixel is not to be seen.
    EXPECT_NEAR(hoehe(u"SatzbauBemerkungMemo"_s), hoehe(u"WortschatzBemerkungMemo"_s), 1);
    // The panel beside a memo matches its height exactly.
    EXPECT_EQ(hoehe(u"Allg_5Panel"_s), hoehe(u"SatzbauBemerkungMemo"_s));
}

TEST_F(FormularTest, ValuesGoInAndOutByCatalogue)
{
    for (const Steuerelement& s : Steuerelementkatalog()) {
        const bool schalter =
            s.art == SteuerelementArt::CheckBox || s.art == SteuerelementArt::RadioButton;
        // Switches get false and all other controls a two-line text; on reading back, only
        // switches and memos are compared, the memos with the line break kept.
        form->WertSetzen(s, schalter ? QVariant(false) : QVariant(u"Text\nzwei"_s));
    }
    for (const Steuerelement& s : Steuerelementkatalog()) {
        const bool schalter =
            s.art == SteuerelementArt::CheckBox || s.art == SteuerelementArt::RadioButton;
        if (schalter) {
            EXPECT_EQ(form->Wert(s), QVariant(false)) << Name(s).toStdString();
        } else if (s.art == SteuerelementArt::Memo) {
            EXPECT_EQ(form->Wert(s).toString(), u"Text\nzwei"_s);
        }
    }
}

} // namespace
} // namespace tamu::test
