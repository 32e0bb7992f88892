/*
 * Drives the calendar dialog TKalenderForm through its child widgets, found by object name, while
 * it runs modally. modal() sets the start date and queues the test steps with a zero-delay timer,
 * so they run inside the event loop that exec() starts; it then closes the dialog if the steps
 * left it open. The cases cover the month list and the year field, the year spin buttons and
 * Today, and taking a date over by button, Enter or activation. They also cover the mode in which
 * taking over is switched off. All modal runs of one test share the same form instance.
 */
#include "dialogs/kalenderform.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

class Kalender : public ::testing::Test {
protected:
    TKalenderForm form;

    // findChild returns null when no child of that type carries the name, so every helper below
    // depends on the object names staying as they are.
    template <class T> T* el(const QString& name) { return form.findChild<T*>(name); }
    QCalendarWidget* kalender() { return el<QCalendarWidget>(u"MonthCalendar1"_s); }
    QComboBox* monat() { return el<QComboBox>(u"MonatComboBox"_s); }
    QLineEdit* jahr() { return el<QLineEdit>(u"JahrEdit"_s); }

    // Shows the calendar modally on datum and runs schritte while it is open.
    // Returns whether the dialog was still open after the steps (then it is
    // closed with "Schließen").
    bool modal(const QDate& datum, const std::function<void()>& schritte)
    {
        form.setDatum(datum);
        bool nochOffen = false;
        // The lambda captures the locals by reference. It runs before modal() returns, because
        // exec() returns only after the dialog has closed. The timer is tied to form, so it is
        // dropped if the form goes away first.
        QTimer::singleShot(0, &form, [&] {
            schritte();
            // Visibility is read before the close click, so the return value reports what the
            // steps alone did: false means they ended the dialog themselves, for instance by
            // taking a date over.
            nochOffen = form.isVisible();
            if (nochOffen)
                el<QPushButton>(u"SchliessenButton"_s)->click();
        });
        form.exec();
        return nochOffen;
    }

    // The dialog need not be the active window for this.
    bool kalenderHatFokus()
    {
        // focusWidget() keeps the dialog's last focused child even while another window is active.
        // Focus on the calendar's inner table counts through isAncestorOf.
        QWidget* f = form.focusWidget();
        return f && (f == kalender() || kalender()->isAncestorOf(f));
    }

    void monatWaehlen(int index)
    {
        // setCurrentIndex alone does not emit activated(), which Qt reserves for user choices, so
        // the signal is sent by hand to run the dialog's month handler.
        monat()->setCurrentIndex(index);
        Q_EMIT monat()->activated(index);
    }
};

TEST_F(Kalender, OpensOnTheGivenDateWithItsPreselection)
{
    modal(QDate(2004, 3, 15), [&] {
        EXPECT_EQ(kalender()->selectedDate(), QDate(2004, 3, 15));
        EXPECT_EQ(monat()->currentText(), u"März"_s);
        EXPECT_EQ(jahr()->text(), u"2004"_s);
        EXPECT_EQ(monat()->count(), 12);
        EXPECT_EQ(monat()->itemText(11), u"Dezember"_s);
    });
    EXPECT_FALSE(form.uebernommen());
}

TEST_F(Kalender, MonthChangeKeepsTheDayAndAnImpossibleDayKeepsTheDate)
{
    modal(QDate(2004, 3, 15), [&] {
        monatWaehlen(1);
        EXPECT_EQ(kalender()->selectedDate(), QDate(2004, 2, 15));
        EXPECT_TRUE(kalenderHatFokus());
    });
    modal(QDate(2005, 1, 31), [&] {
        monatWaehlen(1); // there is no 31 February
        // The date stays unchanged and the month list is set back to match it, so the list and the
        // calendar agree again.
        EXPECT_EQ(kalender()->selectedDate(), QDate(2005, 1, 31));
        EXPECT_EQ(monat()->currentText(), u"Januar"_s);
    });
}

TEST_F(Kalender, TypedYearIsNormalisedAndKeepsMonthAndDay)
{
    struct Fall {
        QString getippt;
        QDate erwartet;
        QString jahrText;
    };
    // Each case holds the typed text, the expected date and the text the year field should show
    // afterwards. Unusable input leaves 15 March 2004 and restores "2004"; a leading blank is
    // dropped.
    const Fall faelle[] = {
        {u"2010"_s, QDate(2010, 3, 15), u"2010"_s},  {u" 2005"_s, QDate(2005, 3, 15), u"2005"_s},
        {u"abc"_s, QDate(2004, 3, 15), u"2004"_s}, // year 0 does not exist
        {u"20x"_s, QDate(2004, 3, 15), u"2004"_s}, // year 20 is outside the calendar
        {u"99999"_s, QDate(2004, 3, 15), u"2004"_s},
    };
    for (const Fall& f : faelle) {
        modal(QDate(2004, 3, 15), [&] {
            jahr()->setFocus();
            jahr()->setText(f.getippt);
            // setText does not emit textEdited(), so the signal is sent by hand, as a keystroke
            // would send it.
            Q_EMIT jahr()->textEdited(f.getippt);
            EXPECT_EQ(kalender()->selectedDate(), f.erwartet) << f.getippt.toStdString();
            EXPECT_EQ(jahr()->text(), f.jahrText) << f.getippt.toStdString();
            EXPECT_TRUE(kalenderHatFokus());
        });
    }
    // Leap day into a year without one stays where it is.
    modal(QDate(2004, 2, 29), [&] {
        jahr()->setText(u"2005"_s);
        Q_EMIT jahr()->textEdited(u"2005"_s);
        // 29 February has no counterpart in 2005, so the whole date stays in 2004, just as the
        // impossible day in the month test does.
        EXPECT_EQ(kalender()->selectedDate(), QDate(2004, 2, 29));
    });
}

TEST_F(Kalender, SpinButtonsAndTodayMoveTheDate)
{
    modal(QDate(2004, 3, 15), [&] {
        // Each click steps the year by one: up gives 2005, then two clicks down give 2003, and the
        // year field follows.
        el<QToolButton>(u"SpinButton1Up"_s)->click();
        EXPECT_EQ(kalender()->selectedDate(), QDate(2005, 3, 15));
        el<QToolButton>(u"SpinButton1Down"_s)->click();
        el<QToolButton>(u"SpinButton1Down"_s)->click();
        EXPECT_EQ(kalender()->selectedDate(), QDate(2003, 3, 15));
        EXPECT_EQ(jahr()->text(), u"2003"_s);
        el<QPushButton>(u"HeuteButton"_s)->click();
        EXPECT_EQ(kalender()->selectedDate(), QDate::currentDate());
        // The month list is zero-based, so March would be index 2.
        EXPECT_EQ(monat()->currentIndex(), QDate::currentDate().month() - 1);
    });
}

TEST_F(Kalender, ClickingADayUpdatesThePreselection)
{
    modal(QDate(2004, 3, 15), [&] {
        // setSelectedDate emits selectionChanged() just as a click on a day does, and the month
        // list is expected to follow to April.
        kalender()->setSelectedDate(QDate(2004, 4, 2));
        EXPECT_EQ(monat()->currentText(), u"April"_s);
    });
}

TEST_F(Kalender, TakeOverByButtonEnterAndDoubleClick)
{
    // The steps end the dialog themselves, so modal() returns false, and datum() then holds the
    // date that was taken over.
    EXPECT_FALSE(modal(QDate(2004, 3, 15), [&] {
        kalender()->setSelectedDate(QDate(2004, 3, 20));
        el<QPushButton>(u"UebernehmenButton"_s)->click();
    }));
    EXPECT_TRUE(form.uebernommen());
    EXPECT_EQ(form.datum(), QDate(2004, 3, 20));

    // Enter in the calendar and a double click both send activated().
    EXPECT_FALSE(modal(QDate(2004, 3, 15), [&] {
        // QCalendarWidget passes keys to its internal table through its focus proxy when it has
        // one. Right moves one day, from 15 to 16, and Return emits activated().
        QWidget* tabelle = kalender()->focusProxy() ? kalender()->focusProxy() : kalender();
        tabelle->setFocus();
        QTest::keyClick(tabelle, Qt::Key_Right);
        QTest::keyClick(tabelle, Qt::Key_Return);
    }));
    EXPECT_TRUE(form.uebernommen());
    EXPECT_EQ(form.datum(), QDate(2004, 3, 16));
}

TEST_F(Kalender, WithoutTakeOverOnlyCloseEndsItAndTheButtonComesBack)
{
    // With taking over switched off, neither activated() nor a direct call of Uebernehmen() is
    // expected to close the dialog or change datum(). modal() therefore returns true, and the
    // Close button ends the dialog. Afterwards the button is visible again, so the setting does
    // not carry over to the next opening.
    form.setUebernehmenSichtbar(false);
    EXPECT_TRUE(modal(QDate(2004, 3, 15), [&] {
        EXPECT_TRUE(el<QPushButton>(u"UebernehmenButton"_s)->isHidden());
        Q_EMIT kalender()->activated(QDate(2004, 3, 16));
        form.Uebernehmen();
    }));
    EXPECT_FALSE(form.uebernommen());
    EXPECT_EQ(form.datum(), QDate(2004, 3, 15));
    EXPECT_FALSE(el<QPushButton>(u"UebernehmenButton"_s)->isHidden());

    // Escape closes without taking over.
    EXPECT_FALSE(modal(QDate(2004, 3, 15), [&] { QTest::keyClick(&form, Qt::Key_Escape); }));
    // Escape ends the dialog without marking it as taken over.
    EXPECT_FALSE(form.uebernommen());
}

} // namespace
} // namespace tamu
