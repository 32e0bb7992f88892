/*
 * Hosts TBefundFormular in a plain 1280×800 window, together with the actions, the tool buttons
 * and the date menu that setAktionen receives. The constructor shows the window and waits until it
 * is active, so focus, key and shortcut tests act on a real active window. Controls are looked up
 * by object name through el and its typed shorthands, and each missing control is reported as a
 * failed expectation. zeigen, klicken and fokus first bring the enclosing tab pages to the front,
 * because widgets on hidden pages take no clicks or focus. gespeichert() returns the fixture to
 * the state of nothing left to save.
 */
#pragma once

#include "report/befundformular.h"
#include "scripteddialogservice.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace tamu::test {

// The report form in a window of its own, with the actions and buttons the
// main window would lend it.
class Formular : public ::testing::Test {
public:
    Formular()
    {
        using namespace Qt::Literals::StringLiterals;
        // Both report actions are made checkable, and the two tool buttons join a QButtonGroup,
        // which keeps at most one of them checked.
        for (QAction* a : {&formular14, &diagnosebericht})
            a->setCheckable(true);
        // The F3 shortcut only works once the action is added to fenster below.
        umschalten.setShortcut(Qt::Key_F3);
        for (QToolButton* b : {&knopf1, &knopf2}) {
            b->setCheckable(true);
            knoepfe.addButton(b);
        }
        knopf1.setObjectName(u"F14PageControlSpeedButton1"_s);
        knopf2.setObjectName(u"F14PageControlSpeedButton2"_s);
        datumMenu.addAction(&heute);
        datumMenu.addAction(&kalender);
        // Starts disabled, the same state that gespeichert() restores.
        speichern.setEnabled(false);

        auto* l = new QVBoxLayout(&fenster);
        // The form is a child of fenster, so fenster's destruction deletes it; the raw pointer is
        // not owned.
        form = new TBefundFormular(&fenster);
        l->addWidget(form);
        fenster.addAction(&umschalten);
        form->setAktionen({&speichern, &wordOeffnen, &wordNeu, &formular14, &diagnosebericht,
                           &umschalten, &kalender, &heute, &knopf1, &knopf2, &datumMenu});
        fenster.resize(1280, 800);
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        // Focus and key events in the tests depend on the window being active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
    }

    template <class T = QWidget> T* el(const QString& name) const
    {
        // EXPECT_NE rather than ASSERT lets the helper return a value; a missing control yields
        // nullptr and a failure that names it.
        T* w = form->steuerelement<T>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QCheckBox* cb(const QString& name) const { return el<QCheckBox>(name); }
    QRadioButton* rb(const QString& name) const { return el<QRadioButton>(name); }
    QLineEdit* edit(const QString& name) const { return el<QLineEdit>(name); }
    QPlainTextEdit* memo(const QString& name) const { return el<QPlainTextEdit>(name); }

    // Brings the page that holds w to the front, as the user would see it.
    void zeigen(QWidget* w)
    {
        // A QTabWidget page sits inside the tab widget's internal stacked widget, so the tab
        // widget is the grandparent. The walk selects every enclosing level, nested tabs included.
        for (QWidget* p = w; p && p != form; p = p->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(
                    p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
                tabs->setCurrentWidget(p);
        }
    }
    void klicken(QAbstractButton* b)
    {
        zeigen(b);
        // On the indicator: a wide box does not take clicks beside its text.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    void fokus(QWidget* w)
    {
        zeigen(w);
        w->setFocus(Qt::OtherFocusReason);
        // ASSERT inside a void helper only ends the helper, but it does mark the test failed.
        ASSERT_TRUE(w->hasFocus());
    }
    // A clean state: nothing to save, Word document current.
    void gespeichert()
    {
        // Also clears the Word-file flag and forgets the messages, so later checks see only what
        // follows.
        speichern.setEnabled(false);
        form->setAenderungBetrifftWordDatei(false);
        dialoge.vergessen();
    }

    ScriptedDialogService dialoge;
    QWidget fenster;
    QAction speichern{QStringLiteral("Speichern")};
    QAction wordOeffnen{QStringLiteral("Befundbericht in Word öffnen...")};
    QAction wordNeu{QStringLiteral("Befundbericht in Word neu generieren...")};
    QAction formular14{QStringLiteral("Therapiebericht")};
    QAction diagnosebericht{QStringLiteral("Diagnosebericht")};
    QAction umschalten{QStringLiteral("Ansicht umschalten mit ")};
    QAction kalender{QStringLiteral("Kalender...")};
    QAction heute{QStringLiteral("Heutiges Datum einsetzen")};
    QToolButton knopf1;
    QToolButton knopf2;
    QButtonGroup knoepfe;
    QMenu datumMenu;
    TBefundFormular* form = nullptr;
};

} // namespace tamu::test
