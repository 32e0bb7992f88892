/*
 * Tests a report's life on the main window. The cases cover the defaults of a new report, the save
 * and reload of every catalogued control, and save-as for a new report or a changed patient. They
 * also cover refusal without a doctor or patient, the save question, restore from backup, deletion
 * with and without the word document, and generating the document only after saving. A last case
 * saves while another connection locks the table. The fixture adds two patients and a doctor,
 * opens the window, and answers the modal save-as dialog from a polling timer.
 */
#include "app/anwendungsfenster.h"
#include "app/mainform.h"
#include "aufzeichnendesword.h"
#include "core/datum.h"
#include "core/parameterdatei.h"
#include "core/pfade.h"
#include "data/ttable.h"
#include "masterdata/auswahlzeile.h"
#include "report/befundformular.h"
#include "report/befundkontext.h"
#include "report/befundspeichernform.h"
#include "report/steuerelementkatalog.h"
#include "scripteddialogservice.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

class Lebenszyklus : public ::testing::Test {
protected:
    Lebenszyklus()
    {
        QDir().mkpath(tmp.datei(u"StDaten"_s));
        test::StandardDatenKopieren(tmp.datei(u"StDaten"_s));
        // Patient A has number 100 and patient B has number 200; the doctor has number 7. The
        // tests select them by these numbers.
        patientA = zeile(u"Patienten.DB"_s, u"PatientenID"_s,
                         {{u"Name"_s, u"Muster"_s},
                          {u"VorName"_s, u"Erika"_s},
                          {u"PatientenNummer"_s, u"100"_s}});
        patientB = zeile(u"Patienten.DB"_s, u"PatientenID"_s,
                         {{u"Name"_s, u"Bauer"_s}, {u"PatientenNummer"_s, u"200"_s}});
        arzt = zeile(u"Aerzte.DB"_s, u"ArztID"_s,
                     {{u"ArztName"_s, u"Schmidt"_s}, {u"ArztNummer"_s, u"7"_s}});
        fenster = FensterAnlegen(tmp.pfad(), tmp.pfad());
        form = fenster->MainForm.get();
        form->setDatenSichern([](const QString&, const QString&) { return false; });
        // The save-as dialog is answered as a user would: the description
        // typed, then "Speichern"; an empty name cancels it.
        beobachter.setInterval(5);
        // The timer fires inside the save-as dialog's modal loop and counts each time it finds the
        // dialog open, so tests can tell whether a save went through save-as.
        QObject::connect(&beobachter, &QTimer::timeout, &beobachter, [this] {
            auto* dialog = qobject_cast<TBefundSpeichernForm*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            ++speichernUnterAufrufe;
            if (speichernUnterName.isEmpty()) {
                dialog->reject();
                return;
            }
            // The description is typed into Edit1 and SpeichernButton is clicked, as a user would
            // do.
            dialog->findChild<QLineEdit*>(u"Edit1"_s)->setText(speichernUnterName);
            dialog->findChild<QPushButton*>(u"SpeichernButton"_s)->click();
        });
        beobachter.start();
        form->show();
        form->PatientenComboBoxBefuellen();
        form->AerzteComboBoxBefuellen();
        dialoge.vergessen();
    }

    QString zeile(const QString& tabelle, const QString& schluessel,
                  const QList<std::pair<QString, QString>>& werte)
    {
        TTable t(stammdaten(), tabelle);
        EXPECT_TRUE(t.Open());
        EXPECT_TRUE(t.Append());
        for (const auto& [feld, wert] : werte)
            t.SetzeText(feld, wert);
        EXPECT_TRUE(t.Post());
        return t.AlsText(schluessel);
    }
    QString stammdaten() const { return MitTrenner(tmp.datei(u"StDaten"_s)); }

    void waehle(const QString& arztNummer, const QString& patientNummer)
    {
        // Doctor and patient are chosen by number, the same way as typing into the number boxes.
        form->aerzteAuswahl()->NummerSetzen(arztNummer);
        form->patientenAuswahl()->NummerSetzen(patientNummer);
    }
    TBefundFormular& f() { return *form->formular(); }
    template <class T> T* el(const QString& name) { return f().steuerelement<T>(name); }

    // Every stored control as it stands on the form.
    QMap<QString, QVariant> schnappschuss()
    {
        QMap<QString, QVariant> werte;
        // Every catalogued control is read through the form under its name, so two snapshots can
        // be compared key by key.
        for (const Steuerelement& s : Steuerelementkatalog())
            werte[Name(s)] = f().Wert(s);
        return werte;
    }

    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dialoge;
    QString patientA, patientB, arzt;
    std::unique_ptr<Anwendungsfenster> fenster;
    TMainForm* form = nullptr;
    QTimer beobachter;
    QString speichernUnterName = u"Erstbefund"_s;
    int speichernUnterAufrufe = 0;
};

TEST_F(Lebenszyklus, NeuerBefundHatDieVorgabenDesFormulars)
{
    EXPECT_FALSE(form->BefundSpeichernAction->isEnabled());
    // A new report is dated today, and its radio groups start with their defaults.
    EXPECT_EQ(el<QLineEdit>(u"BefundDatumEdit"_s)->text(), DatumZuText(QDate::currentDate()));
    EXPECT_FALSE(f().steuerelement<QAbstractButton>(u"DyslalieRB1"_s)->isChecked());
    EXPECT_TRUE(f().steuerelement<QAbstractButton>(u"SatzbauRB1"_s)->isChecked());
    EXPECT_EQ(form->windowTitle(), u"Neuer Befund - Tamu - Logopädische Befundberichte 2.0"_s);
    EXPECT_EQ(form->ArztButton->text(), u"neu"_s);
}

TEST_F(Lebenszyklus, SpeichernUndLadenJedesSteuerelements)
{
    waehle(u"7"_s, u"100"_s);
    EXPECT_EQ(form->PatientButton->text(), u"Det."_s);
    // A value for every control: a pattern of booleans (the radio groups keep
    // what they allow), texts with umlauts, line breaks and other scripts.
    int i = 0;
    for (const Steuerelement& s : Steuerelementkatalog()) {
        ++i;
        switch (s.art) {
        case SteuerelementArt::CheckBox:
        case SteuerelementArt::RadioButton:
            // Every third control is set false and the others true. For example, i = 1 and i = 2
            // give true, and i = 3 gives false.
            f().WertSetzen(s, i % 3 != 0);
            break;
        case SteuerelementArt::Memo:
            f().WertSetzen(s, QString(Name(s) + u"\nÄrger über Öl – ß ✓ 日本 𝄞 😀\n\n  Ende "_s));
            break;
        case SteuerelementArt::DatumEdit:
            // Later controls get earlier dates, so that no end lies before the begin.
            f().WertSetzen(s, DatumZuText(QDate(2020, 1, 1).addDays(500 - i)));
            break;
        default:
            f().WertSetzen(s, QString(Name(s) + u" Ü"_s));
            break;
        }
    }
    // Typing the begin would have mirrored it onto the therapy page.
    el<QLineEdit>(u"F14TherapieBeginnEdit"_s)
        ->setText(el<QLineEdit>(u"TherapieBeginnEdit"_s)->text());
    // Pages other than the defaults are chosen, because the report stores and restores the shown
    // pages as well.
    f().F14PageControl()->setCurrentIndex(1);
    f().DiagnoseBerichtSymptomePageControl()->setCurrentIndex(3);
    const auto vorher = schnappschuss();
    ASSERT_TRUE(form->BefundSpeichernAction->isEnabled());

    form->aktion("BefundSpeichernAction")->trigger();
    EXPECT_EQ(speichernUnterAufrufe, 1); // a new report goes through save-as
    EXPECT_FALSE(form->BefundSpeichernAction->isEnabled());
    const QString id = form->AktuelleBefundID;
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(form->windowTitle(),
              u"Erstbefund (Befund-Nr. "_s + id + u") - Tamu - Logopädische Befundberichte 2.0"_s);
    {
        TTable t(stammdaten(), u"befunde.db"_s);
        ASSERT_TRUE(t.Open());
        ASSERT_TRUE(t.Locate(u"BefundID"_s, id));
        EXPECT_EQ(t.AlsText(u"BefundIDmanuell"_s), id); // the automatic number
        EXPECT_EQ(t.AlsText(u"WordDateiName"_s), u"Bef"_s + id + u".doc"_s);
        EXPECT_EQ(t.AlsText(u"PatientenID"_s), patientA);
        EXPECT_EQ(t.AlsText(u"ArztID"_s), arzt);
        EXPECT_EQ(t.AlsText(u"Aenderungsdatum"_s), DatumZuText(QDate::currentDate()));
    }

    form->BefundNeuActionExecute();
    // Starting a new report changes the form, so a matching snapshot after the load can only come
    // from the stored record.
    EXPECT_NE(schnappschuss(), vorher);
    EXPECT_TRUE(form->PatientenComboBox2->currentText().isEmpty());

    ASSERT_TRUE(form->BefundLaden(id));
    const auto nachher = schnappschuss();
    // The values are compared as text, key by key; a control missing after the load gives an empty
    // value and fails under its own name.
    for (auto it = vorher.begin(); it != vorher.end(); ++it)
        EXPECT_EQ(nachher.value(it.key()).toString(), it.value().toString())
            << it.key().toStdString();
    EXPECT_EQ(form->PatientenComboBox2->currentText(), u"100"_s);
    EXPECT_EQ(form->PatientenComboBox1->currentText(), u"Muster, Erika"_s);
    EXPECT_EQ(f().F14PageControl()->currentIndex(), 1);
    EXPECT_EQ(f().DiagnoseBerichtSymptomePageControl()->currentIndex(), 3);
    EXPECT_FALSE(form->BefundSpeichernAction->isEnabled());
    EXPECT_EQ(el<QLineEdit>(u"F14TherapieBeginnEdit"_s)->text(),
              el<QLineEdit>(u"TherapieBeginnEdit"_s)->text());

    // Change and save again: the same record, found by its description.
    el<QPlainTextEdit>(u"BemerkungenMemo"_s)->setPlainText(u"geändert"_s);
    form->aktion("BefundSpeichernAction")->trigger();
    // A second save of a loaded report opens no save-as dialog. With one record in the table
    // afterwards, the save updated the record instead of adding one.
    EXPECT_EQ(speichernUnterAufrufe, 1);
    EXPECT_EQ(form->AktuelleBefundID, id);
    TTable t(stammdaten(), u"Befunde.DB"_s);
    ASSERT_TRUE(t.Open());
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.AlsText(u"BemerkungenMemo"_s), u"geändert"_s);
}

TEST_F(Lebenszyklus, AndererPatientGehtUeberSpeichernUnter)
{
    waehle(u"7"_s, u"100"_s);
    form->aktion("BefundSpeichernAction")->trigger();
    ASSERT_EQ(speichernUnterAufrufe, 1);
    // Closing the dialog activated the window, which refilled the selectors.
    EXPECT_EQ(form->PatientenComboBox2->currentText(), u"100"_s);
    EXPECT_EQ(form->PatientenComboBox1->currentText(), u"Muster, Erika"_s);
    form->patientenAuswahl()->NummerSetzen(u"200"_s);
    speichernUnterName.clear(); // the user cancels the dialog
    form->aktion("BefundSpeichernAction")->trigger();
    // Another patient sends the save through save-as again. The dialog is cancelled, so the stored
    // record keeps patient A and the changes stay pending.
    EXPECT_EQ(speichernUnterAufrufe, 2) << dialoge.texte().join(u'|').toStdString();
    EXPECT_TRUE(form->BefundSpeichernAction->isEnabled());
    TTable t(stammdaten(), u"Befunde.DB"_s);
    ASSERT_TRUE(t.Open());
    EXPECT_EQ(t.AlsText(u"PatientenID"_s), patientA);
}

TEST_F(Lebenszyklus, OhneArztOderPatientWirdNichtGespeichert)
{
    form->patientenAuswahl()->NummerSetzen(u"100"_s);
    form->aktion("BefundSpeichernUnterAction")->trigger();
    // With no doctor chosen, a message stops the save before the save-as dialog opens.
    EXPECT_EQ(speichernUnterAufrufe, 0);
    EXPECT_EQ(dialoge.texte(), QStringList{u"Ein Befund kann nur gespeichert werden, wenn "
                                           "Patient und Arztpraxis angegeben sind."_s});
    // A typed number that belongs to nobody is refused too.
    dialoge.vergessen();
    form->aerzteAuswahl()->NummerSetzen(u"999"_s);
    // The save is called directly with a doctor number that matches no row, and it fails with one
    // message.
    EXPECT_FALSE(form->FormularSpeichernOderLaden(u"X"_s, QString(), false, true));
    EXPECT_EQ(dialoge.texte().size(), 1);
}

TEST_F(Lebenszyklus, FragenObSpeichern)
{
    waehle(u"7"_s, u"100"_s);
    ASSERT_TRUE(form->BefundSpeichernAction->isEnabled());
    // Cancel answers false and saves nothing. "No" answers true without saving. "Yes" saves, and
    // because the report has no description yet, it goes through save-as.
    dialoge.antworte(Antwort::Abbrechen);
    EXPECT_FALSE(form->FragenObSpeichern());
    dialoge.antworte(Antwort::Nein);
    EXPECT_TRUE(form->FragenObSpeichern());
    EXPECT_EQ(speichernUnterAufrufe, 0);
    dialoge.antworte(Antwort::Ja);
    EXPECT_TRUE(form->FragenObSpeichern());
    EXPECT_EQ(speichernUnterAufrufe, 1);
    EXPECT_EQ(dialoge.meldungen().last().text,
              u"Sollen die Änderungen am aktuellen Befund gespeichert werden?"_s);
    EXPECT_EQ(dialoge.meldungen().last().knoepfe, Knoepfe::JaNeinAbbrechen);

    // Yes, but the save-as dialog is cancelled: the report stays.
    el<QCheckBox>(u"StimmstCheckBox"_s)->click();
    dialoge.antworte(Antwort::Ja);
    form->BefundNeuActionExecute(); // the form already has a description: plain save
    // The counter stays at 1 and Save is disabled, so this save ran without the dialog.
    EXPECT_EQ(speichernUnterAufrufe, 1);
    EXPECT_FALSE(form->BefundSpeichernAction->isEnabled());
}

TEST_F(Lebenszyklus, RestoreAsksToSaveOnce)
{
    waehle(u"7"_s, u"100"_s);
    ASSERT_TRUE(form->BefundSpeichernAction->isEnabled());
    // The answers are queued in the order the two questions are asked.
    dialoge.antworte(Antwort::Nein); // do not save
    dialoge.antworte(Antwort::Nein); // do not replace the data
    form->findChild<QAction*>(u"AusSicherheitskopieWiederherstellenAction"_s)->trigger();
    EXPECT_EQ(dialoge.texte(),
              (QStringList{u"Sollen die Änderungen am aktuellen Befund gespeichert werden?"_s,
                           u"Möchten Sie die aktuellen Tamu-Daten wirklich durch die zu "
                           "importierenden Daten ersetzen?"_s}));
    // After the declined save, the changes no longer count as pending, even though the restore was
    // declined too.
    EXPECT_FALSE(form->BefundSpeichernAction->isEnabled());
}

TEST_F(Lebenszyklus, LadenEinesFehlendenBefunds)
{
    EXPECT_FALSE(form->BefundLaden(u"4711"_s));
    EXPECT_EQ(dialoge.texte(), QStringList{u"Befund wurde nicht gefunden."_s});
}

TEST_F(Lebenszyklus, LoeschenMitUndOhneWordDokument)
{
    waehle(u"7"_s, u"100"_s);
    form->aktion("BefundSpeichernAction")->trigger();
    const QString id = form->AktuelleBefundID;

    // No document: OK/Cancel, and Cancel keeps the report.
    dialoge.antworte(Antwort::Abbrechen);
    form->aktion("BefundLoeschenAction")->trigger();
    EXPECT_EQ(dialoge.meldungen().last().text,
              u"Sie sind im Begriff, den Befund \"Erstbefund\" (Befund-Nr.: "_s + id +
                  u") zu löschen.\r\nFortfahren?"_s);
    EXPECT_EQ(dialoge.meldungen().last().knoepfe, Knoepfe::OkAbbrechen);
    EXPECT_EQ(form->AktuelleBefundID, id);

    // With the document: Yes/No/Cancel; Yes deletes both.
    const QString dokument =
        MitTrenner(form->parameter().WordVerzeichnis) + u"Bef"_s + id + u".doc"_s;
    QFile datei(dokument);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    dialoge.antworte(Antwort::Ja);
    form->aktion("BefundLoeschenAction")->trigger();
    EXPECT_EQ(dialoge.meldungen().last().knoepfe, Knoepfe::JaNeinAbbrechen);
    EXPECT_TRUE(dialoge.meldungen().last().text.endsWith(
        u"Soll auch die dazugehörige Word-Datei \""_s + dokument + u"\" gelöscht werden?"_s));
    EXPECT_FALSE(QFile::exists(dokument));
    EXPECT_TRUE(form->AktuelleBefundID.isEmpty()); // the form became a new report
    TTable t(stammdaten(), u"Befunde.DB"_s);
    ASSERT_TRUE(t.Open());
    EXPECT_EQ(t.RecordCount(), 0);
}

TEST_F(Lebenszyklus, WordBerichtErstNachDemSpeichern)
{
    const QString vorlage = test::StandardPrgDatenVerzeichnis() + u"Vorlage1.doc"_s;
    // Without the delivered template there is nothing to generate from, so the test is skipped.
    if (!QFile::exists(vorlage))
        GTEST_SKIP() << "built without LibreOffice: no delivered template";
    ASSERT_TRUE(QFile::copy(vorlage, form->parameter().WordVorlagenDatei));
    test::AufzeichnendesWord::Protokoll word;
    // The recording starter logs each start and call instead of running a word processor.
    form->setWordStarter(test::AufzeichnendesWord::starter(word));
    // Word switched on, the findings page shown.
    f().F14PageControl()->setCurrentIndex(1);
    // The action is shown and enabled by hand so that it can be triggered on the findings page.
    form->BefundWordDateiOeffnenAction->setVisible(true);
    form->BefundWordDateiOeffnenAction->setEnabled(true);
    waehle(u"7"_s, u"100"_s);

    // Declining to save leaves changes that the document cannot show.
    dialoge.antworte(Antwort::Nein);
    form->aktion("BefundWordDateiOeffnenAction")->trigger();
    EXPECT_EQ(dialoge.texte().value(1), u"Zum Öffnen/Erstellen des Befundberichts müssen "
                                        "zunächst die Änderungen gespeichert werden."_s);
    EXPECT_EQ(word.starts, 0);

    // "Yes" saves through save-as first, then generates the document, opens it and marks it
    // current in the report row.
    dialoge.antworte(Antwort::Ja);
    form->aktion("BefundWordDateiOeffnenAction")->trigger();
    const QString id = form->AktuelleBefundID;
    ASSERT_FALSE(id.isEmpty());
    const QString dokument = form->parameter().WordVerzeichnis + u"Bef"_s + id + u".doc"_s;
    EXPECT_TRUE(word.aufrufe.contains(u"oeffnen "_s + dokument));
    EXPECT_TRUE(QFile::exists(dokument));
    TTable t(stammdaten(), u"Befunde.DB"_s);
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(t.Locate(u"BefundID"_s, id));
    EXPECT_TRUE(t.AlsBoolean(u"WordDateiIstAktuell"_s));
}

TEST_F(Lebenszyklus, BefundlisteBietetWordAuchAufDerTherapieseite)
{
    ParameterSchreiben(form->verzeichnisse().ParameterDatei, u"MitWordDrucken"_s, u"1"_s);
    form->ParameterAusParameterDateiLesen();
    f().F14PageControl()->setCurrentIndex(0);
    // With the setting on, the action stays hidden on therapy page 0, but the report context still
    // counts word output as active.
    EXPECT_FALSE(form->BefundWordDateiOeffnenAction->isVisible());
    EXPECT_TRUE(form->befundKontext().wordAktiv());
    ParameterSchreiben(form->verzeichnisse().ParameterDatei, u"MitWordDrucken"_s, u"0"_s);
    form->ParameterAusParameterDateiLesen();
    EXPECT_FALSE(form->befundKontext().wordAktiv());
}

TEST_F(Lebenszyklus, GescheitertesSpeichernBehaeltDasFormular)
{
    waehle(u"7"_s, u"100"_s);
    el<QPlainTextEdit>(u"BemerkungenMemo"_s)->setPlainText(u"nicht verlieren"_s);
    // Another program holds the table.
    sqlite3* fremd = nullptr;
    const QByteArray pfad = QFile::encodeName(DateiImVerzeichnis(stammdaten(), u"Befunde.DB"_s));
    // A separate SQLite connection holds an exclusive transaction, so the form's save cannot take
    // the table.
    ASSERT_EQ(sqlite3_open(pfad.constData(), &fremd), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(fremd, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(form->FormularSpeichernOderLaden(u"Erstbefund"_s, QString(), false, true));
    // The lock is released after the attempt so that later reads of the table work.
    sqlite3_exec(fremd, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(fremd);

    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen()[0].art, MeldungsArt::Fehler);
    // The sentence, then the file and the reason.
    EXPECT_EQ(dialoge.meldungen()[0].text,
              u"Befund konnte nicht gespeichert werden. Datenzugriff wurde verweigert.\r\n\"%1\": "
              "Die Tabelle wird gerade von einem anderen Programm benutzt."_s.arg(
                  QDir::toNativeSeparators(QFile::decodeName(pfad))));
    // The failed save leaves the form unchanged: Save stays enabled, the memo text is kept, and
    // the report still has no number.
    EXPECT_TRUE(form->BefundSpeichernAction->isEnabled());
    EXPECT_EQ(el<QPlainTextEdit>(u"BemerkungenMemo"_s)->toPlainText(), u"nicht verlieren"_s);
    EXPECT_TRUE(form->AktuelleBefundID.isEmpty());
}

} // namespace
} // namespace tamu
