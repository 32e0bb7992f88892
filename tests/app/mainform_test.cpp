/*
 * Tests the main window built by FensterAnlegen on a temp directory. The cases cover a first start
 * in an empty program directory, refusal to start without usable tables, a backup that falls due,
 * window geometry read from and written back to Duzer.ini, menus with their Alt letters and
 * shortcuts, captions from the terms table, the master data and options dialogs, caption widths at
 * the designed size, and restoring a template. The fixture copies only the standard tables.
 * starten hands setDatenSichern a lambda that records each backup request in sicherungen and
 * reports success, and lies reads a setting back from the file.
 */
#include "app/mainform.h"

#include "app/anwendungsfenster.h"
#include "core/datum.h"
#include "core/parameterdatei.h"
#include "data/ttable.h"
#include "masterdata/stdatenexportform.h"
#include "options/optionsform.h"
#include "report/befundformular.h"
#include "scripteddialogservice.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

class Hauptfenster : public ::testing::Test {
protected:
    // A program directory as delivered: the standard tables, nothing else.
    Hauptfenster()
    {
        QDir().mkpath(tmp.datei(u"StDaten"_s));
        test::StandardDatenKopieren(tmp.datei(u"StDaten"_s));
    }

    // Each call builds fresh windows on the same directory; the backup lambda captures this, so
    // the windows must not outlive the fixture.
    std::unique_ptr<Anwendungsfenster> starten()
    {
        auto fenster = FensterAnlegen(tmp.pfad(), tmp.pfad());
        fenster->MainForm->setDatenSichern([this](const QString& titel, const QString& archiv) {
            // Title and archive are joined by '|', which lets one string comparison check both at
            // once.
            sicherungen << titel + u'|' + archiv;
            return true;
        });
        return fenster;
    }
    QString ini() const { return tmp.datei(u"PrgDaten/Duzer.ini"_s); }
    QString lies(const QString& name) const
    {
        // A key absent from the file reads as "<fehlt>", which tests compare against to prove a
        // key was never written.
        return ParameterLesen(ini(), name).value_or(u"<fehlt>"_s);
    }

    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dialoge;
    QStringList sicherungen;
};

TEST_F(Hauptfenster, ErsterStartInLeeremVerzeichnis)
{
    auto fenster = starten();
    TMainForm& form = *fenster->MainForm;
    // The first start must not request exit; on failure the recorded dialog texts are printed.
    EXPECT_FALSE(form.beendenAngefordert()) << dialoge.texte().join(u'|').toStdString();
    for (const QString& ordner : {u"Temp"_s, u"StDaten"_s, u"PrgDaten"_s, u"Word"_s})
        EXPECT_TRUE(QDir(tmp.datei(ordner)).exists()) << ordner.toStdString();
    // The tables directory is stored with a trailing native separator.
    EXPECT_EQ(lies(u"StDatenVerz"_s), tmp.datei(u"StDaten"_s) + QDir::separator());
    EXPECT_EQ(lies(u"AutoSavecopy"_s), u"1"_s);

    form.show();
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.windowTitle(), u"Neuer Befund - Tamu - Logopädische Befundberichte 2.0"_s);
    // Showing the window stamps today as the last backup date, while sicherungen stays empty: the
    // first start records the date without backing up.
    EXPECT_EQ(lies(u"LetzteSicherheitskopie"_s), DatumZuText(QDate::currentDate()));
    EXPECT_TRUE(sicherungen.isEmpty());
    // A new, unchanged report starts with saving disabled.
    EXPECT_FALSE(form.BefundSpeichernAction->isEnabled());
    form.close();
    // Closing while maximized writes the state but no width.
    EXPECT_EQ(lies(u"WindowState"_s), u"wsMaximized"_s);
    EXPECT_EQ(lies(u"WindowWidth"_s), u"<fehlt>"_s);
}

// Without the standard tables, startup must request exit and report the missing Befunde.DB with
// native separators after the fixed sentence.
TEST(HauptfensterOhneTabellen, BeendetSichMitDerMeldung)
{
    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dialoge;
    auto fenster = FensterAnlegen(tmp.pfad(), tmp.pfad());
    EXPECT_TRUE(fenster->MainForm->beendenAngefordert());
    const QString satz =
        u"Der Versuch, die Datentabellen zu modifizieren ist offenbar gescheitert. Eventuell "
        "werden die Tabellen gerade von anderen Programmen genutzt. Bitte schließen Sie alle "
        "Anwendungen und starten Sie erneut.\r\n"_s;
    const QString befunde = tmp.datei(u"StDaten/Befunde.DB"_s);
    EXPECT_EQ(dialoge.texte().last(),
              satz + u"Die Datei \"%1\" existiert nicht."_s.arg(QDir::toNativeSeparators(befunde)));

    // A file that is no table: the file and the reason on the second line.
    fenster.reset();
    QFile datei(befunde);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // 8192 bytes of 'x': the file exists but has no table structure.
    datei.write(QByteArray(8192, 'x'));
    datei.close();
    dialoge.vergessen();
    fenster = FensterAnlegen(tmp.pfad(), tmp.pfad());
    EXPECT_TRUE(fenster->MainForm->beendenAngefordert());
    EXPECT_EQ(dialoge.texte().last(),
              satz + u"\"%1\": Die Datei ist keine Tabelle oder ist beschädigt."_s.arg(
                         QDir::toNativeSeparators(befunde)));
}

TEST_F(Hauptfenster, FaelligeSicherungSchlaegtDasArchivVor)
{
    // Created first so that the settings file has its folder before any value is written.
    QDir().mkpath(tmp.datei(u"PrgDaten"_s));
    // A last backup twenty days back must lead to exactly one recorded backup when the window is
    // shown.
    const QDate vorZwanzigTagen = QDate::currentDate().addDays(-20);
    ParameterSchreiben(ini(), u"LetzteSicherheitskopie"_s, DatumZuText(vorZwanzigTagen));
    ParameterSchreiben(ini(), u"SavecopyVerz"_s, u"/sicherung/"_s);
    auto fenster = starten();
    fenster->MainForm->show();
    ASSERT_EQ(sicherungen.size(), 1);
    // The archive is the SavecopyVerz value, then today's date as written by DatumZuJjMmTt, then
    // ".tmu".
    EXPECT_EQ(sicherungen[0], u"Sicherheitskopie der Daten erstellen|/sicherung/"_s +
                                  DatumZuJjMmTt(QDate::currentDate()) + u".tmu"_s);
    // After the backup, today becomes the last backup date.
    EXPECT_EQ(lies(u"LetzteSicherheitskopie"_s), DatumZuText(QDate::currentDate()));
}

TEST_F(Hauptfenster, FenstergeometrieAusDenEinstellungen)
{
    QDir().mkpath(tmp.datei(u"PrgDaten"_s));
    // With wsNormal and no WindowWidth, height and position come from the file, while the width
    // stays at the designed 827.
    ParameterSchreiben(ini(), u"WindowState"_s, u"wsNormal"_s);
    ParameterSchreiben(ini(), u"WindowHeight"_s, u"700"_s);
    ParameterSchreiben(ini(), u"WindowTop"_s, u"40"_s);
    ParameterSchreiben(ini(), u"WindowLeft"_s, u"30"_s);
    auto fenster = starten();
    TMainForm& form = *fenster->MainForm;
    form.show();
    EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.width(), 827); // the designed width is kept
    EXPECT_EQ(form.height(), 700);
    // WindowLeft becomes x and WindowTop becomes y, giving (30, 40).
    EXPECT_EQ(form.pos(), QPoint(30, 40));

    // In the normal state, closing writes the new width and height as well.
    form.resize(900, 720);
    form.close();
    EXPECT_EQ(lies(u"WindowState"_s), u"wsNormal"_s);
    EXPECT_EQ(lies(u"WindowWidth"_s), u"900"_s);
    EXPECT_EQ(lies(u"WindowHeight"_s), u"720"_s);
}

TEST_F(Hauptfenster, MinimiertGeschlossenSpeichertKeineGeometrie)
{
    QDir().mkpath(tmp.datei(u"PrgDaten"_s));
    ParameterSchreiben(ini(), u"WindowState"_s, u"wsNormal"_s);
    auto fenster = starten();
    TMainForm& form = *fenster->MainForm;
    form.show();
    // Closing while minimized must leave the stored wsNormal in place and write no width.
    form.setWindowState(Qt::WindowMinimized);
    form.close();
    EXPECT_EQ(lies(u"WindowState"_s), u"wsNormal"_s);
    EXPECT_EQ(lies(u"WindowWidth"_s), u"<fehlt>"_s);
}

TEST_F(Hauptfenster, MenuesUndTastenkuerzel)
{
    auto fenster = starten();
    TMainForm& form = *fenster->MainForm;
    QStringList menues;
    for (QAction* a : form.menuBar()->actions())
        menues << a->text().remove(u'&');
    EXPECT_EQ(menues, (QStringList{u"Befund"_s, u"Bearbeiten"_s, u"Stammdaten"_s, u"Ansicht"_s,
                                   u"Extra"_s, u"Hilfe"_s}));

    QStringList befund;
    for (QAction* a : form.menuBar()->actions().first()->menu()->actions())
        befund << (a->isSeparator() ? u"-"_s : a->text().remove(u'&'));
    EXPECT_EQ(befund, (QStringList{u"Neu"_s, u"Öffnen..."_s, u"-"_s, u"Speichern"_s,
                                   u"Speichern unter..."_s, u"-"_s, u"Drucken..."_s,
                                   u"Druckvorschau..."_s, u"Befundbericht in Word öffnen..."_s,
                                   u"Befundbericht in Word neu generieren..."_s, u"-"_s,
                                   u"Löschen"_s, u"-"_s, u"Beenden"_s}));

    // Every menu and item has its Alt letter, once per menu.
    QList<QMenu*> menuListe{form.DatumPopupMenu, form.ArztPopupMenu, form.PatientPopupMenu};
    // Adds each menu-bar menu together with every submenu it owns, so nested menus are checked
    // too.
    for (QAction* a : form.menuBar()->actions())
        menuListe << a->menu() << a->menu()->findChildren<QMenu*>();
    // Checks one menu: each non-separator text needs an '&' followed by a character, and that
    // character in lower case may appear only once, so "&Speichern" and "Speichern &unter" give s
    // and u. An ASSERT here ends only this call of the lambda, not the test.
    const auto buchstaben = [](const QList<QAction*>& aktionen, const QString& wo) {
        QString gesehen;
        for (const QAction* a : aktionen) {
            if (a->isSeparator())
                continue;
            const qsizetype i = a->text().indexOf(u'&');
            ASSERT_TRUE(i >= 0 && i + 1 < a->text().size())
                << wo.toStdString() << ": " << a->text().toStdString();
            const QChar c = a->text().at(i + 1).toLower();
            EXPECT_FALSE(gesehen.contains(c))
                << wo.toStdString() << ": " << a->text().toStdString();
            gesehen += c;
        }
    };
    buchstaben(form.menuBar()->actions(), u"Menüleiste"_s);
    for (QMenu* menu : menuListe)
        buchstaben(menu->actions(), menu->title() + menu->objectName());

    // An empty QString gives an empty QKeySequence, so the last entry demands that the action has
    // no shortcut.
    const std::pair<const char*, QString> kuerzel[] = {
        {"BefundSpeichernUnterAction", u"Ctrl+Alt+S"_s},
        {"AnsichtUmschaltenAction", u"F3"_s},
        {"AusSicherheitskopieWiederherstellenAction", u"Ctrl+Alt+I"_s},
        {"HilfeSuchenAction", u"Ctrl+Alt+F1"_s},
        {"EditDelete1", u"Del"_s},
        {"BefundInWordNeuGenerierenAction", QString()},
    };
    for (const auto& [name, taste] : kuerzel) {
        // Checked first, because the next line dereferences the action.
        ASSERT_NE(form.aktion(name), nullptr) << name;
        EXPECT_EQ(form.aktion(name)->shortcut(), QKeySequence(taste)) << name;
    }
    EXPECT_EQ(form.aktion("FragenAnregungenAction")->toolTip(),
              u"Haben Sie Fragen oder Anregungen zum Programm?"_s);
    // The word-processor actions stay hidden while the setting is off.
    EXPECT_FALSE(form.BefundWordDateiOeffnenAction->isVisible());
}

// The captions come from the terms table at every settings read and when
// the terms dialog closes.
TEST_F(Hauptfenster, FachbegriffeBeiJedemEinstellungslesenUndNachDemDialog)
{
    auto fenster = starten();
    TMainForm& form = *fenster->MainForm;
    auto* kvs = form.formular()->steuerelement<QCheckBox>(u"KVSCheckBox"_s);
    ASSERT_NE(kvs, nullptr);
    // Before any edit, the tooltip holds the standard term.
    EXPECT_EQ(kvs->toolTip(), u"Konsonantenverbindungsschwäche"_s);

    // Edits the StandardEintr.DB row whose Komponente is KVSCheckBox; per the checks,
    // TextImProgramm ends up as the checkbox caption and TextImAusdruck as its tooltip. Its
    // ASSERTs end only this lambda call.
    const auto setzen = [&](const QString& programm, const QString& ausdruck) {
        TTable t(form.parameter().StammdatenVerzeichnis, u"StandardEintr.DB"_s);
        ASSERT_TRUE(t.Open());
        ASSERT_TRUE(t.Locate(u"Komponente"_s, u"KVSCheckBox"_s));
        ASSERT_TRUE(t.Edit());
        t.SetzeText(u"TextImProgramm"_s, programm);
        t.SetzeText(u"TextImAusdruck"_s, ausdruck);
        ASSERT_TRUE(t.Post());
    };
    setzen(u"KV-Schw."_s, u"Schwäche bei Konsonantenverbindungen"_s);
    // Rereading the settings applies the first edit.
    form.ParameterAusParameterDateiLesen();
    EXPECT_EQ(kvs->text(), u"KV-Schw."_s);
    EXPECT_EQ(kvs->toolTip(), u"Schwäche bei Konsonantenverbindungen"_s);

    setzen(u"KVS"_s, u"Konsonantenverbindungen"_s);
    // The second edit is applied only by accepting the terms dialog, with no reread of the
    // settings.
    QDialog* dialog = fenster->dialog(u"FachBegriffeBearbeitenForm"_s);
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    dialog->accept();
    EXPECT_EQ(kvs->text(), u"KVS"_s);
    EXPECT_EQ(kvs->toolTip(), u"Konsonantenverbindungen"_s);
}

TEST_F(Hauptfenster, StammdatenaustauschOeffnetDenDialogMitModusUndArt)
{
    auto fenster = starten();
    // One dialog object serves all four actions; each trigger must set its title and mode anew.
    auto* form = fenster->finde<TStDatenExportForm>();
    ASSERT_NE(form, nullptr);
    QStringList gesehen;
    const auto ausloesen = [&](const char* aktion) {
        // Queued before each trigger, records title and mode while the dialog is open, then
        // rejects it so the trigger returns.
        QTimer::singleShot(0, form, [&] {
            gesehen << form->windowTitle() + u'|' + form->modus();
            form->reject();
        });
        fenster->MainForm->aktion(aktion)->trigger();
    };
    ausloesen("AerzteExportierenAction");
    ausloesen("PatientenExportierenAction");
    ausloesen("AerzteImportierenAction");
    ausloesen("PatientenImportierenAction");
    EXPECT_EQ(
        gesehen,
        (QStringList{u"Ärztedaten exportieren|Export"_s, u"Patientendaten exportieren|Export"_s,
                     u"Ärztedaten importieren|Import"_s, u"Patientendaten importieren|Import"_s}));
    // Both imports asked for a file, and nothing else was said.
    EXPECT_EQ(dialoge.dateiDialoge().size(), 2);
    EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.texte().join(u'|').toStdString();
}

// The options window saves, and the main window works with the new
// settings at once.
TEST_F(Hauptfenster, VoreinstellungenWirkenSofort)
{
    auto fenster = starten();
    TMainForm& form = *fenster->MainForm;
    auto* optionen = fenster->finde<TOptionsForm>();
    ASSERT_NE(optionen, nullptr);
    EXPECT_EQ(optionen->objectName(), u"OptionsForm"_s);
    EXPECT_EQ(form.parameter().StandardLand, u"Deutschland"_s);
    bool gesehen = false;
    // Changes the country and clicks OK while the window is open; afterwards the window must be
    // hidden, the value written to the file and form.parameter already updated, with no reread.
    QTimer::singleShot(0, optionen, [&] {
        gesehen = optionen->isVisible();
        optionen->el<QLineEdit>(u"StandardLandEdit"_s)->setText(u"Österreich"_s);
        optionen->el<QPushButton>(u"OKButton"_s)->click();
    });
    form.aktion("VoreinstellungenAction")->trigger();
    EXPECT_TRUE(gesehen);
    EXPECT_FALSE(optionen->isVisible());
    EXPECT_EQ(lies(u"StandardLand"_s), u"Österreich"_s);
    EXPECT_EQ(form.parameter().StandardLand, u"Österreich"_s);
}

} // namespace
} // namespace tamu

namespace tamu {
namespace {

// At the designed size every caption of the report form is whole, on every
// page.
TEST_F(Hauptfenster, BeschriftungenGanzInDerEntworfenenGroesse)
{
    QDir().mkpath(tmp.datei(u"PrgDaten"_s));
    ParameterSchreiben(ini(), u"WindowState"_s, u"wsNormal"_s);
    auto fenster = starten();
    TMainForm& form = *fenster->MainForm;
    form.show();
    // The minimum size must be the designed 827×624; checking captions there catches clipped text.
    form.resize(form.minimumSize());
    ASSERT_EQ(form.size(), QSize(827, 624));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTabWidget* seiten = form.formular()->F14PageControl();
    QTabWidget* symptome = form.formular()->DiagnoseBerichtSymptomePageControl();
    const auto pruefen = [&](const QString& wo) {
        // Lets pending layout work run after a tab switch before any widths are read.
        QApplication::processEvents();
        for (QWidget* w : form.formular()->findChildren<QWidget*>()) {
            // Hidden widgets, such as those on other tabs, are skipped.
            if (!w->isVisible())
                continue;
            auto* knopf = qobject_cast<QAbstractButton*>(w);
            auto* label = qobject_cast<QLabel*>(w);
            // Buttons with text other than tool buttons, and labels with text that do not wrap; a
            // wrapping label can break its lines, so its hint width says nothing about clipping.
            if ((knopf && !knopf->text().isEmpty() && !qobject_cast<QToolButton*>(w)) ||
                (label && !label->wordWrap() && !label->text().isEmpty())) {
                // A width below the size hint means the caption is cut off.
                EXPECT_GE(w->width(), w->sizeHint().width())
                    << wo.toStdString() << ": " << w->objectName().toStdString();
            }
        }
    };
    // Page 0 is checked once; page 1 is checked on each of its symptom tabs.
    seiten->setCurrentIndex(0);
    pruefen(u"Therapiebericht"_s);
    seiten->setCurrentIndex(1);
    for (int i = 0; i < symptome->count(); ++i) {
        symptome->setCurrentIndex(i);
        pruefen(symptome->tabText(i));
    }
}

// "Wiederherst." puts the pristine copy of the chosen template back.
TEST_F(Hauptfenster, VorlageWiederherstellenAusDenVoreinstellungen)
{
    // The .do_ file next to the test binary is copied into the temp program directory and later
    // serves as the reference content.
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + u"/Vorlage1.do_"_s,
                            tmp.datei(u"Vorlage1.do_"_s)));
    auto fenster = starten();
    const QString vorlage =
        fenster->MainForm->verzeichnisse().PrgDatenVerzeichnis + u"Vorlage1.doc"_s;
    {
        // Overwrites the installed template so that restoring it has a visible effect.
        QFile f(vorlage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("verdorben");
    }
    auto* optionen = fenster->finde<TOptionsForm>();
    ASSERT_NE(optionen, nullptr);
    QStringList liste;
    QTimer::singleShot(0, optionen, [&] {
        auto* combo = optionen->el<QComboBox>(u"StandardVorlagenDateiComboBox"_s);
        for (int i = 0; i < combo->count(); ++i)
            liste << combo->itemText(i);
        // Selects Word and the standard template option before the restore button is clicked.
        optionen->el<QRadioButton>(u"WordBenutzenRB"_s)->click();
        optionen->el<QRadioButton>(u"StandardVorlagenDateiRB"_s)->click();
        // Each answer is set before the step it serves: Ja for the restore button, Nein for the
        // reject.
        dialoge.antworte(Antwort::Ja);
        optionen->el<QPushButton>(u"WiederherstellenButton"_s)->click();
        dialoge.antworte(Antwort::Nein);
        optionen->reject();
    });
    fenster->MainForm->aktion("VoreinstellungenAction")->trigger();
    // Only Vorlage1.doc must be offered in the template list.
    EXPECT_EQ(liste, QStringList{u"Vorlage1.doc"_s});
    QFile f(vorlage), ursprung(tmp.datei(u"Vorlage1.do_"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(ursprung.open(QIODevice::ReadOnly));
    // After restoring, the template must match the pristine copy byte for byte.
    EXPECT_EQ(f.readAll(), ursprung.readAll());
    EXPECT_TRUE(dialoge.texte().contains(u"Die Vorlagendatei wurde wieder hergestellt."_s))
        << dialoge.texte().join(u'|').toStdString();
}

} // namespace
} // namespace tamu
