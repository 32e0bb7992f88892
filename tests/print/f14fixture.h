/*
 * Gives print tests a fresh temporary data directory. SetUp copies the standard tables into it and
 * writes the default parameters into Duzer.ini there, so each test starts from the same files and
 * changes only what it needs. Tests then adjust single settings with setze and add table rows with
 * zeile or befund before they call the printing code. TextSuchen looks up what a recording printer
 * drew.
 */
#pragma once

#include "core/einstellungen.h"
#include "core/parameterdatei.h"
#include "data/ttable.h"
#include "print/aufzeichnungsdrucker.h"

#include "scripteddialogservice.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"

#include <QVariant>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace tamu::test {

using Felder = std::initializer_list<std::pair<QString, QVariant>>;

// A data directory with the delivered tables and a settings file holding
// every default, for printing the therapy report.
class F14Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        StandardDatenKopieren(tmp.pfad());
        Parameterdatei p(einstellungen());
        for (const auto& [name, wert] : StandardParameter())
            p.schreiben(name, wert);
        // A failed save is a fatal failure here, so gtest skips the test body instead of running
        // it against a half-written settings file.
        ASSERT_TRUE(p.speichern());
    }

    QString einstellungen() const { return tmp.datei(QStringLiteral("Duzer.ini")); }
    void setze(const QString& name, const QString& wert)
    {
        // On failure ASSERT only leaves this helper; the calling test goes on, so a failed write
        // is reported but does not abort the test.
        ASSERT_TRUE(ParameterSchreiben(einstellungen(), name, wert));
    }

    // A new row; returns its key as text.
    QString zeile(const QString& tabelle, const QString& schluessel, Felder felder)
    {
        // These checks use EXPECT rather than ASSERT because gtest's fatal assertions cannot be
        // used in a function that returns a value.
        TTable t(tmp.pfad(), tabelle);
        EXPECT_TRUE(t.Open());
        EXPECT_TRUE(t.Append());
        for (const auto& [feld, wert] : felder) {
            // Only a Bool variant goes through SetzeBoolean; numbers and every other type are
            // written in their text form.
            if (wert.typeId() == QMetaType::Bool)
                EXPECT_TRUE(t.SetzeBoolean(feld, wert.toBool())) << feld.toStdString();
            else
                EXPECT_TRUE(t.SetzeText(feld, wert.toString())) << feld.toStdString();
        }
        EXPECT_TRUE(t.Post()) << t.letzterFehler().toStdString();
        return t.AlsText(schluessel);
    }
    QString befund(Felder felder)
    {
        return zeile(QStringLiteral("Befunde.DB"), QStringLiteral("BefundID"), felder);
    }

    TempVerzeichnis tmp;
    ScriptedDialogService dialoge;
};

// The recorded texts, for finding what was drawn.
inline const AufzeichnungsDrucker::Text* TextSuchen(const AufzeichnungsDrucker& d,
                                                    const QString& text, int ab = 0)
{
    // Linear scan from index ab, so passing the index after an earlier hit finds the next drawing
    // of the same text. The pointer refers into d's list and can be used only while d is
    // unchanged.
    const auto& texte = d.texte();
    for (int i = ab; i < texte.size(); ++i)
        if (texte[i].text == text)
            return &texte[i];
    return nullptr;
}

} // namespace tamu::test
