#pragma once

#include <QAbstractTableModel>
#include <QStringList>

namespace tamu {

class TQuery;

// A grid's view of an open query: one row per row of the (filtered) result,
// one column per result column. The query stays owned by the dialog; after
// it is reopened, filtered or closed the dialog calls neuLaden().
class TQueryModell : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TQueryModell(TQuery* query, QObject* parent = nullptr);

    void neuLaden();
    // Column titles shown instead of the result's column names.
    void setUeberschrift(int spalte, const QString& text);
    // Titles of the sort column are underlined.
    void setUnterstrichen(int spalte, bool an);
    QString feldName(int spalte) const;
    int spalteZuFeld(const QString& feld) const; // -1 when missing

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TQuery* query_;
    QStringList felder_;
    QStringList ueberschriften_;
    QList<bool> unterstrichen_;
    int zeilen_ = 0;
};

} // namespace tamu
