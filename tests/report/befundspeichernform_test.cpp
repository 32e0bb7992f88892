/*
 * Tests the dialog that saves a report under a description and number, on a fixture database with
 * one patient, one doctor and four reports. SetUp hands the dialog a context whose callbacks lead
 * back into the fixture. The speichern callback records each call in gespeichert and then writes
 * the identity columns to Befunde.db. The formTitleVergeben callback is logged in aufrufe. Each
 * test opens the dialog with zeigen(), drives its controls and checks the proposed text, the
 * questions that reach dialoge, the recorded saves and the rows in the grid.
 */
#include "befunddialogfixture.h"
#include "dialogs/querymodell.h"
#include "report/befundspeichernform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// One call of the speichern callback, exactly as the dialog passed it: description, number text
// and overwrite flag.
struct Gespeichert {
    QString beschreibung;
    QString nummer;
    bool ueberschreiben;
};

class BefundSpeichernFormTest : public test::BefundDialogTest<TBefundSpeichernForm> {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because the lines below use daten.pfad() and kontext().
        BefundDialogTest::SetUp();
        const QString v = daten.pfad();
        // VorName carries blanks on both sides, yet the first test expects "Müller, Jörg (Dr.),
        // geb. 01.02.2015", so the proposal must trim the first name.
        Ausfuehren(
            v,
            uR"(insert into "Patienten.DB" (PatientenNummer, Name, VorName, Titel, Geburtstag) values ("P1", "Müller", " Jörg ", "Dr.", "01.02.2015"))"_s);
        Ausfuehren(
            v,
            uR"(insert into "Aerzte.DB" (ArztNummer, PraxisName) values ("A1", "Praxis am Park"))"_s);
        // The second description differs from the first only in letter case and a " (1)" suffix,
        // so a clash with "ERSTBEFUND" has to skip " (1)" and go on to " (2)".
        for (const char16_t* b :
             {u"Erstbefund", u"erstbefund (1)", u"Abschluss", u"Zwischenbericht"})
            befundAnlegen(QString::fromUtf16(b));

        BefundKontext k = kontext();
        // The lambda reads patientenID on each call, so a test can switch the patient between
        // shows without building a new context.
        k.gewaehltePatientenID = [this] { return patientenID; };
        // The call is recorded before the table write, so gespeichert counts calls that reached
        // the callback even when the write then fails.
        k.speichern = [this](const QString& b, const QString& n, bool u) {
            gespeichert.append({b, n, u});
            return befundSpeichern(b, n, u);
        };
        k.formTitleVergeben = [this] { aufrufe << u"formTitleVergeben"_s; };
        dialog.setKontext(k);
    }

    // Posts once so the table assigns BefundID, then edits the same row to set BefundIDmanuell to
    // "N" plus that ID; the grid tests expect the four seeded reports as N1 to N4.
    void befundAnlegen(const QString& beschreibung)
    {
        TTable t(daten.pfad(), u"Befunde.db"_s);
        // ASSERT_* in a void helper only leaves the helper, so a failed seed shows up as a test
        // failure but does not stop SetUp.
        ASSERT_TRUE(t.Open());
        ASSERT_TRUE(t.Append());
        t.SetzeText(u"Beschreibung"_s, beschreibung);
        t.SetzeText(u"PatientenID"_s, u"1"_s);
        t.SetzeText(u"ArztID"_s, u"1"_s);
        ASSERT_TRUE(t.Post()) << t.letzterFehler().toStdString();
        t.Edit();
        t.SetzeText(u"BefundIDmanuell"_s, u"N"_s + t.AlsText(u"BefundID"_s));
        ASSERT_TRUE(t.Post());
    }

    // The save direction of the main window, reduced to the identity columns.
    bool befundSpeichern(const QString& beschreibung, const QString& nummer, bool ueberschreiben)
    {
        TTable t(daten.pfad(), u"Befunde.db"_s);
        if (!t.Open())
            return false;
        // With the overwrite flag, the row found by description is edited in place, so the row
        // count stays the same; without the flag, or when no row matches, a new row is appended.
        if (ueberschreiben && t.Locate(u"Beschreibung"_s, beschreibung, true))
            t.Edit();
        else
            t.Append();
        t.SetzeText(u"Beschreibung"_s, beschreibung);
        // A blank number, or one that still holds the "<<autom.>>" placeholder, is not written, so
        // BefundIDmanuell keeps whatever the row already had.
        if (!nummer.trimmed().isEmpty() && !nummer.contains(u"<<autom.>>"_s))
            t.SetzeText(u"BefundIDmanuell"_s, nummer);
        t.SetzeText(u"PatientenID"_s, patientenID);
        // Returns Post's result, and returns false earlier when the table cannot be opened.
        return t.Post();
    }

    // Lists every description in table order; the tests use its size, which is 4 after seeding, 5
    // after a numbered append and still 5 after an overwrite.
    QStringList beschreibungen() const
    {
        QStringList l;
        TTable t(daten.pfad(), u"Befunde.db"_s);
        EXPECT_TRUE(t.Open());
        for (t.First(); !t.Eof(); t.Next())
            l << t.AlsText(u"Beschreibung"_s);
        return l;
    }

    // What the grid shows, top to bottom, in its visible columns.
    QStringList zeilen() const
    {
        QStringList l;
        const QAbstractItemModel* m = dialog.grid()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList z;
            for (int c = 0; c < m->columnCount(); ++c) {
                if (!dialog.grid()->isColumnHidden(c))
                    z << m->index(r, c).data().toString();
            }
            l << z.join(u'|');
        }
        return l;
    }

    // The sort column is the one whose header font is underlined, and it is written as
    // "_Beschreibung_" so that a plain list comparison can check it.
    QStringList ueberschriften() const
    {
        QStringList l;
        const QAbstractItemModel* m = dialog.grid()->model();
        for (int c = 0; c < m->columnCount(); ++c) {
            if (dialog.grid()->isColumnHidden(c))
                continue;
            const QString t = m->headerData(c, Qt::Horizontal).toString();
            const QFont f = m->headerData(c, Qt::Horizontal, Qt::FontRole).value<QFont>();
            l << (f.underline() ? u"_"_s + t + u"_"_s : t);
        }
        return l;
    }

    // Defaults to "1", the PatientenID that befundAnlegen gives every seeded report.
    QString patientenID = u"1"_s;
    QList<Gespeichert> gespeichert;
};

// The proposal is built when the dialog is shown. A non-blank diagnosis is trimmed and wins over
// the boxes. Otherwise the checked boxes are named in a fixed order (Sprech before Schluck,
// whatever the list order), and the Sonstige box contributes its combo text. An unknown key gives
// "Patient: 42".
TEST_F(BefundSpeichernFormTest, ProposesPatientAndDiagnosisOrTheCheckedDisorders)
{
    struct Fall {
        QString patient;
        QString diagnose;
        QStringList angekreuzt;
        QString sonstige;
        QString erwartet;
    };
    const QString mueller = u"Müller, Jörg (Dr.), geb. 01.02.2015"_s;
    const Fall faelle[] = {
        {u"1"_s, u" Dyslalie "_s, {u"SprachStCheckBox"_s}, {}, mueller + u", Dyslalie"_s},
        {u"1"_s,
         {},
         {u"SprachStCheckBox"_s, u"StimmstCheckBox"_s},
         {},
         mueller + u", Sprachstörung, Stimmstörung"_s},
        {u"1"_s,
         u"  "_s,
         {u"SchluckstCheckBox"_s, u"SprechStCheckBox"_s, u"SonstigeStCheckBox"_s},
         u"Poltern"_s,
         mueller + u", Sprechstörung, Schluckstörung, Poltern"_s},
        // No patient chosen: no leading comma.
        {{},
         {},
         {u"SprachStCheckBox"_s, u"StimmstCheckBox"_s},
         {},
         u"Sprachstörung, Stimmstörung"_s},
        {{}, u"Stottern"_s, {}, {}, u"Stottern"_s},
        // A key that no patient has any more.
        {u"42"_s, {}, {}, {}, u"Patient: 42"_s},
    };
    for (const Fall& f : faelle) {
        patientenID = f.patient;
        // Every control is set on every pass, with each box unchecked unless the case lists it, so
        // no state carries over from the previous case.
        formular.steuerelement<QComboBox>(u"LogopDiagnoseComboBox"_s)->setCurrentText(f.diagnose);
        for (const QString& name :
             {u"SprachStCheckBox"_s, u"SprechStCheckBox"_s, u"StimmstCheckBox"_s,
              u"SchluckstCheckBox"_s, u"SonstigeStCheckBox"_s})
            formular.steuerelement<QCheckBox>(name)->setChecked(f.angekreuzt.contains(name));
        formular.steuerelement<QComboBox>(u"SonstigeStComboBox"_s)->setCurrentText(f.sonstige);

        zeigen();
        EXPECT_EQ(el<QLineEdit>(u"Edit1")->text(), f.erwartet);
        EXPECT_EQ(el<QLineEdit>(u"Edit2")->text(), u"<<autom.>>"_s);
        EXPECT_EQ(el<QPushButton>(u"AbbrechenButton")->text(), u"Abbrechen"_s);
        // Hidden again so that the next zeigen() builds a fresh proposal.
        dialog.hide();
    }
}

// "ERSTBEFUND" clashes with "Erstbefund", so matching ignores letter case. The question quotes the
// typed text and offers Yes, No and Cancel.
TEST_F(BefundSpeichernFormTest, ATakenDescriptionIsOverwrittenOrNumberedOrLeftAlone)
{
    zeigen();
    auto* edit1 = el<QLineEdit>(u"Edit1");
    const QString frage =
        u"Es gibt bereits einen Befund \"ERSTBEFUND\". Sie können den bereits existierenden "
        u"Befund entweder überschreiben (JA) oder aber den aktuellen Befund hinzufügen (NEIN).\r\n"
        u"Vorhandenen Befund überschreiben?"_s;

    // Cancel: nothing saved, the dialog stays.
    edit1->setText(u"ERSTBEFUND"_s);
    dialoge.antworte(Antwort::Abbrechen);
    QTest::mouseClick(el<QPushButton>(u"SpeichernButton"), Qt::LeftButton);
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen()[0].text, frage);
    EXPECT_EQ(dialoge.meldungen()[0].knoepfe, Knoepfe::JaNeinAbbrechen);
    EXPECT_TRUE(gespeichert.isEmpty());
    EXPECT_TRUE(dialog.isVisible());

    // No: " (1)" is taken (in other letter case), so " (2)".
    dialoge.antworte(Antwort::Nein);
    QTest::mouseClick(el<QPushButton>(u"SpeichernButton"), Qt::LeftButton);
    ASSERT_EQ(gespeichert.size(), 1);
    EXPECT_EQ(gespeichert[0].beschreibung, u"ERSTBEFUND (2)"_s);
    EXPECT_EQ(gespeichert[0].nummer, u"<<autom.>>"_s);
    EXPECT_FALSE(gespeichert[0].ueberschreiben);
    EXPECT_EQ(edit1->text(), u"ERSTBEFUND (2)"_s);
    EXPECT_EQ(aufrufe, QStringList{u"formTitleVergeben"_s});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(beschreibungen().size(), 5);

    // Yes: the existing report is overwritten under its description.
    zeigen();
    edit1->setText(u"Abschluss"_s);
    el<QLineEdit>(u"Edit2")->setText(u"17"_s);
    dialoge.antworte(Antwort::Ja);
    // Return in Edit1 saves just as the button does; the typed number "17" is passed through
    // unchanged with the overwrite flag set.
    QTest::keyClick(edit1, Qt::Key_Return);
    ASSERT_EQ(gespeichert.size(), 2);
    EXPECT_EQ(gespeichert[1].beschreibung, u"Abschluss"_s);
    EXPECT_EQ(gespeichert[1].nummer, u"17"_s);
    EXPECT_TRUE(gespeichert[1].ueberschreiben);
    EXPECT_EQ(beschreibungen().size(), 5);

    // A new description is saved without a question.
    zeigen();
    // Clears the messages of the earlier saves, so the isEmpty check below sees only this save.
    dialoge.vergessen();
    edit1->setText(u"Neuer Name"_s);
    QTest::mouseClick(el<QPushButton>(u"SpeichernButton"), Qt::LeftButton);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    ASSERT_EQ(gespeichert.size(), 3);
    EXPECT_FALSE(gespeichert[2].ueberschreiben);
    EXPECT_TRUE(beschreibungen().contains(u"Neuer Name"_s));
}

TEST_F(BefundSpeichernFormTest, AFailedSaveKeepsTheDialogOpen)
{
    zeigen();
    el<QLineEdit>(u"Edit1")->setText(u"Neu"_s);
    // Deleting the table file makes the save fail. gespeichert stays empty, so the callback was
    // never reached, and the dialog stays open.
    QFile::remove(daten.datei(u"Befunde.DB"_s));
    QTest::mouseClick(el<QPushButton>(u"SpeichernButton"), Qt::LeftButton);
    EXPECT_EQ(
        dialoge.texte(),
        QStringList{u"Befund konnte nicht gespeichert werden. Datenzugriff wurde verweigert."_s});
    EXPECT_TRUE(gespeichert.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(BefundSpeichernFormTest, TitleClicksSortAndReverseAndKeepTheTypedDescription)
{
    zeigen();
    // The grid opens sorted by description, with the number column shown first.
    EXPECT_EQ(ueberschriften(), (QStringList{u"Nr."_s, u"_Beschreibung_"_s}));
    EXPECT_EQ(zeilen(), (QStringList{u"N3|Abschluss"_s, u"N1|Erstbefund"_s, u"N2|erstbefund (1)"_s,
                                     u"N4|Zwischenbericht"_s}));
    auto* edit1 = el<QLineEdit>(u"Edit1");
    edit1->setText(u"getippt"_s);

    // A click on the column that is already sorted reverses it; a second click restores ascending
    // order.
    titelKlicken(1);
    EXPECT_EQ(zeilen().first(), u"N4|Zwischenbericht"_s);
    EXPECT_EQ(zeilen().last(), u"N3|Abschluss"_s);
    titelKlicken(1);
    EXPECT_EQ(zeilen().first(), u"N3|Abschluss"_s);
    // The number column sorts by its text, N1 to N4, and a second click reverses it to N4 first.
    titelKlicken(0);
    EXPECT_EQ(ueberschriften(), (QStringList{u"_Nr._"_s, u"Beschreibung"_s}));
    EXPECT_EQ(zeilen(), (QStringList{u"N1|Erstbefund"_s, u"N2|erstbefund (1)"_s, u"N3|Abschluss"_s,
                                     u"N4|Zwischenbericht"_s}));
    titelKlicken(0);
    EXPECT_EQ(zeilen().first(), u"N4|Zwischenbericht"_s);
    // Re-sorting leaves the typed description alone and asks nothing.
    EXPECT_EQ(edit1->text(), u"getippt"_s);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());

    // The description column fills the rest of the grid.
    QTableView* g = dialog.grid();
    EXPECT_EQ(g->columnWidth(0) + g->columnWidth(1), g->viewport()->width());
    dialog.resize(dialog.width() + 80, dialog.height());
    // processEvents lets the resize reach the layout, so the column widths must follow the new
    // viewport width.
    QApplication::processEvents();
    EXPECT_EQ(g->columnWidth(0) + g->columnWidth(1), g->viewport()->width());

    // A click on a row takes its description over.
    const QRect zelle = g->visualRect(g->model()->index(2, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, zelle.center());
    EXPECT_EQ(edit1->text(), u"erstbefund (1)"_s);
}

// On losing focus, a blank number is replaced by the placeholder, while any other text, even a
// non-numeric one like "12a", stays as typed.
TEST_F(BefundSpeichernFormTest, AnEmptyNumberFallsBackToTheAutomaticOne)
{
    zeigen();
    auto* edit2 = el<QLineEdit>(u"Edit2");
    edit2->setFocus();
    edit2->setText(u"  "_s);
    el<QLineEdit>(u"Edit1")->setFocus();
    EXPECT_EQ(edit2->text(), u"<<autom.>>"_s);
    edit2->setFocus();
    edit2->setText(u"12a"_s);
    el<QLineEdit>(u"Edit1")->setFocus();
    EXPECT_EQ(edit2->text(), u"12a"_s);
}

TEST_F(BefundSpeichernFormTest, DeletingTheShownReportStartsANewOneFirst)
{
    // Report 3 is the current one, and in description order it is row 0.
    aktuelleBefundID = u"3"_s; // "Abschluss", the first row
    zeigen();
    QTableView* g = dialog.grid();
    g->setFocus();
    ASSERT_EQ(g->currentIndex().row(), 0);
    QTest::keyClick(g, Qt::Key_Delete);
    // Deleting the current report first starts a new one (befundNeu) and only then deletes; after
    // that the cancel button reads "Schließen".
    EXPECT_EQ(aufrufe, (QStringList{u"befundNeu"_s, u"befundLoeschen 3"_s}));
    EXPECT_EQ(zeilen().size(), 3);
    EXPECT_FALSE(zeilen().contains(u"N3|Abschluss"_s));
    EXPECT_EQ(el<QPushButton>(u"AbbrechenButton")->text(), u"Schließen"_s);

    // Another report: the form is left alone.
    aufrufe.clear();
    // After the deletion the rows are Erstbefund, erstbefund (1) and Zwischenbericht, so row 2 is
    // report 4. Backspace deletes it as Delete does, with no befundNeu.
    g->setCurrentIndex(g->model()->index(2, 0));
    QTest::keyClick(g, Qt::Key_Backspace);
    EXPECT_EQ(aufrufe, (QStringList{u"befundLoeschen 4"_s}));
    EXPECT_EQ(zeilen(), (QStringList{u"N1|Erstbefund"_s, u"N2|erstbefund (1)"_s}));
}

TEST_F(BefundSpeichernFormTest, AMissingTableIsReportedAndClosesTheDialog)
{
    QFile::remove(daten.datei(u"Befunde.DB"_s));
    // Should the dialog not close, the guard ends the wait.
    QTimer::singleShot(5000, &dialog, [this] { dialog.done(42); });
    const int ergebnis = dialog.exec();
    EXPECT_EQ(ergebnis, QDialog::Rejected);
    EXPECT_EQ(
        dialoge.texte(),
        QStringList{u"Tabelle mit bisher angelegten Befunden konnte nicht geöffnet werden."_s});
}

} // namespace
} // namespace tamu
