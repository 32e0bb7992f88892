/*
 * Checks reading the parameter file into Laufzeitparameter: defaults written in a fixed order on
 * first start, empty and odd values corrected or kept per key, the optional hooks in
 * ParameterLeseSchritte, and the fallback when the master data directory cannot be made. Each test
 * gets directories derived from a fresh temp folder. A last test checks that the shipped data is
 * copied into the data folder without overwriting files that are already there.
 */
#include "core/einstellungen.h"

#include "core/parameterdatei.h"
#include "scripteddialogservice.h"
#include "tempverzeichnis.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

class Einstellungen : public ::testing::Test {
protected:
    // The program and data folders both point to the same temp folder here.
    Einstellungen()
        : v(VerzeichnisseAbleiten(tmp.pfad(), tmp.pfad()))
    {
        QDir().mkpath(v.PrgDatenVerzeichnis);
        QDir().mkpath(v.StandardStammdatenVerzeichnis);
    }
    QString lies(const QString& name) const
    {
        // "<fehlt>" marks a missing key, so it can be told apart from a key stored with an empty
        // value.
        return ParameterLesen(v.ParameterDatei, name).value_or(u"<fehlt>"_s);
    }
    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dialoge;
    Programmverzeichnisse v;
    Laufzeitparameter p;
};

TEST_F(Einstellungen, ErsterStartSchreibtAlleStandardwerteInIhrerReihenfolge)
{
    ParameterAusParameterDateiLesen(v, p, {});
    QFile f(v.ParameterDatei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList namen;
    // The file ends with a newline, so split yields an empty last line, which is skipped; each
    // name is the text before "=".
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        if (!zeile.isEmpty())
            namen << QString::fromLatin1(zeile.left(zeile.indexOf('=')));
    }
    QStringList erwartet{u"StDatenVerz"_s, u"WordVerz"_s, u"WordVorlagenDatei"_s};
    for (const auto& [name, wert] : StandardParameter())
        erwartet << name;
    erwartet << u"SavecopyVerz"_s << u"SavecopyIntervall"_s << u"AutoSavecopy"_s;
    EXPECT_EQ(namen, erwartet);

    EXPECT_EQ(p.StammdatenVerzeichnis, v.StandardStammdatenVerzeichnis);
    EXPECT_EQ(p.WordVerzeichnis, v.StandardWordVerzeichnis);
    EXPECT_EQ(p.WordVorlagenDatei, v.PrgDatenVerzeichnis + u"Vorlage1.doc"_s);
    EXPECT_EQ(p.StandardBriefanrede, u"Sehr geehrter Herr "_s);
    EXPECT_EQ(lies(u"BriefanredeText"_s), u"vielen Dank für die Überweisung des Patienten."_s);
    EXPECT_EQ(lies(u"F14GenerierenVordruckSchriftfarbe"_s), u"8421631"_s);
    EXPECT_EQ(lies(u"SavecopyIntervall"_s), u"10"_s);
    EXPECT_FALSE(p.MitWordDrucken);
    EXPECT_TRUE(QDir(v.StandardStammdatenVerzeichnis).exists());
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
}

TEST_F(Einstellungen, LeereUndSonderbareWerte)
{
    // An empty BriefanredeText is replaced by its default, but an empty StandardLand is kept. "\\"
    // for StDatenVerz becomes the standard directory. "010" and "ja" are rewritten as "10" and
    // "1".
    ParameterSchreiben(v.ParameterDatei, u"BriefanredeText"_s, QString());
    ParameterSchreiben(v.ParameterDatei, u"StandardLand"_s, QString());
    ParameterSchreiben(v.ParameterDatei, u"StDatenVerz"_s, u"\\"_s);
    // Written as SaveCopyVerz, differing in case from the SavecopyVerz key, it still reaches
    // SicherungsVerzeichnis.
    ParameterSchreiben(v.ParameterDatei, u"SaveCopyVerz"_s, u"/sicher/"_s);
    ParameterSchreiben(v.ParameterDatei, u"SavecopyIntervall"_s, u"010"_s);
    ParameterSchreiben(v.ParameterDatei, u"AutoSavecopy"_s, u"ja"_s);
    ParameterSchreiben(v.ParameterDatei, u"MitWordDrucken"_s, u"1"_s);
    bool wordGesetzt = false;
    int seitenwechsel = 0;
    ParameterLeseSchritte schritte;
    // MitWordDrucken "1" calls wordAktionenSetzen with true, and the seitenwechsel hook runs
    // exactly once per read.
    schritte.wordAktionenSetzen = [&](bool an) { wordGesetzt = an; };
    schritte.seitenwechsel = [&] { ++seitenwechsel; };
    ParameterAusParameterDateiLesen(v, p, schritte);

    EXPECT_EQ(lies(u"BriefanredeText"_s), u"vielen Dank für die Überweisung des Patienten."_s);
    EXPECT_EQ(lies(u"StandardLand"_s), QString()); // an explicit empty value stays
    EXPECT_EQ(p.StandardLand, QString());
    EXPECT_EQ(lies(u"StDatenVerz"_s), v.StandardStammdatenVerzeichnis);
    EXPECT_EQ(p.SicherungsVerzeichnis, u"/sicher/"_s);
    EXPECT_EQ(lies(u"SavecopyIntervall"_s), u"10"_s);
    EXPECT_EQ(lies(u"AutoSavecopy"_s), u"1"_s);
    EXPECT_TRUE(p.MitWordDrucken);
    EXPECT_TRUE(wordGesetzt);
    EXPECT_EQ(seitenwechsel, 1);
}

TEST_F(Einstellungen, UnbrauchbaresDatenverzeichnisFaelltAufStandardZurueck)
{
    // A plain file named "blockiert" makes the folder "blockiert/daten/" impossible to create.
    QFile blockiert(tmp.datei(u"blockiert"_s));
    ASSERT_TRUE(blockiert.open(QIODevice::WriteOnly));
    blockiert.close();
    const QString unmoeglich = tmp.datei(u"blockiert/daten/"_s);
    ParameterSchreiben(v.ParameterDatei, u"StDatenVerz"_s, unmoeglich);
    QString bereitgestellt;
    ParameterLeseSchritte schritte;
    schritte.tabellenBereitstellen = [&](const QString& verz) { bereitgestellt = verz; };
    ParameterAusParameterDateiLesen(v, p, schritte);

    EXPECT_EQ(p.StammdatenVerzeichnis, v.StandardStammdatenVerzeichnis);
    EXPECT_EQ(lies(u"StDatenVerz"_s), unmoeglich); // the key keeps its value
    // The tables are set up in the standard directory in its place, and exactly one message names
    // the failing path.
    EXPECT_EQ(bereitgestellt, v.StandardStammdatenVerzeichnis);
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen()[0].text, u"Das Verzeichnis \""_s + PfadFuerMeldung(unmoeglich) +
                                               u"\" konnte nicht erstellt werden."_s);
}

TEST(Arbeitsbasis, AnwendungsdatenErhaltenDieMitgeliefertenDatenOhneSieZuUeberschreiben)
{
    test::TempVerzeichnis programm;
    test::TempVerzeichnis daten;
    const auto schreibe = [](const QString& pfad, const QByteArray& inhalt) {
        QDir().mkpath(QFileInfo(pfad).path());
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    // The data folder already has its own Befunde.DB; Felder.db exists only in the program folder.
    schreibe(programm.datei(u"StDaten/Befunde.DB"_s), "neu");
    schreibe(programm.datei(u"PrgDaten/Felder.db"_s), "neu");
    schreibe(daten.datei(u"StDaten/Befunde.DB"_s), "eigene Daten");
    EXPECT_EQ(ArbeitsbasisErmitteln(programm.pfad(), daten.pfad()), programm.pfad());

    // Copying keeps the existing Befunde.DB contents and adds the missing Felder.db.
    ArbeitsdatenKopieren(programm.pfad(), daten.pfad());
    QFile befunde(daten.datei(u"StDaten/Befunde.DB"_s));
    ASSERT_TRUE(befunde.open(QIODevice::ReadOnly));
    EXPECT_EQ(befunde.readAll(), "eigene Daten");
    EXPECT_TRUE(QFile::exists(daten.datei(u"PrgDaten/Felder.db"_s)));
}

} // namespace
} // namespace tamu
