#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <array>

namespace tamu {

class TTable;

// The grid's view of the open technical-terms table: the reference wording
// (read-only), the print wording and the caption, one row per table row in
// the table's order. A changed row stays pending in the table until it is
// posted or cancelled, as in a data-bound grid.
class TFachbegriffeModell : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Spalte { VorgabeFix, TextImAusdruck, TextImProgramm, AnzahlSpalten };

    explicit TFachbegriffeModell(TTable* tabelle, QObject* parent = nullptr);

    // Reads every row anew (none when the table is closed) and puts the table
    // on the first row.
    void neuLaden();
    static QString feldName(int spalte);

    // The row the table stands on; -1 when there is none.
    int aktuelleZeile() const { return zeile_; }
    bool positionieren(int zeile);
    bool bearbeitet() const;
    bool Edit();
    // On failure the row stays pending.
    bool Post();
    void Cancel();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int role) override;

Q_SIGNALS:
    void zustandGeaendert();
    void zeileGespeichert();

private:
    void zeileLesen(int zeile);

    TTable* tabelle_;
    QList<std::array<QString, AnzahlSpalten>> zeilen_;
    int zeile_ = -1;
};

} // namespace tamu
