/*
 * Tests the report form's date fields through the Formular fixture. Leaving a field either
 * normalises its text to two-digit day and month with a four-digit year, or reports "Bitte Datum
 * prüfen." and keeps the focus. The therapy begin is copied between both pages, and end and
 * discontinuation dates before the begin are set to it. Further cases cover the exit handlers run
 * before saving and on page change, the spin buttons, the today action and, through
 * Kalenderaufruf, the calendar dialog. vergessen empties the scripted dialog service before a
 * step, so only that step's messages are compared.
 */
#include "dialogs/kalenderform.h"
#include "formularfixture.h"

#include "core/datum.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {
namespace {

using Datumsfelder = Formular;

// The one message text that every invalid date is expected to produce.
const QString BitteDatumPruefen = u"Bitte Datum prüfen."_s;

TEST_F(Datumsfelder, LeavingADateFieldNormalisesIt)
{
    struct Fall {
        QString getippt;
        QString ergebnis;
    };
    // Single digits are padded, a two-digit year 05 becomes 2005, surrounding blanks are dropped,
    // 29 February of a leap year is kept, and a field of blanks becomes empty.
    const Fall faelle[] = {
        {u"1.2.05"_s, u"01.02.2005"_s},
        {u" 3.4.2010 "_s, u"03.04.2010"_s},
        {u"29.02.2004"_s, u"29.02.2004"_s},
        {u"   "_s, QString()},
    };
    form->DiagnoseberichtZeigenActionExecute();
    for (const Fall& f : faelle) {
        QLineEdit* befund = edit(u"BefundDatumEdit"_s);
        fokus(befund);
        befund->setText(f.getippt);
        // Moving the focus to another field is what runs the date field's exit handler.
        fokus(edit(u"ErstverordnungEdit"_s));
        EXPECT_EQ(befund->text(), f.ergebnis) << f.getippt.toStdString();
    }
    // None of these inputs may raise any message.
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
}

TEST_F(Datumsfelder, GarbageIsReportedAndKeepsTheFocus)
{
    form->DiagnoseberichtZeigenActionExecute();
    // 31.02.2005 is well formed but no real day, so it is reported just like plain words.
    for (const QString& falsch : {u"morgen"_s, u"31.02.2005"_s, u"1.2.3.4"_s, u"ä"_s}) {
        QLineEdit* befund = edit(u"BefundDatumEdit"_s);
        fokus(befund);
        befund->setText(falsch);
        dialoge.vergessen();
        // A tab-reason focus change, as when leaving by keyboard; afterwards the focus must still
        // be on the date field, with the wrong text unchanged.
        edit(u"ErstverordnungEdit"_s)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(dialoge.texte(), QStringList{BitteDatumPruefen}) << falsch.toStdString();
        EXPECT_TRUE(befund->hasFocus());
        EXPECT_EQ(befund->text(), falsch);
    }
}

TEST_F(Datumsfelder, OddInputEitherBecomesADateOrIsReported)
{
    // Inputs at the edges of parsing, including non-Latin digits, signs and a 300-digit string.
    const QString eingaben[] = {u".."_s,         u"0.0.0"_s,      u"99.99.9999"_s,
                                u"1.1.-5"_s,     u"\t"_s,         QString(300, u'9'),
                                u"1.1.99999"_s,  u"31.12.1899"_s, u"\u0663.\u0664.2005"_s,
                                u"1. 2. 2005"_s, u"+1.+2.+5"_s};
    form->DiagnoseberichtZeigenActionExecute();
    for (const QString& e : eingaben) {
        QLineEdit* feld = edit(u"ErstverordnungEdit"_s);
        fokus(feld);
        feld->setText(e);
        dialoge.vergessen();
        // Calling the exit handler directly runs it without any focus change.
        form->DatumEditExit(feld);
        const bool gemeldet = dialoge.texte() == QStringList{BitteDatumPruefen};
        const bool datum = feld->text().isEmpty() || TextZuDatum(feld->text()).has_value();
        // Each input must either give exactly the one message, or leave text that is empty or
        // parses through TextZuDatum, with no message at all.
        EXPECT_TRUE(gemeldet || (datum && dialoge.meldungen().isEmpty())) << e.toStdString();
        feld->clear();
    }
}

TEST_F(Datumsfelder, TherapyBeginIsMirroredBothWays)
{
    form->DiagnoseberichtZeigenActionExecute();
    fokus(edit(u"TherapieBeginnEdit"_s));
    edit(u"TherapieBeginnEdit"_s)->setText(u"1.3.04"_s);
    fokus(edit(u"BefundDatumEdit"_s));
    EXPECT_EQ(edit(u"F14TherapieBeginnEdit"_s)->text(), u"01.03.2004"_s);

    form->Formular14ZeigenActionExecute();
    // After gespeichert there is no pending change, so the following checks see only what this
    // part changes.
    gespeichert();
    fokus(edit(u"F14TherapieBeginnEdit"_s));
    edit(u"F14TherapieBeginnEdit"_s)->setText(u"2.3.04"_s);
    // Typing into the F14 copy alone does not touch the Word document; only the change mirrored
    // into TherapieBeginnEdit on leaving the field does.
    EXPECT_FALSE(form->aenderungBetrifftWordDatei());
    fokus(edit(u"F14BefundDatumEdit"_s));
    EXPECT_EQ(edit(u"TherapieBeginnEdit"_s)->text(), u"02.03.2004"_s);
    EXPECT_TRUE(form->aenderungBetrifftWordDatei());
}

TEST_F(Datumsfelder, EndAndDiscontinuationBeforeBeginAreCorrectedOnLeavingAnyDate)
{
    // As a loaded report might have them.
    edit(u"TherapieBeginnEdit"_s)->setText(u"10.03.2004"_s);
    edit(u"F14TherapieBeginnEdit"_s)->setText(u"10.03.2004"_s);
    edit(u"F14TherapieEndeEdit"_s)->setText(u"01.03.2004"_s);
    edit(u"F14TherapieAbbruchEdit"_s)->setText(u"09.03.2004"_s);
    gespeichert();
    form->DiagnoseberichtZeigenActionExecute();
    // Showing the page raises no message, so the loaded wrong dates are only corrected once a date
    // field is left.
    EXPECT_TRUE(dialoge.meldungen().isEmpty());

    // Leaving a date field of the other page is enough.
    fokus(edit(u"ErstverordnungEdit"_s));
    fokus(edit(u"BefundDatumEdit"_s));
    // Both corrections are reported, end before discontinuation, each naming the old date and the
    // begin, and both fields take the begin date.
    EXPECT_EQ(
        dialoge.texte(),
        (QStringList{
            u"Das Therapieende (01.03.2004) liegt vor dem Therapiebeginn (10.03.2004). Es wird auf das Datum des Therapiebeginns gesetzt."_s,
            u"Das Datum des Therapieabbruchs (09.03.2004) liegt vor dem Therapiebeginn (10.03.2004). Es wird auf das Datum des Therapiebeginns gesetzt."_s}));
    EXPECT_EQ(edit(u"F14TherapieEndeEdit"_s)->text(), u"10.03.2004"_s);
    EXPECT_EQ(edit(u"F14TherapieAbbruchEdit"_s)->text(), u"10.03.2004"_s);

    // Equal dates and later dates are fine.
    dialoge.vergessen();
    edit(u"F14TherapieEndeEdit"_s)->setText(u"11.03.2004"_s);
    // DatumEditExit returns true when nothing had to be reported.
    EXPECT_TRUE(form->DatumEditExit(edit(u"BefundDatumEdit"_s)));
    EXPECT_TRUE(dialoge.meldungen().isEmpty());

    // A stored end date that is no date at all is reported, not compared.
    edit(u"F14TherapieEndeEdit"_s)->setText(u"xx"_s);
    // Returns false and reports the bad stored date instead of comparing it.
    EXPECT_FALSE(form->DatumEditExit(edit(u"BefundDatumEdit"_s)));
    EXPECT_EQ(dialoge.texte(), QStringList{BitteDatumPruefen});
}

TEST_F(Datumsfelder, ExitHandlersRunOnlyWithUnsavedChanges)
{
    edit(u"F14TherapieEndeEdit"_s)->setText(u"1.2.05"_s);
    speichern.setEnabled(false);
    // While speichern is disabled nothing runs, so the unnormalised 1.2.05 stays; enabled, the
    // same call normalises it, and it returns false once a date field holds no date.
    EXPECT_TRUE(form->OnExitEreignisseAusfuehren());
    EXPECT_EQ(edit(u"F14TherapieEndeEdit"_s)->text(), u"1.2.05"_s);

    speichern.setEnabled(true);
    EXPECT_TRUE(form->OnExitEreignisseAusfuehren());
    EXPECT_EQ(edit(u"F14TherapieEndeEdit"_s)->text(), u"01.02.2005"_s);

    edit(u"ErstverordnungEdit"_s)->setText(u"Quatsch"_s);
    dialoge.vergessen();
    EXPECT_FALSE(form->OnExitEreignisseAusfuehren());
    EXPECT_EQ(dialoge.texte(), QStringList{BitteDatumPruefen});
}

TEST_F(Datumsfelder, PageChangeNormalisesTheFieldBeingTypedOnce)
{
    form->Formular14ZeigenActionExecute();
    fokus(edit(u"F14BefundDatumEdit"_s));
    QTest::keyClicks(edit(u"F14BefundDatumEdit"_s), u"nix"_s);
    dialoge.vergessen();
    // F3 runs the focused field's exit handler on the page change, and the list must hold the
    // message exactly once.
    QTest::keyClick(&fenster, Qt::Key_F3);
    EXPECT_EQ(dialoge.texte(), QStringList{BitteDatumPruefen});
}

TEST_F(Datumsfelder, ATherapyBeginBeingTypedSurvivesThePageChange)
{
    edit(u"TherapieBeginnEdit"_s)->setText(u"01.01.2004"_s);
    edit(u"F14TherapieBeginnEdit"_s)->setText(u"01.01.2004"_s);
    form->Formular14ZeigenActionExecute();
    QLineEdit* beginn = edit(u"F14TherapieBeginnEdit"_s);
    fokus(beginn);
    beginn->selectAll();
    QTest::keyClicks(beginn, u"5.1.04"_s);
    // The new begin typed into the F14 field must be normalised and mirrored into
    // TherapieBeginnEdit before the page switches.
    QTest::keyClick(&fenster, Qt::Key_F3);
    EXPECT_EQ(beginn->text(), u"05.01.2004"_s);
    EXPECT_EQ(edit(u"TherapieBeginnEdit"_s)->text(), u"05.01.2004"_s);
}

TEST_F(Datumsfelder, SpinButtonsStepOneDay)
{
    const QString heute = DatumZuText(QDate::currentDate());
    form->DiagnoseberichtZeigenActionExecute();
    QLineEdit* e = edit(u"ErstverordnungEdit"_s);
    // On an empty field the first click puts today in; later clicks step one day, across 29
    // February 2004; a field holding no date keeps its text and gets one message.
    el<QToolButton>(u"SpinButton3Up"_s)->click();
    EXPECT_EQ(e->text(), heute);
    EXPECT_TRUE(e->hasFocus());

    e->setText(u"28.2.04"_s);
    el<QToolButton>(u"SpinButton3Up"_s)->click();
    EXPECT_EQ(e->text(), u"29.02.2004"_s);
    el<QToolButton>(u"SpinButton3Up"_s)->click();
    EXPECT_EQ(e->text(), u"01.03.2004"_s);
    el<QToolButton>(u"SpinButton3Down"_s)->click();
    el<QToolButton>(u"SpinButton3Down"_s)->click();
    EXPECT_EQ(e->text(), u"28.02.2004"_s);

    dialoge.vergessen();
    e->setText(u"kaputt"_s);
    el<QToolButton>(u"SpinButton3Down"_s)->click();
    EXPECT_EQ(e->text(), u"kaputt"_s);
    EXPECT_EQ(dialoge.meldungen().size(), 1);

    // Each spin button belongs to its own field.
    const QString feld[] = {u"BefundDatumEdit"_s,     u"TherapieBeginnEdit"_s,
                            u"ErstverordnungEdit"_s,  u"F14TherapieBeginnEdit"_s,
                            u"F14TherapieEndeEdit"_s, u"F14TherapieAbbruchEdit"_s,
                            u"F14BefundDatumEdit"_s};
    // The seven buttons belong in order to the fields in feld; each must step only its own field
    // back one day and give it the focus.
    for (int i = 0; i < 7; ++i) {
        // Begin before the other dates, so that no correction interferes.
        for (const QString& f : feld)
            edit(f)->setText(f.contains(u"Beginn"_s) ? u"01.10.2010"_s : u"10.10.2010"_s);
        const QString vorher = edit(feld[i])->text();
        // zeigen brings the spin button on screen before its down button is clicked.
        zeigen(el(u"SpinButton%1"_s.arg(i + 1)));
        el<QToolButton>(u"SpinButton%1Down"_s.arg(i + 1))->click();
        EXPECT_EQ(edit(feld[i])->text(),
                  DatumZuText(TextZuDatum(vorher).value_or(QDate()).addDays(-1)))
            << "SpinButton" << i + 1;
        EXPECT_TRUE(edit(feld[i])->hasFocus());
    }
}

TEST_F(Datumsfelder, AnyMousePressFocusesTheDateFieldForItsMenu)
{
    form->DiagnoseberichtZeigenActionExecute();
    fokus(cb(u"StimmstCheckBox"_s));
    // Even a right press must focus the field, and its context menu is a custom one.
    QTest::mousePress(edit(u"ErstverordnungEdit"_s), Qt::RightButton);
    EXPECT_TRUE(edit(u"ErstverordnungEdit"_s)->hasFocus());
    EXPECT_EQ(edit(u"ErstverordnungEdit"_s)->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(Datumsfelder, TodayGoesIntoTheFocusedControl)
{
    const QString heute = DatumZuText(QDate::currentDate());
    form->DiagnoseberichtZeigenActionExecute();

    // A date field has its text replaced by today, the memo and the session edit get it inserted
    // at the caret, and a control without text gets the message that the action is not possible.
    fokus(edit(u"TherapieBeginnEdit"_s));
    edit(u"TherapieBeginnEdit"_s)->setText(u"01.01.2000"_s);
    Formular::heute.trigger();
    EXPECT_EQ(edit(u"TherapieBeginnEdit"_s)->text(), heute);

    QPlainTextEdit* m = memo(u"BemerkungenMemo"_s);
    fokus(m);
    m->setPlainText(u"Termin: "_s);
    m->moveCursor(QTextCursor::End);
    Formular::heute.trigger();
    EXPECT_EQ(m->toPlainText(), u"Termin: "_s + heute);

    form->Formular14ZeigenActionExecute();
    QLineEdit* sitzungen = edit(u"F14AnzahlSitzungenEdit"_s);
    fokus(sitzungen);
    sitzungen->setText(u"ab "_s);
    Formular::heute.trigger();
    EXPECT_EQ(sitzungen->text(), u"ab "_s + heute);
    // The therapy page's dates take it at the caret as well.
    QLineEdit* ende = edit(u"F14TherapieEndeEdit"_s);
    fokus(ende);
    Formular::heute.trigger();
    EXPECT_EQ(ende->text(), heute);

    dialoge.vergessen();
    fokus(cb(u"F14GemaesVerordnCheckBox"_s));
    Formular::heute.trigger();
    EXPECT_EQ(dialoge.texte(),
              QStringList{u"Die Aktion ist bei dieser Komponente nicht möglich."_s});
}

// Formular fixture with its own calendar form, handed to the form so the test can act inside the
// calendar while it is open.
class Kalenderaufruf : public Formular {
protected:
    Kalenderaufruf() { form->setKalender(&kalenderForm); }

    // While the calendar is open: runs schritt, then closes it with
    // "Schließen" when it is still open.
    void imKalender(const std::function<void(TKalenderForm&)>& schritt)
    {
        // The zero timer fires on the next pass of an event loop, which happens while the calendar
        // call is running, so schritt sees the open dialog; offenGewesen records that it was
        // visible.
        QTimer::singleShot(0, &kalenderForm, [this, schritt] {
            offenGewesen = kalenderForm.isVisible();
            schritt(kalenderForm);
            // Closing it lets the calendar call return when schritt has not already closed the
            // dialog.
            if (kalenderForm.isVisible())
                kalenderForm.findChild<QPushButton*>(u"SchliessenButton"_s)->click();
        });
    }
    QCalendarWidget* monat()
    {
        return kalenderForm.findChild<QCalendarWidget*>(u"MonthCalendar1"_s);
    }

    TKalenderForm kalenderForm{&fenster};
    bool offenGewesen = false;
};

TEST_F(Kalenderaufruf, TakesADateOverIntoTheFocusedField)
{
    form->Formular14ZeigenActionExecute();
    QLineEdit* ende = edit(u"F14TherapieEndeEdit"_s);
    ende->setText(u"15.03.2004"_s);
    fokus(ende);
    QDate gezeigt;
    // The dialog must start on the field's date, 15 March, and activating 18 March writes that
    // date into the focused field.
    imKalender([&](TKalenderForm&) {
        gezeigt = monat()->selectedDate();
        monat()->setSelectedDate(QDate(2004, 3, 18));
        Q_EMIT monat()->activated(QDate(2004, 3, 18));
    });
    kalender.trigger();
    EXPECT_TRUE(offenGewesen);
    EXPECT_EQ(gezeigt, QDate(2004, 3, 15));
    EXPECT_EQ(ende->text(), u"18.03.2004"_s);

    // Closing without taking over leaves the field alone; a field without a
    // date starts on today.
    ende->setText(u"irgendwann"_s);
    imKalender([&](TKalenderForm&) { gezeigt = monat()->selectedDate(); });
    form->KalenderAufrufen(ende);
    EXPECT_EQ(gezeigt, QDate::currentDate());
    EXPECT_EQ(ende->text(), u"irgendwann"_s);
}

TEST_F(Kalenderaufruf, WithoutADateFieldItOnlyShowsTheCalendar)
{
    form->DiagnoseberichtZeigenActionExecute();
    fokus(cb(u"StimmstCheckBox"_s));
    bool uebernehmenVersteckt = false;
    bool nachDoppelklickOffen = false;
    // With a check box focused the take-over button is hidden, and activating a day neither closes
    // the calendar nor writes into any date field.
    imKalender([&](TKalenderForm& k) {
        uebernehmenVersteckt = k.findChild<QPushButton*>(u"UebernehmenButton"_s)->isHidden();
        Q_EMIT monat()->activated(QDate(2004, 3, 18));
        nachDoppelklickOffen = k.isVisible();
    });
    form->KalenderActionExecute();
    EXPECT_TRUE(offenGewesen);
    EXPECT_TRUE(uebernehmenVersteckt);
    EXPECT_TRUE(nachDoppelklickOffen);
    EXPECT_FALSE(kalenderForm.uebernommen());
    for (QLineEdit* e : form->datumEdits())
        EXPECT_TRUE(e->text().isEmpty());
    // After closing, the take-over button is visible again for the next call.
    EXPECT_FALSE(kalenderForm.findChild<QPushButton*>(u"UebernehmenButton"_s)->isHidden());
}

} // namespace
} // namespace tamu::test
