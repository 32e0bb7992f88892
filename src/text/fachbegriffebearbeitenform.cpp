/*
 * A modal dialog for editing the technical terms in a grid, backed by a TFachbegriffeModell over
 * the dialog's own TTable. The table is reopened each time the program shows the dialog. It is
 * closed again in done(), after which the main window's caption callback runs. Navigator buttons
 * only move the grid's current index; the selection model's row change then positions the model,
 * which posts any pending edit before it moves. Every state signal of the model feeds
 * NavigatorPruefen, which enables the buttons from the table's open state, the current row and
 * whether a row is pending.
 */
#include "text/fachbegriffebearbeitenform.h"

#include "core/dialogservice.h"
#include "text/fachbegriffe.h"
#include "text/fachbegriffemodell.h"
#include "ui_fachbegriffebearbeitenform.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// The row goes into editing with the first change typed into a cell, as in a
// data-bound grid, so that post and cancel are offered at once.
class ZellenDelegate : public QStyledItemDelegate {
public:
    // The callback gets the index of the cell whose line edit the user typed into.
    ZellenDelegate(std::function<void(const QModelIndex&)> beiAenderung, QObject* parent)
        : QStyledItemDelegate(parent)
        , beiAenderung_(std::move(beiAenderung))
    {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Only line-edit editors are hooked; any other editor is returned unchanged. textEdited,
        // unlike textChanged, fires only on user input, so filling the editor with the stored
        // value does not start editing.
        if (auto* zeile = qobject_cast<QLineEdit*>(editor)) {
            // A persistent index follows the cell if the model changes while the editor is open;
            // once it is invalid (after a reset, say) the callback is skipped.
            const QPersistentModelIndex ort(index);
            connect(zeile, &QLineEdit::textEdited, this, [this, ort] {
                if (ort.isValid())
                    beiAenderung_(ort);
            });
        }
        return editor;
    }

private:
    std::function<void(const QModelIndex&)> beiAenderung_;
};

} // namespace

TFachBegriffeBearbeitenForm::TFachBegriffeBearbeitenForm(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TFachBegriffeBearbeitenForm>())
{
    ui->setupUi(this);
    setModal(true);
    QFont schrift(u"Arial"_s);
    schrift.setPixelSize(12);
    setFont(schrift);

    // The model keeps a pointer to the member tabelle_, which lives as long as the dialog; the
    // table itself is opened only in FormActivate.
    modell_ = new TFachbegriffeModell(&tabelle_, this);
    QTableView* grid = ui->DBGrid1;
    grid->setModel(modell_);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height: the font's line height plus 6 pixels.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    // Resizes of the grid reach eventFilter, which spreads the columns anew.
    grid->installEventFilter(this);
    grid->setItemDelegate(new ZellenDelegate(
        [this](const QModelIndex& index) {
            // The first keystroke positions the model on that row, posting a pending edit of
            // another row first. Only if that succeeds is the table put into edit state, so that
            // Post and Cancel light up.
            if (modell_->positionieren(index.row()))
                modell_->Edit();
        },
        grid));

    const std::pair<QToolButton*, QStyle::StandardPixmap> symbole[] = {
        {ui->DBNavigator1First, QStyle::SP_MediaSkipBackward},
        {ui->DBNavigator1Prior, QStyle::SP_ArrowLeft},
        {ui->DBNavigator1Next, QStyle::SP_ArrowRight},
        {ui->DBNavigator1Last, QStyle::SP_MediaSkipForward},
        {ui->DBNavigator1Edit, QStyle::SP_ArrowUp},
        {ui->DBNavigator1Post, QStyle::SP_DialogApplyButton},
        {ui->DBNavigator1Cancel, QStyle::SP_DialogCancelButton},
        {ui->DBNavigator1Refresh, QStyle::SP_BrowserReload},
    };
    for (const auto& [knopf, symbol] : symbole)
        knopf->setIcon(style()->standardIcon(symbol));

    // Keeps the current column when moving; without a current index (column -1) column 0 is used.
    const auto springen = [this](int zeile) {
        const int spalte = qMax(0, ui->DBGrid1->currentIndex().column());
        ui->DBGrid1->setCurrentIndex(modell_->index(zeile, spalte));
    };
    // Moving the index is enough; the table follows through currentRowChanged and
    // GridZeileGewechselt.
    connect(ui->DBNavigator1First, &QToolButton::clicked, this, [springen] { springen(0); });
    connect(ui->DBNavigator1Prior, &QToolButton::clicked, this,
            [this, springen] { springen(modell_->aktuelleZeile() - 1); });
    connect(ui->DBNavigator1Next, &QToolButton::clicked, this,
            [this, springen] { springen(modell_->aktuelleZeile() + 1); });
    connect(ui->DBNavigator1Last, &QToolButton::clicked, this,
            [this, springen] { springen(modell_->rowCount() - 1); });
    connect(ui->DBNavigator1Edit, &QToolButton::clicked, this,
            &TFachBegriffeBearbeitenForm::Bearbeiten);
    connect(ui->DBNavigator1Post, &QToolButton::clicked, this,
            &TFachBegriffeBearbeitenForm::Speichern);
    connect(ui->DBNavigator1Cancel, &QToolButton::clicked, this,
            &TFachBegriffeBearbeitenForm::Abbrechen);
    connect(ui->DBNavigator1Refresh, &QToolButton::clicked, this,
            &TFachBegriffeBearbeitenForm::Aktualisieren);
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);

    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& neu) { GridZeileGewechselt(neu.row()); });
    connect(modell_, &TFachbegriffeModell::zustandGeaendert, this,
            &TFachBegriffeBearbeitenForm::NavigatorPruefen);
    connect(modell_, &TFachbegriffeModell::zeileGespeichert, this,
            &TFachBegriffeBearbeitenForm::zeileGespeichert);
    // Button state for the table, which is still closed at this point.
    NavigatorPruefen();
}

TFachBegriffeBearbeitenForm::~TFachBegriffeBearbeitenForm() = default;

QTableView* TFachBegriffeBearbeitenForm::grid() const
{
    return ui->DBGrid1;
}

void TFachBegriffeBearbeitenForm::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Spontaneous shows come from the window system, such as restoring a minimised window; only a
    // show by the program reloads the table.
    if (ereignis->spontaneous())
        return;
    FormActivate();
}

void TFachBegriffeBearbeitenForm::FormActivate()
{
    // Closing first means a table left open from an earlier showing is reopened with the data
    // directory of the moment. Without a directory callback, an empty directory is used.
    tabelle_.Close();
    tabelle_.setVerzeichnis(kontext_.stammdatenVerzeichnis ? kontext_.stammdatenVerzeichnis()
                                                           : QString());
    tabelle_.setDateiName(QString::fromUtf16(FachbegriffeTabelle));
    const bool offen = tabelle_.Open();
    // Reloaded even when opening failed, so the grid shows no rows rather than stale ones.
    modell_->neuLaden();
    if (!offen)
        FehlerMeldung(u"Tabelle mit Fachbegriffen kann nicht geöffnet werden."_s);
    ZeileZeigen();
    SpaltenbreitenSetzen();
}

void TFachBegriffeBearbeitenForm::done(int ergebnis)
{
    // FormCloseQuery runs before QDialog::done hides the dialog and ends exec. FormClose runs
    // afterwards, so the captions are rebuilt from the table as it was finally written.
    FormCloseQuery();
    QDialog::done(ergebnis);
    FormClose();
}

void TFachBegriffeBearbeitenForm::FormCloseQuery()
{
    // The open editor's text is committed first, so that a change typed but not yet handed to
    // setData becomes part of the pending row before it is posted.
    EditorBeenden(true);
    // The window closes in any case; but a wording that could not be written
    // must not vanish without a word.
    if (modell_->bearbeitet() && !modell_->Post())
        FehlerMeldung(u"Die Änderung an den Fachbegriffen konnte nicht gespeichert werden."_s);
}

void TFachBegriffeBearbeitenForm::FormClose()
{
    tabelle_.Close();
    // With the table closed, neuLaden empties the model (no rows, current row -1).
    modell_->neuLaden();
    if (kontext_.beschriftungenDefinieren)
        kontext_.beschriftungenDefinieren();
}

bool TFachBegriffeBearbeitenForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == ui->DBGrid1 && ereignis->type() == QEvent::Resize)
        SpaltenbreitenSetzen();
    return QDialog::eventFilter(objekt, ereignis);
}

void TFachBegriffeBearbeitenForm::SpaltenbreitenSetzen()
{
    const int spalten = modell_->columnCount();
    // The grid's width less 40 pixels is split evenly over the columns. A grid 640 wide gives (640
    // − 40) / 3 = 200 per column; a grid narrower than 40 would give a negative width, which is
    // clamped to 0.
    const int breite = qRound(double(ui->DBGrid1->width() - 40) / spalten);
    for (int i = 0; i < spalten; ++i)
        ui->DBGrid1->setColumnWidth(i, qMax(breite, 0));
}

void TFachBegriffeBearbeitenForm::NavigatorPruefen()
{
    const bool offen = tabelle_.Active();
    const int zeile = modell_->aktuelleZeile();
    const int letzte = modell_->rowCount() - 1;
    const bool bearbeitet = modell_->bearbeitet();
    ui->DBNavigator1First->setEnabled(offen && zeile > 0);
    ui->DBNavigator1Prior->setEnabled(offen && zeile > 0);
    // Next and Last need a row after the current one; with a single row (zeile 0, letzte 0), all
    // four moving buttons are off.
    ui->DBNavigator1Next->setEnabled(offen && zeile >= 0 && zeile < letzte);
    ui->DBNavigator1Last->setEnabled(offen && zeile >= 0 && zeile < letzte);
    ui->DBNavigator1Edit->setEnabled(offen && zeile >= 0 && !bearbeitet);
    // Post and Cancel depend only on a pending edit, not on the table being open.
    ui->DBNavigator1Post->setEnabled(bearbeitet);
    ui->DBNavigator1Cancel->setEnabled(bearbeitet);
    ui->DBNavigator1Refresh->setEnabled(offen && !bearbeitet);
}

void TFachBegriffeBearbeitenForm::GridZeileGewechselt(int zeile)
{
    // Invalid rows are ignored, and so is the row the model already stands on. That covers the
    // call that ZeileZeigen's own setCurrentIndex triggers.
    if (zeile < 0 || zeile == modell_->aktuelleZeile())
        return;
    const bool warBearbeitet = modell_->bearbeitet();
    if (modell_->positionieren(zeile))
        return;
    // The move fails either because posting the pending row failed (the row is still pending, so
    // the message is shown) or because the table could not move (the model's row is then -1 and
    // nothing is reported).
    if (warBearbeitet && modell_->bearbeitet())
        FehlerMeldung(u"Die Änderung an den Fachbegriffen konnte nicht gespeichert werden."_s);
    // Back to the row the table stands on, once the view has finished moving.
    QMetaObject::invokeMethod(this, &TFachBegriffeBearbeitenForm::ZeileZeigen,
                              Qt::QueuedConnection);
}

void TFachBegriffeBearbeitenForm::ZeileZeigen()
{
    const int zeile = modell_->aktuelleZeile();
    if (zeile < 0)
        return;
    // The cursor never lands on the read-only reference column: a current column of -1 or 0
    // becomes column 1, while column 2 stays 2.
    const int spalte =
        qMax(int(TFachbegriffeModell::TextImAusdruck), ui->DBGrid1->currentIndex().column());
    ui->DBGrid1->setCurrentIndex(modell_->index(zeile, spalte));
}

void TFachBegriffeBearbeitenForm::EditorBeenden(bool uebernehmen)
{
    QTableView* grid = ui->DBGrid1;
    // Only an editor on the current cell is found; with none, nothing happens.
    QWidget* editor = grid->indexWidget(grid->currentIndex());
    if (!editor)
        return;
    QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(grid->currentIndex());
    // commitData hands the editor's text to the model's setData; closeEditor with NoHint then
    // closes it without moving to another cell.
    if (uebernehmen)
        Q_EMIT delegate->commitData(editor);
    Q_EMIT delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TFachBegriffeBearbeitenForm::Bearbeiten()
{
    if (!modell_->Edit())
        return;
    QModelIndex index = ui->DBGrid1->currentIndex();
    // The reference column is not editable, so the editor is opened on the print wording of the
    // same row instead.
    if (index.column() == TFachbegriffeModell::VorgabeFix)
        index = modell_->index(index.row(), TFachbegriffeModell::TextImAusdruck);
    ui->DBGrid1->setCurrentIndex(index);
    ui->DBGrid1->edit(index);
}

void TFachBegriffeBearbeitenForm::Speichern()
{
    EditorBeenden(true);
    // On failure the row stays pending, so the user can correct it or cancel.
    if (!modell_->Post())
        FehlerMeldung(u"Die Änderung an den Fachbegriffen konnte nicht gespeichert werden."_s);
}

void TFachBegriffeBearbeitenForm::Abbrechen()
{
    // The editor's text is dropped without reaching the model; Cancel then restores the row from
    // the table.
    EditorBeenden(false);
    modell_->Cancel();
}

void TFachBegriffeBearbeitenForm::Aktualisieren()
{
    const int zeile = modell_->aktuelleZeile();
    // Reloading cancels any pending edit and puts the table on row 0.
    modell_->neuLaden();
    // Row 0 is already set by neuLaden. Standing on row 5 of 10 returns to row 5 after the reload;
    // if only 4 rows remain, the table stays on row 0.
    if (zeile > 0 && zeile < modell_->rowCount())
        modell_->positionieren(zeile);
    ZeileZeigen();
}

} // namespace tamu
