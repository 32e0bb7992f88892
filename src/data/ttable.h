#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace tamu {

// How a column is held. Dates are texts; keys are auto-incremented integers.
enum class FeldArt { Text, Memo, Boolean, Integer, AutoInc };

// One table file: a single-file table in a directory, opened for one
// operation and closed at its end (also by the destructor). Rows keep the
// order in which they were placed. Failures are returned; `letzterFehler()`
// holds a text for diagnostics.
class TTable {
public:
    enum class Zustand { Geschlossen, Lesen, Bearbeiten, Einfuegen };

    TTable();
    TTable(const QString& verzeichnis, const QString& dateiName);
    ~TTable();
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;

    void setVerzeichnis(const QString& verzeichnis);
    void setDateiName(const QString& dateiName);
    QString verzeichnis() const;
    QString dateiName() const;
    // The file as found in the directory, without regard to case.
    QString pfad() const;

    // Fails when the file is missing, locked, damaged or not a table, and
    // when a switched-on filter cannot be read.
    bool Open();
    // Drops an unposted edit.
    void Close();
    bool Active() const;
    Zustand State() const;

    // Columns in table order; names compare without regard to case.
    QStringList feldNamen() const;
    bool FeldVorhanden(const QString& feld) const;
    std::optional<FeldArt> feldArt(const QString& feld) const;

    // The current row. A missing column or value reads "", false, 0.
    QString AlsText(const QString& feld) const;
    bool AlsBoolean(const QString& feld) const;
    qint64 AlsInteger(const QString& feld) const;
    QVariant Wert(const QString& feld) const;
    bool IstNull(const QString& feld) const;

    // Only while editing or inserting; false for a missing column.
    bool SetzeText(const QString& feld, const QString& wert);
    bool SetzeBoolean(const QString& feld, bool wert);
    bool SetzeInteger(const QString& feld, qint64 wert);
    bool SetzeNull(const QString& feld);

    // Moves to the first matching row (in row order, within the filter).
    bool Locate(const QString& feld, const QString& wert, bool ohneGrossKlein = false);

    bool Append(); // new row, placed last on Post
    bool Insert(); // new row, placed before the current one on Post
    bool Edit();
    // Writes the pending row in one transaction. A new row's auto key is
    // readable right after. On failure the row stays pending.
    bool Post();
    void Cancel();
    // Removes the current row; the next one becomes current.
    bool Delete();

    // Many posts as one: the file stays locked for writing until Commit or
    // Rollback, and nothing is written on Rollback (or when the table is
    // closed before Commit).
    bool StartTransaction();
    bool Commit();
    void Rollback();
    bool InTransaction() const;
    // Re-reads the current row and calls the after-refresh notification.
    bool Refresh();
    void setAfterRefresh(std::function<void(TTable&)> meldung);

    bool First();
    bool Last();
    bool Next();
    bool Prior();
    bool Eof() const;
    bool Bof() const;
    bool IstLeer() const;
    int RecordCount() const;
    // True when the last move ended at a read error (a damaged page, a file
    // gone) instead of at the end of the rows; a walk that stops there has
    // not seen the whole table. letzterFehler() says why.
    bool Lesefehler() const;
    // 1-based position of the current row within the filter; 0 if none.
    int RecNo() const;
    bool MoveBy(int schritte);

    // Filter expression: Column='value' (inner quotes doubled), <>, >, <,
    // >=, <=, or a bare boolean column meaning it is true; AND/OR/NOT and
    // parentheses combine them. Switching on a filter that cannot be read
    // fails and leaves the filter off.
    void setFilter(const QString& ausdruck);
    QString Filter() const;
    bool setFiltered(bool ein);
    bool Filtered() const;

    QString letzterFehler() const;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

// The second line of a message about a failed table operation: the file
// and the reason, in German.
QString FehlerZeile(const TTable& tabelle);

} // namespace tamu
