/*
 * Checks the one-time takeover of old Paradox tables into SQLite files. Fixtures write Paradox
 * tables into a temp directory, and then opening a table, running a query or the program's
 * start-up provisioning converts them. Each test reads the outcome from three places: the files on
 * disk, the messages the scripted dialog service collected, and the converted tables opened
 * through TTable and TQuery. A converted table keeps its name, and its old .DB, .PX and .MB files
 * move into the Paradox-Original subfolder. A table that cannot be read stays as it was and is
 * reported. ParadoxTabelleUmwandeln is also called directly on single files.
 */
#include "data/bereitstellung.h"
#include "data/paradoxuebernahme.h"
#include "data/tquery.h"
#include "data/ttable.h"
#include "paradoxfixturen.h"
#include "scripteddialogservice.h"
#include "tempverzeichnis.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// Returns the whole file, or an empty array if the file cannot be opened.
QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool IstSqliteDatei(const QString& pfad)
{
    // A file counts as converted when it starts with the 16-byte SQLite header, which is its text
    // plus the closing zero byte. A missing file reads as empty and so counts as not converted.
    return Inhalt(pfad).startsWith(QByteArrayView("SQLite format 3\0", 16));
}

class ParadoxUebernahmeTest : public ::testing::Test {
protected:
    // Every test starts with the Paradox fixture tables written into its own temp directory.
    void SetUp() override { ASSERT_TRUE(test::ParadoxFixturenSchreiben(v.pfad())); }

    QString original(const QString& name) const
    {
        // Path of a moved-away original inside the Paradox-Original subfolder, joined with the
        // native separator.
        return v.pfad() + u"Paradox-Original"_s + QDir::separator() + name;
    }

    test::TempVerzeichnis v;
    // Records each message shown; the tests check the kind, text and number of messages.
    test::ScriptedDialogService dialoge;
};

TEST_F(ParadoxUebernahmeTest, DerProgrammstartUebernimmtAlleTabellenMitJedemWert)
{
    // Kept so the test can show below that the moved original is the same file byte for byte.
    const QByteArray alteBefunde = Inhalt(v.datei(u"Befunde.DB"_s));
    // What the program does at start: provision, then extend the report table.
    TabellenBereitstellen(v.pfad(),
                          MitTrenner(QCoreApplication::applicationDirPath() + u"/StDaten"_s));
    // Must succeed on the converted tables; a false here stops the test before any message is
    // checked.
    ASSERT_TRUE(TabellenFelderPruefen(v.pfad()));

    // Exactly one message: a single information that lists every converted table with its row
    // count and names the folder the originals went to.
    ASSERT_EQ(dialoge.meldungen().size(), 1) << dialoge.texte().join(u'|').toStdString();
    const QString text = dialoge.meldungen()[0].text;
    EXPECT_EQ(dialoge.meldungen()[0].art, MeldungsArt::Information);
    EXPECT_TRUE(text.contains(u"Befunde.DB (4 Datensätze)"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Patienten.DB (3 Datensätze)"_s));
    EXPECT_TRUE(text.contains(u"Aerzte.DB (2 Datensätze)"_s));
    EXPECT_TRUE(text.contains(u"Paradox-Original"_s));

    // For each of the three tables, the .DB is now SQLite, the old .DB and .PX sit among the
    // originals, and no .PX is left beside the new file.
    for (const QString& name : {u"Befunde"_s, u"Patienten"_s, u"Aerzte"_s}) {
        EXPECT_TRUE(IstSqliteDatei(v.datei(name + u".DB"_s))) << name.toStdString();
        EXPECT_TRUE(QFile::exists(original(name + u".DB"_s)));
        EXPECT_TRUE(QFile::exists(original(name + u".PX"_s)));
        EXPECT_FALSE(QFile::exists(v.datei(name + u".PX"_s)));
    }
    EXPECT_EQ(Inhalt(original(u"Befunde.DB"_s)), alteBefunde);
    EXPECT_TRUE(QFile::exists(original(u"Befunde.MB"_s)));
    // Tables of other names are no business of the program.
    EXPECT_FALSE(IstSqliteDatei(v.datei(u"Typen.DB"_s)));

    TTable befunde(v.pfad(), u"Befunde.DB"_s);
    ASSERT_TRUE(befunde.Open());
    EXPECT_TRUE(befunde.FeldVorhanden(u"KVEdit"_s));
    // Field kinds come over as auto key, logical and memo.
    EXPECT_EQ(befunde.feldArt(u"BefundID"_s), FeldArt::AutoInc);
    EXPECT_EQ(befunde.feldArt(u"DyslalieCheckBox"_s), FeldArt::Boolean);
    EXPECT_EQ(befunde.feldArt(u"BemerkungenMemo"_s), FeldArt::Memo);
    // Columns of this generation that the old table lacked are there, empty.
    EXPECT_EQ(befunde.feldArt(u"F14PrognoseMemo"_s), FeldArt::Memo);
    EXPECT_EQ(befunde.feldArt(u"SprachStCheckBox"_s), FeldArt::Boolean);
    const auto& erwartet = test::AlteBefunde();
    // Every old row comes over in stored order and is checked field by field against the fixture's
    // expected values.
    ASSERT_EQ(befunde.RecordCount(), int(erwartet.size()));
    befunde.First();
    for (const auto& b : erwartet) {
        EXPECT_EQ(befunde.AlsInteger(u"BefundID"_s), b.id);
        EXPECT_EQ(befunde.AlsText(u"BefundIDmanuell"_s), b.manuell);
        EXPECT_EQ(befunde.AlsText(u"Beschreibung"_s), b.beschreibung);
        EXPECT_EQ(befunde.AlsBoolean(u"DyslalieCheckBox"_s), b.dyslalie);
        EXPECT_EQ(befunde.AlsText(u"BemerkungenMemo"_s), b.memo) << b.id;
        befunde.Next();
    }
    // The auto key goes on from the header's last value, not from the highest key.
    ASSERT_TRUE(befunde.Append());
    befunde.SetzeText(u"Beschreibung"_s, u"neu"_s);
    ASSERT_TRUE(befunde.Post());
    EXPECT_EQ(befunde.AlsInteger(u"BefundID"_s), test::kBefundeAutoWert + 1);
    befunde.Close();

    TTable patienten(v.pfad(), u"Patienten.DB"_s);
    ASSERT_TRUE(patienten.Open());
    ASSERT_TRUE(patienten.Append());
    patienten.SetzeText(u"Name"_s, u"Neu"_s);
    EXPECT_TRUE(patienten.SetzeText(u"Telefonnummer1"_s, u"0221 1"_s));
    ASSERT_TRUE(patienten.Post());
    // Patienten follows the same rule: its auto key also continues from its own header value.
    EXPECT_EQ(patienten.AlsInteger(u"PatientenID"_s), test::kPatientenAutoWert + 1);
    patienten.Close();

    // Every report still finds its patient and its doctor.
    TQuery q(v.pfad());
    // Inner join over all three converted tables. A row appears only if both of its keys still
    // match, so four rows show that no key was lost.
    q.setSQL(u"select b.BefundID, p.Name, p.Geburtstag, a.ArztName from \"Befunde.DB\" b, "
             "\"Patienten.DB\" p, \"Aerzte.DB\" a where b.PatientenID = p.PatientenID and "
             "b.ArztID = a.ArztID order by b.BefundID"_s);
    ASSERT_TRUE(q.Open()) << q.letzterFehler().toStdString();
    QStringList zeilen;
    for (q.First(); !q.Eof(); q.Next())
        zeilen << q.AlsText(u"BefundID"_s) + u' ' + q.AlsText(u"Name"_s) + u' ' +
                      q.AlsText(u"Geburtstag"_s) + u' ' + q.AlsText(u"ArztName"_s);
    // Report 11's patient has no birthday, so its line has two blanks between the name and the
    // doctor.
    EXPECT_EQ(zeilen,
              (QStringList{u"10 Müller 01.02.1960 Schäfer"_s, u"11 Weiß  Größer"_s,
                           u"12 Öztürk 31.12.1999 Schäfer"_s, u"13 Müller 01.02.1960 Größer"_s}));

    // Once converted, nothing more happens and nothing more is said.
    TTable nochmal(v.pfad(), u"Aerzte.DB"_s);
    ASSERT_TRUE(nochmal.Open());
    // Still one message: opening a table that is already SQLite neither converts it nor reports
    // again.
    EXPECT_EQ(dialoge.meldungen().size(), 1);
}

TEST_F(ParadoxUebernahmeTest, EinBeschaedigteTabelleBleibtUnveraendertUndWirdEinmalGemeldet)
{
    QFile f(v.datei(u"Befunde.DB"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The first data block's successor points to itself.
    const QByteArray kopf = f.read(0x10);
    // The header size is a 16-bit little-endian value at bytes 2 and 3. For example, bytes 00 08
    // give 0x0800, which is 2048, the offset the write below goes to.
    const int kopfGroesse = quint8(kopf[2]) | (quint8(kopf[3]) << 8);
    ASSERT_TRUE(f.seek(kopfGroesse));
    ASSERT_EQ(f.write(QByteArray("\x01\x00", 2)), 2);
    f.close();
    const QByteArray vorher = Inhalt(v.datei(u"Befunde.DB"_s));

    TTable befunde(v.pfad(), u"Befunde.DB"_s);
    // Opening Befunde starts the takeover of all tables; Befunde fails and the others are
    // converted.
    EXPECT_FALSE(befunde.Open());
    EXPECT_FALSE(befunde.Open());
    // Two failed opens still give only one error message, not one per attempt.
    ASSERT_EQ(dialoge.meldungen().size(), 2) << dialoge.texte().join(u'|').toStdString();
    // The intact tables are taken over; the damaged one is named with its reason.
    EXPECT_EQ(dialoge.meldungen()[0].art, MeldungsArt::Information);
    EXPECT_TRUE(dialoge.meldungen()[0].text.contains(u"Patienten.DB (3 Datensätze)"_s));
    EXPECT_EQ(dialoge.meldungen()[1].art, MeldungsArt::Fehler);
    EXPECT_TRUE(dialoge.meldungen()[1].text.contains(u"Blockkette"_s))
        << dialoge.meldungen()[1].text.toStdString();
    // The damaged table is left byte for byte as it was. Its memo file stays in place, no
    // half-written .neu file is left beside it and no copy appears among the originals.
    EXPECT_EQ(Inhalt(v.datei(u"Befunde.DB"_s)), vorher);
    EXPECT_TRUE(QFile::exists(v.datei(u"Befunde.MB"_s)));
    EXPECT_FALSE(QFile::exists(v.datei(u"Befunde.DB.neu"_s)));
    EXPECT_FALSE(QFile::exists(original(u"Befunde.DB"_s)));
}

TEST_F(ParadoxUebernahmeTest, FehlendeMemodateiVerhindertDieUebernahme)
{
    // Without its memo file the table cannot be taken over, even through a query.
    ASSERT_TRUE(QFile::remove(v.datei(u"Befunde.MB"_s)));
    TQuery q(v.pfad());
    q.setSQL(u"select * from \"Befunde.DB\""_s);
    EXPECT_FALSE(q.Open());
    ASSERT_FALSE(dialoge.meldungen().isEmpty());
    EXPECT_TRUE(dialoge.meldungen().back().text.contains(u"Memodatei"_s));
    EXPECT_FALSE(IstSqliteDatei(v.datei(u"Befunde.DB"_s)));
}

TEST_F(ParadoxUebernahmeTest, VerfaelschteKopienWerdenGanzOderGarNichtUebernommen)
{
    const QByteArray tabelle = Inhalt(v.datei(u"Befunde.DB"_s));
    const QByteArray memos = Inhalt(v.datei(u"Befunde.MB"_s));
    // The seed is fixed, so each run changes the same bytes.
    QRandomGenerator zufall(815);
    int uebernommen = 0;
    for (int runde = 0; runde < 30; ++runde) {
        QByteArray t = tabelle;
        QByteArray m = memos;
        // Four random byte writes per round; about one write in three goes to the memos, the rest
        // to the table.
        for (int s = 0; s < 4; ++s) {
            // The header and the one data block of the table, or the memos.
            QByteArray& ziel = zufall.bounded(3) == 0 ? m : t;
            // The pointer comparison tells which array was chosen. Table writes stay within the
            // first 0x1000 bytes, while memo writes may hit any byte.
            const int bereich = &ziel == &t ? 0x1000 : int(ziel.size());
            ziel[qsizetype(zufall.bounded(bereich))] = char(zufall.bounded(256));
        }
        // The changed pair is written under a fresh name, so the fixture's own Befunde stays
        // untouched.
        for (const auto& [name, bytes] :
             {std::pair{u"Kopie.DB"_s, t}, std::pair{u"Kopie.MB"_s, m}}) {
            QFile f(v.datei(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        QString fehler;
        qint64 zeilen = -1;
        const QString ziel = v.datei(u"kopie.db.neu"_s);
        // All or nothing: success means all four rows came over and the new table opens, while
        // failure means an error message and no target file.
        if (ParadoxTabelleUmwandeln(v.datei(u"Kopie.DB"_s), ziel, &fehler, &zeilen)) {
            ++uebernommen;
            EXPECT_EQ(zeilen, 4);
            TTable neu(v.pfad(), u"kopie.db.neu"_s);
            ASSERT_TRUE(neu.Open());
            EXPECT_EQ(neu.RecordCount(), 4);
            neu.Close();
            QFile::remove(ziel);
        } else {
            EXPECT_FALSE(fehler.isEmpty());
            EXPECT_FALSE(QFile::exists(ziel));
        }
    }
    // Most single changes hit bytes nobody reads; some must be caught.
    EXPECT_GT(uebernommen, 0);
    EXPECT_LT(uebernommen, 30);
}

TEST_F(ParadoxUebernahmeTest, UnbekannteCodeseiteWirdNichtGeraten)
{
    QFile f(v.datei(u"Aerzte.DB"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Writes 852 into the header at 0x6A, as the two little-endian bytes of 0x0354.
    ASSERT_TRUE(f.seek(0x6A));
    ASSERT_EQ(f.write(QByteArray("\x54\x03", 2)), 2); // 852
    f.close();
    QString fehler;
    // Without a given code page, the unknown one is refused by name and nothing is written.
    EXPECT_FALSE(ParadoxTabelleUmwandeln(v.datei(u"Aerzte.DB"_s), v.datei(u"neu.db"_s), &fehler));
    EXPECT_TRUE(fehler.contains(u"Codepage 852"_s)) << fehler.toStdString();
    EXPECT_FALSE(QFile::exists(v.datei(u"neu.db"_s)));
    // With a code page chosen by the user it is read.
    qint64 zeilen = 0;
    // The last argument names the code page to read with, here 1252; both rows then come over.
    ASSERT_TRUE(ParadoxTabelleUmwandeln(v.datei(u"Aerzte.DB"_s), v.datei(u"neu.db"_s), &fehler,
                                        &zeilen, 1252));
    EXPECT_EQ(zeilen, 2);
}

TEST_F(ParadoxUebernahmeTest, EinZweitesAltesArchivVerdraengtKeineOriginale)
{
    // The first open converts the tables and moves the originals away.
    TTable erst(v.pfad(), u"Patienten.DB"_s);
    ASSERT_TRUE(erst.Open());
    erst.Close();
    // A restored old archive brings the old files back.
    test::TempVerzeichnis zweit;
    ASSERT_TRUE(test::ParadoxFixturenSchreiben(zweit.pfad()));
    for (const QString& name : {u"Patienten.DB"_s, u"Patienten.PX"_s}) {
        QFile::remove(v.datei(name));
        ASSERT_TRUE(QFile::copy(zweit.datei(name), v.datei(name)));
    }
    // The lowercase name finds the same table. The restored Paradox files are converted again and
    // give three rows.
    TTable dann(v.pfad(), u"patienten.db"_s);
    ASSERT_TRUE(dann.Open());
    EXPECT_EQ(dann.RecordCount(), 3);
    EXPECT_TRUE(QFile::exists(original(u"Patienten.DB"_s)));
    // The second set of originals is stored with a (2) suffix, so the first set is kept.
    EXPECT_TRUE(QFile::exists(original(u"Patienten (2).DB"_s)));
    EXPECT_TRUE(QFile::exists(original(u"Patienten (2).PX"_s)));
    // One information message per takeover.
    EXPECT_EQ(dialoge.meldungen().size(), 2);
}

} // namespace
} // namespace tamu
