/*
 * Runs the tamu-paradox command-line tool as a separate process on fixture tables and checks its
 * exit status and output. Werkzeug starts the binary from the test executable's directory, waits
 * for it and returns its status, standard output and standard error in a Lauf. The first test
 * reads the text of the info and dump commands. The second damages or removes files and expects
 * status 1 with a matching message on standard error.
 */
#include "paradoxfixturen.h"
#include "tempverzeichnis.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// Result of one tool run; status stays -1 until a real exit code is copied in.
struct Lauf {
    int status = -1;
    QString aus;
    QString fehler;
};

Lauf Werkzeug(const QStringList& argumente)
{
    QProcess p;
    // The tool is looked up in the test binary's own directory.
    p.start(QCoreApplication::applicationDirPath() + u"/tamu-paradox"_s, argumente);
    // Waits up to 30 seconds; a timeout only marks the test failed and still returns whatever was
    // read.
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(TamuParadox, InfoUndDumpEinerTabelle)
{
    test::TempVerzeichnis v;
    ASSERT_TRUE(test::ParadoxFixturenSchreiben(v.pfad()));

    const Lauf info = Werkzeug({u"info"_s, v.datei(u"Patienten.DB"_s)});
    EXPECT_EQ(info.status, 0) << info.fehler.toStdString();
    EXPECT_TRUE(info.aus.contains(u"Version: 12\n"_s));
    EXPECT_TRUE(info.aus.contains(u"Codepage: 1252\n"_s));
    EXPECT_TRUE(info.aus.contains(u"Sätze: 3\n"_s));
    // Each field line shows position, name, type code and byte size.
    EXPECT_TRUE(info.aus.contains(u"  1. PatientenID + (4 Bytes)\n"_s)) << info.aus.toStdString();
    EXPECT_TRUE(info.aus.contains(u"  3. Name A40 (40 Bytes)\n"_s));

    const Lauf dump = Werkzeug({u"dump"_s, v.datei(u"Patienten.DB"_s)});
    EXPECT_EQ(dump.status, 0);
    // The dump is CSV with CR LF endings and a header row. Dates are written day.month.year, and
    // blank values give empty fields.
    EXPECT_EQ(dump.aus, u"PatientenID,PatientenNummer,Name,VorName,Geburtstag,Ort\r\n"
                        "1,P-1,Müller,Jürgen,01.02.1960,Köln\r\n"
                        "2,P-2,Weiß,Änne,,Straßburg\r\n"
                        "5,,Öztürk,Ülkü,31.12.1999,München\r\n"_s);

    // Memos in full, quoted where they hold line breaks; dates German.
    const Lauf befunde = Werkzeug({u"dump"_s, v.datei(u"Befunde.DB"_s)});
    EXPECT_EQ(befunde.status, 0);
    // memo is a copy, so doubling its quotes to match CSV escaping leaves the fixture untouched.
    QString memo = test::AlteBefunde()[2].memo;
    EXPECT_TRUE(
        befunde.aus.contains(u",Wahr,\""_s + memo.replace(u"\""_s, u"\"\""_s) + u"\"\r\n"_s));
    const Lauf typen = Werkzeug({u"dump"_s, v.datei(u"Typen.DB"_s)});
    EXPECT_TRUE(typen.aus.contains(u"1,Grüße,15.03.2001,42,123456,3.25,19.99,Wahr,"_s));

    // --codepage overrides the table's own codepage when decoding text.
    const Lauf dos = Werkzeug({u"dump"_s, v.datei(u"Dos437.DB"_s), u"--codepage"_s, u"850"_s});
    EXPECT_EQ(dos.status, 0);
    EXPECT_TRUE(dos.aus.contains(u"1,Müller ÄÖÜß"_s));
}

TEST(TamuParadox, BeschaedigteUndFalscheDateienGebenFehlerstatus)
{
    test::TempVerzeichnis v;
    ASSERT_TRUE(test::ParadoxFixturenSchreiben(v.pfad()));
    QFile f(v.datei(u"Viele.DB"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Cutting the file in half makes it unreadable as a table.
    ASSERT_TRUE(f.resize(f.size() / 2));
    f.close();
    const Lauf kurz = Werkzeug({u"dump"_s, v.datei(u"Viele.DB"_s)});
    EXPECT_EQ(kurz.status, 1);
    EXPECT_TRUE(kurz.fehler.contains(u"Paradox-Tabelle"_s)) << kurz.fehler.toStdString();

    ASSERT_TRUE(QFile::remove(v.datei(u"Befunde.MB"_s)));
    const Lauf ohneMemo = Werkzeug({u"dump"_s, v.datei(u"Befunde.DB"_s)});
    EXPECT_EQ(ohneMemo.status, 1);
    EXPECT_TRUE(ohneMemo.fehler.contains(u"Memodatei"_s)) << ohneMemo.fehler.toStdString();
    // The header row is printed before the memo error stops the dump.
    EXPECT_TRUE(ohneMemo.aus.startsWith(u"BefundID,"_s));

    EXPECT_EQ(Werkzeug({u"info"_s, v.datei(u"fehlt.DB"_s)}).status, 1);
    // A command without a file name fails too, while --help succeeds and prints usage.
    EXPECT_EQ(Werkzeug({u"dump"_s}).status, 1);
    const Lauf hilfe = Werkzeug({u"--help"_s});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_TRUE(hilfe.aus.startsWith(u"Aufruf: tamu-paradox info"_s));
    // A codepage value the tool rejects gives status 1 and a message naming the codepage.
    const Lauf seite = Werkzeug({u"dump"_s, v.datei(u"Typen.DB"_s), u"--codepage"_s, u"852"_s});
    EXPECT_EQ(seite.status, 1);
    EXPECT_TRUE(seite.fehler.contains(u"Codepage"_s));
}

} // namespace
} // namespace tamu
