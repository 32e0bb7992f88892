/*
 * Lists the reports stored in Befunde.db and saves the report on the form under a description the
 * user picks. query_ holds the select statement and its result, and modell_ shows that result in
 * DBGrid1; every time query_ is opened or closed, modell_ must be reloaded with neuLaden and the
 * delete action checked again. Showing the dialog opens the list sorted by description, suggests a
 * description and puts the auto-number marker into Edit2. Saving and deleting go through the
 * BefundKontext callbacks. Hiding the dialog closes the query and clears its statement.
 */
#include "report/befundspeichernform.h"

#include "core/dialogservice.h"
#include "core/einstellungen.h"
#include "core/routinen.h"
#include "data/felder.h"
#include "data/ttable.h"
#include "dialogs/bildschirm.h"
#include "dialogs/querymodell.h"
#include "masterdata/stammdatenauswahl.h"
#include "report/befundformular.h"
#include "ui_befundspeichernform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// Put into Edit2 on every show, and again whenever Edit2 loses focus while empty; it reaches
// kontext_.speichern as the second argument.
const QString AutoNummerMarke = u"<<autom.>>"_s;
// Caps the numbering search. If every suffix from 1 to 10000 is taken, the loop ends with
// "(10000)" as the candidate.
constexpr int HoechsteNummer = 10000;

} // namespace

TBefundSpeichernForm::TBefundSpeichernForm(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TBefundSpeichernForm>())
{
    ui->setupUi(this);
    setModal(true);
    QFont schrift(u"Arial"_s);
    schrift.setPixelSize(12);
    setFont(schrift);

    // The model is parented to the dialog and reads query_ directly, so it shows whatever query_
    // currently holds.
    modell_ = new TQueryModell(&query_, this);
    ui->DBGrid1->setModel(modell_);
    ui->DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ui->DBGrid1->verticalHeader()->setDefaultSectionSize(ui->DBGrid1->fontMetrics().height() + 4);
    ui->DBGrid1->addAction(ui->BefundLoeschenAction);
    // The grid filter catches Delete and Backspace, and the Edit2 filter catches focus loss (see
    // eventFilter).
    ui->DBGrid1->installEventFilter(this);
    ui->Edit2->installEventFilter(this);
    addAction(ui->BefundLoeschenAction);

    // A click on a header sorts by that column's field. A second click on the same column reverses
    // the direction (see Sortieren).
    connect(ui->DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int spalte) { Sortieren(modell_->feldName(spalte)); });
    // Copying the clicked row's description into Edit1 means a save under that name leads to the
    // overwrite question.
    connect(ui->DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& index) {
        const int spalte = modell_->spalteZuFeld(u"Beschreibung"_s);
        if (index.isValid() && spalte >= 0)
            ui->Edit1->setText(query_.ZellText(index.row(), spalte));
    });
    connect(ui->Edit1, &QLineEdit::returnPressed, this,
            &TBefundSpeichernForm::SpeichernButtonClick);
    connect(ui->SpeichernButton, &QPushButton::clicked, this,
            &TBefundSpeichernForm::SpeichernButtonClick);
    connect(ui->AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->BefundLoeschenAction, &QAction::triggered, this,
            &TBefundSpeichernForm::BefundLoeschenActionExecute);

    AktionenPruefen();
    BildschirmaufloesungPruefen(this, 768, 1024);
}

TBefundSpeichernForm::~TBefundSpeichernForm() = default;

void TBefundSpeichernForm::setKontext(const BefundKontext& kontext)
{
    kontext_ = kontext;
}

QTableView* TBefundSpeichernForm::grid() const
{
    return ui->DBGrid1;
}

void TBefundSpeichernForm::Sortieren(const QString& spalte)
{
    // Kept so that the description being typed survives the reopen; it is put back into Edit1 at
    // the end.
    const QString beschreibung = ui->Edit1->text();
    const QString alt = query_.SQL().join(u'\n');
    query_.Close();
    query_.SQL().clear();
    query_.setVerzeichnis(kontext_.parameter ? kontext_.parameter->StammdatenVerzeichnis
                                             : QString());
    // The direction flips only when the old statement sorted this same column ascending. Example:
    // the old text has "order by Beschreibung asc" and spalte is Beschreibung, so the new order is
    // desc. On the first open, for another column, or after desc, the order is asc.
    const bool absteigend = alt.contains(u"order by "_s + spalte + u" asc"_s);
    query_.SQL()
        << u"select BefundIDmanuell, Beschreibung, BefundID from \"Befunde.db\" order by "_s +
               spalte + (absteigend ? u" desc"_s : u" asc"_s);
    const bool offen = query_.Open();
    // Runs even when opening failed, so the model and the delete action match the closed query.
    GridFormatieren();
    if (!offen) {
        FehlerMeldung(u"Tabelle mit bisher angelegten Befunden konnte nicht geöffnet werden."_s);
        // Closing from inside the show step would leave exec() waiting on a
        // hidden dialog.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    // Selects the first row, so a delete has a target right away.
    if (modell_->rowCount() > 0)
        ui->DBGrid1->setCurrentIndex(modell_->index(0, 0));
    ui->Edit1->setText(beschreibung);
}

void TBefundSpeichernForm::GridFormatieren()
{
    // The model is reloaded before the loop reads its column count and field names.
    modell_->neuLaden();
    AktionenPruefen();
    if (!query_.Active())
        return;
    const QString prgDaten =
        kontext_.verzeichnisse ? kontext_.verzeichnisse->PrgDatenVerzeichnis : QString();
    const QString text = query_.SQL().join(u'\n');
    for (int i = 0; i < modell_->columnCount(); ++i) {
        const QString feld = modell_->feldName(i);
        modell_->setUeberschrift(i, ZuordnungFeldNameUndBezeichnung(prgDaten, feld, false, true));
        // The underline marks the column named in the current order-by clause.
        modell_->setUnterstrichen(i, text.contains(u"order by "_s + feld));
        // Only the manual ID and the description are visible; the BefundID column stays hidden but
        // is still read by the delete step.
        ui->DBGrid1->setColumnHidden(i, i > 1);
    }
    ui->DBGrid1->setColumnWidth(0, SpaltenbreiteZuFeldName(prgDaten, modell_->feldName(0), true));
    SpaltenBreitenAnpassen();
}

void TBefundSpeichernForm::SpaltenBreitenAnpassen()
{
    // Fewer than two columns means the query is closed or failed.
    if (modell_->columnCount() < 2)
        return;
    // Column 1 takes the rest of the viewport, with at least 20 px. Example: a viewport 600 wide
    // with column 0 at 120 gives column 1 a width of 480.
    const int rest = ui->DBGrid1->viewport()->width() - ui->DBGrid1->columnWidth(0);
    ui->DBGrid1->setColumnWidth(1, qMax(rest, 20));
}

void TBefundSpeichernForm::AktionenPruefen()
{
    // Deleting needs an open result with at least one row.
    ui->BefundLoeschenAction->setEnabled(query_.Active() && query_.RecordCount() > 0);
}

QString TBefundSpeichernForm::BeschreibungVorschlagen() const
{
    QString text;
    // Both callbacks are needed; without them the suggestion starts with the form's data only.
    if (kontext_.gewaehltePatientenID && kontext_.parameter) {
        text = Trimmen(PatientZuPatientenID(kontext_.parameter->StammdatenVerzeichnis,
                                            kontext_.gewaehltePatientenID()));
    }
    const TBefundFormular* f = kontext_.formular;
    if (f) {
        const auto* diagnose = f->steuerelement<QComboBox>(u"LogopDiagnoseComboBox"_s);
        const QString d = diagnose ? Trimmen(diagnose->currentText()) : QString();
        // A non-empty diagnosis replaces the list of checked disorder captions.
        if (!d.isEmpty()) {
            text += u", "_s + d;
        } else {
            for (const QString& name : {u"SprachStCheckBox"_s, u"SprechStCheckBox"_s,
                                        u"StimmstCheckBox"_s, u"SchluckstCheckBox"_s}) {
                const auto* box = f->steuerelement<QCheckBox>(name);
                if (box && box->isChecked())
                    text += u", "_s + box->text();
            }
            const auto* sonstige = f->steuerelement<QCheckBox>(u"SonstigeStCheckBox"_s);
            const auto* sonstigeText = f->steuerelement<QComboBox>(u"SonstigeStComboBox"_s);
            if (sonstige && sonstige->isChecked() && sonstigeText)
                text += u", "_s + sonstigeText->currentText();
        }
    }
    // Without a patient name the text begins with ", ". Only that one leading comma is cut here,
    // and the final trim removes the space after it. Example: no patient, and check boxes with
    // captions A and B are checked, which gives "A, B".
    if (text.startsWith(u','))
        text.remove(0, 1);
    return Trimmen(text);
}

void TBefundSpeichernForm::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // hideEvent clears the statement, so this first sort on each show always runs ascending.
    Sortieren(u"Beschreibung"_s);
    // Replaces the text that Sortieren restored with a fresh suggestion.
    ui->Edit1->setText(BeschreibungVorschlagen());
    ui->Edit2->setText(AutoNummerMarke);
    // Reset because a deletion renames this button to "Schließen".
    ui->AbbrechenButton->setText(u"Abbrechen"_s);
    ui->Edit1->setFocus();
}

void TBefundSpeichernForm::hideEvent(QHideEvent* ereignis)
{
    // Closing and clearing here makes the next show start from an empty statement.
    query_.Close();
    query_.SQL().clear();
    modell_->neuLaden();
    AktionenPruefen();
    QDialog::hideEvent(ereignis);
}

void TBefundSpeichernForm::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    SpaltenBreitenAnpassen();
}

bool TBefundSpeichernForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == ui->DBGrid1 && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // Both keys are consumed even while the action is disabled, so the grid never acts on them
        // itself.
        if (taste == Qt::Key_Delete || taste == Qt::Key_Backspace) {
            if (ui->BefundLoeschenAction->isEnabled())
                BefundLoeschenActionExecute();
            return true;
        }
    } else if (objekt == ui->Edit2 && ereignis->type() == QEvent::FocusOut) {
        // Text made only of whitespace counts as empty and gets the marker back.
        if (Trimmen(ui->Edit2->text()).isEmpty())
            ui->Edit2->setText(AutoNummerMarke);
    }
    return QDialog::eventFilter(objekt, ereignis);
}

std::optional<QString> TBefundSpeichernForm::FreieBeschreibung(const QString& beschreibung) const
{
    // kontext_.parameter must not be null; the only caller checks it first.
    TTable tabelle(kontext_.parameter->StammdatenVerzeichnis, u"Befunde.db"_s);
    if (!tabelle.Open())
        return std::nullopt;
    // One pass over the table instead of one search per candidate.
    QSet<QString> vergeben;
    for (tabelle.First(); !tabelle.Eof(); tabelle.Next())
        vergeben.insert(tabelle.AlsText(u"Beschreibung"_s).toCaseFolded());
    if (tabelle.Lesefehler())
        return std::nullopt;
    tabelle.Close();
    QString kandidat;
    // Only the numbered forms are tried, because the caller already found the bare description
    // taken. Example: "Befund" with "Befund (1)" and "Befund (2)" taken gives "Befund (3)".
    for (int n = 1; n <= HoechsteNummer; ++n) {
        kandidat = beschreibung + u" ("_s + QString::number(n) + u')';
        if (!vergeben.contains(kandidat.toCaseFolded()))
            break;
    }
    return kandidat;
}

void TBefundSpeichernForm::SpeichernButtonClick()
{
    const QString gespeichertFehler =
        u"Befund konnte nicht gespeichert werden. Datenzugriff wurde verweigert."_s;
    // Saving needs both the data directory parameters and the speichern callback.
    if (!kontext_.parameter || !kontext_.speichern) {
        FehlerMeldung(gespeichertFehler);
        return;
    }
    bool vorhanden = false;
    {
        TTable tabelle(kontext_.parameter->StammdatenVerzeichnis, u"Befunde.db"_s);
        if (!tabelle.Open()) {
            FehlerMeldung(gespeichertFehler);
            return;
        }
        vorhanden = tabelle.Locate(u"Beschreibung"_s, ui->Edit1->text(), true);
    }

    bool ueberschreiben = false;
    if (vorhanden) {
        const Antwort a =
            Frage(u"Es gibt bereits einen Befund \""_s + ui->Edit1->text() +
                      u"\". Sie können den bereits existierenden Befund entweder überschreiben "
                      u"(JA) oder aber den aktuellen Befund hinzufügen (NEIN).\r\n"
                      u"Vorhandenen Befund überschreiben?"_s,
                  Knoepfe::JaNeinAbbrechen);
        // Abbrechen leaves the dialog open with nothing saved. Ja overwrites the stored report.
        // Nein saves the report under a numbered description.
        if (a == Antwort::Abbrechen)
            return;
        ueberschreiben = a == Antwort::Ja;
        if (!ueberschreiben) {
            const auto frei = FreieBeschreibung(ui->Edit1->text());
            if (!frei) {
                // Without the list of taken descriptions the number could
                // clash, and a later plain save would then hit the wrong report.
                FehlerMeldung(gespeichertFehler);
                return;
            }
            // The numbered description is shown in Edit1 and is also what speichern receives.
            ui->Edit1->setText(*frei);
        }
    }

    // The dialog closes only when speichern reports success; otherwise it stays open with its
    // inputs.
    if (kontext_.speichern(ui->Edit1->text(), ui->Edit2->text(), ueberschreiben)) {
        if (kontext_.formTitleVergeben)
            kontext_.formTitleVergeben();
        accept();
    }
}

void TBefundSpeichernForm::BefundLoeschenActionExecute()
{
    // The action can also be reached through the grid's key filter, so its state is checked again
    // here.
    if (!ui->BefundLoeschenAction->isEnabled())
        return;
    const QModelIndex aktuell = ui->DBGrid1->currentIndex();
    const int spalte = modell_->spalteZuFeld(u"BefundID"_s);
    if (!aktuell.isValid() || spalte < 0)
        return;
    const QString befundID = Trimmen(query_.ZellText(aktuell.row(), spalte));
    if (befundID.isEmpty())
        return;
    // When the row being deleted is the report on the form, befundNeu runs before the delete.
    if (kontext_.aktuelleBefundID && Trimmen(kontext_.aktuelleBefundID()) == befundID &&
        kontext_.befundNeu)
        kontext_.befundNeu();
    // The statement is kept, the query closed and the model emptied before befundLoeschen runs.
    // Reopening the same text afterwards keeps the sort order.
    const QString text = query_.SQL().join(u'\n');
    query_.Close();
    modell_->neuLaden();
    if (kontext_.befundLoeschen)
        kontext_.befundLoeschen(befundID);
    query_.SQL() = text.split(u'\n');
    query_.Open();
    GridFormatieren();
    // Keeps the selection on the same row, or on the new last row. Example: with 5 rows, deleting
    // row 4 leaves 4 rows and selects row 3; an empty list selects nothing.
    const int zeile = qMin(aktuell.row(), modell_->rowCount() - 1);
    if (zeile >= 0)
        ui->DBGrid1->setCurrentIndex(modell_->index(zeile, 0));
    // A deletion has taken effect whether or not the user saves, so the button no longer says
    // "Abbrechen".
    ui->AbbrechenButton->setText(u"Schließen"_s);
}

} // namespace tamu
