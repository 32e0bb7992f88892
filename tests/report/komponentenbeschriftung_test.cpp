/*
 * Tests KomponentenBeschriftungenDefinieren, which reads StandardEintr.DB from a directory and
 * gives controls of a TBefundFormular their text and tooltip. Each test gets its own temporary
 * copy of the standard data and a fresh form. zeileSetzen edits or adds rows before the call, to
 * check which controls take over TextImProgramm and TextImAusdruck. A missing or empty directory
 * must leave the current texts alone.
 */
#include "data/ttable.h"
#include "report/befundformular.h"
#include "report/komponentenbeschriftung.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

class Beschriftungen : public ::testing::Test {
protected:
    // The copy is made in the body, after dir and form are constructed, and before the test body
    // calls the function under test.
    Beschriftungen() { test::StandardDatenKopieren(dir.pfad()); }

    // Changes a row, or adds it when the key has none.
    void zeileSetzen(const QString& komponente, const QString& programm, const QString& ausdruck)
    {
        TTable t(dir.pfad(), u"StandardEintr.DB"_s);
        ASSERT_TRUE(t.Open());
        // The third Locate argument is passed as true here, as elsewhere in these tests.
        if (t.Locate(u"Komponente"_s, komponente, true)) {
            ASSERT_TRUE(t.Edit());
        } else {
            ASSERT_TRUE(t.Append());
            t.SetzeText(u"Komponente"_s, komponente);
        }
        t.SetzeText(u"TextImProgramm"_s, programm);
        t.SetzeText(u"TextImAusdruck"_s, ausdruck);
        ASSERT_TRUE(t.Post());
    }

    template <class T> T* el(const QString& name) const
    {
        T* w = form.steuerelement<T>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    test::TempVerzeichnis dir;
    TBefundFormular form;
};

TEST_F(Beschriftungen, GelieferteTabelleGibtDenAusdruckAlsTooltip)
{
    // The delivered table leaves this radio button's text as it was and only sets its tooltip from
    // TextImAusdruck.
    const QString konst = el<QRadioButton>(u"SigmatismusRB1"_s)->text();
    KomponentenBeschriftungenDefinieren(form, dir.pfad());
    EXPECT_EQ(el<QRadioButton>(u"SigmatismusRB1"_s)->text(), konst);
    EXPECT_EQ(el<QRadioButton>(u"SigmatismusRB1"_s)->toolTip(), u"Sigmatismus (konstant)"_s);
    EXPECT_EQ(el<QRadioButton>(u"DyslalieRB2"_s)->toolTip(), u"multiple Dyslalie"_s);
    EXPECT_EQ(el<QCheckBox>(u"SchluckstCheckBox"_s)->toolTip(), u"Schluckstörung"_s);
    EXPECT_EQ(el<QLabel>(u"KVLabel"_s)->toolTip(), u"betroffene Konsonantenverbindungen"_s);
}

TEST_F(Beschriftungen, NurSchalterUndKVLabelOhneRueckfall)
{
    // The key is written in lower case, yet the expectations below find it on SigmatismusRB1.
    zeileSetzen(u"sigmatismusrb1"_s, u"k."_s, u"Sigmatismus, konstant"_s);
    zeileSetzen(u"KVLabel"_s, u"Verbindungen:"_s, u"betroffene Verbindungen"_s);
    // An empty TextImAusdruck clears the tooltip; there is no fallback to an earlier one.
    zeileSetzen(u"WahrnehmungsCheckBox"_s, u"auditive Wahrnehmung"_s, u""_s);
    // KVEdit, Label3 and GroupBox3 are not switches or KVLabel, so their "nie" rows must change
    // nothing.
    zeileSetzen(u"KVEdit"_s, u"nie"_s, u"nie"_s);
    zeileSetzen(u"Label3"_s, u"nie"_s, u"nie"_s);
    zeileSetzen(u"GroupBox3"_s, u"nie"_s, u"nie"_s);
    zeileSetzen(u"StimmstCheckBox"_s, u"Stimm- & Schluckstörung"_s, u"Stimmstörung"_s);
    KomponentenBeschriftungenDefinieren(form, dir.pfad());

    // shown as typed, without an underlined shortcut letter
    const QString stimme = el<QCheckBox>(u"StimmstCheckBox"_s)->text();
    // The '&' must come out doubled, so that Qt shows it as a literal ampersand and takes no
    // shortcut letter from it.
    EXPECT_TRUE(QKeySequence::mnemonic(stimme).isEmpty()) << stimme.toStdString();
    EXPECT_EQ(QString(stimme).replace(u"&&"_s, u"&"_s), u"Stimm- & Schluckstörung"_s);

    EXPECT_EQ(el<QRadioButton>(u"SigmatismusRB1"_s)->text(), u"k."_s);
    EXPECT_EQ(el<QRadioButton>(u"SigmatismusRB1"_s)->toolTip(), u"Sigmatismus, konstant"_s);
    EXPECT_EQ(el<QLabel>(u"KVLabel"_s)->text(), u"Verbindungen:"_s);
    EXPECT_EQ(el<QLabel>(u"KVLabel"_s)->toolTip(), u"betroffene Verbindungen"_s);
    EXPECT_EQ(el<QCheckBox>(u"WahrnehmungsCheckBox"_s)->text(), u"auditive Wahrnehmung"_s);
    EXPECT_EQ(el<QCheckBox>(u"WahrnehmungsCheckBox"_s)->toolTip(), QString());
    EXPECT_EQ(el<QLineEdit>(u"KVEdit"_s)->toolTip(), u"betroffene Konsonantenverbindungen"_s);
    EXPECT_EQ(el<QLabel>(u"Label3"_s)->text(), u"Bemerkungen"_s);
    EXPECT_TRUE(el<QWidget>(u"GroupBox3"_s)->toolTip().isEmpty());
}

TEST_F(Beschriftungen, OhneTabelleBleibenDieBeschriftungen)
{
    auto* kvs = el<QCheckBox>(u"KVSCheckBox"_s);
    kvs->setText(u"bisher"_s);
    // A missing directory and an empty path are both tried, and neither may touch the text set
    // just before.
    for (const QString& verzeichnis : {dir.datei(u"fehlt/"_s), QString()})
        KomponentenBeschriftungenDefinieren(form, verzeichnis);
    EXPECT_EQ(kvs->text(), u"bisher"_s);
    EXPECT_EQ(kvs->toolTip(), u"Konsonantenverbindungsschwäche"_s);
}

} // namespace
} // namespace tamu
