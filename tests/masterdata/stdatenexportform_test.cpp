/*
 * Tests the form that exports selected patients or doctors to a file and imports them into another
 * data directory. The fixture points the temporary working directory at its own folder and fills a
 * second data directory with standard tables. It also keeps a copy of the run parameters whose
 * master data directory is that second folder. zeigen re-shows the form with a mode, a kind of
 * master data and optionally the other directory. The list texts and check states are then checked
 * against the working tables read back through SQL. Dialog answers and file choices are queued on
 * the scripted dialog service before the action that asks for them.
 */
#include "data/tquery.h"
#include "dialogfixture.h"
#include "masterdata/stdatenexportform.h"
#include "paradoxfixturen.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {
namespace {

class StDatenExportFormTest : public StammdatenDialogTest {
protected:
    StDatenExportFormTest()
    {
        // The export and import working tables are created here, which the end of the first test
        // checks by file name.
        verzeichnisse.TempVerzeichnis = temp.pfad();
        StandardDatenKopieren(andere.pfad());
        // The copy differs only in StammdatenVerzeichnis, so an import shown with it writes into
        // the second directory and leaves the fixture's own tables alone.
        andereParameter = parameter;
        andereParameter.StammdatenVerzeichnis = andere.pfad();
    }

    QListWidget* liste() { return form.findChild<QListWidget*>(u"DBCtrlGrid1"_s); }
    QPushButton* knopf(const QString& name) { return form.findChild<QPushButton*>(name); }
    QStringList texte()
    {
        QStringList t;
        for (int i = 0; i < liste()->count(); ++i)
            t << liste()->item(i)->text();
        return t;
    }
    // Hiding first makes the following show run the form's show-time loading again, including the
    // file dialog in import mode. The context is copied so that switching to the other parameters
    // never changes the fixture's own kontext.
    void zeigen(const QString& modus, Stammart art, bool imAnderenVerzeichnis = false)
    {
        form.hide();
        StammdatenKontext k = kontext;
        if (imAnderenVerzeichnis)
            k.parameter = &andereParameter;
        form.setKontext(k);
        form.setModus(modus);
        form.setArt(art);
        form.show();
        QApplication::processEvents();
    }
    // Runs the statement in the given directory and returns the first column of every row as text.
    // The file name only labels a failing open.
    QStringList spalte(const QString& verzeichnis, const QString& datei, const QString& sql)
    {
        TQuery q(verzeichnis);
        q.setSQL(sql);
        EXPECT_TRUE(q.Open()) << datei.toStdString() << q.letzterFehler().toStdString();
        QStringList werte;
        for (q.First(); !q.Eof(); q.Next())
            werte << q.AlsText(q.feldNamen().value(0));
        return werte;
    }

    TempVerzeichnis temp;
    TempVerzeichnis andere;
    TempVerzeichnis ablage;
    Laufzeitparameter andereParameter;
    TStDatenExportForm form;
};

TEST_F(StDatenExportFormTest, ExportUndImportZwischenZweiDatenverzeichnissen)
{
    patient({{u"PatientenNummer"_s, u"P-1"_s}, {u"Name"_s, u"Weiß"_s}, {u"VorName"_s, u"Änne"_s}});
    patient({{u"PatientenNummer"_s, u"P-2"_s},
             {u"Name"_s, u"Müller"_s},
             {u"VorName"_s, u"Jürgen"_s},
             {u"Geburtstag"_s, u"01.02.1960"_s},
             {u"Ort"_s, u"Köln"_s}});
    patient({{u"PatientenNummer"_s, u"7"_s}, {u"Name"_s, u"Öztürk"_s}, {u"Ort"_s, u"Bonn"_s}});
    patient({{u"PatientenNummer"_s, u"P-9"_s}, {u"Name"_s, u"Zander"_s}});
    // The other directory already has a patient numbered P-2.
    {
        TTable t(andere.pfad(), u"Patienten.DB"_s);
        ASSERT_TRUE(t.Open());
        ASSERT_TRUE(t.Append());
        t.SetzeText(u"PatientenNummer"_s, u"P-2"_s);
        t.SetzeText(u"Name"_s, u"Schon da"_s);
        ASSERT_TRUE(t.Post());
    }
    // Row count of the second directory before any import, or -1 if it cannot be opened. It lets
    // the "Nein" step below prove nothing was written.
    const int vorher = [&] {
        TTable t(andere.pfad(), u"Patienten.DB"_s);
        return t.Open() ? t.RecordCount() : -1;
    }();

    zeigen(u"Export"_s, Stammart::Patient);
    EXPECT_EQ(form.windowTitle(), u"Patientendaten exportieren"_s);
    EXPECT_FALSE(knopf(u"DateiButton"_s)->isVisible());
    // Entries are ordered by name and join the present parts with " – ". Missing parts such as the
    // date or place are left out, as in "Weiß, Änne".
    EXPECT_EQ(texte(), (QStringList{u"Müller, Jürgen – 01.02.1960 – Köln"_s, u"Öztürk – Bonn"_s,
                                    u"Weiß, Änne"_s, u"Zander"_s}));
    // Nothing chosen: the user is told so, and no dialog opens.
    knopf(u"AusfuehrenButton"_s)->click();
    EXPECT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.dateiDialoge().isEmpty());

    // Checking an item writes the choice into the working table's "ausgewaehlt" column. Item 3 is
    // checked and then unchecked, so only Müller and Öztürk stay selected.
    liste()->item(0)->setCheckState(Qt::Checked);
    liste()->item(1)->setCheckState(Qt::Checked);
    liste()->item(3)->setCheckState(Qt::Checked);
    liste()->item(3)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(
        spalte(temp.pfad(), u"Export.db"_s, u"select Name from \"Export.db\" where ausgewaehlt"_s),
        (QStringList{u"Müller"_s, u"Öztürk"_s}));

    // A quote in the name cannot end the table name of the statements.
    const QString datei = ablage.datei(u"Austausch \"alt\".db"_s);
    dialoge.vergessen();
    dialoge.waehleDatei(datei);
    knopf(u"AusfuehrenButton"_s)->click();
    // The message counts the exported rows (2) and shows the chosen path with native separators.
    ASSERT_EQ(dialoge.texte(), QStringList{u"Es wurden 2 Patienten in die Datei \""_s +
                                           QDir::toNativeSeparators(datei) + u"\" exportiert."_s});
    TTable exportiert(ablage.pfad(), u"Austausch \"alt\".db"_s);
    ASSERT_TRUE(exportiert.Open());
    EXPECT_EQ(exportiert.RecordCount(), 2);
    // The selection column belongs only to the working table and is not carried into the exported
    // file.
    EXPECT_FALSE(exportiert.FeldVorhanden(u"ausgewaehlt"_s));
    exportiert.Close();

    // A cancelled open dialog leaves the list as it was: empty.
    dialoge.vergessen();
    dialoge.waehleDatei(std::nullopt);
    // In import mode showing the form opens the file dialog at once. The queued nullopt acts as a
    // cancelled choice.
    zeigen(u"Import"_s, Stammart::Patient, true);
    EXPECT_EQ(form.windowTitle(), u"Patientendaten importieren"_s);
    EXPECT_EQ(dialoge.dateiDialoge(),
              QStringList{u"Wählen Sie die zu importierende Datei mit Patientendaten aus"_s});
    EXPECT_EQ(liste()->count(), 0);

    dialoge.waehleDatei(datei);
    // Choosing the exported file lists exactly the two exported patients, in the same format as
    // the export list.
    knopf(u"DateiButton"_s)->click();
    EXPECT_EQ(texte(), (QStringList{u"Müller, Jürgen – 01.02.1960 – Köln"_s, u"Öztürk – Bonn"_s}));
    knopf(u"AlleButton"_s)->click();
    EXPECT_EQ(liste()->item(1)->checkState(), Qt::Checked);
    // Saying no writes nothing.
    dialoge.antworte(Antwort::Nein);
    knopf(u"AusfuehrenButton"_s)->click();
    EXPECT_EQ(zeilen(Stammart::Patient), 4);
    {
        TTable t(andere.pfad(), u"Patienten.DB"_s);
        ASSERT_TRUE(t.Open());
        EXPECT_EQ(t.RecordCount(), vorher);
    }
    dialoge.vergessen();
    dialoge.antworte(Antwort::Ja);
    knopf(u"AusfuehrenButton"_s)->click();
    // Text 0 is the confirmation question, and text 1 is the result message.
    EXPECT_EQ(dialoge.texte().value(1), u"Es wurden 2 Patienten importiert."_s);
    EXPECT_EQ(form.importiert(), 2);

    // New keys; a taken number gives way to the new key, a free one stays.
    TQuery q(andere.pfad());
    q.setSQL(u"select PatientenID, PatientenNummer, Name, Geburtstag from \"Patienten.DB\" "
             "where Name = 'Müller' or Name = 'Öztürk' order by Name"_s);
    ASSERT_TRUE(q.Open());
    ASSERT_EQ(q.RecordCount(), 2);
    q.First();
    EXPECT_EQ(q.AlsText(u"PatientenNummer"_s), q.AlsText(u"PatientenID"_s));
    EXPECT_EQ(q.AlsText(u"Geburtstag"_s), u"01.02.1960"_s);
    q.Next();
    EXPECT_EQ(q.AlsText(u"PatientenNummer"_s), u"7"_s);
    // Export and import keep separate working tables.
    EXPECT_TRUE(QFile::exists(temp.datei(u"Export.db"_s)));
    EXPECT_TRUE(QFile::exists(temp.datei(u"Import.db"_s)));
}

// Covers wrong sources: a doctors table chosen for a patient import gives a "required data"
// message and an empty list, and a missing file returns false with its own message. An export
// aimed at the program's own patient table gives exactly one error message, and that table can
// still be opened afterwards.
TEST_F(StDatenExportFormTest, FalscheOderFehlendeQuelldateien)
{
    const QString aerzte = tmp.datei(u"Aerzte.DB"_s);
    dialoge.waehleDatei(aerzte);
    zeigen(u"Import"_s, Stammart::Patient, true);
    EXPECT_EQ(dialoge.texte(), QStringList{u"In der Datei \""_s + QDir::toNativeSeparators(aerzte) +
                                           u"\" sind nicht die erforderlichen Daten vorhanden."_s});
    EXPECT_EQ(liste()->count(), 0);

    dialoge.vergessen();
    EXPECT_FALSE(form.QuelldatenAnzeigen(tmp.datei(u"fehlt.db"_s)));
    EXPECT_EQ(dialoge.texte(), QStringList{u"Die Quelldatei \""_s +
                                           QDir::toNativeSeparators(tmp.datei(u"fehlt.db"_s)) +
                                           u"\" existiert nicht."_s});

    // The program's own table is never the export's target.
    arzt({{u"ArztNummer"_s, u"A-1"_s}, {u"ArztName"_s, u"Schäfer"_s}, {u"PraxisName"_s, u"Dom"_s}});
    zeigen(u"Export"_s, Stammart::Arzt);
    EXPECT_EQ(form.windowTitle(), u"Ärztedaten exportieren"_s);
    ASSERT_GE(liste()->count(), 1);
    // Shown again, the working table is made afresh and again takes the choice.
    knopf(u"AlleButton"_s)->click();
    zeigen(u"Export"_s, Stammart::Arzt);
    EXPECT_EQ(liste()->item(0)->checkState(), Qt::Unchecked);
    knopf(u"AlleButton"_s)->click();
    EXPECT_EQ(liste()->item(0)->checkState(), Qt::Checked);
    dialoge.vergessen();
    // Lower-case spelling of the program's own patient table, chosen as the export target.
    dialoge.waehleDatei(tmp.datei(u"patienten.db"_s));
    knopf(u"AusfuehrenButton"_s)->click();
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen()[0].art, MeldungsArt::Fehler);
    EXPECT_GT(zeilen(Stammart::Patient), -1);
}

TEST_F(StDatenExportFormTest, ImportAusAltenParadoxTabellen)
{
    TempVerzeichnis alt;
    ASSERT_TRUE(ParadoxFixturenSchreiben(alt.pfad()));
    // Bytes of the old doctors table before import, to prove below that reading it changed
    // nothing.
    const QByteArray vorher = [&] {
        QFile f(alt.datei(u"Aerzte.DB"_s));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    dialoge.waehleDatei(alt.datei(u"Aerzte.DB"_s));
    zeigen(u"Import"_s, Stammart::Arzt, true);
    // Reading the old table shows no message at all; on failure the joined texts are printed.
    ASSERT_TRUE(dialoge.texte().isEmpty()) << dialoge.texte().join(u'|').toStdString();
    EXPECT_EQ(texte(), (QStringList{u"Gemeinschaftspraxis Süd – Größer, Hans – Düren"_s,
                                    u"Praxis am Dom – Schäfer, Brigitte – Köln"_s}));
    // Another directory's old tables are read, never converted in place.
    QFile f(alt.datei(u"Aerzte.DB"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
    // No "Paradox-Original" folder appears beside the old tables in the source directory.
    EXPECT_FALSE(QDir(alt.pfad() + u"Paradox-Original"_s).exists());

    knopf(u"AlleButton"_s)->click();
    dialoge.antworte(Antwort::Ja);
    knopf(u"AusfuehrenButton"_s)->click();
    EXPECT_EQ(dialoge.texte().value(1), u"Es wurden 2 Ärzte importiert."_s);

    // A damaged old table: a German message, nothing listed.
    QByteArray kaputt = vorher;
    // Half of a readable table is written as Kaputt.DB. Opening it must fail with one message
    // containing "kann nicht gelesen werden" and leave the list empty.
    kaputt.truncate(kaputt.size() / 2);
    QFile k(alt.datei(u"Kaputt.DB"_s));
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write(kaputt);
    k.close();
    dialoge.vergessen();
    EXPECT_FALSE(form.QuelldatenAnzeigen(alt.datei(u"Kaputt.DB"_s)));
    ASSERT_EQ(dialoge.texte().size(), 1);
    EXPECT_TRUE(dialoge.texte()[0].contains(u"kann nicht gelesen werden"_s))
        << dialoge.texte()[0].toStdString();
    EXPECT_EQ(liste()->count(), 0);
}

} // namespace
} // namespace tamu::test
