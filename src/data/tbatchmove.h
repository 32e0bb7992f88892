#pragma once

#include <QString>
#include <QStringList>

namespace tamu {

class TTable;
class TQuery;

// Copies every row of a source (table or open query result, within its
// filter) to a destination table file. Append adds to an existing table;
// Kopieren replaces the destination by a new table with the source's
// columns. Mappings "Ziel=Quelle" choose and rename columns; without them
// columns are matched by name. All rows are written in one transaction.
class TBatchMove {
public:
    enum class Modus { Anhaengen, Kopieren };

    void setQuelle(TTable* tabelle);
    void setQuelle(TQuery* abfrage);
    // The destination need not be open.
    void setZiel(const QString& verzeichnis, const QString& dateiName);
    void setModus(Modus modus);
    QStringList& Mappings();

    bool Execute();
    int bewegteZeilen() const;
    QString letzterFehler() const;

private:
    TTable* m_tabelle = nullptr;
    TQuery* m_abfrage = nullptr;
    QString m_zielVerzeichnis;
    QString m_zielDatei;
    Modus m_modus = Modus::Anhaengen;
    QStringList m_mappings;
    int m_bewegt = 0;
    QString m_fehler;
};

} // namespace tamu
