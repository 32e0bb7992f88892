/*
 * Serves a snapshot of the table's Eintrag column, read by neuLaden into eintraege_, to a
 * one-column grid. aktuell_ mirrors the table's cursor as a 0-based row, and the vertical header
 * marks it with an arrow. zeileWaehlen moves the table cursor in relative steps. setData writes
 * through Edit, SetzeText and Post on that row and only then updates the snapshot. Changes made to
 * the table elsewhere appear only after neuLaden.
 */
#include "blocks/eintraegemodell.h"

#include "data/ttable.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

TEintraegeModell::TEintraegeModell(TTable* tabelle, QObject* parent)
    : QAbstractTableModel(parent)
    , tabelle_(tabelle)
{}

void TEintraegeModell::neuLaden()
{
    // When the table is not active the model stays empty with aktuell_ at -1.
    beginResetModel();
    eintraege_.clear();
    aktuell_ = -1;
    if (tabelle_->Active()) {
        // RecNo is treated as 1-based throughout (aktuell_ = RecNo() - 1); it is remembered
        // because the scan leaves the cursor at the end.
        const int aktuell = tabelle_->RecNo();
        for (bool weiter = tabelle_->First(); weiter; weiter = tabelle_->Next())
            eintraege_ << tabelle_->AlsText(u"Eintrag"_s);
        if (!eintraege_.isEmpty()) {
            aktuell_ = 0;
            tabelle_->First();
            // For example, with 5 entries and RecNo 3 the code calls First and then MoveBy(2), so
            // aktuell_ becomes 2. A record number beyond the count is clamped to the last row;
            // with RecNo 1 or a failed move the cursor stays on row 0.
            if (aktuell > 1 && tabelle_->MoveBy(std::min(aktuell, int(eintraege_.size())) - 1))
                aktuell_ = tabelle_->RecNo() - 1;
        }
    }
    endResetModel();
}

bool TEintraegeModell::zeileWaehlen(int zeile)
{
    if (zeile < 0 || zeile >= eintraege_.size() || !tabelle_->Active())
        return false;
    if (zeile != aktuell_) {
        const int schritte = zeile - aktuell_;
        // Walking from the near end is cheaper than from the first row.
        if (aktuell_ < 0 || std::abs(schritte) > zeile) {
            if (!tabelle_->First() || !tabelle_->MoveBy(zeile))
                return false;
        } else if (!tabelle_->MoveBy(schritte)) {
            return false;
        }
        const int alt = aktuell_;
        aktuell_ = zeile;
        // Both the old row and the new row get a header update, so the arrow moves.
        if (alt >= 0)
            Q_EMIT headerDataChanged(Qt::Vertical, alt, alt);
        Q_EMIT headerDataChanged(Qt::Vertical, zeile, zeile);
    }
    return true;
}

int TEintraegeModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(eintraege_.size());
}

int TEintraegeModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant TEintraegeModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= eintraege_.size())
        return {};
    // The tooltip shows an entry that is wider than its column.
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole)
        return eintraege_[index.row()];
    return {};
}

bool TEintraegeModell::setData(const QModelIndex& index, const QVariant& wert, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !zeileWaehlen(index.row()))
        return false;
    const QString text = wert.toString();
    // Unchanged text returns true without touching the table.
    if (text == eintraege_[index.row()])
        return true;
    // Any failed step cancels the edit, and the snapshot keeps its old text.
    if (!tabelle_->Edit() || !tabelle_->SetzeText(u"Eintrag"_s, text) || !tabelle_->Post()) {
        tabelle_->Cancel();
        return false;
    }
    eintraege_[index.row()] = text;
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags TEintraegeModell::flags(const QModelIndex& index) const
{
    // Every cell is editable.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant TEintraegeModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return u"Eintrag"_s;
    // Only the current row shows the U+25B6 arrow; every other header stays blank.
    return section == aktuell_ ? u"\u25B6"_s : QString();
}

} // namespace tamu
