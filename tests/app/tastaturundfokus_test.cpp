#include "app/anwendungsfenster.h"
#include "app/mainform.h"
#include "core/datum.h"
#include "report/befundformular.h"
#include "scripteddialogservice.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// The main window shown and active, with a second window that stands in for
// a message box: while a box is open, the main window is not active, and it
// is activated again after the box has closed, as on a desktop.
class TastaturUndFokus : public ::testing::Test {
protected:
    TastaturUndFokus()
    {
        QDir().mkpath(tmp.datei(u"StDaten"_s));
        test::StandardDatenKopieren(tmp.datei(u"StDaten"_s));
        fenster = FensterAnlegen(tmp.pfad(), tmp.pfad());
        form().show();
        aktivieren(form());
        box.resize(200, 100);
        dialoge.beiMeldung([this](const test::ScriptedDialogService::Gezeigt&) {
            aktivieren(box);
            // After the box: the main window comes back. Bounded, so that a
            // loop of messages ends the test instead of hanging it.
            if (++aktivierungen < 20)
                QTimer::singleShot(0, &form(), [this] {
                    box.hide();
                    aktivieren(form());
                });
        });
    }

    static void aktivieren(QWidget& w)
    {
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    TMainForm& form() { return *fenster->MainForm; }
    template <class T> T* el(const QString& name)
    {
        return form().formular()->steuerelement<T>(name);
    }
    qsizetype anzahl(const QString& text) const { return dialoge.texte().count(text); }

    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dialoge;
    std::unique_ptr<Anwendungsfenster> fenster;
    QWidget box;
    int aktivierungen = 0;
};

// The doctor's number has the focus at the start and after a new report;
// otherwise a message box or another program gives the focus back to where
// the user was typing.
TEST_F(TastaturUndFokus, FokusBleibtWoDerBenutzerWar)
{
    EXPECT_TRUE(QTest::qWaitFor([this] { return form().AerzteComboBox2->hasFocus(); }));

    form().formular()->Formular14ZeigenActionExecute();
    auto* memo = el<QPlainTextEdit>(u"F14StandDerTherapieMemo"_s);
    memo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([memo] { return memo->hasFocus(); }));
    QTest::keyClicks(memo, u"Satz"_s);

    aktivieren(box); // another window, then back
    box.hide();
    aktivieren(form());
    EXPECT_TRUE(memo->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), u" eins"_s);
    EXPECT_EQ(memo->toPlainText(), u"Satz eins"_s);
    EXPECT_TRUE(form().AerzteComboBox2->currentText().isEmpty());

    // A message box in between changes nothing either.
    QTest::keyClick(&form(), Qt::Key_S, Qt::ControlModifier);
    QTest::qWait(50);
    EXPECT_EQ(dialoge.texte().size(), 1);
    EXPECT_TRUE(memo->hasFocus());

    // A new report (its save question answered No) begins at the doctor.
    dialoge.antworte(Antwort::Nein);
    QTest::keyClick(&form(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return form().AerzteComboBox2->hasFocus(); }));
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

// A wrong date is reported once; the focus is back in its field, and the
// user can correct it.
TEST_F(TastaturUndFokus, FalschesDatumEineMeldungUndZurueckInsFeld)
{
    auto* bis = el<QLineEdit>(u"F14TherapieEndeEdit"_s);
    form().formular()->Formular14ZeigenActionExecute();
    QTest::mouseClick(bis, Qt::LeftButton);
    ASSERT_TRUE(bis->hasFocus());
    QTest::keyClicks(bis, u"31.02.2026"_s);

    QTest::keyClick(&form(), Qt::Key_S, Qt::ControlModifier);
    QTest::qWait(200);
    EXPECT_EQ(anzahl(u"Bitte Datum prüfen."_s), 1) << qPrintable(dialoge.texte().join(u'|'));
    EXPECT_TRUE(bis->hasFocus());

    // Clicking back into the field or leaving it again repeats nothing.
    QTest::mouseClick(bis, Qt::LeftButton);
    QTest::keyClick(bis, Qt::Key_Tab);
    QTest::qWait(100);
    EXPECT_EQ(anzahl(u"Bitte Datum prüfen."_s), 1);

    // Corrected, it is taken.
    bis->setFocus();
    bis->selectAll();
    QTest::keyClicks(bis, u"28.2.40"_s);
    QTest::keyClick(bis, Qt::Key_Tab);
    EXPECT_EQ(bis->text(), u"28.02.2040"_s);
    EXPECT_EQ(anzahl(u"Bitte Datum prüfen."_s), 1);

    // A new wrong entry is a new message.
    bis->setFocus();
    bis->selectAll();
    QTest::keyClicks(bis, u"99.99.2026"_s);
    QTest::keyClick(bis, Qt::Key_Tab);
    QTest::qWait(100);
    EXPECT_EQ(anzahl(u"Bitte Datum prüfen."_s), 2);
    EXPECT_TRUE(bis->hasFocus());
}

// Ctrl+U and Ctrl+E are the program's, also in a line edit, which on Linux
// would take them for itself (Ctrl+U erased the typed text).
TEST_F(TastaturUndFokus, ProgrammkuerzelVorDenenDesEingabefelds)
{
    form().formular()->DiagnoseberichtZeigenActionExecute();
    auto* datum = el<QLineEdit>(u"BefundDatumEdit"_s);
    datum->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([datum] { return datum->hasFocus(); }));
    QTest::keyClicks(datum, u"1.1.20"_s);
    QTest::keyClick(datum, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(datum->text(), DatumZuText(QDate::currentDate()));

    QSignalSpy loeschen(form().aktion("BefundLoeschenAction"), &QAction::triggered);
    QTest::keyClick(datum, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(loeschen.size(), 1);

    // The editing keys stay with the field.
    datum->selectAll();
    QTest::keyClick(datum, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(datum, Qt::Key_End);
    QTest::keyClick(datum, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(datum->text(), DatumZuText(QDate::currentDate()).repeated(2));
}

} // namespace
} // namespace tamu
