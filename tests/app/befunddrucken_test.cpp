/*
 * Tests the print command of the main window on one stored report. The fixture adds a doctor, a
 * patient and a report that links them, then opens the main window with word-processor printing
 * switched off. A timer records and closes the options window whenever it opens. Prints are
 * diverted to PDF files through the scripted dialog service. The cases cover the missing report,
 * unsaved changes, the options shown before the first print, the word-processor branch, the
 * complete therapy form, the preview, and the overlay onto the pre-printed form with its warning
 * and fit dialog.
 */
#include "app/anwendungsfenster.h"
#include "app/mainform.h"
#include "core/parameterdatei.h"
#include "data/ttable.h"
#include "options/optionsform.h"
#include "report/befundformular.h"
#include "scripteddialogservice.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"
#include "word/wordanwendung.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// The print command of the main window on a stored report.
class BefundDrucken : public ::testing::Test {
protected:
    BefundDrucken()
    {
        QDir().mkpath(tmp.datei(u"StDaten"_s));
        test::StandardDatenKopieren(tmp.datei(u"StDaten"_s));
        // zeile returns the key of the appended row; the report row below stores these keys to
        // reach its doctor and patient.
        const QString arzt = zeile(u"Aerzte.DB"_s, u"ArztID"_s,
                                   {{u"ArztName"_s, u"Huber"_s}, {u"ArztNummer"_s, u"7"_s}});
        const QString patient = zeile(u"Patienten.DB"_s, u"PatientenID"_s,
                                      {{u"Name"_s, u"Muster"_s}, {u"PatientenNummer"_s, u"1"_s}});
        befundID = zeile(u"Befunde.DB"_s, u"BefundID"_s,
                         {{u"ArztID"_s, arzt},
                          {u"PatientenID"_s, patient},
                          {u"Beschreibung"_s, u"Erstbefund"_s},
                          {u"BefundDatum"_s, u"03.04.2024"_s}});
        fenster = FensterAnlegen(tmp.pfad(), tmp.pfad());
        form = fenster->MainForm.get();
        // The backup hook answers false, so no backup runs while the window is up.
        form->setDatenSichern([](const QString&, const QString&) { return false; });
        form->show();
        // The options window, when it opens, is looked at and closed.
        beobachter.setInterval(5);
        QObject::connect(&beobachter, &QTimer::timeout, &beobachter, [this] {
            auto* optionen = qobject_cast<TOptionsForm*>(QApplication::activeModalWidget());
            if (!optionen || !optionen->isVisible())
                return;
            auto* r = optionen->findChild<QTabWidget*>(u"PageControl1"_s);
            // The page shown is recorded before the window is rejected, so a test can tell which
            // options page a print opened and how often.
            optionenSeiten << r->currentWidget()->objectName();
            optionen->reject();
        });
        beobachter.start();
        // Word-processor printing is switched off so that the letter is drawn with Qt's printing.
        // The main window has to read its settings again to see the change.
        ParameterSchreiben(ini(), u"MitWordDrucken"_s, u"0"_s);
        form->ParameterAusParameterDateiLesen();
        // Messages from the set-up are cleared so that each test sees only its own.
        dialoge.vergessen();
    }

    QString zeile(const QString& tabelle, const QString& schluessel,
                  const QList<std::pair<QString, QString>>& werte)
    {
        TTable t(MitTrenner(tmp.datei(u"StDaten"_s)), tabelle);
        EXPECT_TRUE(t.Open());
        EXPECT_TRUE(t.Append());
        for (const auto& [feld, wert] : werte)
            t.SetzeText(feld, wert);
        EXPECT_TRUE(t.Post());
        // The key is read from the row just posted, which is still the table's current row.
        return t.AlsText(schluessel);
    }
    QString ini() const { return tmp.datei(u"PrgDaten/Duzer.ini"_s); }
    void laden()
    {
        ASSERT_TRUE(form->BefundLaden(befundID));
        // laden loads the report and shows the diagnosis report page; the letter prints from that
        // page.
        form->aktion("DiagnoseberichtZeigenAction")->trigger();
        dialoge.vergessen();
    }

    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dialoge;
    std::unique_ptr<Anwendungsfenster> fenster;
    TMainForm* form = nullptr;
    QString befundID;
    QTimer beobachter;
    QStringList optionenSeiten;
};

TEST_F(BefundDrucken, WithoutAReportNothingIsPrinted)
{
    form->aktion("BefundDruckenAction")->trigger();
    // With no report loaded, the command gives one message and opens no print dialog.
    EXPECT_EQ(dialoge.texte(), QStringList{u"Kein Befundbericht zum Drucken geöffnet."_s});
    EXPECT_TRUE(dialoge.dateiDialoge().isEmpty());
}

TEST_F(BefundDrucken, UnsavedChangesAreSavedFirst)
{
    laden();
    form->formular()->steuerelement<QPlainTextEdit>(u"BemerkungenMemo"_s)->setPlainText(u"neu"_s);
    ASSERT_TRUE(form->BefundSpeichernAction->isEnabled());
    // Answering "No" to the save question refuses the print with a second message, because the
    // letter is generated from the stored report.
    dialoge.antworte(Antwort::Nein);
    form->aktion("BefundDruckenAction")->trigger();
    EXPECT_EQ(dialoge.texte(),
              (QStringList{u"Sollen die Änderungen am aktuellen Befund gespeichert werden?"_s,
                           u"Zum Generieren des Befundberichts müssen zunächst die Änderungen "
                           u"gespeichert werden."_s}));
    EXPECT_TRUE(dialoge.dateiDialoge().isEmpty());

    dialoge.vergessen();
    // Cancel ends the command after the first question, without the second message.
    dialoge.antworte(Antwort::Abbrechen);
    form->aktion("BefundDruckenAction")->trigger();
    EXPECT_EQ(dialoge.texte().size(), 1);
    EXPECT_TRUE(dialoge.dateiDialoge().isEmpty());
}

TEST_F(BefundDrucken, LetterIntoAPdfFileWithTheOptionsBeforeTheFirstPrint)
{
    laden();
    const QString pdf = tmp.datei(u"brief.pdf"_s);
    dialoge.druckInPdf(pdf);
    form->aktion("BefundDruckenAction")->trigger();
    // Before the first letter is printed, the options window opens once on page TabSheet1_2. The
    // print then sets AllgBefundWurdeSchonMalGedruckt to 1 in the settings.
    EXPECT_EQ(optionenSeiten, QStringList{u"TabSheet1_2"_s});
    EXPECT_EQ(dialoge.dateiDialoge(), QStringList{u"Drucken"_s});
    EXPECT_EQ(dialoge.texte(), QStringList{u"Der Ausdruck wurde in die PDF-Datei \""_s +
                                           QDir::toNativeSeparators(pdf) + u"\" geschrieben."_s});
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(ParameterLesen(ini(), u"AllgBefundWurdeSchonMalGedruckt"_s), u"1"_s);

    // Afterwards not again; a cancelled print dialog prints nothing.
    QFile::remove(pdf);
    dialoge.vergessen();
    // The print dialog is answered as cancelled, so no PDF is written and no message is given.
    dialoge.druckDialogAntwort(false);
    form->aktion("BefundDruckenAction")->trigger();
    // The stored flag keeps the options window from opening a second time.
    EXPECT_EQ(optionenSeiten.size(), 1);
    EXPECT_TRUE(dialoge.texte().isEmpty());
    EXPECT_EQ(dialoge.dateiDialoge(), QStringList{u"Drucken"_s});
    EXPECT_FALSE(QFile::exists(pdf));
}

// With word-processor output the document is printed there; this system
// shows no print dialog.
TEST_F(BefundDrucken, WordProcessorBranchPrintsTheDocument)
{
    ParameterSchreiben(ini(), u"MitWordDrucken"_s, u"1"_s);
    form->ParameterAusParameterDateiLesen();
    laden();
    ASSERT_TRUE(form->BefundWordDateiOeffnenAction->isEnabled());
    // The delivered templates.
    const QDir geliefert(test::StandardPrgDatenVerzeichnis());
    // The delivered templates are copied into PrgDaten so that the template can be found when the
    // document is generated.
    for (const QString& datei : geliefert.entryList({u"*.doc"_s}, QDir::Files))
        QFile::copy(geliefert.filePath(datei), tmp.datei(u"PrgDaten/"_s + datei));
    QList<bool> gestartet;
    // The starter records whether it was asked only to print and returns an empty pointer, so no
    // word processor is started.
    form->setWordStarter([&gestartet](bool nurDrucken) {
        gestartet << nurDrucken;
        return std::unique_ptr<WordAnwendung>();
    });
    form->aktion("BefundDruckenAction")->trigger();
    // There is exactly one start and it is for printing; the word-processor branch opens no Qt
    // print dialog.
    EXPECT_EQ(gestartet, QList<bool>{true}) << dialoge.texte().join(u'|').toStdString();
    EXPECT_TRUE(dialoge.dateiDialoge().isEmpty());
}

TEST_F(BefundDrucken, TherapyReportAsCompleteForm)
{
    // Switching the pre-printed form off makes the therapy report print as a complete form.
    ParameterSchreiben(ini(), u"F14VordruckBenutzen"_s, u"0"_s);
    laden();
    form->aktion("Formular14ZeigenAction")->trigger();
    ASSERT_TRUE(form->F14PageControlSpeedButton1->isChecked());
    const QString pdf = tmp.datei(u"f14.pdf"_s);
    dialoge.druckInPdf(pdf);
    form->aktion("BefundDruckenAction")->trigger();
    EXPECT_EQ(dialoge.dateiDialoge(), QStringList{u"Drucken"_s});
    EXPECT_TRUE(QFile::exists(pdf));
    // Printing the therapy form leaves the letter's first-print flag unset.
    EXPECT_EQ(ParameterLesen(ini(), u"AllgBefundWurdeSchonMalGedruckt"_s), std::nullopt);
}

TEST_F(BefundDrucken, PreviewDrawsTheLetter)
{
    laden();
    int seiten = 0;
    // Instead of showing a preview, the hook draws into a PDF file. A non-empty file counts as one
    // drawn page.
    dialoge.beiDruckvorschau([&](QPrinter&, const std::function<void(QPrinter*)>& zeichnen) {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(tmp.datei(u"vorschau.pdf"_s));
        zeichnen(&pdf);
        seiten = QFile(tmp.datei(u"vorschau.pdf"_s)).size() > 0 ? 1 : 0;
    });
    form->aktion("DruckvorschauAction")->trigger();
    EXPECT_EQ(dialoge.dateiDialoge(), QStringList{u"Druckvorschau"_s});
    EXPECT_EQ(seiten, 1);
    EXPECT_EQ(optionenSeiten, QStringList{u"TabSheet1_2"_s});
}

// The overlay onto the pre-printed form: the warning until it is switched
// off, and the fit dialog whose cancel cancels the print.
TEST_F(BefundDrucken, OverlayPrintWarnsUntilTheWarningIsSwitchedOff)
{
    laden();
    form->aktion("Formular14ZeigenAction")->trigger();
    QDialog* warnung = fenster->dialog(u"F14DruckWarnungForm"_s);
    ASSERT_NE(warnung, nullptr);
    const QString pdf = tmp.datei(u"vordruck.pdf"_s);
    // There are two rounds. In the first, the warning shows, its check box is ticked and Button1
    // closes it. In the second, the stored setting keeps the warning hidden. Both rounds still
    // print.
    for (const bool erwartet : {true, false}) {
        QFile::remove(pdf);
        bool gezeigt = false;
        // The timer is queued for the warning. If the warning opens, the timer fires inside its
        // modal loop; if not, it waits for the next pass of the event loop.
        QTimer::singleShot(0, warnung, [&] {
            gezeigt = warnung->isVisible();
            if (gezeigt) {
                warnung->findChild<QCheckBox*>(u"CheckBox1"_s)->setChecked(true);
                warnung->findChild<QPushButton*>(u"Button1"_s)->click();
            }
        });
        dialoge.druckInPdf(pdf);
        form->aktion("BefundDruckenAction")->trigger();
        // The pending timer is run here when the warning never opened, so that it cannot fire
        // during the next round.
        QCoreApplication::processEvents();
        EXPECT_EQ(gezeigt, erwartet);
        EXPECT_TRUE(QFile::exists(pdf));
    }
    EXPECT_EQ(ParameterLesen(ini(), u"F14DruckWarnungNichtMehrZeigen"_s), u"1"_s);
}

TEST_F(BefundDrucken, CancellingTheFitDialogCancelsTheOverlayPrint)
{
    // The form layout settings are copied in, and the warning is switched off so that the fit
    // dialog is the first window of the print.
    QFile::copy(test::StandardPrgDatenVerzeichnis() + u"DrForm14.ini"_s,
                tmp.datei(u"PrgDaten/DrForm14.ini"_s));
    ParameterSchreiben(ini(), u"F14DruckWarnungNichtMehrZeigen"_s, u"1"_s);
    {
        TTable t(MitTrenner(tmp.datei(u"StDaten"_s)), u"Befunde.DB"_s);
        ASSERT_TRUE(t.Open() && t.Locate(u"BefundID"_s, befundID) && t.Edit());
        // The prognosis memo gets four lines, one more than its field on the form holds, as the
        // expected hint below shows.
        t.SetzeText(u"F14PrognoseMemo"_s, u"eins\nzwei\ndrei\nvier"_s);
        ASSERT_TRUE(t.Post());
    }
    laden();
    form->aktion("Formular14ZeigenAction")->trigger();
    QDialog* anpassung = fenster->dialog(u"MemoZeilenAnzahlForm"_s);
    ASSERT_NE(anpassung, nullptr);
    QString hinweis;
    QTimer::singleShot(0, anpassung, [&] {
        if (!anpassung->isVisible())
            return;
        hinweis = anpassung->findChild<QLabel*>(u"Label1"_s)->text();
        anpassung->findChild<QPushButton*>(u"AbbrechenButton"_s)->click();
    });
    const QString pdf = tmp.datei(u"vordruck.pdf"_s);
    dialoge.druckInPdf(pdf);
    form->aktion("BefundDruckenAction")->trigger();
    EXPECT_EQ(hinweis, u"Der Text passt nicht in das Formularfeld. Er benötigt 4 Zeilen, es "
                       u"stehen aber nur 3 Zeilen zur Verfügung."_s);
    EXPECT_EQ(dialoge.texte(), QStringList{u"Der Druckvorgang wurde abgebrochen."_s});
    // Cancelling the fit dialog stops the print before the PDF is written.
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
} // namespace tamu
