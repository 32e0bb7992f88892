#pragma once

#include "data/ttable.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace tamu {

// A statement of the local SQL, run in a directory whose table files it
// names in double quotes ("Befunde.db", or a full path). Open() reads the
// whole result and closes the files at once; the rows are then walked,
// filtered and read from memory. ExecSQL() runs a statement that changes
// data or tables.
//
// User input never goes into the text: write :name in the statement and
// give the value with setParameter().
class TQuery {
public:
    TQuery();
    explicit TQuery(const QString& verzeichnis);
    ~TQuery();
    TQuery(const TQuery&) = delete;
    TQuery& operator=(const TQuery&) = delete;

    void setVerzeichnis(const QString& verzeichnis);
    QString verzeichnis() const;

    // The statement as text lines, joined with line breaks.
    QStringList& SQL();
    const QStringList& SQL() const;
    void setSQL(const QString& text);
    void setParameter(const QString& name, const QVariant& wert);
    void ParameterLeeren();

    bool Open();
    // Only the result's field names (feldNamen), without reading a row;
    // the query stays closed.
    bool FelderLesen();
    bool ExecSQL();
    // Rows changed by the last ExecSQL().
    int geaenderteZeilen() const;
    void Close();
    bool Active() const;

    QStringList feldNamen() const;
    bool FeldVorhanden(const QString& feld) const;
    int feldIndex(const QString& feld) const; // -1 when missing
    std::optional<FeldArt> feldArt(const QString& feld) const;

    // Walking the (filtered) result.
    bool First();
    bool Last();
    bool Next();
    bool Prior();
    bool Eof() const;
    bool Bof() const;
    bool IstLeer() const;
    int RecordCount() const;
    int RecNo() const; // 1-based; 0 when empty
    bool setRecNo(int nummer);
    bool MoveBy(int schritte);
    bool Locate(const QString& feld, const QString& wert, bool ohneGrossKlein = false);

    // The current row; a missing column or value reads "", false, 0.
    QString AlsText(const QString& feld) const;
    bool AlsBoolean(const QString& feld) const;
    qint64 AlsInteger(const QString& feld) const;
    QVariant Wert(const QString& feld) const;

    // Random access for item models: row 0..RecordCount()-1 of the
    // filtered result, column index of feldNamen().
    QVariant Zelle(int zeile, int spalte) const;
    QString ZellText(int zeile, int spalte) const;

    // The same filter language as TTable's, applied to the result.
    void setFilter(const QString& ausdruck);
    QString Filter() const;
    bool setFiltered(bool ein);
    bool Filtered() const;

    QString letzterFehler() const;

    struct Impl;

private:
    bool Ausfuehren(bool mitZeilen);

    std::unique_ptr<Impl> d;
};

} // namespace tamu
