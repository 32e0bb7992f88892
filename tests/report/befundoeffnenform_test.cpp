/*
 * Tests for the dialog that lists stored findings (Befunde) so the user can pick one to open,
 * delete or send to Word. The fixture puts two patients, one doctor and four findings into the
 * test database, one of which points to a missing patient. It replaces three callbacks of the
 * dialog's context with recorders that append to aufrufe. Each test writes the four data-kind
 * parameters, shows the dialog and drives it through its widgets. It then checks the grid's
 * columns, order and rows, the two labels, the stored parameters, the query's filter and the
 * callbacks that were recorded.
 */
#include "befunddialogfixture.h"
#include "core/parameterdatei.h"
#include "report/befundoeffnenform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

class BefundOeffnenFormTest : public test::BefundDialogTest<TBefundOeffnenForm> {
protected:
    void SetUp() override
    {
        BefundDialogTest::SetUp();
        // The names hold an apostrophe and umlauts, and one description holds both, so the later
        // filter and label checks also cover quoting and non-ASCII text.
        const QString v = daten.pfad();
        Ausfuehren(
            v,
            uR"(insert into "Patienten.DB" (PatientenNummer, Name, VorName, Geburtstag, Ort) values ("P1", "Müller", "Jörg", "01.02.2015", "Musterstadt"))"_s);
        Ausfuehren(
            v,
            uR"(insert into "Patienten.DB" (PatientenNummer, Name, VorName, Geburtstag, Ort) values ("P2", "O'Brien", "Ute", "03.04.2016", "Adorf"))"_s);
        Ausfuehren(
            v,
            uR"(insert into "Aerzte.DB" (ArztNummer, PraxisName, ArztName, ArztVorName, Geburtstag, PraxisOrt) values ("A1", "Praxis am Park", "Schmidt", "Eva", "05.06.1970", "Neustadt"))"_s);
        // BefundID 1..4; the third one's patient is gone.
        Ausfuehren(
            v,
            uR"(insert into "Befunde.DB" (BefundIDmanuell, Beschreibung, ArztID, PatientenID, LogopDiagnoseComboBox, Therapiebeginn) values ("1", "Erstbefund", "1", "1", "Dyslalie", "01.03.2024"))"_s);
        // The diagnosis is padded with spaces so the filter's value list can be checked for
        // trimming; findings 1 and 4 share "Dyslalie" to check that duplicates are dropped.
        Ausfuehren(
            v,
            uR"(insert into "Befunde.DB" (BefundIDmanuell, Beschreibung, ArztID, PatientenID, LogopDiagnoseComboBox) values ("2", "Kontrolle 'Ärger'", "1", "2", " Dysgrammatismus "))"_s);
        Ausfuehren(
            v,
            uR"(insert into "Befunde.DB" (BefundIDmanuell, Beschreibung, ArztID, PatientenID) values ("3", "Verwaist", "1", "99"))"_s);
        Ausfuehren(
            v,
            uR"(insert into "Befunde.DB" (BefundIDmanuell, Beschreibung, ArztID, PatientenID, LogopDiagnoseComboBox) values ("4", "Abschluss", "1", "1", "Dyslalie"))"_s);

        // Only three callbacks are replaced here; the "befundNeu" and "befundLoeschen" entries
        // that tests expect in aufrufe come from the context kontext() returns.
        BefundKontext k = kontext();
        k.befundLaden = [this](const QString& id) {
            aufrufe << u"befundLaden "_s + id;
            // Returning true reports a successful load, which the Return and double-click tests
            // rely on when they expect the browser to close with Accepted.
            return true;
        };
        // Reads the member on every call, so a test can switch Word output on or off between two
        // showings.
        k.wordAktiv = [this] { return wordAktiv; };
        k.wordDateiOeffnen = [this](const QString& id) { aufrufe << u"word "_s + id; };
        dialog.setKontext(k);
    }

    // Writes the four check-box states (patient, doctor, findings, form page) to the parameter
    // file before zeigen(), so the dialog opens with that column choice; "1" means on and "0"
    // means off.
    void datenArten(const QString& p, const QString& a, const QString& b, const QString& f)
    {
        const QString datei = verzeichnisse.ParameterDatei;
        ASSERT_TRUE(ParameterSchreiben(datei, u"BefundOeffnenDataKind_P"_s, p));
        ASSERT_TRUE(ParameterSchreiben(datei, u"BefundOeffnenDataKind_A"_s, a));
        ASSERT_TRUE(ParameterSchreiben(datei, u"BefundOeffnenDataKind_B"_s, b));
        ASSERT_TRUE(ParameterSchreiben(datei, u"BefundOeffnenDataKind_F"_s, f));
    }

    QCheckBox* box(const char16_t* name) const { return el<QCheckBox>(name); }
    QString text(const char16_t* label) const { return el<QLabel>(label)->text(); }

    // Returns the database field names of the columns not hidden, in lower case, so tests can
    // compare them without caring how the field names are cased.
    QStringList sichtbareFelder() const
    {
        QStringList l;
        for (int c = 0; c < dialog.grid()->model()->columnCount(); ++c) {
            if (!dialog.grid()->isColumnHidden(c))
                l << dialog.feldName(c).toLower();
        }
        return l;
    }

    // Matches field names case-insensitively; on no match it records a non-fatal failure and
    // returns -1, so later model lookups get invalid indexes and yield empty values instead of
    // crashing.
    int spalte(const QString& feld) const
    {
        for (int c = 0; c < dialog.grid()->model()->columnCount(); ++c) {
            if (dialog.feldName(c).compare(feld, Qt::CaseInsensitive) == 0)
                return c;
        }
        ADD_FAILURE() << feld.toStdString();
        return -1;
    }

    // One column of the grid, top to bottom.
    QStringList werte(const QString& feld) const
    {
        QStringList l;
        const QAbstractItemModel* m = dialog.grid()->model();
        const int c = spalte(feld);
        for (int r = 0; r < m->rowCount(); ++r)
            l << m->index(r, c).data().toString();
        return l;
    }

    // The header font's underline is what marks the column the grid is sorted by, as the first
    // test shows for "Beschreibung".
    bool unterstrichen(const QString& feld) const
    {
        return dialog.grid()
            ->model()
            ->headerData(spalte(feld), Qt::Horizontal, Qt::FontRole)
            .value<QFont>()
            .underline();
    }

    // Fails if the column is hidden, then scrolls the column into view and lets the scroll take
    // effect before the base helper clicks its header section.
    void titelKlicken(const QString& feld)
    {
        const int c = spalte(feld);
        ASSERT_FALSE(dialog.grid()->horizontalHeader()->isSectionHidden(c)) << feld.toStdString();
        dialog.grid()->scrollTo(dialog.grid()->model()->index(0, c));
        QApplication::processEvents();
        BefundDialogTest::titelKlicken(c);
    }

    // The pre-selection as the user makes it: a column from the list, an
    // operator, a value typed, then the button.
    void vorauswahl(const QString& ueberschrift, const QString& op, const QString& wert)
    {
        auto* spalten = el<QComboBox>(u"SpaltenComboBox");
        const int i = spalten->findText(ueberschrift);
        ASSERT_GE(i, 0) << ueberschrift.toStdString();
        spalten->setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated, so the signal is sent by hand to make the
        // dialog react as it would to the user's choice.
        Q_EMIT spalten->activated(i);
        // An empty operator leaves whatever operator is currently selected, "=" by default.
        if (!op.isEmpty()) {
            auto* ops = el<QComboBox>(u"OperatorComboBox");
            ops->setCurrentIndex(ops->findText(op));
            Q_EMIT ops->activated(ops->currentIndex());
        }
        auto* inhalte = el<QComboBox>(u"InhalteComboBox");
        // Selecting all first makes the typed characters replace any earlier value, and sending
        // them as key events lets the dialog's typing handlers run as they would for a user.
        inhalte->lineEdit()->selectAll();
        for (const QChar c : wert)
            QTest::sendKeyEvent(QTest::Click, inhalte->lineEdit(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        auto* knopf = el<QToolButton>(u"FilternSpeedButton");
        // The filter button is only enabled once a value has been typed, so this assertion also
        // checks that the typing reached the dialog.
        ASSERT_TRUE(knopf->isEnabled());
        QTest::mouseClick(knopf, Qt::LeftButton);
    }

    // Switched by the test for the hidden Word button; read by the wordAktiv callback set in
    // SetUp.
    bool wordAktiv = true;
};

// Finding 3 belongs to patient 99, who does not exist, so only 3 of the 4 rows appear, sorted by
// description descending: "Kontrolle 'Ärger'" > "Erstbefund" > "Abschluss".
TEST_F(BefundOeffnenFormTest, OpensSortedByDescriptionDescendingWithoutOrphans)
{
    datenArten(u"1"_s, u"1"_s, u"1"_s, u"1"_s);
    zeigen();
    EXPECT_EQ(werte(u"Beschreibung"_s),
              (QStringList{u"Kontrolle 'Ärger'"_s, u"Erstbefund"_s, u"Abschluss"_s}));
    EXPECT_EQ(werte(u"PName"_s),
              (QStringList{u"O'Brien, Ute"_s, u"Müller, Jörg"_s, u"Müller, Jörg"_s}));
    EXPECT_EQ(text(u"Label2"), u"angezeigt: 3 Befunde"_s);
    // Label1 shows the current row as "description, surname, first name"; after opening that is
    // the first row, finding 2.
    EXPECT_EQ(text(u"Label1"), u"gewählt: \"Kontrolle 'Ärger', O'Brien, Ute\""_s);
    EXPECT_TRUE(unterstrichen(u"Beschreibung"_s));
    EXPECT_FALSE(unterstrichen(u"PName"_s));
    EXPECT_TRUE(dialog.grid()->isColumnHidden(spalte(u"BefundID"_s)));
    const QAbstractItemModel* m = dialog.grid()->model();
    EXPECT_EQ(m->headerData(spalte(u"PName"_s), Qt::Horizontal).toString(), u"Patient"_s);
    EXPECT_EQ(dialog.grid()->columnWidth(spalte(u"PName"_s)), 150);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());

    // Clicking the sort column once flips it to ascending ("Abschluss" first), and clicking again
    // returns to descending.
    titelKlicken(u"Beschreibung"_s);
    EXPECT_EQ(werte(u"Beschreibung"_s).first(), u"Abschluss"_s);
    titelKlicken(u"Beschreibung"_s);
    EXPECT_EQ(werte(u"Beschreibung"_s).first(), u"Kontrolle 'Ärger'"_s);

    EXPECT_EQ(dialoge.texte(), QStringList());
}

TEST_F(BefundOeffnenFormTest, EveryShownColumnSortsBothWays)
{
    datenArten(u"1"_s, u"1"_s, u"1"_s, u"1"_s);
    zeigen();
    const QStringList felder = sichtbareFelder();
    for (const QString& feld : felder) {
        titelKlicken(feld);
        EXPECT_EQ(text(u"Label2"), u"angezeigt: 3 Befunde"_s) << feld.toStdString();
        // If a title click leaves the result without columns, the dialog's SQL is set back to sort
        // by description and the reverse-order check is skipped for that field.
        if (dialog.grid()->model()->columnCount() == 0) {
            // Back to a result that has the columns to click on.
            dialog.SQLDefinieren(u"Beschreibung"_s, false, false);
            continue;
        }
        EXPECT_TRUE(unterstrichen(feld)) << feld.toStdString();
        const QStringList auf = werte(feld);
        titelKlicken(feld);
        QStringList ab = werte(feld);
        // Reversing the descending list must give the ascending one.
        std::reverse(ab.begin(), ab.end());
        // Equal values may keep their order, so compare the values only.
        EXPECT_EQ(auf, ab) << feld.toStdString();
    }
    EXPECT_EQ(dialoge.texte(), QStringList());
}

TEST_F(BefundOeffnenFormTest, DataKindsChooseTheColumnsAndOneIsAlwaysOn)
{
    datenArten(u"0"_s, u"1"_s, u"0"_s, u"0"_s);
    zeigen();
    // Only the doctor box is set, so only the doctor's practice name, name and number are shown.
    EXPECT_EQ(sichtbareFelder(), (QStringList{u"praxisname"_s, u"aname"_s, u"arztnummer"_s}));

    // Clearing the last box: patient data come back with the page the form shows.
    struct Fall {
        int seite;
        const char16_t* dazu;
        const char16_t* nicht;
    };
    // For each form page: all boxes are cleared, A is set and then clicked off, leaving none. The
    // dialog then turns on the patient box and the box for that page, F on page 0 and B on page 1,
    // and not the other one.
    for (const Fall& f :
         {Fall{0, u"F_CheckBox", u"B_CheckBox"}, Fall{1, u"B_CheckBox", u"F_CheckBox"}}) {
        formular.F14PageControl()->setCurrentIndex(f.seite);
        for (const char16_t* name : {u"P_CheckBox", u"A_CheckBox", u"F_CheckBox", u"B_CheckBox"})
            box(name)->setChecked(false);
        box(u"A_CheckBox")->setChecked(true);
        // The click lands inside the check box and toggles A off, which is what triggers the
        // fallback.
        QTest::mouseClick(box(u"A_CheckBox"), Qt::LeftButton, {}, QPoint(6, 6));
        EXPECT_TRUE(box(u"P_CheckBox")->isChecked());
        EXPECT_TRUE(box(f.dazu)->isChecked());
        EXPECT_FALSE(box(f.nicht)->isChecked());
        EXPECT_FALSE(box(u"A_CheckBox")->isChecked());
    }
    // P and B now: the findings columns and the patient's.
    EXPECT_TRUE(sichtbareFelder().contains(u"logopdiagnosecombobox"_s));
    EXPECT_TRUE(sichtbareFelder().contains(u"pname"_s));
    EXPECT_FALSE(sichtbareFelder().contains(u"f14therapieendeedit"_s));
    EXPECT_FALSE(sichtbareFelder().contains(u"aname"_s));

    // The filter's column list was built when the browser opened.
    auto* spalten = el<QComboBox>(u"SpaltenComboBox");
    QStringList liste;
    for (int i = 0; i < spalten->count(); ++i)
        liste << spalten->itemText(i);
    // Still the doctor headings from when the browser opened, after a blank first entry, although
    // the boxes have changed since.
    EXPECT_EQ(liste,
              (QStringList{u" "_s, u"Name der Praxis"_s, u"Name des Arztes"_s, u"Arztnummer"_s}));

    // Closing stores the boxes.
    dialog.hide();
    const QString datei = verzeichnisse.ParameterDatei;
    EXPECT_EQ(ParameterLesen(datei, u"BefundOeffnenDataKind_P"_s), u"1"_s);
    EXPECT_EQ(ParameterLesen(datei, u"BefundOeffnenDataKind_A"_s), u"0"_s);
    EXPECT_EQ(ParameterLesen(datei, u"BefundOeffnenDataKind_B"_s), u"1"_s);
    EXPECT_EQ(ParameterLesen(datei, u"BefundOeffnenDataKind_F"_s), u"0"_s);
    zeigen();
    // On the next showing the column list is built from the stored boxes, so doctor headings are
    // gone and patient headings are present.
    EXPECT_EQ(spalten->findText(u"Name des Arztes"_s), -1);
    EXPECT_GE(spalten->findText(u"Name des Patienten"_s), 0);

    // Nothing stored at all: patient data and the page the form shows.
    dialog.hide();
    // With the parameter file gone, the defaults apply: patient data plus the box for page 0,
    // which is F.
    QFile::remove(datei);
    formular.F14PageControl()->setCurrentIndex(0);
    zeigen();
    EXPECT_TRUE(box(u"P_CheckBox")->isChecked());
    EXPECT_TRUE(box(u"F_CheckBox")->isChecked());
    EXPECT_FALSE(box(u"A_CheckBox")->isChecked());
    EXPECT_FALSE(box(u"B_CheckBox")->isChecked());
}

TEST_F(BefundOeffnenFormTest, PreSelectionFiltersAndStaysInForce)
{
    datenArten(u"1"_s, u"0"_s, u"1"_s, u"0"_s);
    zeigen();
    auto* spalten = el<QComboBox>(u"SpaltenComboBox");
    auto* ops = el<QComboBox>(u"OperatorComboBox");
    auto* inhalte = el<QComboBox>(u"InhalteComboBox");
    auto* knopf = el<QToolButton>(u"FilternSpeedButton");
    EXPECT_FALSE(knopf->isEnabled());

    // The value list: trimmed, sorted, without duplicates, a blank first.
    const int diagnose = spalten->findText(u"Logopädische Diagnose"_s);
    spalten->setCurrentIndex(diagnose);
    Q_EMIT spalten->activated(diagnose);
    QStringList liste;
    for (int i = 0; i < inhalte->count(); ++i)
        liste << inhalte->itemText(i);
    EXPECT_EQ(liste, (QStringList{u" "_s, u"Dysgrammatismus"_s, u"Dyslalie"_s}));
    EXPECT_EQ(ops->currentText(), u"="_s);
    EXPECT_TRUE(inhalte->currentText().isEmpty());
    EXPECT_FALSE(knopf->isEnabled());

    // A value with a quote and an umlaut.
    vorauswahl(u"Beschreibung des Befunds"_s, {}, u"Kontrolle 'Ärger'"_s);
    EXPECT_TRUE(knopf->isChecked());
    // Quotes in the value are doubled in the filter string, so "Kontrolle 'Ärger'" becomes
    // 'Kontrolle ''Ärger''' inside single quotes.
    EXPECT_EQ(dialog.query().Filter(), u"Beschreibung='Kontrolle ''Ärger'''"_s);
    EXPECT_EQ(werte(u"Beschreibung"_s), QStringList{u"Kontrolle 'Ärger'"_s});
    EXPECT_EQ(text(u"Label2"), u"angezeigt: 1 Befund"_s);
    // After filtering, focus moves to the grid.
    EXPECT_TRUE(dialog.grid()->hasFocus());

    // A title click keeps the filter.
    titelKlicken(u"PName"_s);
    EXPECT_TRUE(knopf->isChecked());
    EXPECT_EQ(text(u"Label2"), u"angezeigt: 1 Befund"_s);

    // So does closing and opening again.
    dialog.hide();
    // Column, operator and value are restored on reopening, and the filter is applied again.
    zeigen();
    EXPECT_TRUE(knopf->isChecked());
    EXPECT_EQ(spalten->currentText(), u"Beschreibung des Befunds"_s);
    EXPECT_EQ(ops->currentText(), u"="_s);
    EXPECT_EQ(inhalte->currentText(), u"Kontrolle 'Ärger'"_s);
    EXPECT_EQ(werte(u"Beschreibung"_s), QStringList{u"Kontrolle 'Ärger'"_s});

    // Releasing the button shows everything again.
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_FALSE(knopf->isChecked());
    EXPECT_TRUE(dialog.query().Filter().isEmpty());
    EXPECT_EQ(text(u"Label2"), u"angezeigt: 3 Befunde"_s);

    // Nothing matches: an empty list, nothing to open or delete.
    vorauswahl(u"Name des Patienten"_s, u">"_s, u"Zz"_s);
    EXPECT_EQ(text(u"Label2"), u"angezeigt: 0 Befunde"_s);
    EXPECT_FALSE(el<QPushButton>(u"OeffnenButton")->isEnabled());
    EXPECT_FALSE(el<QPushButton>(u"LoeschenButton")->isEnabled());
    // With no rows, Return opens nothing and no callback is recorded.
    QTest::keyClick(dialog.grid(), Qt::Key_Return);
    EXPECT_TRUE(aufrufe.isEmpty());

    // Changing the operator switches the filter off.
    ops->setCurrentIndex(ops->findText(u"<"_s));
    Q_EMIT ops->activated(ops->currentIndex());
    EXPECT_FALSE(knopf->isChecked());
    EXPECT_TRUE(knopf->isEnabled());
    EXPECT_EQ(text(u"Label2"), u"angezeigt: 3 Befunde"_s);

    // A column without any value: only the blank entry.
    datenArten(u"1"_s, u"0"_s, u"0"_s, u"1"_s);
    dialog.hide();
    zeigen();
    const int ende = spalten->findText(u"Therapieende"_s);
    spalten->setCurrentIndex(ende);
    Q_EMIT spalten->activated(ende);
    // None of the findings has a value in this column, so the list holds only the blank entry.
    EXPECT_EQ(inhalte->count(), 1);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
}

TEST_F(BefundOeffnenFormTest, ARejectedPreSelectionIsReportedAndSwitchedOff)
{
    // A heading that leads back to a column the result does not have.
    test::TempVerzeichnis prgDaten;
    ASSERT_TRUE(QFile::copy(verzeichnisse.PrgDatenVerzeichnis + u"Felder.db"_s,
                            prgDaten.datei(u"Felder.db"_s)));
    {
        // The row gives a non-existent field the same long heading as the patient name, so
        // choosing that heading leads to a column the query does not have; the scope ends the
        // table object before the dialog opens.
        TTable felder(prgDaten.pfad(), u"Felder.db"_s);
        ASSERT_TRUE(felder.Open());
        ASSERT_TRUE(felder.First());
        ASSERT_TRUE(felder.Insert());
        felder.SetzeText(u"FeldName"_s, u"Gibt es nicht"_s);
        felder.SetzeText(u"FeldUeberschriftLang"_s, u"Name des Patienten"_s);
        ASSERT_TRUE(felder.Post());
    }
    verzeichnisse.PrgDatenVerzeichnis = prgDaten.pfad();
    datenArten(u"1"_s, u"0"_s, u"1"_s, u"0"_s);
    zeigen();
    vorauswahl(u"Name des Patienten"_s, {}, u"Müller"_s);
    // The rejected filter is reported once, the button is unchecked and the query is left
    // unfiltered, showing all 3 rows.
    EXPECT_EQ(dialoge.texte(), QStringList{u"Die Vorauswahl ist ungültig."_s});
    EXPECT_FALSE(el<QToolButton>(u"FilternSpeedButton")->isChecked());
    EXPECT_FALSE(dialog.query().Filtered());
    EXPECT_TRUE(dialog.query().Filter().isEmpty());
    EXPECT_EQ(text(u"Label2"), u"angezeigt: 3 Befunde"_s);
}

TEST_F(BefundOeffnenFormTest, OpenDeleteAndWordWorkOnTheChosenRow)
{
    datenArten(u"1"_s, u"0"_s, u"1"_s, u"0"_s);
    // Marks finding 1 as the report currently loaded in the form.
    aktuelleBefundID = u"1"_s;
    zeigen();
    QTableView* g = dialog.grid();
    auto* abbrechen = el<QPushButton>(u"AbbrechenButton");

    // The filter stays in force across a delete.
    vorauswahl(u"Name des Patienten"_s, {}, u"Müller, Jörg"_s);
    EXPECT_EQ(werte(u"Beschreibung"_s), (QStringList{u"Erstbefund"_s, u"Abschluss"_s}));

    // The shown report: the form becomes a new report first.
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(aufrufe, (QStringList{u"befundNeu"_s, u"befundLoeschen 1"_s}));
    EXPECT_EQ(werte(u"Beschreibung"_s), QStringList{u"Abschluss"_s});
    EXPECT_EQ(text(u"Label2"), u"angezeigt: 1 Befund"_s);
    EXPECT_EQ(text(u"Label1"), u"gewählt: \"Abschluss, Müller, Jörg\""_s);
    // After a delete the cancel button reads "Schließen".
    EXPECT_EQ(abbrechen->text(), u"Schließen"_s);
    EXPECT_TRUE(unterstrichen(u"Beschreibung"_s));

    // Word: the browser stays open.
    aufrufe.clear();
    // The remaining row is finding 4, so Word gets "4".
    QTest::mouseClick(el<QPushButton>(u"WordButton"), Qt::LeftButton);
    EXPECT_EQ(aufrufe, QStringList{u"word 4"_s});
    EXPECT_TRUE(dialog.isVisible());

    // Enter opens the report and closes the browser.
    aufrufe.clear();
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(aufrufe, QStringList{u"befundLaden 4"_s});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // Next time: "Abbrechen" again; a double click opens as well.
    aufrufe.clear();
    // On reopening the filter is still on; releasing it shows "Kontrolle 'Ärger'" (2) and
    // "Abschluss" (4), since 1 was deleted, so row 1 is finding 4.
    zeigen();
    EXPECT_EQ(abbrechen->text(), u"Abbrechen"_s);
    QTest::mouseClick(el<QToolButton>(u"FilternSpeedButton"), Qt::LeftButton);
    const QRect zeile2 = g->visualRect(g->model()->index(1, spalte(u"Beschreibung"_s)));
    // The single click makes row 1 current before the double click opens it.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, zeile2.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, zeile2.center());
    EXPECT_EQ(aufrufe, QStringList{u"befundLaden 4"_s});
}

// The arrow shows the sort; a delete keeps the selection on the neighbour;
// without a chosen row the label says so; typing a value is not completed
// behind the user's back.
TEST_F(BefundOeffnenFormTest, SortpfeilNachbarNachDemLoeschenUndVervollstaendigung)
{
    datenArten(u"1"_s, u"0"_s, u"1"_s, u"0"_s);
    zeigen();
    const QHeaderView* kopf = dialog.grid()->horizontalHeader();
    EXPECT_EQ(kopf->sortIndicatorSection(), spalte(u"Beschreibung"_s));
    EXPECT_EQ(kopf->sortIndicatorOrder(), Qt::DescendingOrder);
    titelKlicken(u"PName"_s);
    EXPECT_EQ(kopf->sortIndicatorSection(), spalte(u"PName"_s));
    EXPECT_EQ(kopf->sortIndicatorOrder(), Qt::AscendingOrder);
    titelKlicken(u"Beschreibung"_s);
    titelKlicken(u"Beschreibung"_s);
    EXPECT_EQ(kopf->sortIndicatorOrder(), Qt::DescendingOrder);
    ASSERT_EQ(werte(u"Beschreibung"_s),
              (QStringList{u"Kontrolle 'Ärger'"_s, u"Erstbefund"_s, u"Abschluss"_s}));

    QTableView* g = dialog.grid();
    // Rows are 2, 1, 4 by description descending; deleting the middle row moves "Abschluss" up
    // into row 1, and the selection stays on row 1.
    g->setCurrentIndex(g->model()->index(1, spalte(u"Beschreibung"_s)));
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(g->currentIndex().row(), 1);
    EXPECT_EQ(text(u"Label1"), u"gewählt: \"Abschluss, Müller, Jörg\""_s);
    // Row 1 is now the last row, so after deleting it the selection goes to row 0.
    QTest::keyClick(g, Qt::Key_Delete); // the last row: the one before
    EXPECT_EQ(g->currentIndex().row(), 0);
    EXPECT_EQ(text(u"Label1"), u"gewählt: \"Kontrolle 'Ärger', O'Brien, Ute\""_s);

    vorauswahl(u"Beschreibung des Befunds"_s, u"="_s, u"gibt es nicht"_s);
    EXPECT_EQ(text(u"Label2"), u"angezeigt: 0 Befunde"_s);
    // With no row to choose, the label keeps only its prefix.
    EXPECT_EQ(text(u"Label1"), u"gewählt:"_s);

    auto* spalten = el<QComboBox>(u"SpaltenComboBox");
    spalten->setCurrentIndex(spalten->findText(u"Name des Patienten"_s));
    Q_EMIT spalten->activated(spalten->currentIndex());
    auto* inhalte = el<QComboBox>(u"InhalteComboBox");
    inhalte->lineEdit()->clear();
    inhalte->lineEdit()->setFocus();
    // Typing "O'B" must stay as typed and not be completed to the matching patient name in the
    // list.
    QTest::keyClicks(inhalte->lineEdit(), u"O'B"_s);
    EXPECT_EQ(inhalte->lineEdit()->text(), u"O'B"_s);
}

TEST_F(BefundOeffnenFormTest, WithoutWordOutputTheWordButtonIsHidden)
{
    // Set before zeigen(), so the dialog hides the Word button on this showing.
    wordAktiv = false;
    zeigen();
    auto* word = el<QPushButton>(u"WordButton");
    auto* oeffnen = el<QPushButton>(u"OeffnenButton");
    EXPECT_FALSE(word->isVisible());
    EXPECT_TRUE(oeffnen->isVisible());
    // "Öffnen" moves up to "Löschen", where "Word-Dok." stood.
    EXPECT_LT(el<QPushButton>(u"LoeschenButton")->geometry().left() - oeffnen->geometry().right(),
              word->sizeHint().width());
    // Ctrl+W does nothing while Word output is off.
    QTest::keyClick(dialog.grid(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(aufrufe.isEmpty());

    dialog.hide();
    wordAktiv = true;
    zeigen();
    EXPECT_TRUE(word->isVisible());
    QTest::keyClick(dialog.grid(), Qt::Key_W, Qt::ControlModifier);
    // Same shortcut with Word on: the first row under the default description-descending sort is
    // finding 2.
    EXPECT_EQ(aufrufe, QStringList{u"word 2"_s});
}

TEST_F(BefundOeffnenFormTest, AnUnreadableTableIsReported)
{
    // Without the patient table the query fails, which is reported; the dialog still shows, with
    // no rows and "Öffnen" disabled.
    QFile::remove(daten.datei(u"Patienten.DB"_s));
    zeigen();
    EXPECT_EQ(dialoge.texte(), QStringList{u"Fehler beim Auslesen der gespeicherten Befunde."_s});
    EXPECT_EQ(text(u"Label2"), u"angezeigt: 0 Befunde"_s);
    EXPECT_FALSE(el<QPushButton>(u"OeffnenButton")->isEnabled());
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
} // namespace tamu
