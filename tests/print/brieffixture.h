#pragma once

#include "core/parameterdatei.h"
#include "data/ttable.h"
#include "print/aufzeichnungsdrucker.h"
#include "print/befundbrief.h"

#include "scripteddialogservice.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"

#include <QFile>
#include <QVariant>
#include <gtest/gtest.h>
#include <utility>

namespace tamu::test {

using Werte = QList<std::pair<QString, QVariant>>;

// A data directory with the delivered tables and a settings file that
// switches every part of the letter off; tests switch on what they look at.
class BriefFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        StandardDatenKopieren(stamm());
        // Without the terms table every key is its own wording, so the
        // layout tests need not follow the delivered terms.
        QFile::remove(stamm() + QStringLiteral("StandardEintr.DB"));
        grundeinstellung();
    }

    // The settings file afresh with only the fixture's settings.
    void grundeinstellung()
    {
        using namespace Qt::Literals::StringLiterals;
        QFile::remove(ini());
        const Werte grund = {
            {u"SeitenrandOben"_s, u"20"_s},
            {u"SeitenrandUnten"_s, u"10"_s},
            {u"SeitenrandLinks"_s, u"25"_s},
            {u"SeitenrandRechts"_s, u"15"_s},
            {u"NichtDruckBarRandOben"_s, u"0"_s},
            {u"NichtDruckBarRandUnten"_s, u"0"_s},
            {u"NichtDruckBarRandLinks"_s, u"5"_s},
            {u"NichtDruckBarRandRechts"_s, u"5"_s},
            {u"AbstandAdressfensterOben"_s, u"55"_s},
            {u"Schriftart"_s, u"Arial"_s},
            {u"Schriftgroesse"_s, u"4,0"_s},
            {u"SchriftgroesseTitel"_s, u"5,5"_s},
            {u"SchriftgroesseAbs"_s, u"2,5"_s},
            {u"Schriftfarbe"_s, u"0"_s},
            {u"AdresseLogopPraxisDrucken"_s, u"0"_s},
            {u"AdresseArztDrucken"_s, u"0"_s},
            {u"AbsenderImAdressfensterDrucken"_s, u"0"_s},
            {u"BefundberichtTitelDrucken"_s, u"0"_s},
            {u"BefundNummerDrucken"_s, u"0"_s},
            {u"BriefanredeDrucken"_s, u"0"_s},
            {u"VerabschiedungDrucken"_s, u"0"_s},
            {u"StandardBriefanrede"_s, u"Sehr geehrter Herr "_s},
        };
        einstellen(grund);
    }

    QString stamm() const { return tmp.pfad(); }
    QString ini() const { return tmp.datei(QStringLiteral("Duzer.ini")); }
    DruckQuellen quellen() const { return {stamm(), ini()}; }

    void einstellen(const Werte& werte)
    {
        Parameterdatei p(ini());
        for (const auto& [name, wert] : werte)
            p.schreiben(name, wert.toString());
        ASSERT_TRUE(p.speichern());
    }

    // A new row; returns its key.
    QString anlegen(const QString& datei, const QString& schluessel, const Werte& werte)
    {
        TTable t(stamm(), datei);
        EXPECT_TRUE(t.Open());
        EXPECT_TRUE(t.Append());
        for (const auto& [feld, wert] : werte) {
            if (wert.typeId() == QMetaType::Bool)
                EXPECT_TRUE(t.SetzeBoolean(feld, wert.toBool())) << feld.toStdString();
            else
                EXPECT_TRUE(t.SetzeText(feld, wert.toString())) << feld.toStdString();
        }
        EXPECT_TRUE(t.Post());
        return t.AlsText(schluessel);
    }
    QString arzt(const Werte& w)
    {
        return anlegen(QStringLiteral("Aerzte.DB"), QStringLiteral("ArztID"), w);
    }
    QString patient(const Werte& w)
    {
        return anlegen(QStringLiteral("Patienten.DB"), QStringLiteral("PatientenID"), w);
    }
    QString befund(const Werte& w)
    {
        return anlegen(QStringLiteral("Befunde.DB"), QStringLiteral("BefundID"), w);
    }

    // Prints the letter on a recording printer of the given size.
    bool drucken(AufzeichnungsDrucker& d, const QString& befundID)
    {
        return BefundberichtDrucken(d, quellen(), befundID);
    }

    TempVerzeichnis tmp;
    ScriptedDialogService dialoge;
};

// The first recorded text with this content, or nullptr.
inline const AufzeichnungsDrucker::Text* TextSuchen(const AufzeichnungsDrucker& d,
                                                    const QString& text, int ab = 0)
{
    for (int i = ab; i < d.texte().size(); ++i)
        if (d.texte()[i].text == text)
            return &d.texte()[i];
    return nullptr;
}

} // namespace tamu::test
