/*
 * Fixture for the text-block features. It copies the standard tables into a temporary master-data
 * directory and fills a BausteinKontext with that directory, a Temp directory and a settings file.
 * It then shows a report form with memo menus attached in a window of its own. The callbacks given
 * to the context and the menu binding only record their calls, in fachBegriffeAufrufe,
 * festlegenFuer and uebernehmenFuer, so tests can check which hooks fired. Helper methods read and
 * rewrite Eintraege.DB and Befunde.DB directly, giving each test a known table state before it
 * drives the UI.
 */
#pragma once

#include "blocks/bausteinkontext.h"
#include "blocks/memomenues.h"
#include "blocks/memoslots.h"
#include "data/tquery.h"
#include "data/ttable.h"
#include "report/befundformular.h"
#include "scripteddialogservice.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace tamu::test {

// The delivered tables in a temporary data directory, a Temp directory and
// a settings file, and the report form with its memo menus in a window of
// its own.
class BausteinTest : public ::testing::Test {
public:
    // Members are constructed in declaration order before this body runs, so stamm, temp and
    // fenster already exist when the lambdas capture this and the form is parented to the window.
    BausteinTest()
    {
        using namespace Qt::Literals::StringLiterals;
        StandardDatenKopieren(stamm.pfad());
        // The directory is returned on each call rather than stored, so a test can later swap in
        // another lambda.
        kontext.stammdatenVerzeichnis = [this] { return stamm.pfad(); };
        kontext.tempVerzeichnis = temp.pfad();
        kontext.parameterDatei = temp.datei(u"Duzer.ini"_s);
        kontext.fachBegriffeBearbeiten = [this] { ++fachBegriffeAufrufe; };

        auto* l = new QVBoxLayout(&fenster);
        form = new TBefundFormular(&fenster);
        l->addWidget(form);
        speichern.setEnabled(false);
        // Only the save action is set; the other FormularAktionen members keep their defaults.
        FormularAktionen a;
        a.BefundSpeichernAction = &speichern;
        form->setAktionen(a);

        MemoMenueAnbindung m;
        m.formular = form;
        m.besitzer = &fenster;
        // The middle edit action is left null; only undo and copy are provided.
        m.bearbeiten = {&rueckgaengig, nullptr, &kopieren};
        m.stammdatenVerzeichnis = [this] { return stamm.pfad(); };
        m.eintraegeFestlegen = [this](const QString& memo) { festlegenFuer << memo; };
        m.textUebernehmen = [this](QPlainTextEdit* memo) { uebernehmenFuer << memo; };
        MemoMenuesEinrichten(m);

        fenster.resize(1280, 800);
        fenster.show();
        // If the window does not become active, the EXPECT records the failure and the fixture
        // still finishes construction.
        QApplication::setActiveWindow(&fenster);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
    }

    QPlainTextEdit* memo(const QString& name) const
    {
        auto* m = form->steuerelement<QPlainTextEdit>(name);
        EXPECT_NE(m, nullptr) << name.toStdString();
        return m;
    }
    QMenu* menu(const QString& slot) const
    {
        // Memo menus are found by object name: the slot name followed by "PopupMenu".
        auto* m = form->findChild<QMenu*>(slot + QStringLiteral("PopupMenu"));
        EXPECT_NE(m, nullptr) << slot.toStdString();
        return m;
    }
    // The menu's items as the user reads them; "-" for a separator line.
    static QStringList texte(const QMenu* m)
    {
        QStringList t;
        for (const QAction* a : m->actions())
            t << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return t;
    }
    // Opens the menu the way a right click does, and closes it again.
    static void oeffnen(QMenu* m)
    {
        // processEvents between popup and hide lets pending events of the shown menu run before it
        // closes.
        m->popup(QPoint(10, 10));
        QApplication::processEvents();
        m->hide();
    }

    // The memo's rows of Eintraege.DB, in their order.
    QStringList eintraege(const QString& memoName) const
    {
        using namespace Qt::Literals::StringLiterals;
        QStringList e;
        TTable t(stamm.pfad(), u"Eintraege.DB"_s);
        // Filters on the memo's column. Rows are read in table order until Next returns false.
        t.setFilter(memoName);
        t.setFiltered(true);
        EXPECT_TRUE(t.Open());
        for (bool weiter = t.First(); weiter; weiter = t.Next())
            e << t.AlsText(u"Eintrag"_s);
        return e;
    }
    // Leaves the table with only the given rows of the memos.
    void eintraegeSetzen(const QList<std::pair<QString, QString>>& zeilen) const
    {
        using namespace Qt::Literals::StringLiterals;
        // The whole table is emptied first, so afterwards it holds exactly the given rows.
        TQuery leeren(stamm.pfad());
        leeren.setSQL(u"delete from \"Eintraege.DB\""_s);
        ASSERT_TRUE(leeren.ExecSQL());
        TTable t(stamm.pfad(), u"Eintraege.DB"_s);
        ASSERT_TRUE(t.Open() && t.StartTransaction());
        for (const auto& [memoName, eintrag] : zeilen) {
            ASSERT_TRUE(t.Append());
            // Every memo flag is cleared and then only the named one is set, so each row belongs
            // to exactly one memo.
            for (const MemoSlot& slot : MemoSlots())
                t.SetzeBoolean(slot.memo, false);
            t.SetzeText(u"Eintrag"_s, eintrag);
            t.SetzeBoolean(memoName, true);
            ASSERT_TRUE(t.Post()) << t.letzterFehler().toStdString();
        }
        // All rows are committed in one transaction. A failing ASSERT above returns from the
        // method before the commit.
        ASSERT_TRUE(t.Commit());
    }

    // A stored report whose memo holds the text.
    void befund(const QString& beschreibung, const QString& memoName, const QString& text) const
    {
        using namespace Qt::Literals::StringLiterals;
        TTable t(stamm.pfad(), u"Befunde.DB"_s);
        ASSERT_TRUE(t.Open());
        ASSERT_TRUE(t.Append());
        t.SetzeText(u"Beschreibung"_s, beschreibung);
        t.SetzeText(memoName, text);
        ASSERT_TRUE(t.Post()) << t.letzterFehler().toStdString();
    }

    TempVerzeichnis stamm;
    TempVerzeichnis temp;
    ScriptedDialogService dialoge;
    BausteinKontext kontext;
    int fachBegriffeAufrufe = 0;
    QStringList festlegenFuer;
    QList<QPlainTextEdit*> uebernehmenFuer;

    QWidget fenster;
    QAction speichern{QStringLiteral("Speichern")};
    QAction rueckgaengig{QStringLiteral("&Rückgängig")};
    QAction kopieren{QStringLiteral("&Kopieren")};
    TBefundFormular* form = nullptr;
};

} // namespace tamu::test
