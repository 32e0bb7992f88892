/*
 * Drives the dialog for editing the terms table the way a user would, against a report form and
 * the data directory of the BefundTabelle fixture. The dialog gets a context of two callbacks. One
 * returns the data directory. The other counts its calls and reapplies the labels to the form, so
 * tests can see how often the dialog asks for that. Helpers show the dialog, find navigator
 * buttons by name, locate a row by its reference wording and type into a grid cell. The tests
 * cover saved wordings reaching tooltips and printed prose, the grid layout, navigation and
 * cancel, and a missing table.
 */
#include "befundfixture.h"
#include "report/befundformular.h"
#include "report/komponentenbeschriftung.h"
#include "scripteddialogservice.h"
#include "text/befundprosa.h"
#include "text/fachbegriffebearbeitenform.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

class FachbegriffeDialog : public test::BefundTabelle {
protected:
    FachbegriffeDialog()
    {
        // Counting calls in beschriftungen lets each test check that the labels were reapplied
        // exactly once, whether the dialog closed by OK, reject or accept.
        dialog.setKontext({[this] { return dir.pfad(); },
                           [this] {
                               ++beschriftungen;
                               KomponentenBeschriftungenDefinieren(form, dir.pfad());
                           }});
    }

    void zeigen()
    {
        dialog.resize(640, 460);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // Activation and exposure are waited for before editors are opened or keys are sent.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QToolButton* knopf(const char* name) const
    {
        // Navigator buttons are children named DBNavigator1 plus the action, for example
        // DBNavigator1Post. A missing one is recorded as a failure and returned as null.
        auto* k = dialog.findChild<QToolButton*>(u"DBNavigator1"_s + QLatin1StringView(name));
        EXPECT_NE(k, nullptr) << name;
        return k;
    }

    // The first row showing this reference wording.
    int zeileMit(const QString& vorgabe) const
    {
        // Column 0 holds the fixed reference wording, so it identifies a row even after the
        // editable columns change. The function returns -1 when no row has that wording.
        QAbstractItemModel* m = dialog.grid()->model();
        for (int z = 0; z < m->rowCount(); ++z) {
            if (m->index(z, 0).data().toString() == vorgabe)
                return z;
        }
        return -1;
    }

    // Types text into a cell of the grid as a user would, with the cell's editor.
    void eintippen(int zeile, int spalte, const QString& text)
    {
        QTableView* grid = dialog.grid();
        const QModelIndex index = grid->model()->index(zeile, spalte);
        grid->setCurrentIndex(index);
        grid->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index));
        // ASSERT_NE only leaves this helper, and the caller goes on after it.
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        // A delete key and one typed character go through the editor's key handling, so the row is
        // changed by user input. The final text then replaces that character through insert.
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, u"x"_s);
        editor->selectAll();
        editor->insert(text);
    }

    test::ScriptedDialogService dienst;
    TBefundFormular form;
    TFachBegriffeBearbeitenForm dialog;
    int beschriftungen = 0;
};

TEST_F(FachbegriffeDialog, NeuerWortlautGiltSofortFuerTooltipUndAusdruck)
{
    KomponentenBeschriftungenDefinieren(form, dir.pfad());
    auto* kvs = form.steuerelement<QCheckBox>(u"KVSCheckBox"_s);
    ASSERT_NE(kvs, nullptr);
    // Before the dialog runs, the tooltip shows the delivered wording, so the later check proves a
    // change.
    EXPECT_EQ(kvs->toolTip(), u"Konsonantenverbindungsschwäche"_s);

    zeigen();
    QSignalSpy gespeichert(&dialog, &TFachBegriffeBearbeitenForm::zeileGespeichert);
    const int zeile = zeileMit(u"Konsonantenverbindungsschwäche"_s);
    ASSERT_GE(zeile, 0);
    eintippen(zeile, 1, u"Schwäche bei Konsonantenverbindungen"_s);
    // While the row holds unsaved input, Post is enabled and Edit is disabled.
    EXPECT_TRUE(knopf("Post")->isEnabled());
    EXPECT_FALSE(knopf("Edit")->isEnabled());
    // OK has to save the pending row. zeileGespeichert then fires once and the labels are
    // reapplied once.
    dialog.findChild<QPushButton*>(u"OKButton"_s)->click();

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(gespeichert.count(), 1);
    EXPECT_EQ(beschriftungen, 1);
    EXPECT_EQ(kvs->toolTip(), u"Schwäche bei Konsonantenverbindungen"_s);
    // The caption stays KVS, and only the tooltip follows the edited printed-wording column.
    EXPECT_EQ(kvs->text(), u"KVS"_s);
    const TTable& b = befund({u"DyslalieRB1"_s, u"KVSCheckBox"_s});
    // A report with DyslalieRB1 and KVSCheckBox set must print the new wording in its prose.
    EXPECT_EQ(DyslalieDruckTextHolen(dir.pfad(), b, 1),
              u"partielle Dyslalie: Schwäche bei Konsonantenverbindungen"_s);
    // No message was shown along the way.
    EXPECT_TRUE(dienst.meldungen().isEmpty());
}

TEST_F(FachbegriffeDialog, SpaltenReihenfolgeNurLesbareVorgabeUndBreiten)
{
    zeigen();
    QTableView* grid = dialog.grid();
    QAbstractItemModel* m = grid->model();
    ASSERT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), u"Vorgabe fix"_s);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), u"Text im Ausdruck"_s);
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), u"Text im Programm"_s);
    EXPECT_GT(m->rowCount(), 100);
    // The reference column is read-only and painted in the palette's tooltip base colour, while
    // column 1 accepts edits.
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(m->index(0, 0).data(Qt::BackgroundRole).value<QBrush>(),
              QApplication::palette().toolTipBase());

    for (const QSize groesse : {QSize(640, 460), QSize(900, 600)}) {
        dialog.resize(groesse);
        // processEvents lets the resize reach the grid before widths are read.
        QApplication::processEvents();
        // Each column must be a third of the grid width less 40, rounded. For example, a grid 600
        // wide gives (600 − 40) / 3 = 186.67, which rounds to 187.
        const int breite = qRound((grid->width() - 40) / 3.0);
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(grid->columnWidth(s), breite);
    }
    // no insert and no delete
    EXPECT_EQ(dialog.findChild<QWidget*>(u"DBNavigator1"_s)->findChildren<QToolButton*>().size(),
              8);
    dialog.reject();
}

TEST_F(FachbegriffeDialog, NavigatorBearbeitenUndAbbrechen)
{
    zeigen();
    QAbstractItemModel* m = dialog.grid()->model();
    // On the first row First is disabled and Next is enabled. After Last, Next is disabled.
    EXPECT_FALSE(knopf("First")->isEnabled());
    EXPECT_TRUE(knopf("Next")->isEnabled());
    knopf("Last")->click();
    EXPECT_EQ(dialog.grid()->currentIndex().row(), m->rowCount() - 1);
    EXPECT_FALSE(knopf("Next")->isEnabled());
    knopf("Prior")->click();
    EXPECT_EQ(dialog.grid()->currentIndex().row(), m->rowCount() - 2);
    knopf("First")->click();
    EXPECT_EQ(dialog.grid()->currentIndex().row(), 0);

    const QString vorher = m->index(0, 1).data().toString();
    eintippen(0, 1, u"verworfen"_s);
    // Cancel restores the row's previous text and leaves nothing to post.
    knopf("Cancel")->click();
    EXPECT_EQ(m->index(0, 1).data().toString(), vorher);
    EXPECT_FALSE(knopf("Post")->isEnabled());

    // A changed row is written when the cursor leaves it.
    eintippen(0, 2, u"neu im Programm"_s);
    knopf("Next")->click();
    // Post is disabled after Next, so nothing is pending. Refresh reloads, and the new text at row
    // 0 shows it reached the table while the cursor stays on row 1.
    EXPECT_FALSE(knopf("Post")->isEnabled());
    knopf("Refresh")->click();
    EXPECT_EQ(m->index(0, 2).data().toString(), u"neu im Programm"_s);
    EXPECT_EQ(dialog.grid()->currentIndex().row(), 1);
    dialog.reject(); // Esc
    // Closing with reject still reapplies the labels once.
    EXPECT_EQ(beschriftungen, 1);
}

TEST_F(FachbegriffeDialog, OhneTabelleMeldungUndLeeresGitter)
{
    ASSERT_TRUE(QFile::remove(dir.datei(u"StandardEintr.DB"_s)));
    // With the table file removed, showing the dialog must give one message, an empty grid and
    // disabled navigation buttons.
    zeigen();
    EXPECT_EQ(dienst.texte(),
              QStringList{u"Tabelle mit Fachbegriffen kann nicht geöffnet werden."_s});
    EXPECT_EQ(dialog.grid()->model()->rowCount(), 0);
    for (const char* k : {"First", "Next", "Edit", "Post", "Refresh"})
        EXPECT_FALSE(knopf(k)->isEnabled()) << k;
    auto* kvs = form.steuerelement<QCheckBox>(u"KVSCheckBox"_s);
    // Accepting still reapplies the labels once, and the caption keeps KVS although the table
    // could not be read.
    dialog.accept();
    EXPECT_EQ(beschriftungen, 1);
    EXPECT_EQ(kvs->text(), u"KVS"_s);
}

} // namespace
} // namespace tamu
