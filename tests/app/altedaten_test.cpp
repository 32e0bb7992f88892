/*
 * Checks that a data directory from the older Paradox-based generation is taken over when the
 * program starts. The test deletes the three standard tables and writes Paradox fixtures in their
 * place. It then opens the main window, loads two of the fixture reports, and changes and saves
 * one of them through the converted table.
 */
#include "app/anwendungsfenster.h"
#include "app/mainform.h"
#include "data/ttable.h"
#include "masterdata/auswahlzeile.h"
#include "paradoxfixturen.h"
#include "report/befundformular.h"
#include "scripteddialogservice.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// A practice copies the data directory of the older Paradox-based
// generation over and starts the program.
TEST(AlteDaten, BefundeDerAlterenGenerationLassenSichLadenUndSpeichern)
{
    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dialoge;
    const QString stammdaten = tmp.datei(u"StDaten"_s);
    QDir().mkpath(stammdaten);
    test::StandardDatenKopieren(stammdaten);
    // The standard tables are deleted so that the fixtures alone supply the report, patient and
    // doctor data.
    for (const QString& name : {u"Befunde.DB"_s, u"Patienten.DB"_s, u"Aerzte.DB"_s})
        ASSERT_TRUE(QFile::remove(MitTrenner(stammdaten) + name));
    ASSERT_TRUE(test::ParadoxFixturenSchreiben(stammdaten));

    auto fenster = FensterAnlegen(tmp.pfad(), tmp.pfad());
    TMainForm& form = *fenster->MainForm;
    // The backup hook answers false, so no data backup takes part in the start.
    form.setDatenSichern([](const QString&, const QString&) { return false; });
    ASSERT_FALSE(form.beendenAngefordert()) << dialoge.texte().join(u'|').toStdString();
    // The start gives exactly one message, and that message names the report table with its four
    // records.
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].text.contains(u"Befunde.DB (4 Datensätze)"_s));
    form.show();
    form.PatientenComboBoxBefuellen();
    form.AerzteComboBoxBefuellen();

    // The report with the memo in blocks of its own, its patient and doctor.
    ASSERT_TRUE(form.BefundLaden(u"12"_s));
    EXPECT_EQ(form.patientenAuswahl()->gewaehlteID(), u"5"_s);
    EXPECT_EQ(form.aerzteAuswahl()->gewaehlteID(), u"3"_s);
    auto* memo = form.formular()->steuerelement<QPlainTextEdit>(u"BemerkungenMemo"_s);
    ASSERT_NE(memo, nullptr);
    // The fixture memo has CRLF line ends; the text control holds plain line feeds, so the
    // expected text is converted the same way.
    QString erwartet = test::AlteBefunde()[2].memo;
    erwartet.replace(u"\r\n"_s, u"\n"_s);
    EXPECT_EQ(memo->toPlainText(), erwartet);

    // Changed and saved through the table the program made of the old one.
    ASSERT_TRUE(form.BefundLaden(u"10"_s));
    EXPECT_EQ(memo->toPlainText(), test::AlteBefunde()[0].memo);
    memo->setPlainText(u"geändert"_s);
    ASSERT_TRUE(form.BefundSpeichernAction->isEnabled());
    form.BefundSpeichernAction->trigger();
    TTable befunde(MitTrenner(stammdaten), u"Befunde.DB"_s);
    ASSERT_TRUE(befunde.Open());
    ASSERT_TRUE(befunde.Locate(u"BefundID"_s, u"10"_s));
    EXPECT_EQ(befunde.AlsText(u"BemerkungenMemo"_s), u"geändert"_s)
        << dialoge.texte().join(u'|').toStdString();
    // Saving changed the record in place: the table still holds the four records it was taken over
    // with.
    EXPECT_EQ(befunde.RecordCount(), 4);
}

} // namespace
} // namespace tamu
