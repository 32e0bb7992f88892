/*
 * Provides the shared fixture for the master-data dialog tests: copies of the standard tables in a
 * temporary directory, program and runtime settings that point there, and a StammdatenKontext
 * whose callbacks record into fixture fields. Helpers write rows straight into the tables before a
 * dialog opens and read them back afterwards. Each helper opens its own TTable, so a read sees
 * what the dialog has stored. Focus is moved with a tab reason so that the dialogs' enter and exit
 * steps run as they would for a user.
 */
#pragma once

#include "core/einstellungen.h"
#include "data/ttable.h"
#include "masterdata/stammdatenkontext.h"
#include "scripteddialogservice.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"

#include <QApplication>
#include <QList>
#include <QWidget>
#include <gtest/gtest.h>
#include <utility>

namespace tamu::test {

using Zeile = QList<std::pair<QString, QString>>;

// Real tables in a temporary directory and a main window that records what
// the dialogs ask of it.
class StammdatenDialogTest : public ::testing::Test {
protected:
    StammdatenDialogTest()
    {
        // The body runs after every member, tmp included, has been constructed, so its directory
        // can be filled here.
        StandardDatenKopieren(tmp.pfad());
        verzeichnisse.PrgDatenVerzeichnis = StandardPrgDatenVerzeichnis();
        parameter.StammdatenVerzeichnis = tmp.pfad();
        parameter.WordVerzeichnis = tmp.pfad();
        parameter.StandardBriefanrede = QStringLiteral("Sehr geehrte Frau ");
        parameter.StandardLand = QStringLiteral("Deutschland");
        // kontext keeps pointers to these two members, which live exactly as long as the fixture.
        kontext.verzeichnisse = &verzeichnisse;
        kontext.parameter = &parameter;
        // The lambdas capture this, so a test can change gewaehlteNummer after setKontext and the
        // dialogs see the new value on their next call.
        kontext.gewaehlteNummer = [this](Stammart) { return gewaehlteNummer; };
        kontext.nummerUebernehmen = [this](Stammart art, const QString& nummer) {
            uebernommen << std::make_pair(art, nummer);
        };
        kontext.befundNeu = [this] { ++befundNeuAufrufe; };
    }

    QString anlegen(Stammart art, const Zeile& werte)
    {
        // Opens the table afresh for each call. A failed open, append, field write or post is
        // reported as a test failure naming the field or the table's last error. The new row's key
        // is returned as text.
        TTable t(tmp.pfad(), TabellenDatei(art));
        EXPECT_TRUE(t.Open()) << t.letzterFehler().toStdString();
        EXPECT_TRUE(t.Append());
        for (const auto& [feld, wert] : werte)
            EXPECT_TRUE(t.SetzeText(feld, wert)) << feld.toStdString();
        EXPECT_TRUE(t.Post()) << t.letzterFehler().toStdString();
        return t.AlsText(SchluesselFeld(art));
    }
    QString patient(const Zeile& werte) { return anlegen(Stammart::Patient, werte); }
    QString arzt(const Zeile& werte) { return anlegen(Stammart::Arzt, werte); }

    // A field of the row with the key; nothing when the row is missing.
    std::optional<QString> feld(Stammart art, const QString& id, const QString& name)
    {
        TTable t(tmp.pfad(), TabellenDatei(art));
        // Gives nullopt both when the table cannot be opened and when no row has the key, so a
        // deleted record compares unequal to any string.
        if (!t.Open() || !t.Locate(SchluesselFeld(art), id))
            return std::nullopt;
        return t.AlsText(name);
    }
    int zeilen(Stammart art)
    {
        TTable t(tmp.pfad(), TabellenDatei(art));
        // -1 marks a table that could not be opened, which sets it apart from an empty one.
        return t.Open() ? t.RecordCount() : -1;
    }

    // Focus moves as if the user tabbed there, so enter and exit steps run.
    static void betreten(QWidget* w)
    {
        w->setFocus(Qt::TabFocusReason);
        // processEvents delivers the focus events at once, so the dialog's handlers have run by
        // the time betreten returns.
        QApplication::processEvents();
    }

    TempVerzeichnis tmp;
    ScriptedDialogService dialoge;
    Programmverzeichnisse verzeichnisse;
    Laufzeitparameter parameter;
    StammdatenKontext kontext;
    // The value the context's gewaehlteNummer callback returns for every Stammart; it is empty
    // unless a test sets it.
    QString gewaehlteNummer;
    QList<std::pair<Stammart, QString>> uebernommen;
    int befundNeuAufrufe = 0;
};

} // namespace tamu::test
