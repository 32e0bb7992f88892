#include "dialogs/listenansicht.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace tamu {

void ListenGridEinrichten(QTableView* grid)
{
    grid->setWordWrap(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->setSortIndicatorShown(true);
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
        grid->setColumnWidth(spalte, std::max(inhalt, mindestens.value(spalte)));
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
