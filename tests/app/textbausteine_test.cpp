/*
 * Checks the memo menu of the main window and the two dialogs its actions open, on a temporary
 * copy of the standard data. The menu's items are compared with delivered entries. Each dialog is
 * driven from a zero timer queued before the action that opens it, and the checks after each
 * trigger assume the dialog has closed by then. The text dialog is cancelled and must leave the
 * memo and the message list unchanged.
 */
#include "app/anwendungsfenster.h"
#include "app/mainform.h"
#include "blocks/f14eintraegeauswahlform.h"
#include "blocks/gespmemotexteform.h"
#include "report/befundformular.h"
#include "scripteddialogservice.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// The memo menus of the main window with the delivered entries and terms,
// and the two dialogs they lead to.
class Textbausteine : public ::testing::Test {
protected:
    Textbausteine()
    {
        QDir().mkpath(tmp.datei(u"StDaten"_s));
        test::StandardDatenKopieren(tmp.datei(u"StDaten"_s));
        fenster = FensterAnlegen(tmp.pfad(), tmp.pfad());
    }
    QAction* aktion(const char* name) const { return fenster->MainForm->aktion(name); }

    // Members are destroyed in reverse order, so the window goes before the directory it works in.
    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dialoge;
    std::unique_ptr<Anwendungsfenster> fenster;
};

TEST_F(Textbausteine, TheMenuOffersTheDeliveredEntriesAndLeadsToBothDialogs)
{
    TBefundFormular* form = fenster->MainForm->formular();
    // The menu is shown and events are processed before its items are read, then hidden so that no
    // popup stays open during the dialogs.
    auto* menu = form->findChild<QMenu*>(u"F14_3PopupMenu"_s);
    ASSERT_NE(menu, nullptr);
    menu->popup(QPoint(10, 10));
    QApplication::processEvents();
    menu->hide();
    QStringList texte;
    for (const QAction* a : menu->actions())
        texte << a->text();
    EXPECT_TRUE(texte.contains(u"- Die Prognose ist bei regelmäßiger Therapie günstig."_s));
    EXPECT_EQ(texte.last(), u"Menü-Einträge definieren..."_s);

    auto* eintraege = fenster->finde<TF14EintraegeAuswahlForm>();
    ASSERT_NE(eintraege, nullptr);
    // -1 marks a timer that never ran, which makes the check for more than 50 rows fail.
    int begriffe = -1;
    int termeGezeigt = 0;
    // The timer fires in the event loop that runs while the dialog is open. It reads the grid's
    // row count, opens the terms dialog through the link label, then accepts.
    QTimer::singleShot(0, eintraege, [&] {
        begriffe = eintraege->findChild<QTableView*>(u"DBGrid1"_s)->model()->rowCount();
        // The link shows the real terms dialog, modally.
        QDialog* terme = fenster->dialog(u"FachBegriffeBearbeitenForm"_s);
        // A nested timer counts the terms dialog only if it is visible, then accepts it so that
        // the click returns.
        QTimer::singleShot(0, terme, [&, terme] {
            termeGezeigt += terme->isVisible() ? 1 : 0;
            terme->accept();
        });
        QTest::mouseClick(eintraege->findChild<QLabel*>(u"Label1b"_s), Qt::LeftButton);
        eintraege->accept();
    });
    aktion("F14_3EintraegeFestlegenAction")->trigger();
    EXPECT_EQ(eintraege->memoSpalte(), u"F14PrognoseMemo"_s);
    EXPECT_GT(begriffe, 50);
    EXPECT_EQ(termeGezeigt, 1);

    auto* texteDialog = fenster->finde<TGespMemoTexteForm>();
    ASSERT_NE(texteDialog, nullptr);
    auto* memo = form->steuerelement<QPlainTextEdit>(u"F14PrognoseMemo"_s);
    // Known text shows whether the cancelled dialog changed the memo.
    memo->setPlainText(u"Bisher"_s);
    QTimer::singleShot(0, texteDialog, [&] {
        texteDialog->findChild<QPushButton*>(u"AbbrechenButton"_s)->click();
    });
    aktion("F14_3TextfeldUebernAction")->trigger();
    EXPECT_EQ(texteDialog->memoName(), u"F14PrognoseMemo"_s);
    EXPECT_EQ(memo->toPlainText(), u"Bisher"_s);
    // The file is expected even after a cancel.
    EXPECT_TRUE(QFileInfo::exists(tmp.datei(u"Temp/MemoTemp2.db"_s)));
    EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.texte().join(u'|').toStdString();
}

} // namespace
} // namespace tamu
