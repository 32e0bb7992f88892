/*
 * Tests the details dialog TPatientOderArztDetailsForm, which adds or edits one patient or doctor,
 * against real tables. zeigen sets the type, the new-or-edit mode and the key before showing, then
 * waits until the window is active, because the dialog's checks run when a field is entered and
 * left. tippen enters a field, replaces its text and leaves it for E13. Messages go to the
 * scripted dialog service, whose recorded texts and queued answers the tests read and set, and
 * stored values are read back from the table with feld. A single form is reused across all
 * openings within a test.
 */
#include "masterdata/patientoderarztdetailsform.h"

#include "dialogfixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

class DetailsDialog : public test::StammdatenDialogTest {
protected:
    DetailsDialog() { form.setKontext(kontext); }
    ~DetailsDialog() override { form.hide(); }

    void zeigen(Stammart art, bool neu, const QString& schluessel = {})
    {
        form.setArt(art);
        form.setNeu(neu);
        form.setSchluessel(schluessel);
        form.show();
        form.activateWindow();
        // Focus changes, and with them the enter and exit steps, need an active window. A failed
        // ASSERT here returns only from zeigen, so later checks in the test fail as well.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QApplication::processEvents();
    }

    QLineEdit* edit(const char* name)
    {
        auto* e = form.findChild<QLineEdit*>(QString::fromLatin1(name));
        // The missing field's name is reported, but the caller still receives null.
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    // Enters the field, replaces its text as typed and leaves it.
    void tippen(const char* name, const QString& text)
    {
        QLineEdit* e = edit(name);
        betreten(e);
        // With everything selected, Delete or insert replaces the whole text, just as typing over
        // a selection does.
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            e->insert(text);
        // Moving focus to E13 runs the exit step of the field just typed; E13 serves only as a
        // landing place.
        betreten(edit("E13"));
    }
    QComboBox* anrede() { return form.findChild<QComboBox*>(u"ComboBox1"_s); }
    void speichern() { form.findChild<QPushButton*>(u"SpeichernButton"_s)->click(); }
    void abbrechen() { form.findChild<QPushButton*>(u"AbbrechenButton"_s)->click(); }

    TPatientOderArztDetailsForm form;
};

TEST_F(DetailsDialog, NeuerPatientBekommtSeinenSchluesselAlsNummer)
{
    zeigen(Stammart::Patient, true);
    EXPECT_EQ(form.windowTitle(), u"Patient hinzufügen"_s);
    EXPECT_FALSE(edit("E1")->isVisible());
    EXPECT_FALSE(anrede()->isVisible());
    EXPECT_TRUE(form.findChild<QRadioButton*>(u"RB1"_s)->isVisible());
    EXPECT_EQ(form.findChild<QLabel*>(u"L5"_s)->text(), u"Geschlecht*:"_s);
    EXPECT_EQ(form.findChild<QLabel*>(u"L14"_s)->text(), u"Patient-Nr.:"_s);
    // The placeholder stands for a number the dialog assigns itself; the country comes from
    // parameter.StandardLand.
    EXPECT_EQ(edit("E14")->text(), u"<<autom.>>"_s);
    EXPECT_EQ(edit("E9")->text(), u"Deutschland"_s);
    EXPECT_FALSE(form.SpeichernAction()->isEnabled());

    tippen("E2", u"Muster"_s);
    tippen("E3", u"Erika"_s);
    tippen("E4", u"Dr."_s);
    form.findChild<QRadioButton*>(u"RB1"_s)->click();
    // The leading blank and the single digits are normalised to 01.02.1960 when the field is left.
    tippen("E6", u" 1.2.1960"_s);
    EXPECT_EQ(edit("E6")->text(), u"01.02.1960"_s);
    // Enter in a field saves: "Speichern" is the default button.
    edit("E13")->setFocus();
    QTest::keyClick(edit("E13"), Qt::Key_Return);

    EXPECT_TRUE(dialoge.texte().isEmpty()) << dialoge.texte().join(u'|').toStdString();
    EXPECT_TRUE(form.gespeichert());
    EXPECT_FALSE(form.isVisible());
    const QString id = form.schluessel();
    ASSERT_FALSE(id.isEmpty());
    // With the placeholder left as it was, the new key becomes the patient number.
    EXPECT_EQ(feld(Stammart::Patient, id, u"PatientenNummer"_s), id);
    // RB1 is stored as "w", and the salutation is built from the standard, the title and the name.
    EXPECT_EQ(feld(Stammart::Patient, id, u"Geschlecht"_s), u"w"_s);
    EXPECT_EQ(feld(Stammart::Patient, id, u"Geburtstag"_s), u"01.02.1960"_s);
    EXPECT_EQ(feld(Stammart::Patient, id, u"Land"_s), u"Deutschland"_s);
    EXPECT_EQ(feld(Stammart::Patient, id, u"BriefAnrede"_s), u"Sehr geehrte Frau Dr. Muster"_s);

    // Reopened, the dialog shows the record and is unchanged.
    zeigen(Stammart::Patient, false, id);
    // Opened again in edit mode, the dialog loads the stored record.
    EXPECT_EQ(form.windowTitle(), u"Patienten-Stammdaten bearbeiten"_s);
    EXPECT_EQ(edit("E2")->text(), u"Muster"_s);
    EXPECT_EQ(edit("E14")->text(), id);
    EXPECT_TRUE(form.findChild<QRadioButton*>(u"RB1"_s)->isChecked());
    EXPECT_FALSE(form.SpeichernAction()->isEnabled());
    EXPECT_FALSE(form.gespeichert());
}

TEST_F(DetailsDialog, GetippteNummerBleibtMitIhrenBlanks)
{
    zeigen(Stammart::Patient, true);
    tippen("E2", u"Bauer"_s);
    tippen("E14", u" 12 "_s);
    speichern();
    ASSERT_TRUE(form.gespeichert());
    // Blanks in a typed number are kept as entered, unlike those in the date field.
    EXPECT_EQ(feld(Stammart::Patient, form.schluessel(), u"PatientenNummer"_s), u" 12 "_s);
}

TEST_F(DetailsDialog, DoppelteNummerWirdGemeldetDieEigeneNicht)
{
    const QString a = patient({{u"Name"_s, u"Alt"_s}, {u"PatientenNummer"_s, u"7"_s}});
    // The second number contains a double quote, used in the quoting checks below.
    patient({{u"Name"_s, u"Zitat"_s}, {u"PatientenNummer"_s, u"8\""_s}});

    zeigen(Stammart::Patient, true);
    tippen("E14", u"7"_s);
    EXPECT_EQ(dialoge.texte(),
              QStringList{u"Es existiert bereits ein Patient mit der Nummer \"7\". Bitte tragen "
                          "Sie eine andere Nummer ein."_s});
    // The duplicate is reported when the field is left, and focus goes back to the number field.
    EXPECT_EQ(QApplication::focusWidget(), edit("E14"));

    // Quotes are part of the number, not of the statement.
    dialoge.vergessen();
    tippen("E14", u"8\""_s);
    EXPECT_EQ(dialoge.texte(),
              QStringList{u"Es existiert bereits ein Patient mit der Nummer \"8\"\". Bitte "
                          "tragen Sie eine andere Nummer ein."_s});
    dialoge.vergessen();
    // A number with quotes and an or-clause matches no row, so nothing is reported.
    tippen("E14", u"1\" or \"1\"=\"1"_s);
    EXPECT_TRUE(dialoge.texte().isEmpty());

    // Emptied, the field asks for the automatic number again.
    tippen("E14", QString());
    // Emptying the number field brings back the placeholder without any message.
    EXPECT_EQ(edit("E14")->text(), u"<<autom.>>"_s);
    EXPECT_TRUE(dialoge.texte().isEmpty());
    form.hide();

    zeigen(Stammart::Patient, false, a);
    // In edit mode the record's own number is not reported as a duplicate.
    tippen("E14", u"7"_s);
    EXPECT_TRUE(dialoge.texte().isEmpty());
}

TEST_F(DetailsDialog, OhneNamenWirdNichtsGespeichert)
{
    zeigen(Stammart::Patient, true);
    tippen("E3", u"Erika"_s);
    speichern();
    // Saving without a name is refused with a message; the dialog stays open and no row is
    // written.
    EXPECT_EQ(dialoge.texte(), QStringList{u"Änderungen können nur gespeichert werden, wenn ein "
                                           "Name eingetragen ist."_s});
    EXPECT_FALSE(form.gespeichert());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(zeilen(Stammart::Patient), 0);
}

TEST_F(DetailsDialog, ArztNurMitPraxisname)
{
    const QString id = arzt({{u"PraxisName"_s, u"Alt"_s},
                             {u"ArztGeschlecht"_s, u"m"_s},
                             {u"ArztNummer"_s, u"A1"_s},
                             {u"BriefAnrede"_s, u"Sehr geehrte Damen und Herren"_s}});

    zeigen(Stammart::Arzt, true);
    EXPECT_EQ(form.windowTitle(), u"Arzt hinzufügen"_s);
    EXPECT_TRUE(edit("E1")->isVisible());
    EXPECT_TRUE(anrede()->isVisible());
    EXPECT_FALSE(form.findChild<QRadioButton*>(u"RB1"_s)->isVisible());
    EXPECT_EQ(form.findChild<QLabel*>(u"L5"_s)->text(), u"Briefanrede*:"_s);
    // The salutation list has the seven entries that BriefanredeListe produces.
    EXPECT_EQ(anrede()->count(), 7);
    // A practice name alone is enough to save a doctor.
    tippen("E1", u"Gemeinschaftspraxis Nord"_s);
    speichern();
    ASSERT_TRUE(form.gespeichert()) << dialoge.texte().join(u'|').toStdString();
    EXPECT_EQ(feld(Stammart::Arzt, form.schluessel(), u"PraxisName"_s),
              u"Gemeinschaftspraxis Nord"_s);
    // As with patients, the automatic number is the new key.
    EXPECT_EQ(feld(Stammart::Arzt, form.schluessel(), u"ArztNummer"_s), form.schluessel());

    // A doctor's sex is not edited and survives a save.
    zeigen(Stammart::Arzt, false, id);
    EXPECT_EQ(form.windowTitle(), u"Arzt-Stammdaten bearbeiten"_s);
    // The stored salutation is shown even though it is not one of the generated forms.
    EXPECT_EQ(anrede()->currentText(), u"Sehr geehrte Damen und Herren"_s);
    // With both the practice name and the doctor's name empty, saving is refused.
    tippen("E1", QString());
    speichern();
    EXPECT_EQ(dialoge.texte(),
              QStringList{u"Änderungen können nur gespeichert werden, wenn der Praxisname "
                          "und/oder der Name des Arztes eingetragen ist."_s});
    tippen("E2", u"Lange"_s);
    speichern();
    ASSERT_TRUE(form.gespeichert());
    // The record had no previous name, so adding "Lange" leaves the stored salutation as it was,
    // while the number and the sex are kept.
    EXPECT_EQ(feld(Stammart::Arzt, id, u"ArztGeschlecht"_s), u"m"_s);
    EXPECT_EQ(feld(Stammart::Arzt, id, u"ArztNummer"_s), u"A1"_s);
    EXPECT_EQ(feld(Stammart::Arzt, id, u"BriefAnrede"_s), u"Sehr geehrte Damen und Herren"_s);
}

TEST_F(DetailsDialog, BriefanredeBleibtBeimWiederholtenSpeichernStehen)
{
    // The default salutation is changed before the dialog opens.
    parameter.StandardBriefanrede = u"Sehr geehrter Herr "_s;
    zeigen(Stammart::Arzt, true);
    tippen("E2", u"Huber"_s);
    EXPECT_EQ(anrede()->currentText(), u"Sehr geehrter Herr Huber"_s);
    tippen("E4", u"Dr."_s);
    EXPECT_EQ(anrede()->currentText(), u"Sehr geehrter Herr Dr. Huber"_s);
    // The list is rebuilt with the current title and name.
    EXPECT_EQ(anrede()->itemText(6), u"Liebe Kollegin Dr. Huber"_s);
    speichern();
    ASSERT_TRUE(form.gespeichert());
    const QString id = form.schluessel();
    EXPECT_EQ(feld(Stammart::Arzt, id, u"BriefAnrede"_s), u"Sehr geehrter Herr Dr. Huber"_s);

    // Only the first name changes: the title is not put in a second time.
    zeigen(Stammart::Arzt, false, id);
    // Saving runs the exit steps again, and the title must not be inserted a second time.
    tippen("E3", u"Hans"_s);
    speichern();
    ASSERT_TRUE(form.gespeichert());
    EXPECT_EQ(feld(Stammart::Arzt, id, u"BriefAnrede"_s), u"Sehr geehrter Herr Dr. Huber"_s);

    // A salutation picked from the list is a change that can be saved.
    zeigen(Stammart::Arzt, false, id);
    anrede()->setCurrentIndex(2);
    // setCurrentIndex does not emit activated(), so it is sent by hand; the choice counts as a
    // change and enables Save.
    Q_EMIT anrede()->activated(2);
    EXPECT_TRUE(form.SpeichernAction()->isEnabled());
    speichern();
    EXPECT_EQ(feld(Stammart::Arzt, id, u"BriefAnrede"_s), u"Sehr geehrter Kollege Dr. Huber"_s);
}

TEST_F(DetailsDialog, PatientenanredeFolgtDemNamen)
{
    const QString id = patient({{u"Name"_s, u"Muster"_s},
                                {u"Titel"_s, u"Dr."_s},
                                {u"BriefAnrede"_s, u"Sehr geehrte Frau Dr. Muster"_s}});
    zeigen(Stammart::Patient, false, id);
    // The name field is entered as the dialog opens.
    edit("E2")->setText(u"Beispiel"_s);
    // Entering E3 leaves E2, which runs the name step that swaps "Muster" for "Beispiel" in the
    // salutation.
    betreten(edit("E3"));
    speichern();
    EXPECT_EQ(feld(Stammart::Patient, id, u"BriefAnrede"_s), u"Sehr geehrte Frau Dr. Beispiel"_s);
}

TEST_F(DetailsDialog, UngueltigesGeburtsdatum)
{
    zeigen(Stammart::Patient, true);
    tippen("E2", u"Muster"_s);
    // 31 February is rejected when the field is left: a message is shown, focus stays in the field
    // and the text is left as typed.
    tippen("E6", u"31.02.2000"_s);
    EXPECT_EQ(dialoge.texte(), QStringList{u"Bitte Datum prüfen."_s});
    EXPECT_EQ(QApplication::focusWidget(), edit("E6"));
    EXPECT_EQ(edit("E6")->text(), u"31.02.2000"_s);
    dialoge.vergessen();
    // Saving checks the date again and refuses.
    speichern();
    EXPECT_EQ(dialoge.texte(), QStringList{u"Bitte Datum prüfen."_s});
    EXPECT_FALSE(form.gespeichert());
    EXPECT_EQ(zeilen(Stammart::Patient), 0);
    // A date of blanks only counts as no date and is saved empty.
    edit("E6")->setText(u"  "_s);
    speichern();
    EXPECT_TRUE(form.gespeichert());
    EXPECT_EQ(feld(Stammart::Patient, form.schluessel(), u"Geburtstag"_s), QString());
}

TEST_F(DetailsDialog, GeloeschterDatensatzWirdNichtGefunden)
{
    // Hides the form if it is still open after two seconds, so exec() cannot block the test run.
    QTimer::singleShot(2000, &form, [this] { form.hide(); }); // a safety net only
    form.setArt(Stammart::Patient);
    form.setNeu(false);
    form.setSchluessel(u"999"_s);
    // No patient has key 999, so opening is expected to report that and end the dialog.
    form.exec();
    EXPECT_EQ(dialoge.texte(), QStringList{u"Patient wurde nicht gefunden."_s});
    EXPECT_FALSE(form.gespeichert());

    // Deleted while the dialog is open: saving reports it, nothing is added.
    const QString id = patient({{u"Name"_s, u"Weg"_s}});
    zeigen(Stammart::Patient, false, id);
    {
        // The block closes this table before the dialog goes on to save.
        TTable t(tmp.pfad(), u"Patienten.DB"_s);
        ASSERT_TRUE(t.Open() && t.Locate(u"PatientenID"_s, id) && t.Delete());
    }
    dialoge.vergessen();
    tippen("E3", u"Erika"_s);
    // Saving reports the missing record and adds no new row in its place.
    speichern();
    EXPECT_EQ(dialoge.texte(), QStringList{u"Patient wurde nicht gefunden und konnte nicht "
                                           "gespeichert werden."_s});
    EXPECT_EQ(zeilen(Stammart::Patient), 0);
}

TEST_F(DetailsDialog, SchliessenFragtNachDemSpeichern)
{
    const QString id = patient({{u"Name"_s, u"Muster"_s}, {u"Ort"_s, u"Alt"_s}});
    const QString frage = u"Sollen die Änderungen gespeichert werden?"_s;

    zeigen(Stammart::Patient, false, id);
    // E8b's text ends up in the Ort field, as the checks after saving show.
    tippen("E8b", u"Neu"_s);
    // The answer Abbrechen keeps the dialog open and saves nothing.
    dialoge.antworte(Antwort::Abbrechen);
    abbrechen();
    EXPECT_EQ(dialoge.texte(), QStringList{frage});
    EXPECT_TRUE(form.isVisible());

    // The answer No closes the dialog without saving, so Ort keeps "Alt".
    dialoge.antworte(Antwort::Nein);
    abbrechen();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.gespeichert());
    EXPECT_EQ(feld(Stammart::Patient, id, u"Ort"_s), u"Alt"_s);

    zeigen(Stammart::Patient, false, id);
    tippen("E8b", u"Neu"_s);
    dialoge.antworte(Antwort::Ja);
    // Escape asks the same question; the answer Yes saves and then closes.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.gespeichert());
    EXPECT_EQ(feld(Stammart::Patient, id, u"Ort"_s), u"Neu"_s);

    // Unchanged, closing asks nothing.
    dialoge.vergessen();
    // Closing a dialog that has no changes asks nothing.
    zeigen(Stammart::Patient, false, id);
    abbrechen();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(dialoge.texte().isEmpty());
}

} // namespace
} // namespace tamu
