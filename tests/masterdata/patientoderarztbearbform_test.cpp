/*
 * Tests the patient and doctor list dialog TPatientOderArztBearbForm against real tables. It
 * covers sorting by header clicks, the count and selection labels, column widths, the filter built
 * from three combo boxes, taking a number over, deleting, and opening the details dialog for new
 * and existing rows. The fixture links one details form to the list through setDetailsForm and
 * gives both the same context. It reads the grid through its TQueryModell and maps field names to
 * columns with spalteZuFeld. Modal details sessions are scripted by a zero-delay timer that is
 * queued before the action that opens them.
 */
#include "masterdata/patientoderarztbearbform.h"

#include "dialogfixture.h"
#include "dialogs/querymodell.h"
#include "masterdata/patientoderarztdetailsform.h"

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

class ListenDialog : public test::StammdatenDialogTest {
protected:
    ListenDialog()
    {
        liste.setKontext(kontext);
        details.setKontext(kontext);
        liste.setDetailsForm(&details);
    }
    ~ListenDialog() override
    {
        details.hide();
        liste.hide();
    }

    void zeigen(Stammart art)
    {
        // setArt comes before show(); processEvents lets the work queued by showing run before the
        // test reads the grid.
        liste.setArt(art);
        liste.show();
        QApplication::processEvents();
    }
    QTableView* grid() { return liste.findChild<QTableView*>(u"DBGrid1"_s); }
    TQueryModell* modell() { return qobject_cast<TQueryModell*>(grid()->model()); }
    QString text(const char* label)
    {
        return liste.findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
    QComboBox* box(const char* name)
    {
        return liste.findChild<QComboBox*>(QString::fromLatin1(name));
    }
    QToolButton* filtern() { return liste.findChild<QToolButton*>(u"FilternSpeedButton"_s); }
    QStringList spalte(const QString& feld)
    {
        QStringList werte;
        // spalteZuFeld maps a field name to its model column, so the tests do not depend on column
        // order; values are read with the display role.
        const int s = modell()->spalteZuFeld(feld);
        for (int z = 0; z < modell()->rowCount(); ++z)
            werte << modell()->index(z, s).data().toString();
        return werte;
    }
    void titelKlicken(const QString& feld)
    {
        // Emitting sectionClicked() directly runs the dialog's sort handler without needing the
        // header section's position on screen.
        Q_EMIT grid()->horizontalHeader()->sectionClicked(modell()->spalteZuFeld(feld));
    }
    bool unterstrichen(const QString& feld)
    {
        // The dialog marks the sort column by underlining its header, which the FontRole of
        // headerData reveals.
        return modell()
            ->headerData(modell()->spalteZuFeld(feld), Qt::Horizontal, Qt::FontRole)
            .value<QFont>()
            .underline();
    }
    void zeileWaehlen(int zeile)
    {
        // processEvents lets the handler of the selection change update the labels before the test
        // reads them.
        grid()->setCurrentIndex(modell()->index(zeile, 1));
        QApplication::processEvents();
    }
    // Runs once the details dialog is open, then leaves it with its Save
    // button (or closes it, should saving fail).
    void imDetailsDialog(std::function<void()> schritte)
    {
        // The timer fires inside the modal loop that the following action starts. If the form is
        // still visible after Save, it is hidden so the loop ends and the test does not hang.
        QTimer::singleShot(0, &details, [this, schritte] {
            schritte();
            details.findChild<QPushButton*>(u"SpeichernButton"_s)->click();
            if (details.isVisible())
                details.hide();
        });
    }

    TPatientOderArztDetailsForm details;
    TPatientOderArztBearbForm liste;
};

TEST_F(ListenDialog, TitelKlickWechseltDieSortierung)
{
    // The PLZ values run against the names, so a sort by Ort can be told apart from a sort by
    // name: names ascend as Bauer, Muster, Zeller, while PLZ ascends as Zeller, Muster, Bauer.
    patient({{u"Name"_s, u"Muster"_s}, {u"PLZ"_s, u"2"_s}, {u"PatientenNummer"_s, u"1"_s}});
    patient({{u"Name"_s, u"Bauer"_s}, {u"PLZ"_s, u"3"_s}, {u"PatientenNummer"_s, u"2"_s}});
    patient({{u"Name"_s, u"Zeller"_s}, {u"PLZ"_s, u"1"_s}, {u"PatientenNummer"_s, u"3"_s}});
    zeigen(Stammart::Patient);

    EXPECT_EQ(liste.windowTitle(), u"Patienten-Liste"_s);
    EXPECT_TRUE(grid()->isColumnHidden(modell()->spalteZuFeld(u"PatientenID"_s)));
    EXPECT_EQ(modell()
                  ->headerData(modell()->spalteZuFeld(u"PName"_s), Qt::Horizontal, Qt::DisplayRole)
                  .toString(),
              u"Patient"_s);
    EXPECT_EQ(grid()->columnWidth(modell()->spalteZuFeld(u"PName"_s)), 150);
    EXPECT_TRUE(unterstrichen(u"PName"_s));
    // PName shows the name, a comma, a blank and the first name, so "Bauer, " keeps its trailing
    // blank when there is no first name. The first row is the one that is chosen.
    EXPECT_EQ(spalte(u"PName"_s), (QStringList{u"Bauer, "_s, u"Muster, "_s, u"Zeller, "_s}));
    EXPECT_EQ(text("Label2"), u"angezeigt: 3 Patienten"_s);
    EXPECT_EQ(text("Label1"), u"gewählt: \"Bauer, \""_s);

    // A click on the column that is already sorted reverses its order.
    titelKlicken(u"PName"_s);
    EXPECT_EQ(spalte(u"PName"_s), (QStringList{u"Zeller, "_s, u"Muster, "_s, u"Bauer, "_s}));

    // Ort shows the PLZ, a blank and the empty place. A click on a new column sorts it ascending
    // and moves the underline there; further clicks toggle the order.
    const QStringList aufsteigend{u"1 "_s, u"2 "_s, u"3 "_s};
    const QStringList absteigend{u"3 "_s, u"2 "_s, u"1 "_s};
    titelKlicken(u"Ort"_s);
    EXPECT_EQ(spalte(u"Ort"_s), aufsteigend);
    EXPECT_TRUE(unterstrichen(u"Ort"_s));
    EXPECT_FALSE(unterstrichen(u"PName"_s));
    titelKlicken(u"Ort"_s);
    EXPECT_EQ(spalte(u"Ort"_s), absteigend);
    titelKlicken(u"Ort"_s);
    EXPECT_EQ(spalte(u"Ort"_s), aufsteigend);

    // Every opening starts again with the names ascending.
    liste.reject();
    zeigen(Stammart::Patient);
    EXPECT_EQ(spalte(u"PName"_s), (QStringList{u"Bauer, "_s, u"Muster, "_s, u"Zeller, "_s}));
}

TEST_F(ListenDialog, AnzahlUndGewaehlterArzt)
{
    zeigen(Stammart::Arzt);
    EXPECT_EQ(liste.windowTitle(), u"Ärzte-Liste"_s);
    // The count uses "Ärzte" for zero and "Arzt" for one. The selection label ends after the colon
    // while no row exists, and editing and deleting are disabled while adding stays enabled.
    EXPECT_EQ(text("Label2"), u"angezeigt: 0 Ärzte"_s);
    EXPECT_EQ(text("Label1"), u"gewählt:"_s);
    EXPECT_FALSE(liste.BearbeitenAction()->isEnabled());
    EXPECT_FALSE(liste.LoeschenAction()->isEnabled());
    EXPECT_TRUE(liste.NeuAction()->isEnabled());
    liste.reject();

    arzt({{u"ArztName"_s, u"Lange"_s}, {u"ArztVorName"_s, u"Eva"_s}});
    zeigen(Stammart::Arzt);
    EXPECT_EQ(text("Label2"), u"angezeigt: 1 Arzt"_s);
    EXPECT_EQ(text("Label1"), u"gewählt: \"Lange, Eva\""_s);
    EXPECT_TRUE(liste.InsBefundFormularUebernehmenAction()->isEnabled());
}

// Columns as wide as their content (a birthday is never cut), one line per
// row, the last column takes the rest, the sort column shows its arrow.
TEST_F(ListenDialog, SpaltenNachInhaltUndSortierpfeil)
{
    // The long title and the date make content wider than the headers, which the width check then
    // compares against sizeHintForColumn.
    arzt({{u"ArztName"_s, u"Lange"_s},
          {u"ArztVorName"_s, u"Eva"_s},
          {u"ArztTitel"_s, u"Dr. med. dent."_s},
          {u"Geburtstag"_s, u"10.03.2020"_s}});
    zeigen(Stammart::Arzt);
    QTableView* g = grid();
    // sizeHintForColumn is protected in QTableView but public in QAbstractItemView, so it is
    // called through a base-class pointer.
    const QAbstractItemView* ansicht = g;
    for (int spalte = 0; spalte < modell()->columnCount(); ++spalte) {
        if (g->isColumnHidden(spalte))
            continue;
        EXPECT_GE(g->columnWidth(spalte), ansicht->sizeHintForColumn(spalte))
            << modell()->feldName(spalte).toStdString();
    }
    EXPECT_FALSE(g->wordWrap());
    EXPECT_TRUE(g->horizontalHeader()->stretchLastSection());
    // By default the sort indicator sits on AName, ascending.
    EXPECT_EQ(g->horizontalHeader()->sortIndicatorSection(), modell()->spalteZuFeld(u"AName"_s));
    EXPECT_EQ(g->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST_F(ListenDialog, VorauswahlMitWertelisteOhneDoppelte)
{
    // Two patients share "12345 Musterstadt", which must appear once in the value list. The
    // patient without PLZ and Ort adds nothing besides the leading blank item.
    patient({{u"Name"_s, u"A"_s}, {u"PLZ"_s, u"12345"_s}, {u"Ort"_s, u"Musterstadt"_s}});
    patient({{u"Name"_s, u"B"_s}, {u"PLZ"_s, u"12345"_s}, {u"Ort"_s, u"Musterstadt"_s}});
    patient({{u"Name"_s, u"O'Brien"_s},
             {u"VorName"_s, u"Paul"_s},
             {u"PLZ"_s, u"99"_s},
             {u"Ort"_s, u"Dorf"_s}});
    patient({{u"Name"_s, u"Leer"_s}});
    zeigen(Stammart::Patient);

    EXPECT_EQ(box("SpaltenComboBox")->itemText(0), u" "_s);
    EXPECT_EQ(box("SpaltenComboBox")->itemText(2), u"Name des Patienten"_s);
    box("SpaltenComboBox")->setCurrentText(u"Postleitzahl und Ort"_s);
    QStringList werte;
    for (int i = 0; i < box("InhalteComboBox")->count(); ++i)
        werte << box("InhalteComboBox")->itemText(i);
    EXPECT_EQ(werte, (QStringList{u" "_s, u"12345 Musterstadt"_s, u"99 Dorf"_s}));
    EXPECT_EQ(box("OperatorComboBox")->currentText(), u"="_s);
    // The filter button stays disabled while the blank value is selected.
    EXPECT_FALSE(filtern()->isEnabled());

    box("InhalteComboBox")->setCurrentIndex(1);
    ASSERT_TRUE(filtern()->isEnabled());
    filtern()->click();
    EXPECT_TRUE(filtern()->isChecked());
    EXPECT_EQ(text("Label2"), u"angezeigt: 2 Patienten"_s);
    EXPECT_EQ(spalte(u"PName"_s), (QStringList{u"A, "_s, u"B, "_s}));

    // Any change of the condition releases the filter.
    box("OperatorComboBox")->setCurrentText(u">="_s);
    // Changing the operator releases the filter, and all four rows return.
    EXPECT_FALSE(filtern()->isChecked());
    EXPECT_EQ(text("Label2"), u"angezeigt: 4 Patienten"_s);

    box("SpaltenComboBox")->setCurrentText(u"Name des Patienten"_s);
    box("OperatorComboBox")->setCurrentText(u"="_s);
    box("InhalteComboBox")->setCurrentText(u"O'Brien, Paul"_s);
    filtern()->click();
    // No message is shown and exactly one row matches, so the apostrophe is compared as part of
    // the value.
    EXPECT_TRUE(dialoge.texte().isEmpty());
    EXPECT_EQ(spalte(u"PName"_s), QStringList{u"O'Brien, Paul"_s});
    EXPECT_EQ(text("Label2"), u"angezeigt: 1 Patient"_s);
    // A second click on the checked button removes the filter.
    filtern()->click();
    EXPECT_EQ(text("Label2"), u"angezeigt: 4 Patienten"_s);
}

TEST_F(ListenDialog, UebernahmeSchreibtDieNummerInDenBefund)
{
    patient({{u"Name"_s, u"Bauer"_s}, {u"PatientenNummer"_s, u"B-1"_s}});
    patient({{u"Name"_s, u"Muster"_s}, {u"PatientenNummer"_s, u"M-2"_s}});
    zeigen(Stammart::Patient);
    // In name order, row 1 is Muster, with number M-2.
    zeileWaehlen(1);
    EXPECT_EQ(text("Label1"), u"gewählt: \"Muster, \""_s);
    liste.findChild<QPushButton*>(u"UebernehmenButton"_s)->click();
    // The list passes the type and the number to nummerUebernehmen, closes itself and reports the
    // change through geaendert().
    EXPECT_EQ(uebernommen, (QList{std::make_pair(Stammart::Patient, u"M-2"_s)}));
    EXPECT_TRUE(liste.geaendert());
    EXPECT_FALSE(liste.isVisible());

    // The flag starts cleared on the next showing.
    zeigen(Stammart::Patient);
    EXPECT_FALSE(liste.geaendert());
}

TEST_F(ListenDialog, LoeschenDesGewaehltenPatientenLeertDenBefund)
{
    patient({{u"Name"_s, u"Bauer"_s}, {u"PatientenNummer"_s, u"1"_s}});
    patient({{u"Name"_s, u"Muster"_s}, {u"PatientenNummer"_s, u"2"_s}});
    // Makes Muster's number the one the context reports as chosen.
    gewaehlteNummer = u"2"_s;
    zeigen(Stammart::Patient);

    zeileWaehlen(1);
    // The confirmation question is answered No by the script.
    dialoge.antworte(Antwort::Nein);
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(grid()->currentIndex().row(), 1); // the row answered No stays chosen
    EXPECT_EQ(text("Label1"), u"gewählt: \"Muster, \""_s);
    EXPECT_EQ(befundNeuAufrufe, 1);
    EXPECT_EQ(dialoge.texte(), QStringList{u"Sollen \"Muster\" und alle Befunde zu diesem "
                                           "Patienten wirklich gelöscht werden?"_s});
    // After No, both rows are expected to remain in the table.
    EXPECT_EQ(zeilen(Stammart::Patient), 2);
    EXPECT_TRUE(liste.geaendert());
    // After a change, the cancel button reads Schließen.
    EXPECT_EQ(liste.findChild<QPushButton*>(u"AbbrechenButton"_s)->text(), u"Schließen"_s);

    // Another patient: the report stays as it is.
    zeileWaehlen(0);
    dialoge.antworte(Antwort::Ja);
    // Number 1 differs from gewaehlteNummer, so befundNeu is not called again. After Yes the row
    // is gone and the count label follows.
    liste.LoeschenAction()->trigger();
    EXPECT_EQ(befundNeuAufrufe, 1);
    EXPECT_EQ(zeilen(Stammart::Patient), 1);
    EXPECT_EQ(spalte(u"PName"_s), QStringList{u"Muster, "_s});
    EXPECT_EQ(text("Label2"), u"angezeigt: 1 Patient"_s);
}

TEST_F(ListenDialog, NeuUndBearbeitenUeberDenDetailsDialog)
{
    patient({{u"Name"_s, u"Bauer"_s}});
    patient({{u"Name"_s, u"Zeller"_s}});
    zeigen(Stammart::Patient);

    // E2 takes the name. The new row is counted and becomes the chosen one.
    imDetailsDialog([this] { details.findChild<QLineEdit*>(u"E2"_s)->setText(u"Muster"_s); });
    liste.NeuAction()->trigger();
    EXPECT_TRUE(details.gespeichert());
    EXPECT_TRUE(liste.geaendert());
    EXPECT_EQ(text("Label2"), u"angezeigt: 3 Patienten"_s);
    EXPECT_EQ(text("Label1"), u"gewählt: \"Muster, \""_s);

    imDetailsDialog([this] { details.findChild<QLineEdit*>(u"E3"_s)->setText(u"Erika"_s); });
    // Return on the grid opens the details for the chosen row; E3 takes the first name, which then
    // shows up in the selection label.
    QTest::keyClick(grid(), Qt::Key_Return);
    // The key the details dialog edited is the one stored in PatientenID.
    EXPECT_EQ(details.schluessel(),
              feld(Stammart::Patient, details.schluessel(), u"PatientenID"_s));
    EXPECT_EQ(text("Label1"), u"gewählt: \"Muster, Erika\""_s);
    EXPECT_EQ(liste.findChild<QPushButton*>(u"AbbrechenButton"_s)->text(), u"Schließen"_s);
}

} // namespace
} // namespace tamu
