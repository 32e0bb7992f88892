/*
 * Tests the program start and the drawn symbols. With the standard tables, the main window is
 * visible before any dialog exists. The sixteen dialogs are created afterwards, and the show step
 * that ends with the due backup runs only after all of them. Every dialog is a window parented to
 * the main window and opens centred on it. Without tables, the start asks to quit and shows
 * nothing. The last test checks symbols at three sizes and their greyed disabled form.
 */
#include "app/anwendungsfenster.h"
#include "app/mainform.h"
#include "app/symbole.h"
#include "core/datum.h"
#include "core/parameterdatei.h"
#include "scripteddialogservice.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// The start as the program runs it: the main window is on the screen before
// the other windows exist, and its show step waits for them.
TEST(Anwendungsstart, HauptfensterZuerstDannDieAnderenDannDerAnzeigeschritt)
{
    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dialoge;
    QDir().mkpath(tmp.datei(u"StDaten"_s));
    test::StandardDatenKopieren(tmp.datei(u"StDaten"_s));
    QDir().mkpath(tmp.datei(u"PrgDaten"_s));
    // The last backup is dated 30 days back so that a backup is due and the show step reaches the
    // backup hook set below.
    ParameterSchreiben(tmp.datei(u"PrgDaten/Duzer.ini"_s), u"LetzteSicherheitskopie"_s,
                       DatumZuText(QDate::currentDate().addDays(-30)));

    const auto fenster = AnwendungStarten(tmp.pfad(), tmp.pfad());
    ASSERT_FALSE(fenster->MainForm->beendenAngefordert());
    EXPECT_TRUE(fenster->MainForm->isVisible());
    // Straight after the start no dialog has been created; the dialogs come later from the event
    // loop.
    EXPECT_TRUE(fenster->dialoge.empty());

    // The due backup is the last part of the show step.
    qsizetype fensterBeimAnzeigeschritt = -1;
    // The hook records how many dialogs exist at the moment the backup is reached, then answers
    // false so that nothing is backed up.
    fenster->MainForm->setDatenSichern([&](const QString&, const QString&) {
        fensterBeimAnzeigeschritt = qsizetype(fenster->dialoge.size());
        return false;
    });
    // This gives the event loop up to five seconds to reach the show step; a negative count means
    // the hook was never called.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fensterBeimAnzeigeschritt >= 0; }, 5000));

    QStringList namen;
    for (const auto& d : fenster->dialoge)
        namen << d->objectName();
    EXPECT_EQ(namen,
              (QStringList{u"BefundSpeichernForm"_s, u"BefundOeffnenForm"_s,
                           u"PatientOderArztBearbForm"_s, u"PatientOderArztDetailsForm"_s,
                           u"KalenderForm"_s, u"OptionsForm"_s, u"RenkoForm"_s,
                           u"FragenAnregungenForm"_s, u"GespMemoTexteForm"_s,
                           u"FachBegriffeBearbeitenForm"_s, u"F14EintraegeAuswahlForm"_s,
                           u"PositionenInFormular14Form"_s, u"MemoZeilenAnzahlForm"_s,
                           u"F14DruckWarnungForm"_s, u"StDatenExportForm"_s, u"HilfeForm"_s}));
    // The count taken at the backup equals the full list, so every dialog existed before the show
    // step ended.
    EXPECT_EQ(fensterBeimAnzeigeschritt, namen.size());
    // Every window belongs to the main window and opens centred on it.
    for (const auto& d : fenster->dialoge) {
        EXPECT_EQ(d->parentWidget(), fenster->MainForm.get()) << d->objectName().toStdString();
        EXPECT_TRUE(d->isWindow()) << d->objectName().toStdString();
    }
    QDialog* info = fenster->dialog(u"RenkoForm"_s);
    QPoint mitte;
    // A zero-delay timer fires inside the event loop that exec() runs. The dialog's centre is
    // therefore read while it is shown, and the reject lets exec() return.
    QTimer::singleShot(0, info, [&] {
        mitte = info->frameGeometry().center();
        info->reject();
    });
    info->exec();
    const QPoint hauptMitte = fenster->MainForm->frameGeometry().center();
    // Qt allows for a frame it can only guess.
    EXPECT_LE((mitte - hauptMitte).manhattanLength(), 80) << mitte.x() << "," << mitte.y();
    EXPECT_EQ(fenster->MainForm->windowTitle(),
              u"Neuer Befund - Tamu - Logopädische Befundberichte 2.0"_s);
}

TEST(Anwendungsstart, OhneTabellenWirdNichtsGezeigt)
{
    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dialoge;
    const auto fenster = AnwendungStarten(tmp.pfad(), tmp.pfad());
    // With an empty directory and no tables, the start only requests an end: the window stays
    // hidden and no dialog is created.
    EXPECT_TRUE(fenster->MainForm->beendenAngefordert());
    EXPECT_FALSE(fenster->MainForm->isVisible());
    EXPECT_TRUE(fenster->dialoge.empty());
}

// Symbols are drawn for the size asked for; a disabled one is greyed.
TEST(Symbole, JedeGroesseUndGrauWennGesperrt)
{
    const QIcon symbol = SymbolIcon(Symbol::Speichern);
    for (const int groesse : {16, 24, 48}) {
        const QImage bild = symbol.pixmap(groesse).toImage();
        ASSERT_EQ(bild.width(), groesse);
        // The centre pixel must be drawn, not transparent, at every requested size.
        EXPECT_NE(bild.pixelColor(groesse / 2, groesse / 2).alpha(), 0) << groesse;
    }
    const QImage normal = symbol.pixmap(24).toImage();
    const QImage gesperrt = symbol.pixmap(24, QIcon::Disabled).toImage();
    // The same pixel, taken from the normal and the disabled image, must differ. Red and blue
    // within 8 of each other count as grey.
    const QColor n = normal.pixelColor(12, 16);
    const QColor g = gesperrt.pixelColor(12, 16);
    EXPECT_NE(n, g);
    EXPECT_LE(std::abs(g.red() - g.blue()), 8); // grey
}

} // namespace
} // namespace tamu
