/*
 * Checks directory creation and the path helpers. VerzeichnisSicherstellen returns false when the
 * directory exists or was created. It returns true when it was not: the user declined, a file was
 * in the way, or the path is a network share. Its messages go through the scripted dialog service
 * in the requested language. The path helpers resolve file names without regard to case and format
 * paths for messages.
 */
#include "core/verzeichnis.h"

#include "core/pfade.h"
#include "scripteddialogservice.h"
#include "tempverzeichnis.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

TEST(Verzeichnisse, SicherstellenLegtAnFragtUndMeldet)
{
    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dialoge;
    const QString neu = tmp.datei(u"a/b/c"_s);
    // With the last argument false, all nested levels are created in one call without asking.
    EXPECT_FALSE(VerzeichnisSicherstellen(neu, u"Deutsch"_s, false));
    EXPECT_TRUE(QDir(neu).exists());
    EXPECT_FALSE(VerzeichnisSicherstellen(neu, u"Deutsch"_s, true)); // exists: no question
    EXPECT_TRUE(dialoge.meldungen().isEmpty());

    const QString gefragt = tmp.datei(u"gefragt"_s);
    // Scripting "No" makes the question decline creation.
    dialoge.antworte(Antwort::Nein);
    EXPECT_TRUE(VerzeichnisSicherstellen(gefragt, u"Englisch"_s, true));
    EXPECT_FALSE(QDir(gefragt).exists());
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    // The question shows the path as PfadFuerMeldung formats it and offers Yes/No buttons.
    EXPECT_EQ(dialoge.meldungen()[0].text,
              u"The directory \""_s + PfadFuerMeldung(gefragt) +
                  u"\" doesn´t exist. Do you like to create it now?"_s);
    EXPECT_EQ(dialoge.meldungen()[0].knoepfe, Knoepfe::JaNein);

    QFile datei(tmp.datei(u"datei"_s));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    // A plain file in the way makes creation fail with an error message.
    EXPECT_TRUE(VerzeichnisSicherstellen(tmp.datei(u"datei/x"_s), u"Deutsch"_s, false));
    EXPECT_EQ(dialoge.meldungen().last().art, MeldungsArt::Fehler);
}

TEST(Verzeichnisse, MeldungenZeigenDenPfadSoWieDasDateisystemIhnUnterscheidet)
{
#ifdef Q_OS_WIN
    // On Windows, paths are shown upper-case because the file system ignores case.
    EXPECT_EQ(PfadFuerMeldung(u"c:\\Tamu_Save\\"_s), u"C:\\TAMU_SAVE\\"_s);
#else
    // "/etc/hostname" and "/ETC/HOSTNAME" are different paths here.
    EXPECT_EQ(PfadFuerMeldung(u"/etc/hostname/"_s), u"/etc/hostname/"_s);
#endif
}

TEST(Verzeichnisse, NetzwerkverzeichnisWirdNieAngelegt)
{
    test::ScriptedDialogService dialoge;
    const QString netz = u"\\\\server\\freigabe\\daten\\"_s;
    // A UNC path is never created: a connection notice and then a not-found message follow, and
    // the result is true. The path appears upper-case here on every platform.
    EXPECT_TRUE(VerzeichnisSicherstellen(netz, u"Deutsch"_s, false));
    EXPECT_EQ(
        dialoge.texte(),
        (QStringList{u"Es wird versucht, eine Verbindung zum Netzwerk-Verzeichnis "
                     "\"\\\\SERVER\\FREIGABE\\DATEN\\\" herzustellen."_s,
                     u"Das Netzwerk-Verzeichnis \"\\\\SERVER\\FREIGABE\\DATEN\\\" wurde nicht "
                     "gefunden."_s}));
}

TEST(Pfade, DateinamenOhneRuecksichtAufGrossschreibung)
{
    test::TempVerzeichnis tmp;
    QFile f(tmp.datei(u"befunde.db"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // An existing file is returned with its spelling on disk, a missing one with the requested
    // name.
    EXPECT_EQ(DateiImVerzeichnis(tmp.pfad(), u"Befunde.DB"_s), tmp.datei(u"befunde.db"_s));
    EXPECT_EQ(DateiAufloesen(tmp.datei(u"BEFUNDE.DB"_s)), tmp.datei(u"befunde.db"_s));
    EXPECT_EQ(DateiImVerzeichnis(tmp.pfad(), u"Neu.DB"_s), tmp.datei(u"Neu.DB"_s));
    EXPECT_TRUE(MitTrenner(u"/a/b"_s).endsWith(QDir::separator()));
}

} // namespace
} // namespace tamu
