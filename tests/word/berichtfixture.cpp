/*
 * Implements the report fixture. SetUp creates the data and Word folders under the temporary
 * directory and copies the delivered tables into the data folder. kontext fills a WordKontext that
 * points at them. The create helpers each append one row through zeileAnlegen. The current-flag
 * helpers locate a report by BefundID and read or write WordDateiIstAktuell, and each call opens
 * its own table.
 */
#include "berichtfixture.h"

#include "core/pfade.h"
#include "data/ttable.h"
#include "standarddaten.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {

namespace {

// Appends one row, writing Bool values as booleans and everything else as text. It returns the key
// field as read after Post, so a key assigned on posting is returned.
QString zeileAnlegen(const QString& verzeichnis, const QString& tabelle, const QString& schluessel,
                     WordBerichtTest::Werte werte)
{
    TTable t(verzeichnis, tabelle);
    EXPECT_TRUE(t.Open()) << t.letzterFehler().toStdString();
    EXPECT_TRUE(t.Append());
    for (const auto& [feld, wert] : werte) {
        const QString name = QString::fromUtf16(feld);
        const bool ok = wert.typeId() == QMetaType::Bool ? t.SetzeBoolean(name, wert.toBool())
                                                         : t.SetzeText(name, wert.toString());
        EXPECT_TRUE(ok) << name.toStdString();
    }
    EXPECT_TRUE(t.Post()) << t.letzterFehler().toStdString();
    return t.AlsText(schluessel);
}

} // namespace

void WordBerichtTest::SetUp()
{
    LibreOfficeTest::SetUp();
    // Nothing is created for a skipped test.
    if (IsSkipped())
        return;
    QDir().mkpath(stammdaten());
    QDir().mkpath(wordVerzeichnis());
    StandardDatenKopieren(stammdaten());
}

WordKontext WordBerichtTest::kontext(const LibreOfficeEinstellungen& e) const
{
    WordKontext k;
    k.stammdatenVerzeichnis = stammdaten();
    k.wordVerzeichnis = wordVerzeichnis();
    k.wordVorlagenDatei = vorlage(1);
    k.standardBriefanrede = u"Sehr geehrter Herr "_s;
    k.parameterDatei = dir_.pfad() + u"Duzer.ini"_s;
    k.wordStarten = LibreOfficeStarter(e);
    return k;
}

QString WordBerichtTest::arztAnlegen(Werte werte)
{
    return zeileAnlegen(stammdaten(), u"Aerzte.DB"_s, u"ArztID"_s, werte);
}

QString WordBerichtTest::patientAnlegen(Werte werte)
{
    return zeileAnlegen(stammdaten(), u"Patienten.DB"_s, u"PatientenID"_s, werte);
}

QString WordBerichtTest::befundAnlegen(Werte werte)
{
    // The key is known only after the row is posted, so the document name Bef plus id plus .doc is
    // set in a second edit of the same row. dokument builds the same name under the Word folder.
    const QString id = zeileAnlegen(stammdaten(), u"Befunde.DB"_s, u"BefundID"_s, werte);
    TTable t(stammdaten(), u"Befunde.DB"_s);
    EXPECT_TRUE(t.Open());
    EXPECT_TRUE(t.Locate(u"BefundID"_s, id));
    EXPECT_TRUE(t.Edit());
    t.SetzeText(u"WordDateiName"_s, u"Bef"_s + id + u".doc"_s);
    EXPECT_TRUE(t.Post());
    return id;
}

bool WordBerichtTest::istAktuell(const QString& befundID) const
{
    TTable t(stammdaten(), u"Befunde.DB"_s);
    EXPECT_TRUE(t.Open());
    EXPECT_TRUE(t.Locate(u"BefundID"_s, befundID));
    return t.AlsBoolean(u"WordDateiIstAktuell"_s);
}

void WordBerichtTest::aktuellSetzen(const QString& befundID, bool aktuell)
{
    TTable t(stammdaten(), u"Befunde.DB"_s);
    EXPECT_TRUE(t.Open());
    EXPECT_TRUE(t.Locate(u"BefundID"_s, befundID));
    EXPECT_TRUE(t.Edit());
    t.SetzeBoolean(u"WordDateiIstAktuell"_s, aktuell);
    EXPECT_TRUE(t.Post());
}

} // namespace tamu::test
