/*
 * Runs the modal list of patients or doctors. A TQuery built from kind-specific SQL fills a
 * TQueryModell shown in the grid. A header click re-sorts the list, and the pre-selection helpers
 * filter it. The query's current record (RecNo, counted from 1) mirrors the grid's current row and
 * feeds the heading label and every action. New, edit and delete go through the details dialog and
 * then a reopen with the same SQL. Taking over a record passes its number through kontext_ and
 * accepts. done() closes and clears the query, so each showing starts again in FormActivate.
 */
#include "masterdata/patientoderarztbearbform.h"

#include "core/dialogservice.h"
#include "core/routinen.h"
#include "data/felder.h"
#include "dialogs/bildschirm.h"
#include "dialogs/listenansicht.h"
#include "dialogs/querymodell.h"
#include "dialogs/vorauswahl.h"
#include "masterdata/patientoderarztdetailsform.h"
#include "ui_patientoderarztbearbform.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

QAction* Trenner(QObject* parent)
{
    // A separator in the grid's action list, between taking over, the edit actions and deleting.
    auto* a = new QAction(parent);
    a->setSeparator(true);
    return a;
}

} // namespace

TPatientOderArztBearbForm::TPatientOderArztBearbForm(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TPatientOderArztBearbForm>())
    , bearbeitenAction_(new QAction(u"Bearbeiten"_s, this))
    , loeschenAction_(new QAction(u"Löschen"_s, this))
    , neuAction_(new QAction(u"Neu"_s, this))
    , uebernehmenAction_(new QAction(u"Übernehmen"_s, this))
    , modell_(new TQueryModell(&query_, this))
{
    ui->setupUi(this);
    setModal(true);
    setSizeGripEnabled(true);
    label1Anfang_ = ui->Label1->text();
    AuswahlLabelEinrichten(ui->Label1);

    bearbeitenAction_->setObjectName(u"BearbeitenAction"_s);
    bearbeitenAction_->setToolTip(u"Befund öffnen"_s);
    bearbeitenAction_->setStatusTip(u"Befund öffnen"_s);
    loeschenAction_->setObjectName(u"LoeschenAction"_s);
    neuAction_->setObjectName(u"NeuAction"_s);
    uebernehmenAction_->setObjectName(u"InsBefundFormularUebernehmenAction"_s);

    // A button triggers its action, and it is re-enabled or disabled on each change of the action.
    // Enabling actions in AktionenUndAnzahlSetzen thus also sets the buttons.
    const auto koppeln = [this](QPushButton* knopf, QAction* aktion) {
        connect(knopf, &QPushButton::clicked, aktion, &QAction::trigger);
        connect(aktion, &QAction::changed, knopf,
                [knopf, aktion] { knopf->setEnabled(aktion->isEnabled()); });
    };
    koppeln(ui->UebernehmenButton, uebernehmenAction_);
    koppeln(ui->NeuButton, neuAction_);
    koppeln(ui->BearbeitenButton, bearbeitenAction_);
    koppeln(ui->LoeschenButton, loeschenAction_);
    connect(ui->AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(bearbeitenAction_, &QAction::triggered, this,
            &TPatientOderArztBearbForm::BearbeitenActionExecute);
    connect(loeschenAction_, &QAction::triggered, this,
            &TPatientOderArztBearbForm::LoeschenActionExecute);
    connect(neuAction_, &QAction::triggered, this, &TPatientOderArztBearbForm::NeuActionExecute);
    connect(uebernehmenAction_, &QAction::triggered, this,
            &TPatientOderArztBearbForm::InsBefundFormularUebernehmenActionExecute);

    QTableView* grid = ui->DBGrid1;
    grid->setModel(modell_);
    grid->addActions({uebernehmenAction_, Trenner(this), neuAction_, bearbeitenAction_,
                      Trenner(this), loeschenAction_});
    grid->horizontalHeader()->setSectionsClickable(true);
    ListenGridEinrichten(grid);
    grid->installEventFilter(this);
    // A header click sorts by that column. SQLDefinieren turns a second click on the same column
    // into descending order.
    connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int spalte) { SQLDefinieren(modell_->feldName(spalte), false, false); });
    connect(grid, &QTableView::doubleClicked, this, [this] {
        // The three row actions are always enabled together, so this test means the list has rows.
        if (uebernehmenAction_->isEnabled())
            bearbeitenAction_->trigger();
    });
    // Keeps the query's current record on the row the user moves to.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& aktuell) { GridZeileGewechselt(aktuell.row()); });

    connect(ui->SpaltenComboBox, &QComboBox::currentIndexChanged, this,
            &TPatientOderArztBearbForm::SpaltenComboBoxChange);
    connect(ui->OperatorComboBox, &QComboBox::currentIndexChanged, this,
            &TPatientOderArztBearbForm::VorauswahlChange);
    connect(ui->InhalteComboBox, &QComboBox::editTextChanged, this,
            &TPatientOderArztBearbForm::VorauswahlChange);
    connect(ui->FilternSpeedButton, &QToolButton::clicked, this,
            &TPatientOderArztBearbForm::FilternSpeedButtonClick);

    // The query is not open yet, so only Neu is enabled and the count reads 0.
    AktionenUndAnzahlSetzen(false);
    BildschirmaufloesungPruefen(this, 768, 1024);
}

TPatientOderArztBearbForm::~TPatientOderArztBearbForm() = default;

QString TPatientOderArztBearbForm::stammdatenVerzeichnis() const
{
    // Empty when no parameters were passed in through the context.
    return kontext_.parameter ? kontext_.parameter->StammdatenVerzeichnis : QString();
}

QString TPatientOderArztBearbForm::prgDatenVerzeichnis() const
{
    return kontext_.verzeichnisse ? kontext_.verzeichnisse->PrgDatenVerzeichnis : QString();
}

QString TPatientOderArztBearbForm::NameFeld() const
{
    return art_ == Stammart::Patient ? u"PName"_s : u"AName"_s;
}

void TPatientOderArztBearbForm::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Spontaneous show events come from the window system, for example when restoring a minimised
    // window. They keep the current list and filter; only a show started by the program reloads.
    if (ereignis->spontaneous())
        return;
    geaendert_ = false;
    FormActivate();
    FensterAnSpaltenAnpassen(this, ui->DBGrid1);
}

void TPatientOderArztBearbForm::FormActivate()
{
    ui->AbbrechenButton->setText(u"Abbrechen"_s);
    setWindowTitle(art_ == Stammart::Patient ? u"Patienten-Liste"_s : u"Ärzte-Liste"_s);
    // done() clears the SQL, so after it the previous order cannot match and every showing starts
    // sorted ascending by name.
    SQLDefinieren(NameFeld(), false, false);
    SpaltenComboBoxAufbauen();
    FilterLoesen();
}

void TPatientOderArztBearbForm::SQLDefinieren(const QString& spalte, bool absteigend,
                                              bool wiederverwenden)
{
    // Closed first so a new SQL text or directory takes effect. With wiederverwenden the previous
    // SQL, order and sort column are kept, which is how the list reloads after records change.
    query_.Close();
    if (!wiederverwenden) {
        sortSpalte_ = spalte;
        const QString alt = query_.SQL().join(u'\n');
        QStringList& sql = query_.SQL();
        sql.clear();
        if (art_ == Stammart::Patient) {
            sql << u"select PatientenID, PatientenNummer, (Name + \", \" + Vorname) as PName, "
                   "Titel, Geburtstag, Telefonnummer1, Telefonnummer2, Faxnummer, Email, "
                   "(Strasse + \" \" + Hausnummer) as Strasse, (PLZ + \" \" + Ort) as Ort"_s
                << u"from \"Patienten.db\""_s;
        } else {
            sql << u"select ArztID, ArztNummer, Praxisname, (ArztName + \", \" + ArztVorname) "
                   "as AName, ArztTitel, ArztTelefonnummer1, ArztTelefonnummer2, ArztFaxnummer, "
                   "ArztEmail, (PraxisStrasse + \" \" + PraxisHausnummer) as PraxisStrasse,"_s
                << u"(PraxisPLZ + \" \" + PraxisOrt) as PraxisOrt"_s << u"from \"Aerzte.db\""_s;
        }
        // Example: the first click on PName gives order by PName asc. The second finds that text
        // in the old SQL and gives desc. A third gives asc again. absteigend forces desc. The
        // order clause is always the last SQL line, which GridFormatieren relies on.
        if (alt.contains(u"order by "_s + spalte + u" asc"_s) || absteigend)
            sql << u" order by "_s + spalte + u" desc"_s;
        else
            sql << u" order by "_s + spalte + u" asc"_s;
    }
    query_.setVerzeichnis(stammdatenVerzeichnis());
    if (!query_.Open()) {
        // The model is reloaded on failure too, so the grid empties rather than showing stale
        // rows. The count label is cleared and the row actions are disabled.
        modell_->neuLaden();
        FehlerMeldung(art_ == Stammart::Patient
                          ? u"Fehler beim Auslesen der gespeicherten Patientendaten."_s
                          : u"Fehler beim Auslesen der gespeicherten Ärztedaten."_s);
        AktionenUndAnzahlSetzen(true);
        return;
    }
    modell_->neuLaden();
    GridFormatieren();
    AktionenUndAnzahlSetzen(false);
    // With rows, the first record becomes current and is selected. Without rows, only the label is
    // updated.
    if (query_.RecordCount() > 0) {
        query_.First();
        ZeileZeigen();
        ui->DBGrid1->setFocus();
    } else {
        NachScroll();
    }
}

void TPatientOderArztBearbForm::GridFormatieren()
{
    QTableView* grid = ui->DBGrid1;
    const QString prg = prgDatenVerzeichnis();
    QList<int> mindestens(modell_->columnCount(), 0);
    for (int spalte = 0; spalte < modell_->columnCount(); ++spalte) {
        const QString feld = modell_->feldName(spalte);
        // The key column is hidden and keeps a minimum width of 0. Columns without a known width
        // get at least 100, and the current sort column's title is underlined.
        const bool schluessel = feld.compare(SchluesselFeld(art_), Qt::CaseInsensitive) == 0;
        grid->setColumnHidden(spalte, schluessel);
        if (schluessel)
            continue;
        modell_->setUeberschrift(spalte, ZuordnungFeldNameUndBezeichnung(prg, feld, false, true));
        const int breite = SpaltenbreiteZuFeldName(prg, feld, true);
        mindestens[spalte] = breite > 0 ? breite : 100;
        modell_->setUnterstrichen(spalte, feld.compare(sortSpalte_, Qt::CaseInsensitive) == 0);
    }
    SpaltenbreitenAnpassen(grid, mindestens);
    const QString sortierung = query_.SQL().isEmpty() ? QString() : query_.SQL().constLast();
    // The arrow shows descending when the last SQL line ends in desc. spalteZuFeld gives -1 when
    // the sort column is not in the result.
    SortierpfeilZeigen(grid, modell_->spalteZuFeld(sortSpalte_), sortierung.endsWith(u" desc"_s));
}

void TPatientOderArztBearbForm::AktionenUndAnzahlSetzen(bool fehler)
{
    // Edit, delete and take over need an open query with rows; Neu stays enabled even after an
    // error.
    const bool zeilen = !fehler && query_.Active() && query_.RecordCount() > 0;
    bearbeitenAction_->setEnabled(zeilen);
    loeschenAction_->setEnabled(zeilen);
    uebernehmenAction_->setEnabled(zeilen);
    neuAction_->setEnabled(true);

    const bool patient = art_ == Stammart::Patient;
    if (fehler) {
        ui->Label2->clear();
    } else if (!query_.Active()) {
        ui->Label2->setText(patient ? u"angezeigt: 0 Patienten"_s : u"angezeigt: 0 Ärzte"_s);
    } else {
        const int anzahl = query_.RecordCount();
        // Example: one row gives angezeigt: 1 Patient, three doctors give angezeigt: 3 Ärzte.
        const QString wort = patient ? (anzahl == 1 ? u"Patient"_s : u"Patienten"_s)
                                     : (anzahl == 1 ? u"Arzt"_s : u"Ärzte"_s);
        ui->Label2->setText(u"angezeigt: "_s + QString::number(anzahl) + u' ' + wort);
    }
}

void TPatientOderArztBearbForm::ZeileZeigen()
{
    QTableView* grid = ui->DBGrid1;
    // Setting the current index fires currentRowChanged. The flag stops GridZeileGewechselt from
    // writing the row back into RecNo while the grid is being moved to it.
    zeigeZeile_ = true;
    const int zeile = query_.Active() ? query_.RecNo() - 1 : -1;
    if (zeile >= 0) {
        int spalte = 0;
        // The cell is placed in the first visible column, for example column 1 when the key column
        // 0 is hidden. The search stops at the last column.
        while (spalte < modell_->columnCount() - 1 && grid->isColumnHidden(spalte))
            ++spalte;
        grid->setCurrentIndex(modell_->index(zeile, spalte));
        grid->selectRow(zeile);
    } else {
        grid->clearSelection();
    }
    zeigeZeile_ = false;
    NachScroll();
}

void TPatientOderArztBearbForm::GridZeileGewechselt(int zeile)
{
    if (zeigeZeile_ || !query_.Active())
        return;
    // Grid rows count from 0 and RecNo from 1, so row 0 is record 1.
    query_.setRecNo(zeile + 1);
    NachScroll();
}

void TPatientOderArztBearbForm::NachScroll()
{
    // RecNo 0 counts as no current record, so the label then shows only its own text without a
    // name.
    if (!query_.Active() || query_.RecNo() == 0) {
        AuswahlLabelSetzen(ui->Label1, Trimmen(label1Anfang_));
        return;
    }
    AuswahlLabelSetzen(ui->Label1,
                       Trimmen(label1Anfang_) + u" \""_s + query_.AlsText(NameFeld()) + u'"');
}

QString TPatientOderArztBearbForm::aktuellerSchluessel() const
{
    if (!query_.Active() || query_.RecNo() == 0)
        return {};
    return query_.AlsText(SchluesselFeld(art_));
}

void TPatientOderArztBearbForm::SpaltenComboBoxAufbauen()
{
    VorauswahlAufbauen(ui->SpaltenComboBox, ui->OperatorComboBox, ui->InhalteComboBox, ui->DBGrid1,
                       *modell_, prgDatenVerzeichnis());
    // Afterwards any filter is taken off, and the filter button stays disabled while the blank
    // column is chosen.
    VorauswahlChange();
}

void TPatientOderArztBearbForm::SpaltenComboBoxChange()
{
    // A new column takes any filter off. Its value list is rebuilt from all values of the
    // unfiltered result while the typed value is kept, and = is offered as the operator.
    FilterLoesen();
    const QString feld = VorauswahlFeld(ui->SpaltenComboBox, prgDatenVerzeichnis());
    VorauswahlInhalteSetzen(ui->InhalteComboBox, VorauswahlWerte(query_, feld),
                            ui->InhalteComboBox->currentText());
    VorauswahlOperatorVorschlagen(ui->SpaltenComboBox, ui->OperatorComboBox);
    VorauswahlChange();
}

void TPatientOderArztBearbForm::VorauswahlChange()
{
    // Any edit of operator or value takes an active filter off, so a shown filter always matches
    // the fields. The button is enabled only when all three parts are given.
    FilterLoesen();
    ui->FilternSpeedButton->setEnabled(
        VorauswahlVollstaendig(ui->SpaltenComboBox, ui->OperatorComboBox, ui->InhalteComboBox));
}

void TPatientOderArztBearbForm::FilterLoesen()
{
    // Nothing changes when no filter was set or the query is closed. Otherwise the unfiltered rows
    // are shown from the first record.
    if (!VorauswahlAufheben(ui->FilternSpeedButton, query_) || !query_.Active())
        return;
    modell_->neuLaden();
    GridFormatieren();
    query_.First();
    ZeileZeigen();
    AktionenUndAnzahlSetzen(false);
}

void TPatientOderArztBearbForm::FilternSpeedButtonClick()
{
    // isChecked already gives the state after the click. Checked applies the condition; an invalid
    // one is reported and the button is popped up without re-entering this handler.
    if (ui->FilternSpeedButton->isChecked()) {
        const QString filter = VorauswahlFilterText(
            VorauswahlFeld(ui->SpaltenComboBox, prgDatenVerzeichnis()),
            ui->OperatorComboBox->currentText(), ui->InhalteComboBox->currentText());
        if (!VorauswahlAnwenden(query_, filter)) {
            FehlerMeldung(u"Die Vorauswahl ist ungültig."_s);
            const QSignalBlocker stumm(ui->FilternSpeedButton);
            ui->FilternSpeedButton->setChecked(false);
        }
    } else {
        query_.setFiltered(false);
        query_.setFilter(QString());
    }
    // The grid is rebuilt in every branch. It goes into the error state only when the query is
    // closed.
    modell_->neuLaden();
    GridFormatieren();
    if (query_.Active())
        query_.First();
    ZeileZeigen();
    ui->DBGrid1->setFocus();
    AktionenUndAnzahlSetzen(!query_.Active());
}

void TPatientOderArztBearbForm::NeuActionExecute()
{
    // Without a details dialog nothing happens. A cancelled dialog leaves the list unchanged.
    if (!details_)
        return;
    details_->setKontext(kontext_);
    details_->setArt(art_);
    details_->setNeu(true);
    details_->setSchluessel(QString());
    details_->exec();
    if (!details_->gespeichert())
        return;
    // The reopen moves to the first record. The new record is looked for only when there is more
    // than one row, since with one row it is already current. Its key is first put through
    // TextZuZahl and QString::number.
    SQLDefinieren(QString(), false, true);
    if (query_.Active() && query_.RecordCount() > 1) {
        query_.Locate(SchluesselFeld(art_), QString::number(TextZuZahl(details_->schluessel())),
                      true);
        ZeileZeigen();
    }
    geaendert_ = true;
}

void TPatientOderArztBearbForm::BearbeitenActionExecute()
{
    if (!query_.Active() || query_.RecordCount() == 0 || !details_)
        return;
    const QString schluessel = aktuellerSchluessel();
    // The caption changes before the dialog opens, even when nothing ends up saved.
    ui->AbbrechenButton->setText(u"Schließen"_s);
    details_->setKontext(kontext_);
    details_->setArt(art_);
    details_->setNeu(false);
    details_->setSchluessel(schluessel);
    details_->exec();
    if (!details_->gespeichert())
        return;
    SQLDefinieren(QString(), false, true);
    if (query_.Active() && query_.RecordCount() > 1) {
        // The key was taken before the reopen, because SQLDefinieren moves the query to the first
        // record.
        query_.Locate(SchluesselFeld(art_), schluessel);
        ZeileZeigen();
    }
    geaendert_ = true;
}

void TPatientOderArztBearbForm::LoeschenActionExecute()
{
    if (!loeschenAction_->isEnabled() || !query_.Active() || query_.RecNo() == 0)
        return;
    const QString schluessel = query_.AlsText(SchluesselFeld(art_));
    const QString nummer = query_.AlsText(NummernFeld(art_));
    // The selection stays where it was: on the next row, or on the one
    // before when the last was deleted (or kept, when the user said No).
    const int zeile = query_.RecNo();
    // Deleting the record that the report has chosen first starts a new report, and only when both
    // callbacks are set.
    if (kontext_.gewaehlteNummer && kontext_.befundNeu && nummer == kontext_.gewaehlteNummer(art_))
        kontext_.befundNeu();
    // The query is closed and the grid emptied before the record is deleted.
    query_.Close();
    modell_->neuLaden();
    PatientOderArztLoeschen(schluessel, art_, stammdatenVerzeichnis(),
                            kontext_.parameter ? kontext_.parameter->WordVerzeichnis : QString());
    geaendert_ = true;
    SQLDefinieren(QString(), false, true);
    if (query_.Active() && query_.RecordCount() > 0) {
        // Example: with 5 rows, deleting row 5 leaves 4 rows and min(5, 4) selects the new last
        // row. Deleting row 2 selects record 2, the former row 3.
        query_.setRecNo(std::min(zeile, query_.RecordCount()));
        ZeileZeigen();
    }
    ui->AbbrechenButton->setText(u"Schließen"_s);
}

void TPatientOderArztBearbForm::InsBefundFormularUebernehmenActionExecute()
{
    if (!query_.Active() || query_.RecNo() == 0)
        return;
    // The number is passed on only when the callback is set; the dialog is accepted either way.
    if (kontext_.nummerUebernehmen)
        kontext_.nummerUebernehmen(art_, query_.AlsText(NummernFeld(art_)));
    geaendert_ = true;
    accept();
}

void TPatientOderArztBearbForm::done(int ergebnis)
{
    // done() serves both accept and reject. The query, SQL and filter are cleared and the grid
    // emptied, so the next showing rebuilds everything.
    query_.Close();
    query_.SQL().clear();
    query_.setFiltered(false);
    query_.setFilter(QString());
    modell_->neuLaden();
    QDialog::done(ergebnis);
}

bool TPatientOderArztBearbForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == ui->DBGrid1 && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // Enter opens the details, like a double-click, and only when rows exist. The key is
        // consumed in every case, so the grid never handles it.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            if (uebernehmenAction_->isEnabled())
                bearbeitenAction_->trigger();
            return true;
        }
        // Delete and Backspace delete the current record and are consumed even when deleting is
        // disabled.
        if (taste == Qt::Key_Delete || taste == Qt::Key_Backspace) {
            if (loeschenAction_->isEnabled())
                loeschenAction_->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

} // namespace tamu
