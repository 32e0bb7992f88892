/*
 * Checks the menu each memo slot gets: a fixed head of FesteMenueEintraege items (edit submenu,
 * separator, take-over item, separator), then the entries stored for that memo, read again at each
 * opening, then the item for defining entries. Choosing an entry edits the memo and enables
 * speichern. MemoTextAnhaengen, which adds text below a memo's content, is tested on its own at
 * the end.
 */
#include "bausteinfixture.h"

#include <QTimer>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {
namespace {

using MemoMenues = BausteinTest;

// Each menu's first FesteMenueEintraege texts must equal this list.
const QStringList FesteTeile = {u"&Bearbeiten"_s, u"-"_s,
                                u"Text aus früherem Eintrag übernehmen..."_s, u"-"_s};

// For every slot the two actions are found by slot name plus suffix; triggering them must record
// the memo's name in festlegenFuer and the memo widget itself in uebernehmenFuer.
TEST_F(MemoMenues, EveryMemoHasItsMenuWithTheFixedItemsAndTheSlotActions)
{
    for (const MemoSlot& slot : MemoSlots()) {
        QMenu* m = menu(slot.slot);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(texte(m).mid(0, FesteMenueEintraege), FesteTeile) << slot.slot.toStdString();
        QMenu* bearbeiten = m->actions().first()->menu();
        ASSERT_NE(bearbeiten, nullptr);
        EXPECT_EQ(texte(bearbeiten), (QStringList{u"&Rückgängig"_s, u"-"_s, u"&Kopieren"_s}));

        auto* festlegen = fenster.findChild<QAction*>(slot.slot + u"EintraegeFestlegenAction"_s);
        auto* uebernehmen = fenster.findChild<QAction*>(slot.slot + u"TextfeldUebernAction"_s);
        ASSERT_TRUE(festlegen && uebernehmen) << slot.slot.toStdString();
        EXPECT_EQ(festlegen->text(), u"Menü-Einträge definieren..."_s);
        festlegen->trigger();
        uebernehmen->trigger();
        EXPECT_EQ(festlegenFuer.last(), slot.memo);
        EXPECT_EQ(uebernehmenFuer.last(), memo(slot.memo));
    }
}

TEST_F(MemoMenues, TheMenuIsRebuiltFromTheTableAtEveryOpening)
{
    // Three of the five rows belong to F14PrognoseMemo. Texts get a "- " prefix and "&" is doubled
    // so it is not taken as a shortcut marker. Both " - " and "   " become separators, and one
    // more separator comes before the definition item, which gives the three "-" in the expected
    // list. The BemerkungenMemo row stays out.
    eintraegeSetzen({{u"F14PrognoseMemo"_s, u"Die Prognose ist günstig."_s},
                     {u"F14PrognoseMemo"_s, u" - "_s},
                     {u"BemerkungenMemo"_s, u"Nur für Bemerkungen"_s},
                     {u"F14PrognoseMemo"_s, u"Eltern & Kind üben"_s},
                     {u"F14PrognoseMemo"_s, u"   "_s}});
    QMenu* m = menu(u"F14_3"_s);
    oeffnen(m);
    const QStringList erwartet =
        FesteTeile +
        QStringList{
            u"- Die Prognose ist günstig."_s, u"-"_s, u"- Eltern && Kind üben"_s, u"-"_s, u"-"_s,
            u"Menü-Einträge definieren..."_s};
    EXPECT_EQ(texte(m), erwartet);
    // The item knows its memo by name and keeps the entry as it is stored.
    const QAction* eintrag = m->actions()[FesteMenueEintraege + 1];
    EXPECT_EQ(eintrag->objectName(), u"F14PrognoseMemox1y2zz12"_s);
    // The status tip keeps the entry exactly as stored, blanks included, while the text shows a
    // separator.
    EXPECT_EQ(eintrag->statusTip(), u" - "_s);

    // A second opening gives the same list rather than adding the entries twice; after the table
    // changes, only the new entry is shown.
    oeffnen(m);
    EXPECT_EQ(texte(m), erwartet);

    eintraegeSetzen({{u"F14PrognoseMemo"_s, u"Neu hinzugekommen"_s}});
    oeffnen(m);
    EXPECT_EQ(texte(m), FesteTeile + QStringList({u"- Neu hinzugekommen"_s, u"-"_s,
                                                  u"Menü-Einträge definieren..."_s}));
}

// A memo without entries gets no separator between the fixed head and the definition item.
TEST_F(MemoMenues, AMemoWithoutEntriesShowsTheDefinitionRightAfterTheFixedItems)
{
    eintraegeSetzen({{u"BemerkungenMemo"_s, u"Nur für Bemerkungen"_s}});
    QMenu* m = menu(u"Allg_9"_s);
    oeffnen(m);
    EXPECT_EQ(texte(m), FesteTeile + QStringList({u"Menü-Einträge definieren..."_s}));
}

TEST_F(MemoMenues, AnUnreadableTableLeavesTheMenuAsItWas)
{
    QMenu* m = menu(u"F14_1"_s);
    oeffnen(m);
    const QStringList vorher = texte(m);
    ASSERT_GT(vorher.size(), FesteMenueEintraege + 1);
    // Once the table file is gone, the menu keeps the items of its last opening and no message is
    // shown.
    QFile::remove(stamm.datei(u"Eintraege.DB"_s));
    oeffnen(m);
    EXPECT_EQ(texte(m), vorher);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
}

TEST_F(MemoMenues, AnEntryReplacesTheSelectionOrGoesInAtTheCaretAndMarksTheReportChanged)
{
    eintraegeSetzen({{u"F14StandDerTherapieMemo"_s, u"gute Fortschritte"_s},
                     {u"F14StandDerTherapieMemo"_s, u"-"_s}});
    QPlainTextEdit* m = memo(u"F14StandDerTherapieMemo"_s);
    m->setPlainText(u"Es zeigen sich XXX."_s);
    speichern.setEnabled(false);
    // Positions 15 to 18 select "XXX", which the first entry replaces with "gute Fortschritte", 17
    // characters long.
    QTextCursor auswahl = m->textCursor();
    auswahl.setPosition(15);
    auswahl.setPosition(18, QTextCursor::KeepAnchor);
    m->setTextCursor(auswahl);

    QMenu* popup = menu(u"F14_1"_s);
    oeffnen(popup);
    popup->actions()[FesteMenueEintraege]->trigger();
    EXPECT_EQ(m->toPlainText(), u"Es zeigen sich gute Fortschritte."_s);
    EXPECT_TRUE(speichern.isEnabled());

    // Without a selection at the caret, which then stands after the text.
    QTextCursor caret = m->textCursor();
    // Without a selection the text goes in at position 3 with no added blank, and the caret ends
    // after it at 3 + 17 = 20.
    caret.setPosition(3);
    m->setTextCursor(caret);
    popup->actions()[FesteMenueEintraege]->trigger();
    EXPECT_EQ(m->toPlainText(), u"Es gute Fortschrittezeigen sich gute Fortschritte."_s);
    EXPECT_EQ(m->textCursor().position(), 3 + 17);

    // A separator line inserts nothing.
    const QString vorher = m->toPlainText();
    // The entry just after the first is the "-" row, shown as a separator; triggering it changes
    // nothing.
    popup->actions()[FesteMenueEintraege + 1]->trigger();
    EXPECT_EQ(m->toPlainText(), vorher);
}

TEST_F(MemoMenues, TheSpeedButtonOpensTheMenuAtItsPanel)
{
    QToolButton* knopf = form->steuerelement<QToolButton>(u"F14_2SpeedButton"_s);
    QWidget* panel = form->steuerelement<QWidget>(u"F14_2Panel"_s);
    ASSERT_TRUE(knopf && panel);
    QMenu* m = menu(u"F14_2"_s);
    QPoint wo;
    QStringList gezeigt;
    // The timer fires once the menu is shown, records where it stands and what it lists, and
    // closes it so click returns.
    QTimer::singleShot(0, m, [&] {
        wo = m->pos();
        gezeigt = texte(m);
        m->close();
    });
    knopf->click();
    // Across, the screen may push a menu back from its right edge.
    EXPECT_EQ(wo.y(), panel->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_GT(gezeigt.size(), FesteMenueEintraege + 1);
    EXPECT_EQ(gezeigt.last(), u"Menü-Einträge definieren..."_s);
}

TEST(MemoTextAnhaengen, StartsOnANewLineOnlyAfterText)
{
    QPlainTextEdit memo;
    // Blank-only text adds nothing and \r\n becomes \n. A newline goes in only when the memo
    // already holds non-blank text, so after the blank-only "  \n " the new text follows directly.
    MemoTextAnhaengen(&memo, u"   "_s);
    EXPECT_EQ(memo.toPlainText(), QString());
    MemoTextAnhaengen(&memo, u"Erste Zeile\r\nzweite Zeile"_s);
    EXPECT_EQ(memo.toPlainText(), u"Erste Zeile\nzweite Zeile"_s);
    MemoTextAnhaengen(&memo, u"Dazu"_s);
    EXPECT_EQ(memo.toPlainText(), u"Erste Zeile\nzweite Zeile\nDazu"_s);
    memo.setPlainText(u"  \n "_s);
    MemoTextAnhaengen(&memo, u"Neu"_s);
    EXPECT_EQ(memo.toPlainText(), u"  \n Neu"_s);
}

} // namespace
} // namespace tamu::test
