/*
 * Shared setup for the list dialogs' table views. The grid is set up once with fixed row heights
 * and an empty sort arrow. The columns are then widened to fit their heading, the visible rows and
 * a catalogue minimum, and after that the window is widened to hold the columns, so the column
 * widths must be set first. The label helpers let a long selection text be cut off while the whole
 * text stays in the tooltip.
 */
#include "dialogs/listenansicht.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

namespace tamu {

void ListenGridEinrichten(QTableView* grid)
{
    grid->setWordWrap(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row is the font's line height plus 6 pixels: 16 + 6 = 22.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->setSortIndicatorShown(true);
    // Section -1 shows no arrow until a sort column is set.
    grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void SpaltenbreitenAnpassen(QTableView* grid, const QList<int>& mindestens)
{
    const QHeaderView* kopf = grid->horizontalHeader();
    const QAbstractItemView* ansicht = grid;
    for (int spalte = 0; spalte < kopf->count(); ++spalte) {
        if (grid->isColumnHidden(spalte))
            continue;
        // The rows on the screen only: a list may hold many thousands.
        const int inhalt =
            std::max(ansicht->sizeHintForColumn(spalte), kopf->sectionSizeHint(spalte));
        // For a column past the end of the list, value() gives 0, so only the content counts.
        grid->setColumnWidth(spalte, std::max(inhalt, mindestens.value(spalte)));
    }
}

void FensterAnSpaltenAnpassen(QWidget* fenster, const QTableView* grid)
{
    const QHeaderView* kopf = grid->horizontalHeader();
    // The count starts with the vertical scroll bar and both frame edges, so the columns fit even
    // while the vertical bar shows.
    int benoetigt = grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth();
    for (int spalte = 0; spalte < kopf->count(); ++spalte) {
        if (!kopf->isSectionHidden(spalte))
            benoetigt += kopf->sectionSize(spalte);
    }
    const int fehlt = benoetigt - grid->width();
    if (fehlt <= 0 || !fenster->screen())
        return;
    const QRect bildschirm = fenster->screen()->availableGeometry();
    // The window is never wider than nine tenths of the available screen: 1728 on a 1920-pixel
    // screen.
    const int breite = std::min(fenster->width() + fehlt, bildschirm.width() * 9 / 10);
    if (breite <= fenster->width())
        return;
    fenster->resize(breite, fenster->height());
    if (const QWidget* eltern = fenster->parentWidget()) {
        QRect g = fenster->frameGeometry();
        // The window is centred over its parent's top-level window, then kept from running off the
        // screen on the left and from going above its top.
        g.moveCenter(eltern->window()->frameGeometry().center());
        fenster->move(std::clamp(g.left(), bildschirm.left(),
                                 std::max(bildschirm.left(), bildschirm.right() - g.width())),
                      std::max(g.top(), bildschirm.top()));
    }
}

void SortierpfeilZeigen(QTableView* grid, int spalte, bool absteigend)
{
    grid->horizontalHeader()->setSortIndicator(spalte, absteigend ? Qt::DescendingOrder
                                                                  : Qt::AscendingOrder);
}

void AuswahlLabelEinrichten(QLabel* label)
{
    QSizePolicy politik = label->sizePolicy();
    politik.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(politik);
    label->setMinimumWidth(0);
}

void AuswahlLabelSetzen(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setToolTip(text);
}

} // namespace tamu
