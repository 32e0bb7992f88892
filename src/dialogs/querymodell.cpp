/*
 * Presents a TQuery as a flat table model. neuLaden() takes a snapshot of the row and column
 * counts, while cell texts are read from the query each time they are asked for. Column titles and
 * underline flags are kept per column, beside the query's field names. The counts are never
 * re-read on their own, so the owner must call neuLaden() after every open, filter or close.
 */
#include "dialogs/querymodell.h"

#include "data/tquery.h"

#include <QFont>

namespace tamu {

TQueryModell::TQueryModell(TQuery* query, QObject* parent)
    : QAbstractTableModel(parent)
    , query_(query)
{
    neuLaden();
}

void TQueryModell::neuLaden()
{
    // A closed query gives zero rows and columns. Titles fall back to the field names and all
    // underlines are dropped, so custom titles and underlines must be set again after each reload.
    beginResetModel();
    const bool offen = query_->Active();
    felder_ = offen ? query_->feldNamen() : QStringList();
    zeilen_ = offen ? query_->RecordCount() : 0;
    ueberschriften_ = felder_;
    unterstrichen_ = QList<bool>(felder_.size(), false);
    endResetModel();
}

void TQueryModell::setUeberschrift(int spalte, const QString& text)
{
    // Columns outside the current field list are ignored.
    if (spalte < 0 || spalte >= ueberschriften_.size())
        return;
    ueberschriften_[spalte] = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, spalte, spalte);
}

void TQueryModell::setUnterstrichen(int spalte, bool an)
{
    if (spalte < 0 || spalte >= unterstrichen_.size())
        return;
    unterstrichen_[spalte] = an;
    Q_EMIT headerDataChanged(Qt::Horizontal, spalte, spalte);
}

QString TQueryModell::feldName(int spalte) const
{
    return felder_.value(spalte);
}

int TQueryModell::spalteZuFeld(const QString& feld) const
{
    // The compare ignores case and the first match wins, so asking for pname finds a column named
    // PName.
    for (int i = 0; i < felder_.size(); ++i) {
        if (felder_[i].compare(feld, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int TQueryModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : zeilen_;
}

int TQueryModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(felder_.size());
}

QVariant TQueryModell::data(const QModelIndex& index, int role) const
{
    // Display and tooltip roles both get the cell text, so a cell's tooltip repeats its content.
    // Every other role gets an empty value.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return query_->ZellText(index.row(), index.column());
}

QVariant TQueryModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return ueberschriften_.value(section);
    // Only horizontal headers of columns flagged by setUnterstrichen get an underlined default
    // font. Other headers use the view's font.
    if (role == Qt::FontRole && unterstrichen_.value(section)) {
        QFont schrift;
        schrift.setUnderline(true);
        return schrift;
    }
    return {};
}

} // namespace tamu
