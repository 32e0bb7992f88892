/*
 * Tests the help around the main window. Every page listed by HilfeSeiten must be readable from
 * the resources and may link only to pages in that list. F1 must open the page of the window in
 * front, and the contents list and the search must find pages. The about box and the contact form
 * must show and save their text. Each test builds its windows on a temp directory that holds the
 * standard tables, and drives each window with a zero-delay timer queued just before the key or
 * action that opens it, then checks the outcome once that call returns.
 */
#include "app/anwendungsfenster.h"
#include "app/fragenanregungenform.h"
#include "app/hilfeform.h"
#include "app/hilfeseiten.h"
#include "app/mainform.h"
#include "app/renkoform.h"
#include "report/befundformular.h"
#include "scripteddialogservice.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

class Hilfe : public ::testing::Test {
protected:
    Hilfe()
    {
        // The tables must be in place before FensterAnlegen runs, since it gets this temp
        // directory as both program directory and work base.
        QDir().mkpath(tmp.datei(u"StDaten"_s));
        test::StandardDatenKopieren(tmp.datei(u"StDaten"_s));
        fenster = FensterAnlegen(tmp.pfad(), tmp.pfad());
        form().show();
        form().activateWindow();
        // EXPECT rather than ASSERT, because gtest's fatal assertions are not usable in a
        // constructor; a window that never becomes active only marks the test failed.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
    }
    TMainForm& form() { return *fenster->MainForm; }
    THilfeForm* hilfe() { return fenster->finde<THilfeForm>(); }

    // Presses F1 where the focus is, and tells which page the help window
    // opened on.
    QString F1In(QWidget* fokus)
    {
        // Stays "<keine>" when the help window is not visible at the moment the timer fires, so a
        // missing F1 handling shows up as this value in the comparison.
        QString seite = u"<keine>"_s;
        // The zero timer is queued before the key press and fires once an event loop runs, which
        // the test expects to be the help window's; it reads the page and closes the window, so
        // keyClick returns with seite filled.
        QTimer::singleShot(0, &form(), [this, &seite] {
            if (hilfe()->isVisible())
                seite = hilfe()->aktuelleSeite();
            hilfe()->reject();
        });
        QTest::keyClick(fokus, Qt::Key_F1);
        return seite;
    }

    // Declared before dialoge and fenster; members are destroyed in reverse order, so the windows
    // go first and tmp last.
    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dialoge;
    std::unique_ptr<Anwendungsfenster> fenster;
};

// Every page of the contents exists, has a title and leads somewhere; the
// pages link to each other only where a page exists.
TEST_F(Hilfe, JedeSeiteDaUndJederVerweisFuehrtZuEinerSeite)
{
    // All names are collected first, so a link to a page listed later still counts as valid.
    QStringList dateien;
    for (const HilfeSeite& seite : HilfeSeiten())
        dateien << seite.datei;
    for (const HilfeSeite& seite : HilfeSeiten()) {
        // Each page is read from the Qt resource under :/hilfe/; a page missing there stops the
        // whole test.
        QFile f(u":/hilfe/"_s + seite.datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << seite.datei.toStdString();
        const QString html = QString::fromUtf8(f.readAll());
        // A size above 400 for HilfeText of the page rules out pages that are nearly empty.
        EXPECT_GT(HilfeText(seite.datei).size(), 400) << seite.datei.toStdString();
        // Captures each href target up to a # or the closing quote and skips targets with a colon,
        // so href="sicherung.html#archiv" yields sicherung.html, while a target with a scheme such
        // as http: or one starting with # yields no match.
        static const QRegularExpression verweis(u"href=\"([^\"#:]+)[#\"]"_s);
        for (auto it = verweis.globalMatch(html); it.hasNext();) {
            const QString ziel = it.next().captured(1);
            EXPECT_TRUE(dateien.contains(ziel))
                << seite.datei.toStdString() << " -> " << ziel.toStdString();
        }
    }
}

// F1 opens the page of the window in front: the main window, the report
// browser, the patient dialog.
TEST_F(Hilfe, F1OeffnetDieSeiteDesFenstersVorn)
{
    // Focus on the report form inside the main window must give the main window's page.
    EXPECT_EQ(F1In(form().formular()), u"hauptfenster.html"_s);

    for (const auto& [name, seite] :
         {std::pair{u"BefundOeffnenForm"_s, u"befund-oeffnen.html"_s},
          std::pair{u"PatientOderArztDetailsForm"_s, u"patienten-aerzte.html"_s}}) {
        QDialog* dialog = fenster->dialog(name);
        ASSERT_NE(dialog, nullptr);
        QString gefunden;
        // Fires inside the dialog that the trigger below opens; F1In then queues its own timer for
        // the help window, and the dialog is rejected afterwards so that trigger can return.
        QTimer::singleShot(0, dialog, [&, dialog] {
            // Falls back to the dialog itself when no child holds focus, so the F1 key still has a
            // receiver.
            QWidget* fokus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            gefunden = F1In(fokus);
            dialog->reject();
        });
        // BefundOeffnenAction is expected to open the report browser, and PatientHinzufuegenAction
        // the patient dialog.
        if (name == u"BefundOeffnenForm"_s)
            form().aktion("BefundOeffnenAction")->trigger();
        else
            form().aktion("PatientHinzufuegenAction")->trigger();
        EXPECT_EQ(gefunden, seite) << name.toStdString();
    }
}

// The contents lists every page; "Suchen..." finds the backup page.
TEST_F(Hilfe, InhaltUndSuche)
{
    THilfeForm* h = hilfe();
    auto* inhalt = h->findChild<QListWidget*>(u"InhaltListWidget"_s);
    ASSERT_NE(inhalt, nullptr);
    EXPECT_EQ(inhalt->count(), HilfeSeiten().size());
    // Row 2 is the third page, so this needs at least three pages; choosing a row must switch the
    // page shown.
    inhalt->setCurrentRow(2);
    EXPECT_EQ(h->aktuelleSeite(), HilfeSeiten()[2].datei);

    // Runs once HilfeSuchenAction has opened the search: the search edit must hold focus, then the
    // term is typed and Return runs the search before the window is rejected.
    QTimer::singleShot(0, h, [h] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(h));
        EXPECT_EQ(h->focusWidget(), h->findChild<QLineEdit*>(u"SuchenEdit"_s));
        QTest::keyClicks(h->findChild<QLineEdit*>(u"SuchenEdit"_s), u"Sicherung"_s);
        QTest::keyClick(h->findChild<QLineEdit*>(u"SuchenEdit"_s), Qt::Key_Return);
        h->reject();
    });
    form().aktion("HilfeSuchenAction")->trigger();
    EXPECT_TRUE(h->treffer().contains(u"sicherung.html"_s))
        << h->treffer().join(u',').toStdString();
    // The first hit becomes the current page, and the browser must hold a text selection after the
    // search.
    EXPECT_EQ(h->aktuelleSeite(), h->treffer().constFirst());
    EXPECT_TRUE(h->findChild<QTextBrowser*>(u"HilfeBrowser"_s)->textCursor().hasSelection());

    // Two words still find the backup page; a word that is in no page gives an empty hit list, and
    // the last check shows no message box was raised.
    h->Suchen(u"Sicherung Archiv"_s);
    EXPECT_TRUE(h->treffer().contains(u"sicherung.html"_s));
    h->Suchen(u"gibtesnichtimhandbuch"_s);
    EXPECT_TRUE(h->treffer().isEmpty());
    EXPECT_TRUE(dialoge.texte().isEmpty()) << dialoge.texte().join(u'|').toStdString();
}

// The about box names the libraries with their licences; the contact form
// copies and saves what the user wrote.
TEST_F(Hilfe, InfoUndAnregungen)
{
    QDialog* info = fenster->dialog(u"RenkoForm"_s);
    QString lizenzen;
    QTimer::singleShot(0, info, [&] {
        lizenzen = info->findChild<QTextBrowser*>(u"LizenzenBrowser"_s)->toPlainText();
        info->accept();
    });
    // F2 on the main window is expected to open the about box whose timer was queued above.
    QTest::keyClick(&form(), Qt::Key_F2);
    for (const QString& teil : {u"Qt"_s, u"LGPL-3.0"_s, u"SQLite"_s, u"Public Domain"_s,
                                u"zlib-Lizenz"_s, u"LibreOffice"_s, u"MPL-2.0"_s})
        EXPECT_TRUE(lizenzen.contains(teil)) << teil.toStdString();
    EXPECT_EQ(info->findChild<QLabel*>(u"VersionLabel"_s)->text(), u"Version 2.0"_s);

    auto* anregungen = fenster->finde<TFragenAnregungenForm>();
    const QString ziel = tmp.datei(u"Anregungen.txt"_s);
    // The file dialog behind the save button is answered with this path.
    dialoge.waehleDatei(ziel);
    QTimer::singleShot(0, anregungen, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(anregungen));
        auto* text = anregungen->findChild<QPlainTextEdit*>(u"TextMemo"_s);
        EXPECT_EQ(anregungen->focusWidget(), text);
        QTest::keyClicks(text, u"Bitte Ärztenamen sortieren."_s);
        anregungen->findChild<QPushButton*>(u"KopierenButton"_s)->click();
        anregungen->findChild<QPushButton*>(u"SpeichernButton"_s)->click();
        anregungen->reject();
    });
    form().aktion("FragenAnregungenAction")->trigger();
    // The clipboard and the saved file must both hold exactly the typed text; the file is decoded
    // as UTF-8, so the umlaut must come through intact.
    EXPECT_EQ(QApplication::clipboard()->text(), u"Bitte Ärztenamen sortieren."_s);
    QFile datei(ziel);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(datei.readAll()), u"Bitte Ärztenamen sortieren."_s);

    // A file that cannot be written is reported.
    dialoge.waehleDatei(tmp.datei(u"fehlt/gibtsnicht/Anregungen.txt"_s));
    // The slot is called directly, without the dialog open, with a path whose folders do not
    // exist, and must raise exactly one error message.
    anregungen->SpeichernButtonClick();
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen()[0].art, MeldungsArt::Fehler);
}

} // namespace
} // namespace tamu
