/*
 * Tests the options dialog against a parameter file in a temporary directory. The fixture derives
 * the program directories from one temporary folder, creates them and writes the one key a first
 * start leaves in the file. It then hands the form a context whose callbacks count parameter
 * reloads and term-editor calls, return a fixed font list and report a configurable result from
 * the positions editor. Helpers read and write single keys, find widgets by object name and send
 * focus events the way Qt does when the user tabs away. The tests cover field correction on
 * leaving, which controls each choice enables or shows, saving and its checks, the closing
 * question, focus, fonts and the page remembered between openings.
 */
#include "core/einstellungen.h"
#include "core/parameterdatei.h"
#include "options/optionsform.h"
#include "options/optionslisten.h"
#include "scripteddialogservice.h"
#include "tempverzeichnis.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

class Optionen : public ::testing::Test {
protected:
    Optionen()
    {
        // Both the program and the data locations are the temporary folder, so every derived
        // directory lies inside it.
        verz = VerzeichnisseAbleiten(tmp.pfad(), tmp.pfad());
        for (const QString& d : {verz.PrgDatenVerzeichnis, verz.StandardStammdatenVerzeichnis,
                                 verz.StandardWordVerzeichnis, verz.TempVerzeichnis})
            QDir().mkpath(d);
        // The settings file as the program writes it at its first start.
        ParameterSchreiben(verz.ParameterDatei, u"SavecopyVerz"_s, tmp.datei(u"Sicherung/"_s));
        Laufzeitparameter p;
        ParameterAusParameterDateiLesen(verz, p, {});
        kontextSetzen();
    }

    // As the main window does it once after creating the window.
    void kontextSetzen()
    {
        OptionsKontext k;
        k.verzeichnisse = &verz;
        // Each save that succeeds is expected to call this once; a refused save must leave the
        // count at 0.
        k.parameterNeuLesen = [this] { ++neuGelesen; };
        // A fixed list keeps font choices independent of installed fonts. "Times New Roman" is
        // last, which is the fallback the unknown-font test expects.
        k.schriftarten = [] {
            return QStringList{u"Arial"_s, u"Courier New"_s, u"Times New Roman"_s};
        };
        // positionenOk decides whether the positions editor reports success, which the
        // closing-button test switches between calls.
        k.positionenBearbeiten = [this] { return positionenOk; };
        k.fachbegriffeBearbeiten = [this] { ++fachbegriffe; };
        form.setKontext(std::move(k));
    }

    QString lies(const QString& key) const
    {
        // "<fehlt>" tells a missing key apart from a key stored with an empty value.
        return ParameterLesen(verz.ParameterDatei, key).value_or(u"<fehlt>"_s);
    }
    void schreibe(const QString& key, const QString& wert)
    {
        ASSERT_TRUE(ParameterSchreiben(verz.ParameterDatei, key, wert));
    }
    void zeigen()
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // A missing widget fails the test with its name but still returns null, so the caller decides
    // whether to go on.
    template <class T = QWidget> T* el(const QString& name) const
    {
        T* w = form.el<T>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // TabFocusReason mimics the user tabbing away. Other reasons, such as ActiveWindowFocusReason,
    // are expected to leave the field untouched (see the focus tests).
    void verlassen(QLineEdit* edit)
    {
        QFocusEvent aus(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &aus);
    }
    QPushButton* ok() const { return el<QPushButton>(u"OKButton"_s); }

    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dienst;
    Programmverzeichnisse verz;
    TOptionsForm form;
    int neuGelesen = 0;
    int fachbegriffe = 0;
    bool positionenOk = false;
};

// Each case gives a field a typed value and the text expected after leaving it. "12,7" keeps its
// integer part 12 and " 7 mm" becomes 7. Out-of-range values are replaced rather than clamped: 200
// and -3 become 20 for the top and bottom margins, and 200 and -1 become 5 for the non-printable
// margins. 150 stays, and "abc" becomes 0. None of this shows a message, and OK is enabled.
TEST_F(Optionen, RaenderBeimVerlassen)
{
    zeigen();
    const std::tuple<const char*, QString, QString> faelle[] = {
        {"SeitenrandLinksEdit", u"12,7"_s, u"12"_s},
        {"SeitenrandObenEdit", u"200"_s, u"20"_s},
        {"F14SeitenrandUntenEdit", u"-3"_s, u"20"_s},
        {"AbstandAdressfensterEdit", u"150"_s, u"150"_s},
        {"F14AbstandAdressfensterEdit", u"abc"_s, u"0"_s},
        {"NichtDruckBarLinksEdit", u"200"_s, u"5"_s},
        {"NichtDruckBarUntenEdit", u"-1"_s, u"5"_s},
        {"NichtDruckBarObenEdit", u" 7 mm"_s, u"7"_s},
    };
    for (const auto& [name, eingabe, erwartet] : faelle) {
        auto* edit = el<QLineEdit>(QString::fromLatin1(name));
        edit->setText(eingabe);
        verlassen(edit);
        EXPECT_EQ(edit->text(), erwartet) << name;
    }
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_TRUE(dienst.meldungen().isEmpty());
}

// Cases run one after another on the same form, so each starts from the clicks of the cases before
// it. "sichtbar" and "unsichtbar" test isHidden, which ignores hidden parents.
TEST_F(Optionen, FreigabeNachDenAuswahlen)
{
    zeigen();
    struct Fall {
        QStringList klicks;
        QStringList an, aus, sichtbar, unsichtbar;
    };
    const Fall faelle[] = {
        {{u"DruckModulBenutzen"_s},
         {u"SchriftArtComboBox1"_s, u"SeitenrandLinksEdit"_s, u"TitelDruckenCB"_s,
          u"SchriftGroesseAbsComboBox"_s},
         {u"StandardVorlagenDateiComboBox"_s, u"WordVerzEdit"_s, u"SpeedButton2"_s,
          u"StandardVorlagenDateiRB"_s, u"Label6"_s},
         {u"ColorPanel1"_s},
         {}},
        {{u"WordBenutzenRB"_s, u"StandardVorlagenDateiRB"_s},
         {u"StandardVorlagenDateiComboBox"_s, u"WordVerzEdit"_s, u"BearbeitenButton"_s},
         {u"SchriftArtComboBox1"_s, u"BriefanredeMemo"_s, u"AbstandAdressfensterEdit"_s},
         {u"StandardVorlagenDateiComboBox"_s, u"WiederherstellenButton"_s},
         {u"ColorPanel1"_s, u"EigeneVorlagenDateiEdit"_s, u"SpeedButton1"_s}},
        {{u"EigeneVorlagenDateiRB"_s},
         {u"EigeneVorlagenDateiEdit"_s, u"SpeedButton1"_s},
         {u"BearbeitenButton"_s},
         {u"EigeneVorlagenDateiEdit"_s},
         {u"StandardVorlagenDateiComboBox"_s, u"BearbeitenButton"_s}},
        {{u"F14GenerierenRB"_s},
         {u"F14SchriftArtComboBox2"_s, u"F14SchriftGroesseComboBox3b"_s,
          u"F14SeitenrandLinksEdit"_s, u"F14StempelfeldDruckenCB"_s},
         {u"F14FelderPositionierenSpeedButton"_s, u"F14SchriftArtComboBox1"_s,
          u"F14SchriftGroesseComboBox1"_s, u"F14PositionenLabel"_s},
         {u"F14ColorPanel2"_s, u"F14ColorPanel3"_s},
         {u"F14ColorPanel1"_s}},
        {{u"F14VordruckBenutzenRB"_s},
         {u"F14FelderPositionierenSpeedButton"_s, u"F14SchriftArtComboBox1"_s},
         {u"F14SchriftArtComboBox2"_s, u"F14BefundNrDruckenCB"_s, u"F14SeitenraenderLabel"_s},
         {u"F14ColorPanel1"_s},
         {u"F14ColorPanel2"_s}},
    };
    for (const Fall& f : faelle) {
        for (const QString& k : f.klicks)
            el<QAbstractButton>(k)->click();
        const std::string fall = f.klicks.join(u',').toStdString();
        for (const QString& n : f.an)
            EXPECT_TRUE(el(n)->isEnabled()) << fall << ": " << n.toStdString();
        for (const QString& n : f.aus)
            EXPECT_FALSE(el(n)->isEnabled()) << fall << ": " << n.toStdString();
        for (const QString& n : f.sichtbar)
            EXPECT_FALSE(el(n)->isHidden()) << fall << ": " << n.toStdString();
        for (const QString& n : f.unsichtbar)
            EXPECT_TRUE(el(n)->isHidden()) << fall << ": " << n.toStdString();
    }
}

TEST_F(Optionen, AbstandAdressfensterNurMitEinerAdresse)
{
    zeigen();
    el<QRadioButton>(u"DruckModulBenutzen"_s)->click();
    auto* arzt = el<QCheckBox>(u"AdresseArztDruckenCB"_s);
    auto* absender = el<QCheckBox>(u"AbsenderImAdressfensterDruckenCB"_s);
    auto* abstand = el<QLineEdit>(u"AbstandAdressfensterEdit"_s);
    // Each case gives the wanted states of the doctor-address and sender boxes and whether the
    // distance field is enabled. The field is on when at least one box is ticked. A box is clicked
    // only when its state differs, so the sequence reaches each pair from the previous one.
    const std::tuple<bool, bool, bool> faelle[] = {
        {true, true, true}, {false, true, true}, {true, false, true}, {false, false, false}};
    for (const auto& [a, b, erwartet] : faelle) {
        if (arzt->isChecked() != a)
            arzt->click();
        if (absender->isChecked() != b)
            absender->click();
        EXPECT_EQ(abstand->isEnabled(), erwartet) << a << b;
    }
    // the complete form has its own pair
    el<QRadioButton>(u"F14GenerierenRB"_s)->click();
    auto* f14 = el<QLineEdit>(u"F14AbstandAdressfensterEdit"_s);
    EXPECT_FALSE(f14->isEnabled()); // both are off by default
    el<QCheckBox>(u"F14AdresseArztDruckenCB"_s)->click();
    EXPECT_TRUE(f14->isEnabled());
}

// The radio button that is chosen carries a trailing colon, and the other loses it.
TEST_F(Optionen, VorlagenKnoepfeMitUndOhneDoppelpunkt)
{
    zeigen();
    el<QRadioButton>(u"WordBenutzenRB"_s)->click();
    auto* standard = el<QRadioButton>(u"StandardVorlagenDateiRB"_s);
    auto* eigene = el<QRadioButton>(u"EigeneVorlagenDateiRB"_s);
    standard->click();
    EXPECT_EQ(standard->text(), u"Standard-Vorlagendatei:"_s);
    EXPECT_EQ(eigene->text(), u"eigene Vorlagendatei"_s);
    eigene->click();
    EXPECT_EQ(standard->text(), u"Standard-Vorlagendatei"_s);
    EXPECT_EQ(eigene->text(), u"eigene Vorlagendatei:"_s);
}

// OK starts disabled and is enabled by the first edit. On save, choosing F14GenerierenRB stores
// F14VordruckBenutzen as "0". Memo line breaks are read back as "\r\n" but stored as "<<RETURN>>"
// in the file. The colour 0x0000FF is written in decimal as "255". The first page's index is
// saved, and SavecopyVerz, which this dialog did not touch, keeps its old value.
TEST_F(Optionen, SpeichernSchreibtDieSchluesselUndLiestNeu)
{
    zeigen();
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(el<QPushButton>(u"AbbrechenButton"_s)->text(), u"Abbrechen"_s);
    el<QLineEdit>(u"PraxisNameEdit"_s)->setText(u"Logopädie am Markt"_s);
    EXPECT_TRUE(ok()->isEnabled());
    el<QLineEdit>(u"SeitenrandLinksEdit"_s)->setText(u"25"_s);
    el<QRadioButton>(u"F14GenerierenRB"_s)->click();
    el<QCheckBox>(u"F14StempelfeldDruckenCB"_s)->click();
    el<QPlainTextEdit>(u"BriefanredeMemo"_s)->setPlainText(u"Zeile 1\nZeile 2"_s);
    el<QComboBox>(u"SchriftGroesseComboBox"_s)->setCurrentText(u"4,5"_s);
    el<QComboBox>(u"StandardBriefanredeCB"_s)->setEditText(u"Liebe Kollegin "_s);
    // The queued colour is what the colour dialog returns when the panel is clicked.
    dienst.waehleFarbe(0x0000FFu);
    QTest::mouseClick(el(u"F14ColorPanel2"_s), Qt::LeftButton);
    EXPECT_EQ(form.Farbe(u"F14ColorPanel2"_s), 0x0000FFu);

    const QString vorher = lies(u"SavecopyVerz"_s);
    ok()->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(neuGelesen, 1);
    EXPECT_EQ(lies(u"PraxisName"_s), u"Logopädie am Markt"_s);
    EXPECT_EQ(lies(u"SeitenrandLinks"_s), u"25"_s);
    EXPECT_EQ(lies(u"F14VordruckBenutzen"_s), u"0"_s);
    EXPECT_EQ(lies(u"F14StempelfeldDrucken"_s), u"0"_s);
    EXPECT_EQ(lies(u"BriefanredeText"_s), u"Zeile 1\r\nZeile 2"_s);
    EXPECT_EQ(lies(u"Schriftgroesse"_s), u"4,5"_s);
    EXPECT_EQ(lies(u"StandardBriefanrede"_s), u"Liebe Kollegin "_s);
    EXPECT_EQ(lies(u"F14GenerierenSchriftfarbe"_s), u"255"_s);
    EXPECT_EQ(lies(u"SavecopyVerz"_s), vorher);
    EXPECT_EQ(lies(u"LetztesOptionsTabsheet"_s), u"0"_s);
    QFile datei(verz.ParameterDatei);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().contains("Zeile 1<<RETURN>>Zeile 2"));
    EXPECT_TRUE(dienst.meldungen().isEmpty()) << dienst.texte().join(u'|').toStdString();
}

// Both failed saves leave the file byte-for-byte unchanged, trigger no reload and keep OK enabled.
// A missing own template gives one message with the trimmed path, and the edit is left holding
// that trimmed path.
TEST_F(Optionen, PruefungenVorDemSpeichernSchreibenNichts)
{
    zeigen();
    QFile datei(verz.ParameterDatei);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = datei.readAll();
    datei.close();

    el<QLineEdit>(u"PraxisNameEdit"_s)->setText(u"neu"_s);
    el<QRadioButton>(u"WordBenutzenRB"_s)->click();
    el<QRadioButton>(u"EigeneVorlagenDateiRB"_s)->click();
    el<QLineEdit>(u"EigeneVorlagenDateiEdit"_s)->setText(u"  "_s + tmp.datei(u"fehlt.doc"_s));
    EXPECT_FALSE(form.Speichern());
    EXPECT_EQ(dienst.texte(), QStringList{u"Die Datei \""_s + tmp.datei(u"fehlt.doc"_s) +
                                          u"\" wurde nicht gefunden."_s});
    EXPECT_EQ(el<QLineEdit>(u"EigeneVorlagenDateiEdit"_s)->text(), tmp.datei(u"fehlt.doc"_s));

    // a directory that cannot be made stops the save before the file check
    dienst.vergessen();
    // A plain file named "datei" makes the directory "datei/unter" impossible to create. The
    // single message is then not about fehlt.doc, so the directory is checked before the template
    // file, and the edit gains a trailing separator.
    QFile sperre(tmp.datei(u"datei"_s));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    el<QLineEdit>(u"WordVerzEdit"_s)->setText(tmp.datei(u"datei/unter"_s));
    EXPECT_FALSE(form.Speichern());
    ASSERT_EQ(dienst.meldungen().size(), 1);
    EXPECT_FALSE(dienst.texte()[0].contains(u"fehlt.doc"_s));
    EXPECT_TRUE(el<QLineEdit>(u"WordVerzEdit"_s)->text().endsWith(QDir::separator()));

    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), vorher);
    EXPECT_EQ(neuGelesen, 0);
    EXPECT_TRUE(ok()->isEnabled());
}

// With a change pending, Escape asks whether to save. "Abbrechen" keeps the window open, "Nein"
// closes without writing (StandardLand stays "Deutschland") and "Ja" through the cancel button
// saves. Without changes, Escape closes silently.
TEST_F(Optionen, EscapeMitAenderungenFragt)
{
    zeigen();
    el<QLineEdit>(u"StandardLandEdit"_s)->setText(u"Österreich"_s);
    const QString frage = u"Sollen die geänderten Parameter gespeichert werden?"_s;

    dienst.antworte(Antwort::Abbrechen);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(dienst.texte(), QStringList{frage});

    dienst.antworte(Antwort::Nein);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(lies(u"StandardLand"_s), u"Deutschland"_s);

    zeigen();
    el<QLineEdit>(u"StandardLandEdit"_s)->setText(u"Schweiz"_s);
    dienst.antworte(Antwort::Ja);
    el<QPushButton>(u"AbbrechenButton"_s)->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(lies(u"StandardLand"_s), u"Schweiz"_s);

    // without changes no question
    dienst.vergessen();
    zeigen();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(dienst.meldungen().isEmpty());
}

// The first field of the shown page gets the focus: PraxisNameEdit normally, StDatenVerzEdit when
// page 1 is requested before showing. Losing focus to the closing question must neither rewrite
// the typed path nor create the directory. The only message is the question itself.
TEST_F(Optionen, ErstesFeldHatDenFokusUndNurEinAnderesFeldVerlaesst)
{
    zeigen();
    EXPECT_EQ(form.focusWidget(), el(u"PraxisNameEdit"_s));
    form.reject();

    form.SeiteZeigen(1);
    zeigen();
    auto* verz = el<QLineEdit>(u"StDatenVerzEdit"_s);
    EXPECT_EQ(form.focusWidget(), verz);
    // A directory typed and then thrown away: the closing question takes the
    // focus, which must not create the directory.
    const QString verworfen = tmp.datei(u"Verworfen"_s);
    verz->setText(verworfen);
    QFocusEvent frageKommt(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(verz, &frageKommt);
    EXPECT_EQ(verz->text(), verworfen);
    dienst.antworte(Antwort::Nein);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(QFileInfo::exists(verworfen));
    EXPECT_EQ(dienst.meldungen().size(), 1);
}

TEST_F(Optionen, UnbekannteSchriftLaesstDieLetzte)
{
    // An unknown font, an unknown title size and a known font are stored before showing, to see
    // which are replaced.
    schreibe(u"Schriftart"_s, u"Gibt es nicht"_s);
    schreibe(u"F14VordruckSchriftart"_s, u"Courier New"_s);
    schreibe(u"SchriftgroesseTitel"_s, u"99,9"_s);
    zeigen();
    // The unknown font falls back to the last entry of the fixture's list, and the title size
    // falls back to "10,0". The size lists have 48 and 52 entries, and the sender size list starts
    // at "1,5". OK stays disabled, since only the display changed.
    EXPECT_EQ(el<QComboBox>(u"SchriftArtComboBox1"_s)->currentText(), u"Times New Roman"_s);
    EXPECT_EQ(el<QComboBox>(u"F14SchriftArtComboBox1"_s)->currentText(), u"Courier New"_s);
    EXPECT_EQ(el<QComboBox>(u"SchriftGroesseTitelComboBox"_s)->currentText(), u"10,0"_s);
    EXPECT_EQ(el<QComboBox>(u"SchriftGroesseComboBox"_s)->count(), 48);
    EXPECT_EQ(el<QComboBox>(u"SchriftGroesseTitelComboBox"_s)->count(), 52);
    EXPECT_EQ(el<QComboBox>(u"SchriftGroesseAbsComboBox"_s)->itemText(0), u"1,5"_s);
    EXPECT_FALSE(ok()->isEnabled());
    // Saving would replace them, so the user is told which could not be shown.
    ASSERT_EQ(dienst.meldungen().size(), 1);
    EXPECT_EQ(dienst.meldungen()[0].art, MeldungsArt::Information);
    EXPECT_TRUE(dienst.texte()[0].contains(u"Schriftart (\"Gibt es nicht\")"_s));
    EXPECT_TRUE(dienst.texte()[0].contains(u"SchriftgroesseTitel (\"99,9\")"_s));
    EXPECT_FALSE(dienst.texte()[0].contains(u"Courier New"_s));
    el<QLineEdit>(u"PraxisOrtEdit"_s)->setText(u"12345 Stadt"_s);
    ASSERT_TRUE(form.Speichern());
    EXPECT_EQ(lies(u"Schriftart"_s), u"Times New Roman"_s);
}

// "Arial", the default, is not installed on Linux; fontconfig prints it with
// "Liberation Sans" of the same widths. It must stay chosen and be saved.
TEST_F(Optionen, ErsetzteStandardschriftBleibt)
{
    // Runs only where Arial itself is missing and Qt resolves it to Liberation Sans or Arimo;
    // elsewhere the test is skipped.
    const QString ersatz = QFontInfo(QFont(u"Arial"_s)).family();
    if (QFontDatabase::hasFamily(u"Arial"_s) ||
        !(ersatz.startsWith(u"Liberation Sans"_s) || ersatz.startsWith(u"Arimo"_s)))
        GTEST_SKIP() << "Arial is installed or has no metric substitute here";

    // The printer font list holds both the requested name and its substitute.
    // SchriftMetrischErsetzt is false for an unknown name and for Verdana, which is not a metric
    // substitute.
    const QStringList schriften = DruckerSchriftarten();
    EXPECT_TRUE(schriften.contains(u"Arial"_s));
    EXPECT_TRUE(schriften.contains(ersatz));
    EXPECT_FALSE(schriften.contains(u"Gibt es nicht"_s));
    EXPECT_FALSE(SchriftMetrischErsetzt(u"Gibt es nicht"_s));
    EXPECT_FALSE(SchriftMetrischErsetzt(u"Verdana"_s)) << "a look-alike is no substitute";

    // As the main window hands it over: the printer's fonts, not a given list.
    OptionsKontext k;
    k.verzeichnisse = &verz;
    form.setKontext(std::move(k));
    schreibe(u"F14GenerierenSchriftart"_s, u"Times New Roman"_s);
    zeigen();
    EXPECT_EQ(el<QComboBox>(u"SchriftArtComboBox1"_s)->currentText(), u"Arial"_s);
    EXPECT_EQ(el<QComboBox>(u"F14SchriftArtComboBox1"_s)->currentText(), u"Arial"_s);
    EXPECT_EQ(el<QComboBox>(u"F14SchriftArtComboBox2"_s)->currentText(), u"Times New Roman"_s);
    EXPECT_TRUE(dienst.meldungen().isEmpty());
    el<QLineEdit>(u"PraxisOrtEdit"_s)->setText(u"12345 Stadt"_s);
    ASSERT_TRUE(form.Speichern());
    EXPECT_EQ(lies(u"Schriftart"_s), u"Arial"_s);
    EXPECT_EQ(lies(u"F14GenerierenVordruckSchriftart"_s), u"Arial"_s);
}

// A positions editor that reports failure leaves the button text "Abbrechen", and one that
// succeeds turns it into "Schließen" without losing typed text or disabling OK. Reopening resets
// the text, and the term editor both calls its callback and switches the text.
TEST_F(Optionen, SchliessenNachDenEigenenDialogen)
{
    zeigen();
    auto* abbrechen = el<QPushButton>(u"AbbrechenButton"_s);
    el<QRadioButton>(u"F14VordruckBenutzenRB"_s)->click();
    el<QLineEdit>(u"PraxisNameEdit"_s)->setText(u"getippt"_s);
    el<QToolButton>(u"F14FelderPositionierenSpeedButton"_s)->click();
    EXPECT_EQ(abbrechen->text(), u"Abbrechen"_s);
    positionenOk = true;
    el<QToolButton>(u"F14FelderPositionierenSpeedButton"_s)->click();
    EXPECT_EQ(abbrechen->text(), u"Schließen"_s);
    // what was typed before stays
    EXPECT_EQ(el<QLineEdit>(u"PraxisNameEdit"_s)->text(), u"getippt"_s);
    EXPECT_TRUE(ok()->isEnabled());

    // "Nein" answers the save question raised by the typed practice name, so reject closes without
    // saving.
    dienst.antworte(Antwort::Nein);
    form.reject();
    zeigen();
    EXPECT_EQ(abbrechen->text(), u"Abbrechen"_s);
    el<QToolButton>(u"FachbegriffeSpeedButton"_s)->click();
    EXPECT_EQ(fachbegriffe, 1);
    EXPECT_EQ(abbrechen->text(), u"Schließen"_s);
}

TEST_F(Optionen, NichtLesbareSeiteGibtDieErste)
{
    // A page index that is not a number opens the first page.
    schreibe(u"LetztesOptionsTabsheet"_s, u"x"_s);
    // The context is set again after writing the key, as the page stored in the file is applied
    // when the context is set.
    kontextSetzen();
    zeigen();
    EXPECT_EQ(el<QTabWidget>(u"PageControl1"_s)->currentIndex(), 0);
}

// Page 4 from the file is restored. The unusable colour "rot" gives one message naming the key,
// and the panel shows 0. The page open at reject, 2, is saved. SeiteZeigen(5) and a page brought
// to the front before showing both win over the saved page.
TEST_F(Optionen, SeiteDesLetztenMalsUndUnbrauchbareWerte)
{
    schreibe(u"LetztesOptionsTabsheet"_s, u"4"_s);
    kontextSetzen();
    schreibe(u"Schriftfarbe"_s, u"rot"_s);
    zeigen();
    auto* seiten = el<QTabWidget>(u"PageControl1"_s);
    EXPECT_EQ(seiten->currentIndex(), 4);
    ASSERT_EQ(dienst.meldungen().size(), 1);
    EXPECT_TRUE(dienst.texte()[0].contains(u"Schriftfarbe"_s));
    EXPECT_EQ(form.Farbe(u"ColorPanel1"_s), 0u);
    seiten->setCurrentIndex(2);
    form.reject();
    EXPECT_EQ(lies(u"LetztesOptionsTabsheet"_s), u"2"_s);

    form.SeiteZeigen(5);
    zeigen();
    EXPECT_EQ(seiten->currentIndex(), 5);
    form.reject();
    // a caller brings a page to the front before showing the window
    seiten->setCurrentWidget(el(u"TabSheet1_3"_s));
    zeigen();
    EXPECT_EQ(seiten->currentIndex(), 3);
}

// Entering an empty sender line by Tab fills it from practice name, street and place and saves it
// at once, together with the practice name, with one reload. A focus that only returns to the
// window leaves the line empty and saves nothing. A line with text is kept as written.
TEST_F(Optionen, LeereAbsenderzeileEntstehtBeimBetreten)
{
    zeigen();
    auto* absender = el<QLineEdit>(u"AbsenderImAdressfensterEdit"_s);
    absender->clear();
    el<QLineEdit>(u"PraxisNameEdit"_s)->setText(u"Praxis Sonne"_s);
    el<QLineEdit>(u"PraxisStrasseEdit"_s)->setText(u"Weg 1"_s);
    el<QLineEdit>(u"PraxisOrtEdit"_s)->setText(u"12345 Ort"_s);
    // The focus coming back after a message or from another program is no
    // entering: nothing is saved.
    QFocusEvent zurueck(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(absender, &zurueck);
    EXPECT_TRUE(absender->text().isEmpty());
    EXPECT_EQ(neuGelesen, 0);
    QFocusEvent hinein(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(absender, &hinein);
    EXPECT_EQ(absender->text(), u"Abs.: Praxis Sonne, Weg 1, 12345 Ort"_s);
    EXPECT_EQ(lies(u"AbsenderImAdressfensterText"_s), absender->text());
    EXPECT_EQ(lies(u"PraxisName"_s), u"Praxis Sonne"_s);
    EXPECT_EQ(neuGelesen, 1);
    EXPECT_TRUE(ok()->isEnabled());
    // a filled line stays as the user wrote it
    absender->setText(u"Abs.: anders"_s);
    QApplication::sendEvent(absender, &hinein);
    EXPECT_EQ(absender->text(), u"Abs.: anders"_s);
}

// Saving writes the dialog's keys once each and leaves every other key as
// it was.
TEST_F(Optionen, SpeichernLaesstFremdeSchluesselInRuhe)
{
    // Keys the dialog does not own, written before showing, must still hold their values after
    // saving.
    schreibe(u"F14DruckWarnungNichtMehrZeigen"_s, u"1"_s);
    schreibe(u"WindowWidth"_s, u"1111"_s);
    zeigen();
    el<QLineEdit>(u"LogopaedeNameEdit"_s)->setText(u"A. Muster"_s);
    ASSERT_TRUE(form.Speichern());
    EXPECT_EQ(lies(u"F14DruckWarnungNichtMehrZeigen"_s), u"1"_s);
    EXPECT_EQ(lies(u"WindowWidth"_s), u"1111"_s);
    EXPECT_EQ(lies(u"Logopaede"_s), u"A. Muster"_s);

    QFile datei(verz.ParameterDatei);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QStringList namen;
    // Collects the key name of every "name=value" line in lower case. The check gleich > 0 skips
    // lines without "=" and lines starting with it, so comparing the list with its de-duplicated
    // copy finds keys written twice, regardless of case.
    for (const QByteArray& zeile : datei.readAll().split('\n')) {
        const qsizetype gleich = zeile.indexOf('=');
        if (gleich > 0)
            namen << QString::fromLatin1(zeile.left(gleich)).toLower();
    }
    QStringList einmal = namen;
    einmal.removeDuplicates();
    EXPECT_EQ(namen.size(), einmal.size());
    // Keys from several pages of the dialog must each be present after one save.
    for (const QString& key :
         {u"praxisname"_s, u"f14generierenvordruckschriftfarbe"_s, u"nichtdruckbarrandunten"_s,
          u"f14stempelfelddrucken"_s, u"savecopyintervall"_s, u"mitworddrucken"_s})
        EXPECT_TRUE(namen.contains(key)) << key.toStdString();
}

} // namespace
} // namespace tamu
