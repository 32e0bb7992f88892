/*
 * Tests the dialog that edits one memo's menu entries. Its three grids show the standard terms
 * (DBGrid1), entries of other memos (DBGrid2) and the memo's own entries (DBGrid3), and it has an
 * edit field with insert, append and remove buttons. Tests seed Eintraege.DB and StandardEintr.DB
 * through the fixture, drive the grids and buttons, and then compare the grids with the table
 * contents and with the memo's popup menu. ScriptedDialogService supplies answers to confirmation
 * prompts and records every message, so removals and data errors run without user input.
 */
#include "blocks/f14eintraegeauswahlform.h"

#include "bausteinfixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {
namespace {

class EintraegeDialog : public BausteinTest {
protected:
    // Tests that replace the context later call setKontext again before acting.
    EintraegeDialog() { dialog.setKontext(kontext); }
    ~EintraegeDialog() override { dialog.hide(); }

    // The memo column is set before show; events are processed so the shown dialog is current when
    // the grids are read.
    void zeigen(const QString& memoName)
    {
        dialog.setMemoSpalte(memoName);
        dialog.show();
        QApplication::processEvents();
    }
    template <class T> T* el(const QString& name) const
    {
        T* w = dialog.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Reads column 0 of every model row, the text the user sees.
    QStringList spalte(const QString& grid) const
    {
        QStringList t;
        auto* m = el<QTableView>(grid)->model();
        for (int i = 0; i < m->rowCount(); ++i)
            t << m->index(i, 0).data().toString();
        return t;
    }
    // Only moves the current index; no click is simulated.
    void waehlen(const QString& grid, int zeile)
    {
        auto* g = el<QTableView>(grid);
        g->setCurrentIndex(g->model()->index(zeile, 0));
    }
    void eingeben(const QString& text) { el<QLineEdit>(u"Edit1"_s)->setText(text); }

    TF14EintraegeAuswahlForm dialog;
};

TEST_F(EintraegeDialog, ShowsTheMemosEntriesTheTermsAndTheOtherMemosEntriesOnce)
{
    // "Gemeinsam" is held by three memos. The memo's own grid lists it in table order. The
    // other-memo grid lists it once, even though two other memos hold it and the memo itself has
    // it too.
    eintraegeSetzen({{u"F14PrognoseMemo"_s, u"Prognose günstig"_s},
                     {u"BemerkungenMemo"_s, u"Gemeinsam"_s},
                     {u"F14PrognoseMemo"_s, u"Gemeinsam"_s},
                     {u"DyslalieBemerkungMemo"_s, u"Gemeinsam"_s},
                     {u"DyslalieBemerkungMemo"_s, u"Nur Dyslalie"_s}});
    {
        TTable terme(stamm.pfad(), u"StandardEintr.DB"_s);
        ASSERT_TRUE(terme.Open());
        ASSERT_TRUE(terme.Append());
        terme.SetzeText(u"Komponente"_s, u"KVSCheckBox"_s);
        terme.SetzeText(u"TextImAusdruck"_s, u"Störung der Konsonantenverbindungen"_s);
        ASSERT_TRUE(terme.Post());
    }
    zeigen(u"F14PrognoseMemo"_s);
    EXPECT_EQ(dialog.windowTitle(), u"Menü-Einträge festlegen"_s);
    EXPECT_EQ(spalte(u"DBGrid3"_s), (QStringList{u"Prognose günstig"_s, u"Gemeinsam"_s}));
    EXPECT_EQ(spalte(u"DBGrid2"_s), (QStringList{u"Gemeinsam"_s, u"Nur Dyslalie"_s}));
    EXPECT_TRUE(spalte(u"DBGrid1"_s).contains(u"Störung der Konsonantenverbindungen"_s));
    EXPECT_TRUE(el<QTableView>(u"DBGrid2"_s)->isEnabled());

    // A text that only this memo has is no material from other menus.
    dialog.hide();
    // With this memo as the only owner of any entry, the other-memo grid is empty and both it and
    // Label2 are disabled.
    eintraegeSetzen({{u"F14PrognoseMemo"_s, u"Allein"_s}});
    zeigen(u"F14PrognoseMemo"_s);
    EXPECT_TRUE(spalte(u"DBGrid2"_s).isEmpty());
    EXPECT_FALSE(el<QTableView>(u"DBGrid2"_s)->isEnabled());
    EXPECT_FALSE(el<QLabel>(u"Label2"_s)->isEnabled());
}

TEST_F(EintraegeDialog, InsertGoesBeforeTheCurrentRowAppendAtTheEndAndTheMenuShowsThem)
{
    eintraegeSetzen({{u"F14PrognoseMemo"_s, u"A"_s},
                     {u"BemerkungenMemo"_s, u"X"_s},
                     {u"F14PrognoseMemo"_s, u"B"_s}});
    zeigen(u"F14PrognoseMemo"_s);
    auto* einfuegen = el<QPushButton>(u"EinfuegenButton"_s);
    auto* anhaengen = el<QPushButton>(u"AnhaengenButton"_s);
    EXPECT_FALSE(einfuegen->isEnabled());
    EXPECT_FALSE(anhaengen->isEnabled());

    // Insert and append stay disabled until the edit holds text.
    eingeben(u"Vor B"_s);
    ASSERT_TRUE(einfuegen->isEnabled());
    // Trace: with row 1 ("B") current, insert puts "Vor B" between A and B. Append puts "Am Ende"
    // last. With row 0 current, insert puts "Ganz vorn" first, which gives the order checked
    // below. BemerkungenMemo keeps its "X".
    waehlen(u"DBGrid3"_s, 1);
    einfuegen->click();
    eingeben(u"Am Ende"_s);
    anhaengen->click();
    waehlen(u"DBGrid3"_s, 0);
    eingeben(u"Ganz vorn"_s);
    einfuegen->click();

    const QStringList erwartet = {u"Ganz vorn"_s, u"A"_s, u"Vor B"_s, u"B"_s, u"Am Ende"_s};
    EXPECT_EQ(spalte(u"DBGrid3"_s), erwartet);
    EXPECT_EQ(eintraege(u"F14PrognoseMemo"_s), erwartet);
    EXPECT_EQ(eintraege(u"BemerkungenMemo"_s), QStringList{u"X"_s});
    // The edit keeps the last text that was inserted.
    EXPECT_EQ(el<QLineEdit>(u"Edit1"_s)->text(), u"Ganz vorn"_s);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());

    el<QPushButton>(u"OKButton"_s)->click();
    QMenu* m = menu(u"F14_3"_s);
    oeffnen(m);
    // The menu begins with FesteMenueEintraege fixed items; the next five are the entries, each
    // prefixed "- ".
    const QStringList items = texte(m).mid(FesteMenueEintraege, 5);
    EXPECT_EQ(items,
              (QStringList{u"- Ganz vorn"_s, u"- A"_s, u"- Vor B"_s, u"- B"_s, u"- Am Ende"_s}));
}

TEST_F(EintraegeDialog, MaterialFromTheGridsGoesIntoTheEditAndAppendsOnEnter)
{
    eintraegeSetzen(
        {{u"BemerkungenMemo"_s, u"Von anderswo"_s}, {u"F14PrognoseMemo"_s, u"Eigen"_s}});
    zeigen(u"F14PrognoseMemo"_s);
    auto* grid = el<QTableView>(u"DBGrid2"_s);
    // Focusing the other-memo grid copies its current row into the edit. Return then appends that
    // text to the memo's own entries and leaves the dialog open.
    grid->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(el<QLineEdit>(u"Edit1"_s)->text(), u"Von anderswo"_s);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(spalte(u"DBGrid3"_s), (QStringList{u"Eigen"_s, u"Von anderswo"_s}));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(EintraegeDialog, RemovingAsksFirst)
{
    eintraegeSetzen({{u"F14PrognoseMemo"_s, u"A"_s}, {u"F14PrognoseMemo"_s, u"B"_s}});
    zeigen(u"F14PrognoseMemo"_s);
    waehlen(u"DBGrid3"_s, 1);
    // The answer is scripted before the click. "Nein" keeps both rows; the prompt names the
    // current entry and offers yes and no.
    dialoge.antworte(Antwort::Nein);
    el<QPushButton>(u"EntfernenButton"_s)->click();
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen()[0].text, u"Eintrag \"B\" wirklich löschen?"_s);
    EXPECT_EQ(dialoge.meldungen()[0].knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(eintraege(u"F14PrognoseMemo"_s), (QStringList{u"A"_s, u"B"_s}));

    dialoge.antworte(Antwort::Ja);
    el<QPushButton>(u"EntfernenButton"_s)->click();
    EXPECT_EQ(eintraege(u"F14PrognoseMemo"_s), QStringList{u"A"_s});
    // After "B" is gone, the next removal deletes "A". With no rows left, the remove button is
    // disabled.
    dialoge.antworte(Antwort::Ja);
    el<QPushButton>(u"EntfernenButton"_s)->click();
    EXPECT_TRUE(eintraege(u"F14PrognoseMemo"_s).isEmpty());
    EXPECT_FALSE(el<QPushButton>(u"EntfernenButton"_s)->isEnabled());
}

TEST_F(EintraegeDialog, AnEntryEditedInPlaceIsStoredWhenTheDialogCloses)
{
    eintraegeSetzen({{u"F14PrognoseMemo"_s, u"Alt"_s}});
    zeigen(u"F14PrognoseMemo"_s);
    auto* grid = el<QTableView>(u"DBGrid3"_s);
    grid->setFocus();
    // The grid's in-place editor is changed but never committed by the test; the new text must
    // still be stored when OK closes the dialog.
    grid->edit(grid->model()->index(0, 0));
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(0, 0)));
    ASSERT_NE(editor, nullptr);
    editor->setText(u"Neu"_s);
    el<QPushButton>(u"OKButton"_s)->click();
    EXPECT_EQ(eintraege(u"F14PrognoseMemo"_s), QStringList{u"Neu"_s});
}

TEST_F(EintraegeDialog, TheLinkOpensTheTermsDialogAndRereadsTheTerms)
{
    zeigen(u"F14PrognoseMemo"_s);
    auto* link = el<QLabel>(u"Label1b"_s);
    EXPECT_EQ(link->text(), u"(bearbeiten)"_s);
    const int vorher = int(spalte(u"DBGrid1"_s).size());
    // The replacement callback appends a term. A count one higher, ending in the new term, shows
    // the grid was re-read after the callback returned.
    kontext.fachBegriffeBearbeiten = [this] {
        ++fachBegriffeAufrufe;
        TTable terme(stamm.pfad(), u"StandardEintr.DB"_s);
        ASSERT_TRUE(terme.Open() && terme.Append());
        terme.SetzeText(u"TextImAusdruck"_s, u"Neuer Fachbegriff"_s);
        ASSERT_TRUE(terme.Post());
    };
    dialog.setKontext(kontext);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(fachBegriffeAufrufe, 1);
    EXPECT_EQ(spalte(u"DBGrid1"_s).size(), vorher + 1);
    EXPECT_EQ(spalte(u"DBGrid1"_s).last(), u"Neuer Fachbegriff"_s);
}

TEST_F(EintraegeDialog, ADirectoryWithAQuoteInItsNameStillWorks)
{
    // A double quote in the master-data path must cause no message and still fill all three grids.
    const QString verzeichnis = stamm.pfad() + u"Praxis \"Mitte\"/"_s;
    ASSERT_TRUE(QDir().mkpath(verzeichnis));
    StandardDatenKopieren(verzeichnis);
    kontext.stammdatenVerzeichnis = [verzeichnis] { return verzeichnis; };
    dialog.setKontext(kontext);
    zeigen(u"F14PrognoseMemo"_s);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_FALSE(spalte(u"DBGrid1"_s).isEmpty());
    EXPECT_FALSE(spalte(u"DBGrid2"_s).isEmpty());
    EXPECT_FALSE(spalte(u"DBGrid3"_s).isEmpty());
}

TEST_F(EintraegeDialog, AMissingTableIsADataError)
{
    // Without Eintraege.DB the dialog reports exactly one "Datenfehler". Insert and remove stay
    // disabled even with text in the edit.
    QFile::remove(stamm.datei(u"Eintraege.DB"_s));
    zeigen(u"F14PrognoseMemo"_s);
    EXPECT_EQ(dialoge.texte(), QStringList{u"Datenfehler"_s});
    eingeben(u"Etwas"_s);
    EXPECT_FALSE(el<QPushButton>(u"EinfuegenButton"_s)->isEnabled());
    EXPECT_FALSE(el<QPushButton>(u"EntfernenButton"_s)->isEnabled());
}

TEST_F(EintraegeDialog, LayoutSharesTheWidthBetweenTheGridsAndThePanel)
{
    zeigen(u"F14PrognoseMemo"_s);
    // At each size, DBGrid1, DBGrid2 and Panel1 have the same width. The panel's right() equals
    // width minus 9; at 600 that is 591, leaving columns 592 to 599 as an 8-pixel margin. The
    // buttons start 16 pixels right of DBGrid1, and DBGrid2 starts 40 pixels below it with the
    // same height.
    for (const QSize groesse : {QSize(600, 400), QSize(1000, 700)}) {
        dialog.resize(groesse);
        QApplication::processEvents();
        const QRect g1 = el<QWidget>(u"DBGrid1"_s)->geometry();
        const QRect g2 = el<QWidget>(u"DBGrid2"_s)->geometry();
        const QRect panel = el<QWidget>(u"Panel1"_s)->geometry();
        const QRect knopf = el<QWidget>(u"EinfuegenButton"_s)->geometry();
        EXPECT_EQ(g1.width(), panel.width());
        EXPECT_EQ(g2.width(), g1.width());
        EXPECT_EQ(panel.right(), groesse.width() - 9);
        EXPECT_EQ(knopf.left(), g1.right() + 1 + 16);
        EXPECT_EQ(g2.top(), g1.bottom() + 1 + 40);
        EXPECT_EQ(g2.height(), g1.height());
        EXPECT_FALSE(g2.intersects(el<QWidget>(u"OKButton"_s)->geometry()));
    }
}

} // namespace
} // namespace tamu::test
