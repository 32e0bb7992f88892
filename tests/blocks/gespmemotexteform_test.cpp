/*
 * Checks the dialog that lists the stored texts of one memo field: duplicates collapse, keys move
 * the current row, three search modes with "Weiter"/F3, the mode kept in the parameter file, a
 * data error for an unwritable temp directory, and handing the chosen text to a target memo. The
 * fixture passes its kontext to the dialog once, and every test stores its reports with befund
 * before calling zeigen. Rows are counted from 1. Helpers look up child widgets and actions by
 * object name, so renaming a widget in the dialog breaks these tests.
 */
#include "blocks/gespmemotexteform.h"

#include "bausteinfixture.h"
#include "core/parameterdatei.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {
namespace {

class TexteDialog : public BausteinTest {
protected:
    // The base class is built first, so kontext already exists here; a test that changes kontext
    // afterwards, as the temp-directory test does, must call setKontext again.
    TexteDialog() { dialog.setKontext(kontext); }
    ~TexteDialog() override { dialog.hide(); }

    // processEvents lets the showing and the focus settle, so the checks that follow see the
    // filled list and the focused memo.
    void zeigen(const QString& memoName = u"BemerkungenMemo"_s)
    {
        dialog.setMemoName(memoName);
        dialog.show();
        QApplication::processEvents();
    }
    // EXPECT_NE instead of ASSERT_NE records a failure with the missing name but still returns the
    // pointer, so the helper can be used inside expressions.
    template <class T> T* el(const QString& name) const
    {
        T* w = dialog.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QAction* aktion(const QString& name) const { return el<QAction>(name); }
    // The memo of the current row.
    QPlainTextEdit* dbMemo() const { return el<QPlainTextEdit>(u"DBMemo1"_s); }
    // Triggering a mode action both selects the mode and starts the search with the text just set.
    void suchen(const QString& text, const QString& modusAktion)
    {
        el<QLineEdit>(u"SuchenEdit"_s)->setText(text);
        aktion(modusAktion)->trigger();
    }

    // Declared after the fixture's members, so it is destroyed before them and the destructor
    // above can still hide it.
    TGespMemoTexteForm dialog;
};

// Three reports share one text, so the list has 2 rows; "Anderer Text" sorts before "Dreimal
// gespeichert", so row 1 is B4's text. The duplicate row shows one of B1 to B3 without fixing
// which, and Down on the last row stays at row 2.
TEST_F(TexteDialog, ListsEachTextOnceWithItsReport)
{
    for (const QString& b : {u"B1"_s, u"B2"_s, u"B3"_s})
        befund(b, u"BemerkungenMemo"_s, u"Dreimal gespeichert"_s);
    befund(u"B4"_s, u"BemerkungenMemo"_s, u"Anderer Text"_s);
    zeigen();
    EXPECT_EQ(dialog.windowTitle(), u"Text auswählen"_s);
    EXPECT_EQ(dialog.zeilenAnzahl(), 2);
    EXPECT_EQ(dialog.aktuelleZeile(), 1);
    EXPECT_EQ(dbMemo()->toPlainText(), u"Anderer Text"_s);
    EXPECT_EQ(el<QLabel>(u"DBText1"_s)->text(), u"B4"_s);
    EXPECT_TRUE(dbMemo()->hasFocus());

    QTest::keyClick(dbMemo(), Qt::Key_Down);
    EXPECT_EQ(dialog.aktuelleZeile(), 2);
    EXPECT_EQ(dbMemo()->toPlainText(), u"Dreimal gespeichert"_s);
    EXPECT_TRUE(
        QStringList({u"B1"_s, u"B2"_s, u"B3"_s}).contains(el<QLabel>(u"DBText1"_s)->text()));
    QTest::keyClick(dbMemo(), Qt::Key_Down);
    EXPECT_EQ(dialog.aktuelleZeile(), 2);
}

// Twenty texts "Text 00" to "Text 19" sort in number order. PageDown moves by 8: 1 to 9 to 17,
// then stops at 20 instead of 25. PageUp goes 20 to 12 to 4, then stops at 1 instead of -4.
TEST_F(TexteDialog, PageKeysMoveByTheEightRowsOfTheGrid)
{
    for (int i = 0; i < 20; ++i)
        befund(u"B%1"_s.arg(i), u"BemerkungenMemo"_s,
               u"Text "_s + QString::number(i).rightJustified(2, u'0'));
    zeigen();
    ASSERT_EQ(dialog.zeilenAnzahl(), 20);
    const auto taste = [this](Qt::Key k) {
        QTest::keyClick(dbMemo(), k);
        return dialog.aktuelleZeile();
    };
    EXPECT_EQ(taste(Qt::Key_PageDown), 9);
    EXPECT_EQ(taste(Qt::Key_PageDown), 17);
    EXPECT_EQ(taste(Qt::Key_PageDown), 20);
    EXPECT_EQ(dbMemo()->toPlainText(), u"Text 19"_s);
    EXPECT_EQ(taste(Qt::Key_PageUp), 12);
    EXPECT_EQ(taste(Qt::Key_PageUp), 4);
    EXPECT_EQ(taste(Qt::Key_PageUp), 1);
    EXPECT_EQ(taste(Qt::Key_Up), 1);
}

TEST_F(TexteDialog, SearchModesAndContinuingPastTheLastMatch)
{
    befund(u"B1"_s, u"BemerkungenMemo"_s, u"Anfang: Laute im Wort"_s);
    befund(u"B2"_s, u"BemerkungenMemo"_s, u"Beim Satz gelingen die Laute"_s);
    befund(u"B3"_s, u"BemerkungenMemo"_s, u"Clara übt den Satz"_s);
    befund(u"B4"_s, u"BemerkungenMemo"_s, u"Dann ÜBT sie Wörter"_s);
    zeigen();
    ASSERT_EQ(dialog.zeilenAnzahl(), 4);
    EXPECT_TRUE(aktion(u"SuchenAlleBegriffeAction"_s)->isChecked());
    EXPECT_FALSE(aktion(u"SuchenWeiterAction"_s)->isEnabled());

    // The texts start with A, B, C and D, so rows follow B1 to B4. Row 1 has "Laute" but no
    // "Satz", so the first row holding all terms is row 2.
    suchen(u"satz laute"_s, u"SuchenAlleBegriffeAction"_s);
    EXPECT_EQ(dialog.aktuelleZeile(), 2);
    EXPECT_TRUE(aktion(u"SuchenWeiterAction"_s)->isEnabled());
    EXPECT_TRUE(dbMemo()->hasFocus());

    // With one term enough, "Wort" matches row 1, "Weiter" then finds "Satz" in row 2, and F3
    // finds it in row 3; row 4's "Wörter" holds neither term.
    suchen(u"wort satz"_s, u"SuchenEinBegriffAction"_s);
    EXPECT_EQ(dialog.aktuelleZeile(), 1);
    aktion(u"SuchenWeiterAction"_s)->trigger();
    EXPECT_EQ(dialog.aktuelleZeile(), 2);
    // F3 continues as well.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(dbMemo(), Qt::Key_F3);
    EXPECT_EQ(dialog.aktuelleZeile(), 3);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    // Past the last match: the message, and the cursor stays on that match.
    aktion(u"SuchenWeiterAction"_s)->trigger();
    EXPECT_EQ(dialog.aktuelleZeile(), 3);
    EXPECT_EQ(dialoge.texte(),
              QStringList{u"Kein weiteres Textfeld mit diesem Eintrag gefunden."_s});

    // Only a to z are folded: "übt" does not find "ÜBT".
    dialoge.vergessen();
    // "übt" matches row 3 exactly, but row 4's "ÜBT" is not found, so the second search reports
    // the message and stays on row 3.
    suchen(u"übt"_s, u"SuchenExaktAction"_s);
    EXPECT_EQ(dialog.aktuelleZeile(), 3);
    aktion(u"SuchenWeiterAction"_s)->trigger();
    EXPECT_EQ(dialog.aktuelleZeile(), 3);
    EXPECT_EQ(dialoge.texte(),
              QStringList{u"Kein weiteres Textfeld mit diesem Eintrag gefunden."_s});

    dialoge.vergessen();
    dialog.findChild<QPlainTextEdit*>(u"DBMemo1"_s);
    // Up moves from row 3 to row 2. The double blank gives an empty term, and with all terms
    // required nothing matches, so the message comes and the row stays 2.
    QTest::keyClick(dbMemo(), Qt::Key_Up);
    suchen(u"satz  laute"_s, u"SuchenAlleBegriffeAction"_s);
    EXPECT_EQ(dialog.aktuelleZeile(), 2);
    EXPECT_EQ(dialoge.texte(), QStringList{u"Kein Textfeld mit diesem Eintrag gefunden."_s});
    EXPECT_FALSE(aktion(u"SuchenWeiterAction"_s)->shortcut().isEmpty());

    // Enter in the search field searches from the start; typing stops "Weiter".
    dialoge.vergessen();
    // Setting the text disables "Weiter". Return then searches "dann" in the current all-terms
    // mode from the start, finds row 4, and does not close the dialog.
    auto* edit = el<QLineEdit>(u"SuchenEdit"_s);
    edit->setFocus();
    edit->setText(u"dann"_s);
    EXPECT_FALSE(aktion(u"SuchenWeiterAction"_s)->isEnabled());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dialog.aktuelleZeile(), 4);
    EXPECT_TRUE(dialog.isVisible());
    edit->clear();
    EXPECT_FALSE(el<QToolButton>(u"SuchenToolButton"_s)->isEnabled());
}

// With a single text, even a text that is not there gives no message and does not enable "Weiter".
TEST_F(TexteDialog, WithOneTextTheSearchDoesNothing)
{
    befund(u"B1"_s, u"BemerkungenMemo"_s, u"Einziger"_s);
    zeigen();
    suchen(u"fehlt"_s, u"SuchenExaktAction"_s);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_FALSE(aktion(u"SuchenWeiterAction"_s)->isEnabled());
}

TEST_F(TexteDialog, TheModeIsRememberedInTheSettings)
{
    // "E" in MemoFeldSuchModus selects the exact mode; picking the one-term mode and then
    // cancelling stores "B", so the mode is written even on cancel.
    ParameterSchreiben(kontext.parameterDatei, u"MemoFeldSuchModus"_s, u"E"_s);
    zeigen();
    EXPECT_TRUE(aktion(u"SuchenExaktAction"_s)->isChecked());
    aktion(u"SuchenEinBegriffAction"_s)->trigger();
    el<QPushButton>(u"AbbrechenButton"_s)->click();
    EXPECT_EQ(ParameterLesen(kontext.parameterDatei, u"MemoFeldSuchModus"_s), u"B"_s);
}

TEST_F(TexteDialog, ATempDirectoryThatCannotBeWrittenIsADataError)
{
    befund(u"B1"_s, u"BemerkungenMemo"_s, u"Text"_s);
    // The temp path names a subfolder that does not exist, so the work tables cannot be built: the
    // dialog reports "Datenfehler", lists no rows, and the take-over button stays disabled.
    kontext.tempVerzeichnis = temp.pfad() + u"fehlt/"_s;
    dialog.setKontext(kontext);
    zeigen();
    EXPECT_EQ(dialoge.texte(), QStringList{u"Datenfehler"_s});
    EXPECT_EQ(dialog.zeilenAnzahl(), 0);
    EXPECT_FALSE(el<QPushButton>(u"UebernehmenButton"_s)->isEnabled());
}

// The take-over as the memo menu runs it: the dialog modal, answered here.
TEST_F(TexteDialog, TakingOverAppendsOnANewLineAndCancelLeavesTheMemo)
{
    befund(u"B1"_s, u"F14PrognoseMemo"_s, u"Günstig.\r\nZweite Zeile"_s);
    QPlainTextEdit* ziel = memo(u"F14PrognoseMemo"_s);
    // The zero-delay timer fires only after the modal dialog's event loop has started, so the
    // answer reaches the shown dialog.
    const auto ausfuehren = [&](std::function<void()> antwort) {
        QTimer::singleShot(0, &dialog, antwort);
        MemoFeldAusGespBefundEinsetzen(ziel, dialog);
    };

    // Cancel leaves the empty memo untouched and does not enable speichern; taking over into the
    // empty memo inserts no leading newline and turns \r\n into \n.
    ausfuehren([this] { el<QPushButton>(u"AbbrechenButton"_s)->click(); });
    EXPECT_EQ(ziel->toPlainText(), QString());
    EXPECT_FALSE(speichern.isEnabled());

    ausfuehren([this] { el<QPushButton>(u"UebernehmenButton"_s)->click(); });
    EXPECT_EQ(ziel->toPlainText(), u"Günstig.\nZweite Zeile"_s);
    EXPECT_TRUE(speichern.isEnabled());

    // With text already in the memo, the chosen text follows on a new line; Return and a
    // double-click in the dialog's memo accept just like the button.
    ziel->setPlainText(u"Vorher"_s);
    ausfuehren([this] { QTest::keyClick(dbMemo(), Qt::Key_Return); });
    EXPECT_EQ(ziel->toPlainText(), u"Vorher\nGünstig.\nZweite Zeile"_s);

    ziel->setPlainText(u"Davor"_s);
    ausfuehren([this] { QTest::mouseDClick(dbMemo()->viewport(), Qt::LeftButton); });
    EXPECT_EQ(ziel->toPlainText(), u"Davor\nGünstig.\nZweite Zeile"_s);
    EXPECT_EQ(dialog.memoName(), u"F14PrognoseMemo"_s);
}

} // namespace
} // namespace tamu::test
