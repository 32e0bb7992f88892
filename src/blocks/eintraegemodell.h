#pragma once

#include <QAbstractTableModel>
#include <QStringList>

namespace tamu {

class TTable;

// The column Eintrag of an open (filtered) table as a grid, editable in
// place. The table's current row follows the grid's, shown by the record
// indicator in the row header. After the table changed the dialog calls
// neuLaden().
class TEintraegeModell : public QAbstractTableModel {
    Q_OBJECT

public:
    TEintraegeModell(TTable* tabelle, QObject* parent = nullptr);

    void neuLaden();
    // Makes row the table's current row; false when there is no such row.
    bool zeileWaehlen(int zeile);
    int aktuelleZeile() const { return aktuell_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TTable* tabelle_;
    QStringList eintraege_;
    int aktuell_ = -1;
};

} // namespace tamu
