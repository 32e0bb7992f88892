/*
 * Dialog for choosing entries. Two read-only grids show the standard texts from StandardEintr.DB
 * (Query1) and the distinct entries of Eintraege.DB not flagged by memoSpalte_ (Query2). A third,
 * editable grid shows the rows of Eintraege.DB filtered by memoSpalte_. Moving in an upper grid
 * copies its text into Edit1; the buttons, a double click or Enter then add that text as a new row
 * flagged only by memoSpalte_. FormActivate opens the queries and the table each time the dialog
 * is shown, done commits any open cell edit and closes them, and FormResize lays the widgets out
 * by hand.
 */
#include "blocks/f14eintraegeauswahlform.h"

#include "blocks/eintraegemodell.h"
#include "blocks/memoslots.h"
#include "core/dialogservice.h"
#include "dialogs/querymodell.h"
#include "ui_f14eintraegeauswahlform.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

void NurEineSpalte(QTableView* grid)
{
    grid->horizontalHeader()->setStretchLastSection(false);
    // Rows are the font height plus 6 pixels; the column widths are set in FormResize.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setWordWrap(false);
}

// A directory inside the double quotes of a table name; a quote in it is
// doubled, so that it cannot end the name.
QString InAnfuehrung(QString verzeichnis)
{
    // For example, x"y becomes x""y.
    return verzeichnis.replace(u'"', u"\"\""_s);
}

} // namespace

TF14EintraegeAuswahlForm::TF14EintraegeAuswahlForm(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TF14EintraegeAuswahlForm>())
    , modell1_(new TQueryModell(&Query1, this))
    , modell2_(new TQueryModell(&Query2, this))
    , modell3_(new TEintraegeModell(&EintraegeTable, this))
{
    ui->setupUi(this);
    setModal(true);
    setSizeGripEnabled(true);

    ui->DBGrid1->setModel(modell1_);
    ui->DBGrid2->setModel(modell2_);
    ui->DBGrid3->setModel(modell3_);
    for (QTableView* grid : {ui->DBGrid1, ui->DBGrid2, ui->DBGrid3})
        NurEineSpalte(grid);
    // The labels above the two material grids say what they hold.
    ui->DBGrid1->horizontalHeader()->hide();
    ui->DBGrid2->horizontalHeader()->hide();
    ui->DBGrid1->verticalHeader()->hide();
    ui->DBGrid2->verticalHeader()->hide();
    // The narrow header holds only the arrow that TEintraegeModell::headerData puts on the current
    // row.
    ui->DBGrid3->verticalHeader()->setFixedWidth(14);
    ui->DBGrid3->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);

    for (QLabel* l : {ui->Label1, ui->Label1b, ui->Label2, ui->Label3, ui->Label4})
        l->adjustSize();
    // Label1b sits 4 pixels to the right of Label1 and is drawn in the highlight colour like a
    // link; eventFilter handles its hover and click.
    ui->Label1b->move(ui->Label1->x() + ui->Label1->width() + 4, ui->Label1->y());
    ui->Label1b->setCursor(Qt::PointingHandCursor);
    QPalette link = ui->Label1b->palette();
    link.setColor(QPalette::WindowText, link.color(QPalette::Highlight));
    ui->Label1b->setPalette(link);

    // The label is watched for hover and click, and the two upper grids for focus and the Enter
    // key.
    for (QObject* o : {static_cast<QObject*>(ui->Label1b), static_cast<QObject*>(ui->DBGrid1),
                       static_cast<QObject*>(ui->DBGrid2)})
        o->installEventFilter(this);

    connect(ui->Edit1, &QLineEdit::textChanged, this,
            &TF14EintraegeAuswahlForm::KomponentenPruefen);
    connect(ui->EinfuegenButton, &QPushButton::clicked, this, [this] { EintragVornehmen(true); });
    connect(ui->AnhaengenButton, &QPushButton::clicked, this, [this] { EintragVornehmen(false); });
    connect(ui->EntfernenButton, &QPushButton::clicked, this,
            &TF14EintraegeAuswahlForm::EntfernenButtonClick);
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);

    // In each upper grid a new current row copies its text into Edit1; a double click copies it
    // and appends it.
    const auto material = [this](QTableView* grid, bool ausQuery1) {
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, ausQuery1] { InEditUebernehmen(ausQuery1); });
        connect(grid, &QTableView::doubleClicked, this, [this, ausQuery1] {
            InEditUebernehmen(ausQuery1);
            EintragVornehmen(false);
        });
    };
    material(ui->DBGrid1, true);
    material(ui->DBGrid2, false);
    // Moving in the third grid moves the table cursor, so deleting and inserting act on the row
    // that is seen.
    connect(ui->DBGrid3->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& aktuell) {
                modell3_->zeileWaehlen(aktuell.row());
                KomponentenPruefen();
            });
    KomponentenPruefen();
}

TF14EintraegeAuswahlForm::~TF14EintraegeAuswahlForm() = default;

QString TF14EintraegeAuswahlForm::stammdatenVerzeichnis() const
{
    // With no callback set, the result is empty and the queries run on an empty directory.
    return kontext_.stammdatenVerzeichnis ? kontext_.stammdatenVerzeichnis() : QString();
}

void TF14EintraegeAuswahlForm::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Only shows from the program reload the data; a spontaneous show, such as restoring from
    // minimised, keeps them.
    if (!ereignis->spontaneous())
        FormActivate();
}

void TF14EintraegeAuswahlForm::FormActivate()
{
    // The text is kept and written back, because the reload can move the grids' current rows and
    // so copy another text into Edit1.
    const QString text = ui->Edit1->text();

    Query1Oeffnen();

    Query2.Close();
    Query2.setVerzeichnis(stammdatenVerzeichnis());
    Query2.setSQL(u"select Eintrag from \""_s + InAnfuehrung(stammdatenVerzeichnis()) +
                  u"Eintraege.DB\" where not "_s + memoSpalte_ + u"=True group by Eintrag"_s);
    Query2.Open();
    modell2_->neuLaden();

    EintraegeTable.Close();
    // The filter is switched off while it is changed, switched on again, and the table opened
    // afterwards.
    EintraegeTable.setFiltered(false);
    EintraegeTable.setFilter(memoSpalte_);
    EintraegeTable.setFiltered(true);
    EintraegeTable.setVerzeichnis(stammdatenVerzeichnis());
    EintraegeTable.setDateiName(u"Eintraege.DB"_s);
    const bool offen = EintraegeTable.Open();
    modell3_->neuLaden();
    if (modell3_->aktuelleZeile() >= 0)
        ui->DBGrid3->setCurrentIndex(modell3_->index(modell3_->aktuelleZeile(), 0));
    if (!offen)
        FehlerMeldung(u"Datenfehler"_s);

    ui->Edit1->setText(text);
    FormResize();
    KomponentenPruefen();
}

void TF14EintraegeAuswahlForm::Query1Oeffnen()
{
    Query1.Close();
    Query1.setVerzeichnis(stammdatenVerzeichnis());
    Query1.setSQL(u"select TextImAusdruck from \""_s + InAnfuehrung(stammdatenVerzeichnis()) +
                  u"StandardEintr.DB\""_s);
    Query1.Open();
    modell1_->neuLaden();
}

void TF14EintraegeAuswahlForm::GridAktivieren(QWidget* grid, QWidget* label, bool an)
{
    grid->setEnabled(an);
    label->setEnabled(an);
    QPalette p = grid->palette();
    // A disabled grid takes the button colour as its background.
    p.setColor(QPalette::Base, palette().color(an ? QPalette::Base : QPalette::Button));
    grid->setPalette(p);
}

void TF14EintraegeAuswahlForm::KomponentenPruefen()
{
    const bool offen = EintraegeTable.Active();
    // Inserting and appending need text and an open table; deleting needs at least one row.
    ui->EinfuegenButton->setEnabled(!ui->Edit1->text().isEmpty() && offen);
    ui->AnhaengenButton->setEnabled(ui->EinfuegenButton->isEnabled());
    ui->EntfernenButton->setEnabled(offen && modell3_->rowCount() > 0);
    GridAktivieren(ui->DBGrid1, ui->Label1, Query1.Active() && Query1.RecordCount() > 0);
    GridAktivieren(ui->DBGrid2, ui->Label2, Query2.Active() && Query2.RecordCount() > 0);
}

void TF14EintraegeAuswahlForm::InEditUebernehmen(bool ausQuery1)
{
    const TQuery& query = ausQuery1 ? Query1 : Query2;
    QTableView* grid = ausQuery1 ? ui->DBGrid1 : ui->DBGrid2;
    if (!query.Active() || query.RecordCount() == 0)
        return;
    int zeile = grid->currentIndex().row();
    // With no current row the first row is made current with its signals blocked, so
    // currentRowChanged does not call this method again.
    if (zeile < 0) {
        zeile = 0;
        const QSignalBlocker stumm(grid->selectionModel());
        grid->setCurrentIndex(grid->model()->index(0, 0));
    }
    ui->Edit1->setText(query.ZellText(zeile, 0));
}

void TF14EintraegeAuswahlForm::EintragVornehmen(bool einfuegen)
{
    // An insert goes before the row selected in the grid, so the table cursor is moved there
    // first; an append needs no position.
    if (einfuegen)
        modell3_->zeileWaehlen(ui->DBGrid3->currentIndex().row());
    bool ok =
        EintraegeTable.Active() && (einfuegen ? EintraegeTable.Insert() : EintraegeTable.Append());
    // Every memo flag is cleared and then only memoSpalte_ is set, so the new row is seen under
    // this dialog's filter alone. After any failed step the row is cancelled, yet the grid is
    // reloaded anyway.
    for (const MemoSlot& slot : MemoSlots()) {
        if (ok)
            ok = EintraegeTable.SetzeBoolean(slot.memo, false);
    }
    ok = ok && EintraegeTable.SetzeBoolean(memoSpalte_, true) &&
         EintraegeTable.SetzeText(u"Eintrag"_s, u"-"_s) &&
         EintraegeTable.SetzeText(u"Eintrag"_s, ui->Edit1->text()) && EintraegeTable.Post();
    if (!ok) {
        EintraegeTable.Cancel();
        FehlerMeldung(u"Eintrag konnte nicht vorgenommen werden - Datenfehler."_s);
    }
    // After the reload the grid follows whatever row the table cursor is on.
    modell3_->neuLaden();
    if (modell3_->aktuelleZeile() >= 0)
        ui->DBGrid3->setCurrentIndex(modell3_->index(modell3_->aktuelleZeile(), 0));
    KomponentenPruefen();
}

void TF14EintraegeAuswahlForm::EntfernenButtonClick()
{
    // Without a valid grid index it falls back to the model's current row.
    const int zeile = ui->DBGrid3->currentIndex().isValid() ? ui->DBGrid3->currentIndex().row()
                                                            : modell3_->aktuelleZeile();
    if (!EintraegeTable.Active() || !modell3_->zeileWaehlen(zeile))
        return;
    // The text comes from the table row itself, so the question names the row that will be
    // deleted.
    const QString eintrag = EintraegeTable.AlsText(u"Eintrag"_s);
    if (Frage(u"Eintrag \""_s + eintrag + u"\" wirklich löschen?"_s, Knoepfe::JaNein) !=
        Antwort::Ja)
        return;
    if (!EintraegeTable.Delete())
        FehlerMeldung(u"Eintrag konnte nicht gelöscht werden - Datenfehler."_s);
    modell3_->neuLaden();
    if (modell3_->aktuelleZeile() >= 0)
        ui->DBGrid3->setCurrentIndex(modell3_->index(modell3_->aktuelleZeile(), 0));
    KomponentenPruefen();
}

void TF14EintraegeAuswahlForm::Label1bClick()
{
    // The hover underline is cleared before the modal terms dialog opens; Query1 is then reopened
    // so newly added terms appear.
    QFont f = ui->Label1b->font();
    f.setUnderline(false);
    ui->Label1b->setFont(f);
    if (kontext_.fachBegriffeBearbeiten)
        kontext_.fachBegriffeBearbeiten();
    Query1Oeffnen();
    KomponentenPruefen();
}

bool TF14EintraegeAuswahlForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == ui->Label1b) {
        if (ereignis->type() == QEvent::Enter || ereignis->type() == QEvent::Leave) {
            QFont f = ui->Label1b->font();
            f.setUnderline(ereignis->type() == QEvent::Enter);
            ui->Label1b->setFont(f);
        } else if (ereignis->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
            // The left-button release is consumed here; other events on the label pass on.
            Label1bClick();
            return true;
        }
        return false;
    }
    // Any other watched object is one of the two upper grids.
    const bool ausQuery1 = objekt == ui->DBGrid1;
    if (ereignis->type() == QEvent::FocusIn) {
        InEditUebernehmen(ausQuery1);
    } else if (ereignis->type() == QEvent::KeyPress || ereignis->type() == QEvent::KeyRelease) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            // Taken on release, as the user lets go of the key.
            if (ereignis->type() == QEvent::KeyRelease) {
                InEditUebernehmen(ausQuery1);
                EintragVornehmen(false);
            }
            // Both the press and the release of Return or Enter are consumed, so the key never
            // reaches the dialog.
            return true;
        }
    }
    return false;
}

void TF14EintraegeAuswahlForm::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    FormResize();
}

void TF14EintraegeAuswahlForm::FormResize()
{
    // The right-hand panel and the OK button keep their distance to the
    // window's edges; the rest shares the width and height out evenly.
    QWidget* panel = ui->Panel1;
    // The panel is first stretched to the window's right and lower margins, at least 60 pixels
    // each way.
    panel->resize(std::max(60, width() - 8 - panel->x()), std::max(60, height() - 48 - panel->y()));
    ui->OKButton->move(width() - 8 - ui->OKButton->width(), height() - 11 - ui->OKButton->height());

    const QRect g1 = ui->DBGrid1->geometry();
    const int knopf = ui->EinfuegenButton->width();
    // With g1.x 8, the panel's right edge at 600 and buttons 80 wide, w = round((600 - 8 - 80 -
    // 32) / 2) = 240. The panel then starts at 360 with width 240, and the buttons sit at x 264.
    const int w = qRound((panel->x() + panel->width() - g1.x() - knopf - 32) / 2.0);
    panel->setGeometry(g1.x() + w + knopf + 32, panel->y(), w, panel->height());
    ui->Label4->move(panel->x(), ui->Label4->y());
    for (QWidget* k : {ui->EinfuegenButton, ui->AnhaengenButton, ui->EntfernenButton})
        k->move(g1.x() + w + 16, k->y());
    ui->Edit1->resize(w, ui->Edit1->height());

    // With a panel 400 high, Edit1 21 high and g1.y 24, h = qRound(178.5) + 5 = 184; the second
    // grid starts 40 pixels below the first one's end.
    const int h = qRound((panel->height() + ui->Edit1->height() - g1.y() - 40) / 2.0) + 5;
    ui->DBGrid1->setGeometry(g1.x(), g1.y(), w, h);
    ui->DBGrid2->setGeometry(g1.x(), g1.y() + h + 40, w, h);
    // Label2 keeps the same distance above the second grid that Label1 has above the first.
    ui->Label2->move(ui->Label2->x(), ui->DBGrid2->y() - (g1.y() - ui->Label1->y()));
    for (QTableView* grid : {ui->DBGrid1, ui->DBGrid2, ui->DBGrid3})
        grid->setColumnWidth(0, std::max(20, grid->width() - 32));
}

void TF14EintraegeAuswahlForm::AusstehendeAenderungSpeichern()
{
    // An open cell editor is the grid's index widget.
    QTableView* grid = ui->DBGrid3;
    if (QWidget* editor = grid->indexWidget(grid->currentIndex()))
        QMetaObject::invokeMethod(grid, "commitData", Q_ARG(QWidget*, editor));
}

void TF14EintraegeAuswahlForm::done(int ergebnis)
{
    // The edit is committed while the table is still open; after closing, the reloads leave all
    // three models empty.
    AusstehendeAenderungSpeichern();
    Query1.Close();
    Query2.Close();
    EintraegeTable.Close();
    modell1_->neuLaden();
    modell2_->neuLaden();
    modell3_->neuLaden();
    QDialog::done(ergebnis);
}

} // namespace tamu
