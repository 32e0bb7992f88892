// A process saving reports is killed at random points; afterwards the table
// must be sound and hold every report whole or not at all, and every save
// that was acknowledged. TAMU_ABSTURZ_LAEUFE sets the number of kills (a
// handful by default, so that the whole suite stays quick; hundreds for a
// thorough run).
#include "absturzbericht.h"
#include "core/einstellungen.h"
#include "core/pfade.h"
#include "data/sqlitehilfe.h"
#include "data/ttable.h"
#include "tempverzeichnis.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

int Laeufe()
{
    const int n = qEnvironmentVariableIntValue("TAMU_ABSTURZ_LAEUFE");
    return n > 0 ? n : 6;
}

void Stammzeile(const QString& verzeichnis, const QString& tabelle, const QString& nummernFeld)
{
    TTable t(verzeichnis, tabelle);
    ASSERT_TRUE(t.Open()) << t.letzterFehler().toStdString();
    ASSERT_TRUE(t.Append());
    t.SetzeText(nummernFeld, u"1"_s);
    t.SetzeText(tabelle.startsWith(u"Patienten"_s) ? u"Name"_s : u"ArztName"_s, u"Muster"_s);
    ASSERT_TRUE(t.Post()) << t.letzterFehler().toStdString();
}

// The whole file through SQLite's own check, with the engine's collations,
// which the indexes of the report table use.
QString Integritaet(const QString& datei)
{
    intern::Verbindung db;
    if (!db.oeffnen(datei))
        return db.fehler();
    intern::Anweisung a(db, u"PRAGMA integrity_check"_s);
    QStringList zeilen;
    while (a.schritt() == SQLITE_ROW)
        zeilen << a.text(0);
    return zeilen.join(u'\n');
}

TEST(Absturz, JederBefundGanzOderGarNichtUndJedesBestaetigteSpeichernBleibt)
{
    test::TempVerzeichnis basis;
    const QString bin = QCoreApplication::applicationDirPath();
    ArbeitsdatenKopieren(bin, basis.pfad());
    // A run of the program from the build folder leaves its settings there,
    // with directories that are not this test's.
    QFile::remove(DateiImVerzeichnis(basis.datei(u"PrgDaten"_s), u"Duzer.ini"_s));
    const QString stamm = MitTrenner(basis.datei(u"StDaten"_s));
    Stammzeile(stamm, u"Patienten.DB"_s, u"PatientenNummer"_s);
    Stammzeile(stamm, u"Aerzte.DB"_s, u"ArztNummer"_s);

    const quint32 saat = QRandomGenerator::global()->generate();
    QRandomGenerator zufall(saat);
    SCOPED_TRACE("Saat " + std::to_string(saat));
    QSet<int> bestaetigt;
    int gespeichert = 0;
    for (int lauf = 0; lauf < Laeufe(); ++lauf) {
        QProcess kind;
        kind.start(bin + u"/befundschreiber"_s, {basis.pfad(), QString::number(lauf * 100000)});
        ASSERT_TRUE(kind.waitForStarted(10000));
        QByteArray ausgabe;
        while (!ausgabe.contains("bereit\n") && kind.waitForReadyRead(30000))
            ausgabe += kind.readAllStandardOutput();
        ASSERT_TRUE(ausgabe.contains("bereit\n")) << kind.readAllStandardError().toStdString();
        QThread::msleep(zufall.bounded(20, 600));
        kind.kill();
        kind.waitForFinished(10000);
        ausgabe += kind.readAllStandardOutput();
        for (const QByteArray& zeile : ausgabe.split('\n')) {
            bool ok = false;
            const int i = zeile.toInt(&ok);
            if (ok) {
                bestaetigt.insert(i);
                ++gespeichert;
            }
        }

        const QString befunde = DateiImVerzeichnis(stamm, u"Befunde.DB"_s);
        ASSERT_EQ(Integritaet(befunde), u"ok"_s) << "nach Lauf " << lauf;
        TTable t(stamm, u"Befunde.DB"_s);
        ASSERT_TRUE(t.Open()) << t.letzterFehler().toStdString();
        QSet<int> vorhanden;
        for (t.First(); !t.Eof(); t.Next()) {
            const QString name = t.AlsText(u"Beschreibung"_s);
            const int i = name.mid(8).toInt();
            const QString id = t.AlsText(u"BefundID"_s);
            ASSERT_EQ(name, test::AbsturzName(i));
            EXPECT_EQ(t.AlsText(u"BefundIDmanuell"_s), id) << name.toStdString();
            EXPECT_EQ(t.AlsText(u"WordDateiName"_s), u"Bef"_s + id + u".doc"_s)
                << name.toStdString();
            EXPECT_EQ(t.AlsText(u"BemerkungenMemo"_s), test::AbsturzText(i)) << name.toStdString();
            EXPECT_EQ(t.AlsText(u"SonstigeSymptomeMemo"_s), test::AbsturzText(i))
                << name.toStdString();
            EXPECT_FALSE(t.AlsText(u"PatientenID"_s).isEmpty()) << name.toStdString();
            vorhanden.insert(i);
        }
        EXPECT_FALSE(t.Lesefehler()) << t.letzterFehler().toStdString();
        for (const int i : bestaetigt)
            EXPECT_TRUE(vorhanden.contains(i)) << "bestätigt, aber verloren: " << i;
    }
    // The kills must have met the saves, not only the start-up.
    EXPECT_GT(gespeichert, 0);
}

} // namespace
} // namespace tamu
