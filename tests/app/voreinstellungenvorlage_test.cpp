/*
 * Checks the options dialog's Bearbeiten button: with the template present it opens it through a
 * recording word-processor starter, and once the file is gone it shows a message about restoring
 * it. The dialog is driven from a zero timer queued before the action that opens it.
 */
#include "app/anwendungsfenster.h"
#include "app/mainform.h"
#include "aufzeichnendesword.h"
#include "options/optionsform.h"
#include "scripteddialogservice.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// "Bearbeiten" in the options opens the chosen standard template in the word
// processor, or says how to get a missing one back.
TEST(VoreinstellungenVorlage, BearbeitenOeffnetDieVorlage)
{
    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dialoge;
    QDir().mkpath(tmp.datei(u"StDaten"_s));
    test::StandardDatenKopieren(tmp.datei(u"StDaten"_s));
    // The packed template is copied beside the data. Window setup is expected to provide
    // Vorlage1.doc from it, which is asserted before the dialog runs.
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + u"/Vorlage1.do_"_s,
                            tmp.datei(u"Vorlage1.do_"_s)));
    auto fenster = FensterAnlegen(tmp.pfad(), tmp.pfad());
    test::AufzeichnendesWord::Protokoll word;
    // Word-processor calls go to a recorder whose start count and call list are checked at the
    // end.
    fenster->MainForm->setWordStarter(test::AufzeichnendesWord::starter(word));
    const QString vorlage =
        fenster->MainForm->verzeichnisse().PrgDatenVerzeichnis + u"Vorlage1.doc"_s;
    ASSERT_TRUE(QFile::exists(vorlage));

    auto* optionen = fenster->finde<TOptionsForm>();
    ASSERT_NE(optionen, nullptr);
    QTimer::singleShot(0, optionen, [&] {
        optionen->el<QRadioButton>(u"WordBenutzenRB"_s)->click();
        optionen->el<QRadioButton>(u"StandardVorlagenDateiRB"_s)->click();
        ASSERT_EQ(optionen->el<QComboBox>(u"StandardVorlagenDateiComboBox"_s)->currentText(),
                  u"Vorlage1.doc"_s);
        auto* bearbeiten = optionen->el<QPushButton>(u"BearbeitenButton"_s);
        bearbeiten->click();
        // Removing the file between the two clicks sends the second click down the
        // missing-template path.
        QFile::remove(vorlage);
        bearbeiten->click();
        dialoge.antworte(Antwort::Nein);
        optionen->reject();
    });
    fenster->MainForm->aktion("VoreinstellungenAction")->trigger();

    // Only the first click reaches the word processor: start, make visible, open the template.
    EXPECT_EQ(word.starts, 1);
    EXPECT_EQ(word.aufrufe.mid(0, 3),
              (QStringList{u"start"_s, u"sichtbar"_s, u"oeffnen "_s + vorlage}))
        << word.aufrufe.join(u'|').toStdString();
    EXPECT_TRUE(dialoge.texte().contains(
        u"Die Vorlagendatei \"Vorlage1.doc\" wurde nicht gefunden. Klicken Sie auf "
        "<Wiederherst.>, um die Datei wieder herzustellen."_s))
        << dialoge.texte().join(u'|').toStdString();
}

} // namespace
} // namespace tamu
