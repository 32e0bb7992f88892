/*
 * A modal browser of saved reports. A fixed query joins reports with patients and doctors, and a
 * grid shows the result. Data-kind checkboxes hide or show its columns, header clicks sort it, and
 * a three-part preselection filters it. showEvent restores the checkbox states from the parameter
 * file, builds the query and fills the filter combos. hideEvent writes the checkbox states back
 * and closes the query. Opening, Word output and deletion go through the BefundKontext callbacks
 * set by setKontext. Without them the query has no directory and the actions only close or do
 * nothing.
 */
#include "report/befundoeffnenform.h"

#include "core/dialogservice.h"
#include "core/einstellungen.h"
#include "core/parameterdatei.h"
#include "core/routinen.h"
#include "data/felder.h"
#include "dialogs/bildschirm.h"
#include "dialogs/listenansicht.h"
#include "dialogs/querymodell.h"
#include "dialogs/vorauswahl.h"
#include "report/befundformular.h"
#include "ui_befundoeffnenform.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// SQLDefinieren appends an order clause to these lines. The aliases in the select list, such as
// PName and AName, are the field names the model and Zelle use.
const QStringList BrowserZeilen = {
    u"select a.BefundID, a.BefundIDmanuell, a.Beschreibung, a.LogopDiagnoseComboBox, "
    u"a.TherapieBeginn, a.F14TherapieEndeEdit, a.F14TherapieAbbruchEdit, "_s,
    u"(b.Name + \", \" + b.Vorname) as PName, b.Geburtstag, b.PatientenNummer, b.Ort, "
    u"c.Praxisname, (c.ArztName + \", \" + c.ArztVorname) as AName, c.ArztNummer, "
    u"a.F14BefundDatumEdit,a.Befunddatum, a.ErstverordnungDatum, a.Aenderungsdatum"_s,
    u"from \"Befunde.db\" a, \"Patienten.db\" b, \"Aerzte.db\" c "_s,
    u"where (a.PatientenID=b.PatientenID and (a.ArztID=c.ArztID)   )"_s,
};

// The key column identifies the report for open, delete and Word. SpaltenAnzeigen never shows it.
const QString SchluesselFeld = u"BefundID"_s;

// The pushbutton stands for the action: caption aside, it is enabled and
// shown exactly when the action is.
void KnopfAnAktion(QPushButton* knopf, QAction* aktion)
{
    // A click triggers the action, and every change of the action updates the button's enabled and
    // visible state.
    QObject::connect(knopf, &QPushButton::clicked, aktion, [aktion] { aktion->trigger(); });
    QObject::connect(aktion, &QAction::changed, knopf, [knopf, aktion] {
        knopf->setEnabled(aktion->isEnabled());
        knopf->setVisible(aktion->isVisible());
    });
    // Only the enabled state is copied at once. Visibility follows on the action's next change
    // signal.
    knopf->setEnabled(aktion->isEnabled());
}

} // namespace

TBefundOeffnenForm::TBefundOeffnenForm(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TBefundOeffnenForm>())
{
    ui->setupUi(this);
    setModal(true);
    QFont schrift(u"Arial"_s);
    schrift.setPixelSize(12);
    setFont(schrift);
    // The designer caption is kept before AuswahlLabelEinrichten, because GewaehltAnzeigen uses it
    // as the prefix of every selection text.
    label1Entwurf_ = ui->Label1->text();
    AuswahlLabelEinrichten(ui->Label1);

    modell_ = new TQueryModell(&query_, this);
    ui->DBGrid1->setModel(modell_);
    ui->DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ui->DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height of the font height plus four pixels.
    ui->DBGrid1->verticalHeader()->setDefaultSectionSize(ui->DBGrid1->fontMetrics().height() + 4);
    ListenGridEinrichten(ui->DBGrid1);
    auto* trenner = new QAction(this);
    trenner->setSeparator(true);
    // The grid's context menu gets the three actions with a separator before delete. Adding them
    // to the dialog as well makes their shortcuts work anywhere in it.
    ui->DBGrid1->addActions(
        {ui->OeffnenAction, ui->InWordOeffnenAction, trenner, ui->LoeschenAction});
    addActions({ui->OeffnenAction, ui->InWordOeffnenAction, ui->LoeschenAction});
    // The filter turns Enter and Delete on the grid into open and delete (see eventFilter).
    ui->DBGrid1->installEventFilter(this);

    KnopfAnAktion(ui->OeffnenButton, ui->OeffnenAction);
    KnopfAnAktion(ui->WordButton, ui->InWordOeffnenAction);
    KnopfAnAktion(ui->LoeschenButton, ui->LoeschenAction);
    connect(ui->OeffnenAction, &QAction::triggered, this,
            &TBefundOeffnenForm::OeffnenActionExecute);
    connect(ui->InWordOeffnenAction, &QAction::triggered, this,
            &TBefundOeffnenForm::InWordOeffnenActionExecute);
    connect(ui->LoeschenAction, &QAction::triggered, this,
            &TBefundOeffnenForm::LoeschenActionExecute);
    connect(ui->AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);

    connect(ui->DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int spalte) { SQLDefinieren(modell_->feldName(spalte), false, false); });
    connect(ui->DBGrid1, &QTableView::doubleClicked, this, [this] {
        if (ui->OeffnenAction->isEnabled())
            OeffnenActionExecute();
    });
    connect(ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TBefundOeffnenForm::GewaehltAnzeigen);

    for (QCheckBox* box : {ui->P_CheckBox, ui->A_CheckBox, ui->F_CheckBox, ui->B_CheckBox})
        connect(box, &QCheckBox::clicked, this, &TBefundOeffnenForm::DataKindCheckBoxClick);

    // Changing the column, operator or content drops an active filter and re-evaluates whether the
    // filter button can be pressed.
    connect(ui->SpaltenComboBox, &QComboBox::activated, this,
            &TBefundOeffnenForm::SpaltenComboBoxChange);
    connect(ui->OperatorComboBox, &QComboBox::activated, this,
            &TBefundOeffnenForm::FilternSpeedButtonAktivieren);
    connect(ui->InhalteComboBox, &QComboBox::editTextChanged, this,
            &TBefundOeffnenForm::FilternSpeedButtonAktivieren);
    connect(ui->FilternSpeedButton, &QToolButton::clicked, this,
            &TBefundOeffnenForm::FilternSpeedButtonClick);

    // No query is open yet, so open and delete start disabled.
    AktionenPruefen();
    BildschirmaufloesungPruefen(this, 768, 1024);
}

TBefundOeffnenForm::~TBefundOeffnenForm() = default;

void TBefundOeffnenForm::setKontext(const BefundKontext& kontext)
{
    kontext_ = kontext;
}

QTableView* TBefundOeffnenForm::grid() const
{
    return ui->DBGrid1;
}

QString TBefundOeffnenForm::feldName(int spalte) const
{
    return modell_->feldName(spalte);
}

QString TBefundOeffnenForm::prgDaten() const
{
    return kontext_.verzeichnisse ? kontext_.verzeichnisse->PrgDatenVerzeichnis : QString();
}

// Rebuilds and opens the query, or reopens it unchanged when wiederverwenden is true. The
// direction is descending when forced, or when the previous SQL sorted the same column ascending;
// otherwise it is ascending. For example, the first click on PName sorts ascending, the second
// descending and the third ascending again.
void TBefundOeffnenForm::SQLDefinieren(const QString& sortSpalte, bool absteigendErzwingen,
                                       bool wiederverwenden)
{
    query_.Close();
    query_.setVerzeichnis(kontext_.parameter ? kontext_.parameter->StammdatenVerzeichnis
                                             : QString());
    if (!wiederverwenden) {
        sortSpalte_ = sortSpalte;
        const QString alt = query_.SQL().join(u'\n');
        query_.SQL() = BrowserZeilen;
        const bool absteigend =
            absteigendErzwingen || alt.contains(u"order by "_s + sortSpalte_ + u" asc"_s);
        query_.SQL() << u" order by "_s + sortSpalte_ + (absteigend ? u" desc"_s : u" asc"_s);
    }
    // On failure the model is reloaded empty, so the grid shows no stale rows, and the error is
    // reported.
    if (!query_.Open()) {
        ErgebnisNeuLaden(false);
        FehlerMeldung(u"Fehler beim Auslesen der gespeicherten Befunde."_s);
        return;
    }
    // When the reopened query has no filter, the button is unchecked with signals blocked, so no
    // filter handler runs.
    if (!query_.Filtered()) {
        const QSignalBlocker b(ui->FilternSpeedButton);
        ui->FilternSpeedButton->setChecked(false);
    }

    // The result's columns never change; their headings, widths and kinds
    // are looked up once per opening of the browser.
    if (spalten_.size() != query_.feldNamen().size()) {
        // showEvent clears spalten_, so the lookup is repeated on every opening.
        spalten_.clear();
        const QString prg = prgDaten();
        for (const QString& feld : query_.feldNamen()) {
            spalten_.append({ZuordnungFeldNameUndBezeichnung(prg, feld, false, true),
                             SpaltenbreiteZuFeldName(prg, feld, true),
                             DataKindZuFeldName(prg, feld).toUpper()});
        }
    }
    ErgebnisNeuLaden(false);
    ui->DBGrid1->setFocus();
}

// When spaltenBreitenBehalten is true, the current widths are kept across the reload. Otherwise
// widths come from spalten_ and are then adjusted with those widths as minimums.
void TBefundOeffnenForm::ErgebnisNeuLaden(bool spaltenBreitenBehalten)
{
    QList<int> breiten;
    if (spaltenBreitenBehalten) {
        for (int i = 0; i < modell_->columnCount(); ++i)
            breiten << ui->DBGrid1->columnWidth(i);
    }
    modell_->neuLaden();
    for (int i = 0; i < modell_->columnCount() && i < spalten_.size(); ++i) {
        modell_->setUeberschrift(i, spalten_[i].ueberschrift);
        // Only the sort column is underlined, matched without regard to case.
        modell_->setUnterstrichen(
            i, modell_->feldName(i).compare(sortSpalte_, Qt::CaseInsensitive) == 0);
        ui->DBGrid1->setColumnWidth(i, i < breiten.size() ? breiten[i] : spalten_[i].breite);
    }
    SpaltenAnzeigen();
    if (!spaltenBreitenBehalten) {
        QList<int> mindestens;
        for (const Spalte& spalte : spalten_)
            mindestens << spalte.breite;
        SpaltenbreitenAnpassen(ui->DBGrid1, mindestens);
    }
    // The sort direction is read back from the last SQL line, which SQLDefinieren sets to the
    // order clause.
    const QString sortierung = query_.SQL().isEmpty() ? QString() : query_.SQL().constLast();
    SortierpfeilZeigen(ui->DBGrid1, modell_->spalteZuFeld(sortSpalte_),
                       sortierung.endsWith(u" desc"_s));
    AktionenPruefen();
    AnzahlAnzeigen();
    if (modell_->rowCount() > 0) {
        int spalte = 0;
        // The current cell goes to row 0 in the first visible column. The loop stops at the last
        // column even if that one is hidden too.
        while (spalte < modell_->columnCount() - 1 && ui->DBGrid1->isColumnHidden(spalte))
            ++spalte;
        ui->DBGrid1->setCurrentIndex(modell_->index(0, spalte));
    }
    GewaehltAnzeigen();
}

void TBefundOeffnenForm::SpaltenAnzeigen()
{
    const bool p = ui->P_CheckBox->isChecked();
    const bool a = ui->A_CheckBox->isChecked();
    const bool b = ui->B_CheckBox->isChecked();
    const bool f = ui->F_CheckBox->isChecked();
    // A column is visible when its data kind contains the letter of a checked box. The key column,
    // and any column without an entry in spalten_, stays hidden.
    for (int i = 0; i < modell_->columnCount(); ++i) {
        bool sichtbar = false;
        if (modell_->feldName(i).compare(SchluesselFeld, Qt::CaseInsensitive) != 0 &&
            i < spalten_.size()) {
            const QString& art = spalten_[i].datenArt;
            sichtbar = (p && art.contains(u'P')) || (a && art.contains(u'A')) ||
                       (b && art.contains(u'B')) || (f && art.contains(u'F'));
        }
        ui->DBGrid1->setColumnHidden(i, !sichtbar);
    }
}

void TBefundOeffnenForm::DataKindPruefen()
{
    // At least one data kind must stay checked. If none is, P is checked together with B when the
    // form's page control is on index 1 and the B box is shown, and with F otherwise.
    if (ui->P_CheckBox->isChecked() || ui->A_CheckBox->isChecked() || ui->B_CheckBox->isChecked() ||
        ui->F_CheckBox->isChecked())
        return;
    ui->P_CheckBox->setChecked(true);
    const QTabWidget* seiten = kontext_.formular ? kontext_.formular->F14PageControl() : nullptr;
    const bool befundSeite = seiten && seiten->currentIndex() == 1;
    if (befundSeite && !ui->B_CheckBox->isHidden())
        ui->B_CheckBox->setChecked(true);
    else
        ui->F_CheckBox->setChecked(true);
}

void TBefundOeffnenForm::DataKindCheckBoxClick()
{
    DataKindPruefen();
    SpaltenAnzeigen();
}

void TBefundOeffnenForm::AktionenPruefen()
{
    // Open and delete are enabled only while the open query has rows. The Word action is set in
    // showEvent.
    const bool zeilen = query_.Active() && query_.RecordCount() > 0;
    ui->OeffnenAction->setEnabled(zeilen);
    ui->LoeschenAction->setEnabled(zeilen);
}

void TBefundOeffnenForm::AnzahlAnzeigen()
{
    if (!query_.Active()) {
        ui->Label2->setText(u"angezeigt: 0 Befunde"_s);
        return;
    }
    const int n = query_.RecordCount();
    // Singular for exactly one report, plural otherwise, including zero.
    ui->Label2->setText(u"angezeigt: "_s + QString::number(n) + u" Befund"_s +
                        (n == 1 ? QString() : u"e"_s));
}

QString TBefundOeffnenForm::Zelle(const QString& feld) const
{
    // Returns empty text when there is no current cell or the field is not a model column.
    const QModelIndex aktuell = ui->DBGrid1->currentIndex();
    const int spalte = modell_->spalteZuFeld(feld);
    if (!aktuell.isValid() || spalte < 0)
        return {};
    return query_.ZellText(aktuell.row(), spalte);
}

QString TBefundOeffnenForm::AktuelleBefundID() const
{
    return Trimmen(Zelle(SchluesselFeld));
}

void TBefundOeffnenForm::GewaehltAnzeigen()
{
    if (!ui->DBGrid1->currentIndex().isValid()) {
        AuswahlLabelSetzen(ui->Label1, Trimmen(label1Entwurf_));
        return;
    }
    const QString beschreibung = Zelle(u"Beschreibung"_s);
    const QString name = Zelle(u"PName"_s);
    QString text = Trimmen(label1Entwurf_) + u" \""_s + beschreibung;
    // The comma appears only when both the description and the patient name are non-empty.
    if (!Trimmen(name).isEmpty() && !Trimmen(beschreibung).isEmpty())
        text += u", "_s;
    AuswahlLabelSetzen(ui->Label1, text + name + u'"');
}

void TBefundOeffnenForm::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);

    const QString datei =
        kontext_.verzeichnisse ? kontext_.verzeichnisse->ParameterDatei : QString();
    const std::pair<QCheckBox*, QString> schalter[] = {
        {ui->P_CheckBox, u"BefundOeffnenDataKind_P"_s},
        {ui->A_CheckBox, u"BefundOeffnenDataKind_A"_s},
        {ui->B_CheckBox, u"BefundOeffnenDataKind_B"_s},
        {ui->F_CheckBox, u"BefundOeffnenDataKind_F"_s},
    };
    for (const auto& [box, schluessel] : schalter)
        box->setChecked(ParameterLesen(datei, schluessel).value_or(QString()) == u"1"_s);
    DataKindPruefen();

    // The filter controls are saved first, because VorauswahlAufbauen refills the combos.
    const bool filterAn = ui->FilternSpeedButton->isChecked();
    const QString spalte = ui->SpaltenComboBox->currentText();
    const QString op = ui->OperatorComboBox->currentText();
    const QString wert = ui->InhalteComboBox->currentText();

    spalten_.clear();
    // Every opening starts sorted descending by description.
    SQLDefinieren(u"Beschreibung"_s, true, false);

    VorauswahlAufbauen(ui->SpaltenComboBox, ui->OperatorComboBox, ui->InhalteComboBox, ui->DBGrid1,
                       *modell_, prgDaten());
    if (filterAn) {
        // Signals are blocked while the saved selection is restored, so the restore does not drop
        // the filter again.
        const QSignalBlocker b1(ui->SpaltenComboBox);
        const QSignalBlocker b2(ui->OperatorComboBox);
        const QSignalBlocker b3(ui->InhalteComboBox);
        ui->SpaltenComboBox->setCurrentIndex(qMax(0, ui->SpaltenComboBox->findText(spalte)));
        ui->OperatorComboBox->setCurrentIndex(qMax(0, ui->OperatorComboBox->findText(op)));
        ui->InhalteComboBox->setEditText(wert);
    }
    ui->FilternSpeedButton->setEnabled(filterAn);
    ui->FilternSpeedButton->setChecked(filterAn);

    // The window is fitted to the columns only on the first showing.
    if (!spaltenAngepasst_) {
        spaltenAngepasst_ = true;
        FensterAnSpaltenAnpassen(this, ui->DBGrid1);
    }
    ui->AbbrechenButton->setText(u"Abbrechen"_s);
    // The Word action is shown only when the callback exists and returns true.
    const bool word = kontext_.wordAktiv && kontext_.wordAktiv();
    ui->InWordOeffnenAction->setEnabled(word);
    ui->InWordOeffnenAction->setVisible(word);
    ui->DBGrid1->setFocus();
}

void TBefundOeffnenForm::hideEvent(QHideEvent* ereignis)
{
    if (kontext_.verzeichnisse) {
        const QString datei = kontext_.verzeichnisse->ParameterDatei;
        const auto wert = [](const QCheckBox* box) { return box->isChecked() ? u"1"_s : u"0"_s; };
        ParameterSchreiben(datei, u"BefundOeffnenDataKind_P"_s, wert(ui->P_CheckBox));
        ParameterSchreiben(datei, u"BefundOeffnenDataKind_A"_s, wert(ui->A_CheckBox));
        ParameterSchreiben(datei, u"BefundOeffnenDataKind_B"_s, wert(ui->B_CheckBox));
        ParameterSchreiben(datei, u"BefundOeffnenDataKind_F"_s, wert(ui->F_CheckBox));
    }
    // The query is closed and its SQL cleared, and the grid is emptied, so open and delete end up
    // disabled.
    query_.Close();
    query_.SQL().clear();
    modell_->neuLaden();
    AktionenPruefen();
    QDialog::hideEvent(ereignis);
}

bool TBefundOeffnenForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == ui->DBGrid1 && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Any modifier other than the keypad flag passes the key on unchanged.
        if (taste->modifiers() & ~Qt::KeypadModifier)
            return QDialog::eventFilter(objekt, ereignis);
        switch (taste->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (ui->OeffnenAction->isEnabled())
                OeffnenActionExecute();
            // Enter, Delete and Backspace are consumed even when their action is disabled.
            return true;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            if (ui->LoeschenAction->isEnabled())
                LoeschenActionExecute();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TBefundOeffnenForm::OeffnenActionExecute()
{
    if (!ui->OeffnenAction->isEnabled())
        return;
    const QString befundID = AktuelleBefundID();
    if (befundID.isEmpty())
        return;
    // The result of loading is not checked; the dialog is accepted once a report ID was found.
    if (kontext_.befundLaden)
        kontext_.befundLaden(befundID);
    accept();
}

void TBefundOeffnenForm::LoeschenActionExecute()
{
    if (!ui->LoeschenAction->isEnabled())
        return;
    const QString befundID = AktuelleBefundID();
    if (befundID.isEmpty())
        return;
    // If the report being deleted is the one in the form, the new-report action runs first.
    if (kontext_.aktuelleBefundID && Trimmen(kontext_.aktuelleBefundID()) == befundID &&
        kontext_.befundNeu)
        kontext_.befundNeu();
    // The selection stays where it was: on the next report, or on the one
    // before when the last was deleted.
    const int zeile = ui->DBGrid1->currentIndex().row();
    // The query is closed and the grid emptied before the deletion runs, then the same SQL is
    // reopened.
    query_.Close();
    modell_->neuLaden();
    if (kontext_.befundLoeschen)
        kontext_.befundLoeschen(befundID);
    SQLDefinieren(sortSpalte_, false, true);
    // ErgebnisNeuLaden has put the cursor on row 0, so it is moved back to the old row, clamped to
    // the last one. For example, deleting row 4 of five rows leaves four rows and selects row 3.
    if (zeile > 0 && modell_->rowCount() > 0) {
        const QModelIndex erste = ui->DBGrid1->currentIndex();
        ui->DBGrid1->setCurrentIndex(
            modell_->index(std::min(zeile, modell_->rowCount() - 1), erste.column()));
    }
    // The cancel button is renamed because a deletion cannot be cancelled.
    ui->AbbrechenButton->setText(u"Schließen"_s);
}

void TBefundOeffnenForm::InWordOeffnenActionExecute()
{
    if (!ui->InWordOeffnenAction->isEnabled())
        return;
    const QString befundID = AktuelleBefundID();
    if (befundID.isEmpty())
        return;
    if (kontext_.wordDateiOeffnen)
        kontext_.wordDateiOeffnen(befundID);
}

void TBefundOeffnenForm::FilterAufheben()
{
    // The grid is reloaded with its widths kept only when a filter was actually removed and the
    // query is open.
    if (VorauswahlAufheben(ui->FilternSpeedButton, query_) && query_.Active())
        ErgebnisNeuLaden(true);
}

void TBefundOeffnenForm::FilternSpeedButtonAktivieren()
{
    FilterAufheben();
    // The filter button is enabled only while column, operator and content are all filled.
    ui->FilternSpeedButton->setEnabled(
        VorauswahlVollstaendig(ui->SpaltenComboBox, ui->OperatorComboBox, ui->InhalteComboBox));
}

void TBefundOeffnenForm::SpaltenComboBoxChange()
{
    FilterAufheben();
    if (query_.Active()) {
        const QString feld = VorauswahlFeld(ui->SpaltenComboBox, prgDaten());
        // The content choices are refilled from the chosen field's values in the current result.
        VorauswahlInhalteSetzen(ui->InhalteComboBox, VorauswahlWerte(query_, feld), QString());
    }
    VorauswahlOperatorVorschlagen(ui->SpaltenComboBox, ui->OperatorComboBox);
    FilternSpeedButtonAktivieren();
}

void TBefundOeffnenForm::FilternSpeedButtonClick()
{
    // Unchecking the button removes the filter. Checking it builds a filter from the three combos.
    if (!ui->FilternSpeedButton->isChecked()) {
        FilterAufheben();
        return;
    }
    const QString filter = VorauswahlFilterText(VorauswahlFeld(ui->SpaltenComboBox, prgDaten()),
                                                ui->OperatorComboBox->currentText(),
                                                ui->InhalteComboBox->currentText());
    if (!VorauswahlAnwenden(query_, filter)) {
        FehlerMeldung(u"Die Vorauswahl ist ungültig."_s);
        const QSignalBlocker b(ui->FilternSpeedButton);
        // An invalid filter unchecks the button silently. The grid is reloaded with its widths
        // kept in either case.
        ui->FilternSpeedButton->setChecked(false);
    }
    ErgebnisNeuLaden(true);
    ui->DBGrid1->setFocus();
}

} // namespace tamu
