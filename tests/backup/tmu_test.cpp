/*
 * Runs the tmu command-line program as a child process and checks it end to end. The tests cover a
 * create, list, verify and extract round trip on an archive split into volumes. They check that
 * every bad call exits with status 1 and a message on stderr, that extract refuses to run without
 * a target directory, and that help and unknown options produce the usage text. Input files are
 * written to temporary directories, and extracted files are compared with content regenerated from
 * the same arguments.
 */
#include "archivbau.h"
#include "tempverzeichnis.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace tamu::test;

namespace {

// Outcome of one run. status stays -1 when the process timed out or did not exit normally, so such
// a run fails every status check below.
struct Lauf {
    int status = -1;
    QString aus, fehler;
};

// Starts the program found at the TMU_PFAD path and waits up to 60 seconds. Exit code, stdout and
// stderr (decoded as UTF-8) are copied only after a normal exit.
Lauf tmu(const QStringList& argumente)
{
    QProcess p;
    p.start(QStringLiteral(TMU_PFAD), argumente);
    Lauf l;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return l;
    l.status = p.exitCode();
    l.aus = QString::fromUtf8(p.readAllStandardOutput());
    l.fehler = QString::fromUtf8(p.readAllStandardError());
    return l;
}

TEST(Tmu, CreateListVerifyExtract)
{
    TempVerzeichnis q, ziel;
    ASSERT_TRUE(Schreiben(q.datei(u"a.db"_s), Zeilen(40000)));
    ASSERT_TRUE(Schreiben(q.datei(u"b.bin"_s), Zufall(30000, 2)));
    const QString archiv = q.datei(u"x.tmu"_s);

    // The pattern together with " /s" is one argument. --max-size 30000 splits the archive, so a
    // second volume x.002 is expected next to x.tmu.
    Lauf l = tmu({u"create"_s, archiv, q.pfad() + u"*.* /s"_s, u"--title"_s, u"Titel"_s,
                  u"--level"_s, u"max"_s, u"--max-size"_s, u"30000"_s, u"--file-list"_s});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_TRUE(QFileInfo::exists(q.datei(u"x.002"_s)));

    l = tmu({u"list"_s, archiv});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    // The checks look for the entry requested with --file-list and for text taken from the stored
    // files.
    EXPECT_TRUE(l.aus.contains(u"FILE:LIST"_s));
    EXPECT_TRUE(l.aus.contains(u"40000"_s));
    EXPECT_TRUE(l.aus.contains(u"09.12.2009 10:20:30"_s));

    l = tmu({u"verify"_s, archiv});
    EXPECT_EQ(l.status, 0) << l.fehler.toStdString();

    l = tmu({u"extract"_s, archiv, ziel.pfad()});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    // Zeilen and Zufall are regenerated with the same arguments, so equality shows the bytes
    // survived the split across volumes.
    EXPECT_EQ(Lesen(ziel.datei(u"a.db"_s)), Zeilen(40000));
    EXPECT_EQ(Lesen(ziel.datei(u"b.bin"_s)), Zufall(30000, 2));
}

TEST(Tmu, FailsWithMessageOnBadInput)
{
    TempVerzeichnis q;
    ASSERT_TRUE(Schreiben(q.datei(u"muell.tmu"_s), Zufall(5000, 3)));
    ASSERT_TRUE(Schreiben(q.datei(u"leer.tmu"_s), {}));
    // Each call must give status 1 and non-empty stderr. The calls are: no arguments, list without
    // an archive, an unknown command, a missing archive, a random-byte archive, an empty archive,
    // extract from garbage, create without sources, an unknown level, and an output path in a
    // directory that does not exist.
    const QList<QStringList> aufrufe = {
        {},
        {u"list"_s},
        {u"frobnicate"_s, u"x"_s},
        {u"verify"_s, q.datei(u"fehlt.tmu"_s)},
        {u"verify"_s, q.datei(u"muell.tmu"_s)},
        {u"list"_s, q.datei(u"leer.tmu"_s)},
        {u"extract"_s, q.datei(u"muell.tmu"_s), q.datei(u"aus"_s)},
        {u"create"_s, q.datei(u"y.tmu"_s)},
        {u"create"_s, q.datei(u"y.tmu"_s), q.pfad() + u"*"_s, u"--level"_s, u"turbo"_s},
        {u"create"_s, q.datei(u"fehlt/y.tmu"_s), q.pfad() + u"*"_s},
    };
    for (const QStringList& a : aufrufe) {
        const Lauf l = tmu(a);
        EXPECT_EQ(l.status, 1) << a.join(u' ').toStdString();
        EXPECT_FALSE(l.fehler.isEmpty()) << a.join(u' ').toStdString();
    }
    // The failed extract and the failed creates must leave no partial output behind.
    EXPECT_FALSE(QFileInfo::exists(q.datei(u"aus/muell.tmu"_s)));
    EXPECT_FALSE(QFileInfo::exists(q.datei(u"y.tmu"_s)));
}

TEST(Tmu, ExtractWithoutTargetNeverWritesToTheStoredPaths)
{
    TempVerzeichnis q;
    ASSERT_TRUE(Schreiben(q.datei(u"a.db"_s), "gesichert"));
    const QString archiv = q.datei(u"x.tmu"_s);
    // The archive holds a.db as "gesichert". The live file is then overwritten, so any write to
    // the stored path would show up in the check below.
    ASSERT_EQ(tmu({u"create"_s, archiv, q.datei(u"a.db"_s)}).status, 0);
    ASSERT_TRUE(Schreiben(q.datei(u"a.db"_s), "lebend"));
    // An empty target and a blank target both count as missing. Each must produce the exact
    // message and leave the live file as "lebend".
    for (const QString& ziel : {QString(), u" "_s}) {
        const Lauf l = tmu({u"extract"_s, archiv, ziel});
        EXPECT_EQ(l.status, 1);
        EXPECT_EQ(l.fehler, u"Bitte geben Sie ein Zielverzeichnis an.\n"_s);
        EXPECT_EQ(Lesen(q.datei(u"a.db"_s)), "lebend");
    }
}

TEST(Tmu, HelpAndUnknownOptions)
{
    Lauf l = tmu({u"--help"_s});
    EXPECT_EQ(l.status, 0);
    EXPECT_TRUE(l.aus.startsWith(u"Aufruf:"_s));
    EXPECT_TRUE(l.fehler.isEmpty());
    // An unknown option alone, and one given after a command, both print usage to stderr with
    // status 1. --help prints usage to stdout with status 0.
    for (const QStringList& a : {QStringList{u"--gibtsnicht"_s}, {u"list"_s, u"--x"_s, u"y"_s}}) {
        l = tmu(a);
        EXPECT_EQ(l.status, 1);
        EXPECT_TRUE(l.fehler.startsWith(u"Aufruf:"_s));
    }
}

} // namespace
