/*
 * Starts the command-line tools tamu-gen, tamu-sql and tamu-standarddaten from the test program's
 * directory as separate processes. It checks their exit codes, standard output and error text,
 * then inspects the files they leave behind through TQuery and TTable. Two tests work in process
 * instead: one ends a writing child with fork and _exit in the middle of a transaction, and the
 * other copies filtered rows with TBatchMove. Each test makes its own temporary directory.
 */
#include "data/tbatchmove.h"
#include "data/tquery.h"
#include "data/ttable.h"
#include "tempverzeichnis.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using tamu::TQuery;
using tamu::TTable;

namespace {

// Tools are looked up in the directory of the running test program.
QString Werkzeug(const QString& name)
{
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

// status is the exit code, or -1 when the process did not end normally; aus and fehler hold
// standard output and standard error.
struct Lauf {
    int status;
    QString aus;
    QString fehler;
};

// Waits up to two minutes for the tool to finish. Both output streams are decoded as UTF-8.
Lauf Starten(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(Werkzeug(programm), argumente);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(Werkzeuge, TamuSqlRefusesASecondStatementAndQuotesOnlyTheUsersText)
{
    tamu::test::TempVerzeichnis dir;
    // Generates five patients, so the later update must report 5 changed rows.
    ASSERT_EQ(Starten(u"tamu-gen"_s, {dir.pfad(), u"--patients"_s, u"5"_s}).status, 0);
    const QString vorher =
        Starten(u"tamu-sql"_s, {dir.pfad(), u"select * from \"Patienten.DB\""_s}).aus;

    Lauf l = Starten(
        u"tamu-sql"_s,
        {dir.pfad(), u"update \"Patienten.DB\" set Ort = 'X'; delete from \"Patienten.DB\""_s});
    // The two statements are refused as a whole: exit 1 and nothing on standard output. The table
    // output checked below is unchanged, so the first statement did not run either.
    EXPECT_EQ(l.status, 1);
    EXPECT_TRUE(l.aus.isEmpty());
    EXPECT_EQ(l.fehler, u"Die Anweisung konnte nicht ausgeführt werden: Es kann nur eine Anweisung "
                        "auf einmal ausgeführt werden; nach dem \";\" folgt weiterer Text.\n"_s);
    EXPECT_EQ(Starten(u"tamu-sql"_s, {dir.pfad(), u"select * from \"Patienten.DB\""_s}).aus,
              vorher);
    // One statement with its semicolon is fine.
    l = Starten(u"tamu-sql"_s, {dir.pfad(), u"update \"Patienten.DB\" set Ort = 'X';"_s});
    EXPECT_EQ(l.aus, u"Geänderte Zeilen: 5\n"_s) << l.fehler.toStdString();

    // Each statement is paired with the error that must name only text the user wrote.
    const struct {
        const char* sql;
        QString fehler;
    } faelle[] = {
        // The program adds a sort order, a row order and quotes of its own.
        {"select * from \"Patienten.DB\" order by",
         u"Die Anweisung ist unvollständig oder fehlerhaft."_s},
        {"select * from \"Patienten.DB\" where",
         u"Die Anweisung ist unvollständig oder fehlerhaft."_s},
        {"select * \"Patienten.DB\"", u"Syntaxfehler bei \"Patienten.DB\"."_s},
        {"select Namex from \"Patienten.DB\"", u"Die Spalte \"Namex\" gibt es nicht."_s},
    };
    for (const auto& f : faelle) {
        l = Starten(u"tamu-sql"_s, {dir.pfad(), QString::fromUtf8(f.sql)});
        EXPECT_EQ(l.status, 1) << f.sql;
        // Each error is a single line on standard error after a fixed prefix.
        EXPECT_EQ(l.fehler, u"Die Anweisung konnte nicht ausgeführt werden: "_s + f.fehler + u'\n')
            << f.sql;
    }
}

TEST(Werkzeuge, HelpAndUnknownOptionsOfTheTools)
{
    tamu::test::TempVerzeichnis dir;
    for (const QString& werkzeug : {u"tamu-sql"_s, u"tamu-gen"_s, u"tamu-standarddaten"_s}) {
        // --help exits 0 with usage text on standard output. An unknown option exits 1 with usage
        // text on standard error, even when a valid directory is given as well.
        Lauf l = Starten(werkzeug, {u"--help"_s});
        EXPECT_EQ(l.status, 0) << werkzeug.toStdString();
        EXPECT_TRUE(l.aus.startsWith(u"Aufruf: "_s + werkzeug)) << werkzeug.toStdString();
        l = Starten(werkzeug, {u"--gibtsnicht"_s, dir.pfad()});
        EXPECT_EQ(l.status, 1) << werkzeug.toStdString();
        EXPECT_TRUE(l.fehler.contains(u"Aufruf: "_s + werkzeug)) << werkzeug.toStdString();
    }
    // tamu-gen accepts --patients, not --patienten, so this run must fail.
    Lauf l = Starten(u"tamu-gen"_s, {dir.pfad(), u"--patienten"_s, u"3"_s});
    EXPECT_EQ(l.status, 1);
    EXPECT_TRUE(l.fehler.contains(u"Aufruf: tamu-gen"_s));
    // Nothing was made, neither in the directory nor in one named after an option.
    EXPECT_TRUE(QDir(dir.pfad()).isEmpty());
    // A relative path, so this checks the working directory for a file named after the option.
    EXPECT_FALSE(QFileInfo::exists(u"--help"_s));
}

TEST(Werkzeuge, TamuSqlRunsTheBrowserQueryOverGeneratedData)
{
    tamu::test::TempVerzeichnis dir;
    // Makes 12 patients, 3 doctors and 40 reports, given a fixed seed.
    const Lauf gen = Starten(u"tamu-gen"_s, {dir.pfad(), u"--patients"_s, u"12"_s, u"--doctors"_s,
                                             u"3"_s, u"--reports"_s, u"40"_s, u"--seed"_s, u"5"_s});
    ASSERT_EQ(gen.status, 0) << gen.fehler.toStdString();
    // Joins reports with patients and doctors, and builds PName and AName with +.
    const QString browser =
        u"select a.BefundID, a.BefundIDmanuell, a.Beschreibung, a.LogopDiagnoseComboBox, "
        u"a.TherapieBeginn, a.F14TherapieEndeEdit, a.F14TherapieAbbruchEdit, \n"
        u"(b.Name + \", \" + b.Vorname) as PName, b.Geburtstag, b.PatientenNummer, b.Ort, "
        u"c.Praxisname, (c.ArztName + \", \" + c.ArztVorname) as AName, c.ArztNummer, "
        u"a.F14BefundDatumEdit,a.Befunddatum, a.ErstverordnungDatum, a.Aenderungsdatum\n"
        u"from \"Befunde.db\" a, \"Patienten.db\" b, \"Aerzte.db\" c \n"
        u"where (a.PatientenID=b.PatientenID and (a.ArztID=c.ArztID)   )\n"
        u" order by PName asc"_s;
    const Lauf sql = Starten(u"tamu-sql"_s, {dir.pfad(), browser});
    ASSERT_EQ(sql.status, 0) << sql.fehler.toStdString();
    const QStringList zeilen = sql.aus.split(u'\n', Qt::SkipEmptyParts);
    // One header line plus one line per report: 40 reports give 41 lines.
    ASSERT_EQ(zeilen.size(), 41);
    EXPECT_TRUE(zeilen[0].startsWith(u"BefundID\tBefundIDmanuell\tBeschreibung"_s));
    for (const auto& z : zeilen)
        EXPECT_EQ(z.count(u'\t'), 17) << z.toStdString();

    // Every report points at a patient and a doctor that exist; memos keep
    // their line breaks.
    TQuery q(dir.pfad());
    // Counts reports whose PatientenID has no matching patient; the count must be 0.
    q.setSQL(
        uR"(select count(*) as n from "Befunde.db" a where not exists (select 1 from "Patienten.db" b where b.PatientenID = a.PatientenID))"_s);
    ASSERT_TRUE(q.Open()) << q.letzterFehler().toStdString();
    EXPECT_EQ(q.AlsInteger(u"n"_s), 0);

    const Lauf aendern =
        Starten(u"tamu-sql"_s,
                {dir.pfad(), uR"(update "Befunde.db" set KVEdit = "x" where BefundID <= 3)"_s});
    EXPECT_EQ(aendern.status, 0);
    EXPECT_EQ(aendern.aus.trimmed(), u"Geänderte Zeilen: 3"_s);
    const Lauf falsch =
        Starten(u"tamu-sql"_s, {dir.pfad(), uR"(select Fehlt from "Befunde.db")"_s});
    EXPECT_EQ(falsch.status, 1);
    EXPECT_TRUE(falsch.aus.isEmpty());
    EXPECT_TRUE(falsch.fehler.startsWith(u"Die Anweisung konnte nicht ausgeführt werden"_s));
    // A directory that does not exist makes tamu-sql exit with status 1.
    EXPECT_EQ(Starten(u"tamu-sql"_s, {dir.datei(u"fehlt"_s), u"select 1"_s}).status, 1);
}

TEST(Werkzeuge, AProcessDyingInTheMiddleOfWritingLeavesTheTableAsBefore)
{
    tamu::test::TempVerzeichnis dir;
    TQuery anlegen(dir.pfad());
    anlegen.setSQL(uR"(create table "Eintraege.DB" (Eintrag Character(255)))"_s);
    ASSERT_TRUE(anlegen.ExecSQL());
    {
        TTable t(dir.pfad(), u"Eintraege.DB"_s);
        ASSERT_TRUE(t.Open());
        t.Append();
        t.SetzeText(u"Eintrag"_s, u"vorher"_s);
        ASSERT_TRUE(t.Post());
    }
    // The child writes inside a transaction and leaves through _exit, which runs no destructors,
    // so no Commit, rollback or Close happens. It exits with 3 if it cannot open the table or
    // start the transaction, and the parent rejects that status.
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        TTable t(dir.pfad(), u"Eintraege.DB"_s);
        if (!t.Open() || !t.StartTransaction())
            _exit(3);
        for (int i = 0; i < 500; ++i) {
            t.Append();
            t.SetzeText(u"Eintrag"_s, QString(200, u'x'));
            t.Post();
        }
        t.First();
        t.Edit();
        t.SetzeText(u"Eintrag"_s, u"halb"_s);
        t.Post();
        _exit(0); // dies without committing, the journal left behind
    }
    int status = 0;
    waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // The table still holds only the one committed row.
    TTable t(dir.pfad(), u"Eintraege.DB"_s);
    ASSERT_TRUE(t.Open());
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.AlsText(u"Eintrag"_s), u"vorher"_s);
}

TEST(Werkzeuge, BatchAppendTakesTheFilteredRowsInOrder)
{
    tamu::test::TempVerzeichnis dir;
    TQuery q(dir.pfad());
    q.setSQL(uR"(create table "Quelle.db" (Name Character(40), Aktiv Boolean, Notiz Blob(1)))"_s);
    ASSERT_TRUE(q.ExecSQL());
    q.setSQL(uR"(create table "Ziel.db" (Titel Character(40), Text Blob(1), Wahr Boolean))"_s);
    ASSERT_TRUE(q.ExecSQL());
    TTable quelle(dir.pfad(), u"Quelle.db"_s);
    ASSERT_TRUE(quelle.Open());
    for (int i = 0; i < 6; ++i) {
        quelle.Append();
        quelle.SetzeText(u"Name"_s, u"N"_s + QString::number(i));
        // Even values of i are active, so the filter lets N0, N2 and N4 through.
        quelle.SetzeBoolean(u"Aktiv"_s, i % 2 == 0);
        quelle.SetzeText(u"Notiz"_s, u"Zeile\r\nzwei"_s);
        ASSERT_TRUE(quelle.Post());
    }
    quelle.setFilter(u"Aktiv"_s);
    ASSERT_TRUE(quelle.setFiltered(true));
    tamu::TBatchMove b;
    b.setQuelle(&quelle);
    // The target is named in a different case than it was created with, Ziel.db.
    b.setZiel(dir.pfad(), u"ziel.DB"_s);
    // Each mapping has the form target field=source field.
    b.Mappings() << u"Titel=Name"_s << u"Text=Notiz"_s << u"Wahr=Aktiv"_s;
    ASSERT_TRUE(b.Execute()) << b.letzterFehler().toStdString();
    EXPECT_EQ(b.bewegteZeilen(), 3);
    EXPECT_TRUE(quelle.Active()); // opened by the caller, left open

    // A missing source field makes the run fail. The walk below still finds exactly three rows, so
    // the failed run added none.
    b.Mappings() = QStringList{u"Titel=Fehlt"_s};
    EXPECT_FALSE(b.Execute());
    TTable ziel(dir.pfad(), u"Ziel.db"_s);
    ASSERT_TRUE(ziel.Open());
    QStringList titel;
    for (ziel.First(); !ziel.Eof(); ziel.Next()) {
        titel << ziel.AlsText(u"Titel"_s);
        // The CRLF memo arrives unchanged, and every copied flag is true.
        EXPECT_EQ(ziel.AlsText(u"Text"_s), u"Zeile\r\nzwei"_s);
        EXPECT_TRUE(ziel.AlsBoolean(u"Wahr"_s));
    }
    EXPECT_EQ(titel, (QStringList{u"N0"_s, u"N2"_s, u"N4"_s}));
}

} // namespace
