/*
 * Mirrors the rows of the open TTable in zeilen_ for a Qt grid and keeps zeile_ equal to the
 * table's record position, so that edits made through setData reach the matching record. Moves are
 * relative (MoveBy from zeile_); this is why a failed move sets zeile_ to -1 and the next move
 * starts again from First. An edit writes straight into the table's record and into the cached
 * row, and Post or Cancel rereads the row from the table. zustandGeaendert reports each change of
 * position or edit state, and zeileGespeichert reports each successful post.
 */
#include "text/fachbegriffemodell.h"

#include "data/ttable.h"

#include <QApplication>
#include <QPalette>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

TFachbegriffeModell::TFachbegriffeModell(TTable* tabelle, QObject* parent)
    : QAbstractTableModel(parent)
    , tabelle_(tabelle)
{}

QString TFachbegriffeModell::feldName(int spalte)
{
    // Maps a column to its table field; any other value gives an empty name.
    switch (spalte) {
    case VorgabeFix:
        return u"VorgabeFix"_s;
    case TextImAusdruck:
        return u"TextImAusdruck"_s;
    case TextImProgramm:
        return u"TextImProgramm"_s;
    }
    return {};
}

void TFachbegriffeModell::neuLaden()
{
    beginResetModel();
    zeilen_.clear();
    zeile_ = -1;
    if (tabelle_->Active()) {
        // A pending change is dropped first, so that it is not read into the rows and left behind
        // in the table.
        tabelle_->Cancel();
        // Walks the table until Eof or a failed move; a failed First leaves the model without
        // rows.
        for (bool ok = tabelle_->First(); ok && !tabelle_->Eof(); ok = tabelle_->Next()) {
            std::array<QString, AnzahlSpalten> zeile;
            for (int s = 0; s < AnzahlSpalten; ++s)
                zeile[size_t(s)] = tabelle_->AlsText(feldName(s));
            zeilen_.append(zeile);
        }
        // Goes back to the first record so that zeile_ 0 matches the table's position.
        if (!zeilen_.isEmpty() && tabelle_->First())
            zeile_ = 0;
    }
    endResetModel();
    Q_EMIT zustandGeaendert();
}

void TFachbegriffeModell::zeileLesen(int zeile)
{
    // Reads the table's current record, so callers pass only zeile_, the row the table stands on.
    if (zeile < 0 || zeile >= zeilen_.size())
        return;
    for (int s = 0; s < AnzahlSpalten; ++s)
        zeilen_[zeile][size_t(s)] = tabelle_->AlsText(feldName(s));
    Q_EMIT dataChanged(index(zeile, 0), index(zeile, AnzahlSpalten - 1));
}

bool TFachbegriffeModell::positionieren(int zeile)
{
    if (zeile < 0 || zeile >= zeilen_.size() || !tabelle_->Active())
        return false;
    // Staying on the same row neither posts nor moves.
    if (zeile == zeile_)
        return true;
    // A pending edit is written before leaving the row; if that fails, both the table and zeile_
    // stay where they were.
    if (bearbeitet() && !Post())
        return false;
    // From row 2 to row 5 the table moves by 3; with no known position (-1) it goes to First and
    // then moves by 5.
    const bool ok = zeile_ < 0 ? tabelle_->First() && tabelle_->MoveBy(zeile)
                               : tabelle_->MoveBy(zeile - zeile_);
    zeile_ = ok ? zeile : -1;
    Q_EMIT zustandGeaendert();
    return ok;
}

bool TFachbegriffeModell::bearbeitet() const
{
    return tabelle_->State() == TTable::Zustand::Bearbeiten;
}

bool TFachbegriffeModell::Edit()
{
    // Editing needs a current row.
    if (zeile_ < 0 || !tabelle_->Edit())
        return false;
    Q_EMIT zustandGeaendert();
    return true;
}

bool TFachbegriffeModell::Post()
{
    // Nothing pending counts as success.
    if (!bearbeitet())
        return true;
    if (!tabelle_->Post())
        return false;
    // Rereads the row so the grid shows what the table actually stored.
    zeileLesen(zeile_);
    Q_EMIT zustandGeaendert();
    Q_EMIT zeileGespeichert();
    return true;
}

void TFachbegriffeModell::Cancel()
{
    if (!bearbeitet())
        return;
    tabelle_->Cancel();
    zeileLesen(zeile_);
    Q_EMIT zustandGeaendert();
}

int TFachbegriffeModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(zeilen_.size());
}

int TFachbegriffeModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : AnzahlSpalten;
}

QVariant TFachbegriffeModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= zeilen_.size())
        return {};
    // The tooltip shows a wording that is wider than its column.
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole)
        return zeilen_[index.row()][size_t(index.column())];
    // The tooltip colours mark the read-only reference column.
    if (role == Qt::BackgroundRole && index.column() == VorgabeFix)
        return QApplication::palette().toolTipBase();
    if (role == Qt::ForegroundRole && index.column() == VorgabeFix)
        return QApplication::palette().toolTipText();
    return {};
}

QVariant TFachbegriffeModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows have no captions.
    if (orientation == Qt::Vertical)
        return {};
    switch (section) {
    case VorgabeFix:
        return u"Vorgabe fix"_s;
    case TextImAusdruck:
        return u"Text im Ausdruck"_s;
    case TextImProgramm:
        return u"Text im Programm"_s;
    }
    return {};
}

Qt::ItemFlags TFachbegriffeModell::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() != VorgabeFix)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TFachbegriffeModell::setData(const QModelIndex& index, const QVariant& wert, int role)
{
    // Edits are rejected for the reference column, for roles other than EditRole, and for invalid
    // indexes.
    if (role != Qt::EditRole || !index.isValid() || index.column() == VorgabeFix)
        return false;
    const QString text = wert.toString();
    // Leaving a cell unchanged returns here, so that merely opening an editor does not put the row
    // into edit state.
    if (text == zeilen_[index.row()][size_t(index.column())])
        return false;
    // Positioning may post another row's pending edit; its failure rejects this edit.
    if (!positionieren(index.row()) || !Edit())
        return false;
    if (!tabelle_->SetzeText(feldName(index.column()), text))
        return false;
    // The cached cell changes only after the table has taken the text.
    zeilen_[index.row()][size_t(index.column())] = text;
    Q_EMIT dataChanged(index, index);
    return true;
}

} // namespace tamu
