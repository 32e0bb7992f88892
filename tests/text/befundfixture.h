#pragma once

#include "data/ttable.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"
#include "text/fachbegriffe.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <utility>

namespace tamu::test {

// A copy of the delivered tables and one stored report in its Befunde.DB,
// with the table left positioned on that report.
class BefundTabelle : public ::testing::Test {
public:
    using Texte = QList<std::pair<QString, QString>>;

    BefundTabelle() { StandardDatenKopieren(dir.pfad()); }

    // The check boxes and radio buttons named in `an` set, the text columns
    // filled; every other column as a new report has it.
    TTable& befund(const QStringList& an, const Texte& texte = {})
    {
        using namespace Qt::Literals::StringLiterals;
        tabelle.Close();
        tabelle.setVerzeichnis(dir.pfad());
        tabelle.setDateiName(u"Befunde.DB"_s);
        EXPECT_TRUE(tabelle.Open()) << tabelle.letzterFehler().toStdString();
        EXPECT_TRUE(tabelle.Append());
        for (const QString& name : an)
            EXPECT_TRUE(tabelle.SetzeBoolean(name, true)) << name.toStdString();
        for (const auto& [feld, wert] : texte)
            EXPECT_TRUE(tabelle.SetzeText(feld, wert)) << feld.toStdString();
        EXPECT_TRUE(tabelle.Post()) << tabelle.letzterFehler().toStdString();
        const QString id = tabelle.AlsText(u"BefundID"_s);
        tabelle.Close();
        EXPECT_TRUE(tabelle.Open());
        EXPECT_TRUE(tabelle.Locate(u"BefundID"_s, id));
        return tabelle;
    }

    // The wording of a key as the builders get it.
    QString W(const QString& schluessel) const { return KDTH(dir.pfad(), schluessel); }

    // Sets the print wording of a key in the copied terms table.
    void wortlautSetzen(const QString& schluessel, const QString& text)
    {
        using namespace Qt::Literals::StringLiterals;
        TTable t(dir.pfad(), QString::fromUtf16(FachbegriffeTabelle));
        ASSERT_TRUE(t.Open());
        ASSERT_TRUE(t.Locate(u"Komponente"_s, schluessel, true)) << schluessel.toStdString();
        ASSERT_TRUE(t.Edit());
        ASSERT_TRUE(t.SetzeText(u"TextImAusdruck"_s, text));
        ASSERT_TRUE(t.Post());
    }

    TempVerzeichnis dir;
    TTable tabelle;
};

} // namespace tamu::test
