/*
 * Drives three dialogs of the form-14 print through their widgets: the form-positions editor, the
 * memo line-count dialog and the print warning. Widgets are found by object name with kind, and
 * Danach queues actions that run inside a modal dialog's event loop so that exec can return. The
 * fixture's scripted dialog service supplies answers to questions and records every message shown,
 * which the tests compare. Settings land in files under the fixture's temporary directory and are
 * read back with ParameterLesen.
 */
#include "print/dialoge/f14druckwarnungform.h"
#include "print/dialoge/memozeilenanzahlform.h"
#include "print/dialoge/positioneninformular14form.h"
#include "print/printf14.h"

#include "core/parameterdatei.h"
#include "data/ttable.h"
#include "f14fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
// void; a missing child is reported and null is returned.
template <typename T> T* kind(QWidget& w, const QString& name)
{
    T* k = w.findChild<T*>(name);
    EXPECT_NE(k, nullptr) << name.toStdString();
    return k;
}

// Runs f as soon as the next modal dialog's event loop is running.
void Danach(std::function<void()> f)
{
    // A zero-delay single-shot timer fires on the next event-loop pass, which, when the caller
    // then opens a modal dialog, is that dialog's own exec loop.
    QTimer::singleShot(0, qApp, std::move(f));
}

class Positionen : public test::F14Fixture {
protected:
    QString datei() const { return tmp.datei(u"DrForm14.ini"_s); }
    TPositionenInFormular14Form form;
};

TEST_F(Positionen, ShowsEveryKeyInMillimetresWithOneDecimal)
{
    // v7 holds text that is not a number and h61 is absent; the checks below expect both to show
    // as 0.0 mm.
    Parameterdatei p(datei());
    p.schreiben(u"v1"_s, u"62.0"_s);
    p.schreiben(u"h12"_s, u"12.5"_s);
    p.schreiben(u"v7"_s, u"abc"_s);
    ASSERT_TRUE(p.speichern());
    form.setDatei(datei());
    form.show();
    const QStringList namen{u"v1"_s,  u"v2"_s,  u"v3"_s,  u"v4"_s,  u"v5"_s,  u"v6"_s,
                            u"v7"_s,  u"v8"_s,  u"v9"_s,  u"v10"_s, u"v11"_s, u"v12"_s,
                            u"v13"_s, u"v14"_s, u"v15"_s, u"h11"_s, u"h12"_s, u"h13"_s,
                            u"h21"_s, u"h22"_s, u"h31"_s, u"h32"_s, u"h33"_s, u"h41"_s,
                            u"h42"_s, u"h43"_s, u"h51"_s, u"h52"_s, u"h61"_s};
    // 29 edits: v1 to v15 and fourteen h keys.
    EXPECT_EQ(form.findChildren<QLineEdit*>().size(), 29);
    for (const QString& n : namen)
        ASSERT_NE(form.findChild<QLineEdit*>(n), nullptr) << n.toStdString();
    EXPECT_EQ(kind<QLineEdit>(form, u"v1"_s)->text(), u"62.0 mm"_s);
    EXPECT_EQ(kind<QLineEdit>(form, u"h12"_s)->text(), u"12.5 mm"_s);
    EXPECT_EQ(kind<QLineEdit>(form, u"v7"_s)->text(), u"0.0 mm"_s);
    EXPECT_EQ(kind<QLineEdit>(form, u"h61"_s)->text(), u"0.0 mm"_s);
    // OK stays disabled until a value changes.
    EXPECT_FALSE(kind<QPushButton>(form, u"OKButton"_s)->isEnabled());
    // Closing without a change asks nothing.
    form.close();
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Positionen, AChangeIsFormattedAndClosingAsksToSaveIt)
{
    form.setDatei(datei());
    form.show();
    QLineEdit* h11 = kind<QLineEdit>(form, u"h11"_s);
    h11->selectAll();
    // A comma is accepted as the decimal separator, and Return reformats the entry with a point
    // and unit.
    QTest::keyClicks(h11, u"12,5"_s);
    QTest::keyClick(h11, Qt::Key_Return);
    EXPECT_EQ(h11->text(), u"12.5 mm"_s);
    EXPECT_TRUE(kind<QPushButton>(form, u"OKButton"_s)->isEnabled());

    // Answering Abbrechen to the save question keeps the form open and writes nothing.
    dialoge.antworte(Antwort::Abbrechen);
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(dialoge.texte(), QStringList{u"Änderungen speichern?"_s});
    EXPECT_EQ(dialoge.meldungen()[0].knoepfe, Knoepfe::JaNeinAbbrechen);
    EXPECT_FALSE(ParameterLesen(datei(), u"h11"_s).has_value());

    // Answering Ja when closing through AbbrechenButton saves every field, including the untouched
    // v1 as "0.0".
    dialoge.antworte(Antwort::Ja);
    kind<QPushButton>(form, u"AbbrechenButton"_s)->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ParameterLesen(datei(), u"h11"_s), u"12.5"_s);
    EXPECT_EQ(ParameterLesen(datei(), u"v1"_s), u"0.0"_s);
}

TEST_F(Positionen, OkSavesAndTheOptionsNoLongerOfferToDiscard)
{
    // A dialog named OptionsForm with an AbbrechenButton; after saving with OK, that button must
    // read "Schließen".
    QDialog optionen;
    optionen.setObjectName(u"OptionsForm"_s);
    auto* abbrechen = new QPushButton(u"Abbrechen"_s, &optionen);
    abbrechen->setObjectName(u"AbbrechenButton"_s);
    form.setDatei(datei());
    form.show();
    QLineEdit* v15 = kind<QLineEdit>(form, u"v15"_s);
    v15->selectAll();
    // The typed unit is dropped: "7 mm" is stored as "7.0".
    QTest::keyClicks(v15, u"7 mm"_s);
    kind<QPushButton>(form, u"OKButton"_s)->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_EQ(ParameterLesen(datei(), u"v15"_s), u"7.0"_s);
    EXPECT_EQ(abbrechen->text(), u"Schließen"_s);
}

class Anpassung : public test::F14Fixture {
protected:
    void SetUp() override
    {
        F14Fixture::SetUp();
        d.SchriftSetzen({u"Arial"_s, 40});
        form.setDrucker(&d);
        form.FeldBreite = 1000; // 50 characters a line
        form.VerfuegbareZeilen = 2;
        form.MemoFeldName = u"F14AngewVerfahrenMemo"_s;
    }
    // Stores a findings row with the memo, positions tabelle on it and shows the form for that
    // row.
    void oeffnen(const QString& text)
    {
        id = befund({{u"F14AngewVerfahrenMemo"_s, text}});
        ASSERT_TRUE(tabelle.Open());
        ASSERT_TRUE(tabelle.Locate(u"BefundID"_s, id));
        form.setBefund(&tabelle);
        form.show();
    }
    QString label() { return kind<QLabel>(form, u"Label1"_s)->text(); }

    AufzeichnungsDrucker d;
    TTable tabelle{tmp.pfad(), u"Befunde.DB"_s};
    QString id;
    TMemoZeilenAnzahlForm form;
};

TEST_F(Anpassung, TellsTheLinesNeededAndRechecksAfterAnEdit)
{
    // Three lines against two available: RadioButton3 is preselected, and the check button stays
    // disabled until the text is edited.
    oeffnen(u"eins\r\nzwei\r\ndrei"_s);
    EXPECT_EQ(label(), u"Der Text passt nicht in das Formularfeld. Er benötigt 3 Zeilen, es "
                       u"stehen aber nur 2 Zeilen zur Verfügung."_s);
    EXPECT_TRUE(kind<QRadioButton>(form, u"RadioButton3"_s)->isChecked());
    QPushButton* pruefen = kind<QPushButton>(form, u"AktualisierenButton"_s);
    EXPECT_FALSE(pruefen->isEnabled());

    // With 50 characters a line, "eins zwei" needs one line, so the edited text takes two and
    // fits.
    kind<QPlainTextEdit>(form, u"Memo1"_s)->setPlainText(u"eins zwei\ndrei"_s);
    EXPECT_TRUE(pruefen->isEnabled());
    pruefen->click();
    EXPECT_EQ(label(), u"Der Text passt jetzt in das Formularfeld."_s);
    EXPECT_TRUE(kind<QRadioButton>(form, u"RadioButton4"_s)->isChecked());
    EXPECT_FALSE(pruefen->isEnabled());

    // RadioButton5 maps to UeberschussWeglassen; OK also writes the edited memo back to
    // Befunde.DB.
    kind<QRadioButton>(form, u"RadioButton5"_s)->setChecked(true);
    kind<QPushButton>(form, u"OKButton"_s)->click();
    EXPECT_EQ(form.Anpassungsart, UeberschussWeglassen);
    TTable neu(tmp.pfad(), u"Befunde.DB"_s);
    ASSERT_TRUE(neu.Open() && neu.Locate(u"BefundID"_s, id));
    EXPECT_EQ(neu.AlsText(u"F14AngewVerfahrenMemo"_s), u"eins zwei\ndrei"_s);
}

TEST_F(Anpassung, LeadingLineBreaksCountAndGetAHint)
{
    // The print check trims: two lines fit; the dialog counts the empty one.
    oeffnen(u"\r\neins\r\nzwei"_s);
    EXPECT_TRUE(label().startsWith(u"Der Text passt nicht in das Formularfeld. Er benötigt 3 "_s))
        << label().toStdString();
    EXPECT_TRUE(label().endsWith(u"\nPassen Sie den Text an. Beseitigen Sie zunächst die eventuell "
                                 u"vorh. Zeilenumbrüche (Returns) am Anfang/Ende des Textes."_s));
}

TEST_F(Anpassung, CancelReturnsZeroAndCancelsThePrint)
{
    // A second row whose memo needs three lines, more than the form field gets, so the print asks
    // erfragen.
    const QString id2 = befund({{u"F14AngewVerfahrenMemo"_s, u"eins\ntwo\ndrei"_s}});
    form.setParent(nullptr);
    // erfragen sets the form up from the print's arguments, runs it modally and returns the chosen
    // Anpassungsart.
    const AnpassungErfragen erfragen = [this](Drucker& drucker, TTable& befund, const QString& feld,
                                              int zeilen, int breite) {
        form.MemoFeldName = feld;
        form.VerfuegbareZeilen = zeilen;
        form.FeldBreite = breite;
        form.setBefund(&befund);
        form.setDrucker(&drucker);
        // Escape closes the dialog with the choice DruckAbbrechen.
        Danach([this] {
            EXPECT_TRUE(label().contains(u"3 Zeilen"_s));
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        form.exec();
        return form.Anpassungsart;
    };
    AufzeichnungsDrucker papier;
    // Cancelling from the dialog makes the print fail before the document is begun, with one
    // message.
    EXPECT_FALSE(TherapieberichtAufVordruckDrucken(
        papier,
        {tmp.pfad(), einstellungen(), test::StandardPrgDatenVerzeichnis() + u"DrForm14.ini"_s}, id2,
        erfragen, {}));
    EXPECT_EQ(form.Anpassungsart, DruckAbbrechen);
    EXPECT_FALSE(papier.begonnen());
    EXPECT_EQ(dialoge.texte(), QStringList{u"Der Druckvorgang wurde abgebrochen."_s});
}

class Warnung : public test::F14Fixture {
protected:
    TF14DruckWarnungForm form;
};

TEST_F(Warnung, TheExactTextAndSwitchingItOff)
{
    // The warning text is compared exactly, line by line, as it stands; it has 11 lines.
    const QStringList zeilen = kind<QPlainTextEdit>(form, u"Memo1"_s)->toPlainText().split(u'\n');
    ASSERT_EQ(zeilen.size(), 11);
    EXPECT_EQ(zeilen[0], u"Wichtiger Hinweis:"_s);
    EXPECT_EQ(zeilen[1], QString());
    EXPECT_EQ(zeilen[4], u"Bevor Sie das Formulat bedrucken, sollten Sie sich vergewissen, dass "
                         u"die Daten auch an den richtigen "_s);
    EXPECT_EQ(zeilen[10], u"\"Extra | Voreinstellungen\", Register \"Drucken Therapiebericht\"."_s);

    form.setParameterDatei(einstellungen());
    // Clicking Button1 unchecked leaves the key absent, and checked it stores "1"; the dialog
    // closes either way.
    for (const bool aus : {false, true}) {
        form.show();
        kind<QCheckBox>(form, u"CheckBox1"_s)->setChecked(aus);
        kind<QPushButton>(form, u"Button1"_s)->click();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(ParameterLesen(einstellungen(), u"F14DruckWarnungNichtMehrZeigen"_s),
                  aus ? std::optional(u"1"_s) : std::nullopt);
    }
}

TEST_F(Warnung, OpensThePositionsAndTheOptionsOnTheirPage)
{
    TPositionenInFormular14Form positionen;
    positionen.setDatei(tmp.datei(u"DrForm14.ini"_s));
    QDialog optionen;
    optionen.setObjectName(u"OptionsForm"_s);
    // The page named TabSheet1_3 is the second tab, so Button3 must bring index 1 to the front.
    auto* register_ = new QTabWidget(&optionen);
    register_->addTab(new QWidget, u"Allgemein"_s);
    auto* seite = new QWidget;
    seite->setObjectName(u"TabSheet1_3"_s);
    register_->addTab(seite, u"  Drucken Therapiebericht  "_s);

    bool positionenOffen = false;
    // Button2 opens the positions modally; the queued check sees it visible inside that loop, then
    // rejects it.
    Danach([&] {
        positionenOffen = positionen.isVisible();
        positionen.reject();
    });
    kind<QPushButton>(form, u"Button2"_s)->click();
    EXPECT_TRUE(positionenOffen);

    int seiteVorn = -1;
    Danach([&] {
        seiteVorn = register_->currentIndex();
        optionen.reject();
    });
    kind<QPushButton>(form, u"Button3"_s)->click();
    EXPECT_EQ(seiteVorn, 1);
}

} // namespace
} // namespace tamu
