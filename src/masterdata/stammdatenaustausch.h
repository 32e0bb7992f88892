#pragma once

// The table work of the master-data exchange: the working table "Export.db"
// or "Import.db" in the temp directory with its column `ausgewaehlt`, and
// what happens to the selected rows. Failures come back as German texts.

#include "masterdata/stammdatenauswahl.h"

#include <QString>
#include <optional>
#include <vector>

namespace tamu {

class TQuery;

// "Export.db" or "Import.db".
QString ArbeitsTabelle(const QString& modus);

// A table file the user picked: the engine's own tables are used as they
// are; any other file is taken for a table of the older Paradox-based
// generation and first converted into the temp directory. Nothing (with
// fehler) when it cannot be read.
std::optional<QString> QuelleLesbarMachen(const QString& datei, const QString& tempVerzeichnis,
                                          QString* fehler);

// The steps of showing a source file's data, each with its own message:
// column check, copy sorted by name into the working table, the added column.
enum class QuellFehler { Keiner, Spalten, Kopie, Feld };
QuellFehler ArbeitsTabelleFuellen(Stammart art, const QString& quelle, const QString& modus,
                                  const QString& tempVerzeichnis);

// One row of the working table as the list shows it.
struct AustauschZeile {
    QString text;
    bool ausgewaehlt = false;
};
// Practice, name, town for doctors; name, first name, birthday, town for patients.
QString Zeilentext(Stammart art, const TQuery& zeile);
std::optional<std::vector<AustauschZeile>> ArbeitsZeilenLesen(Stammart art, const QString& modus,
                                                              const QString& tempVerzeichnis);

// Marks row zeile (0-based, in table order) of the working table.
bool ZeileAuswaehlen(const QString& modus, const QString& tempVerzeichnis, int zeile, bool ja);
bool AlleAuswaehlen(const QString& modus, const QString& tempVerzeichnis, bool ja);

// Writes the selected rows, without `ausgewaehlt`, into a new table file
// ziel (replacing it). The number of rows written, or nothing.
std::optional<int> AusgewaehlteExportieren(const QString& modus, const QString& tempVerzeichnis,
                                           const QString& ziel, QString* fehler);

// Appends the selected rows to the own table with new keys. A row keeps its
// number unless that is empty or taken; then its new key becomes the number.
// All rows or none. The number of rows imported, or nothing.
std::optional<int> AusgewaehlteImportieren(Stammart art, const QString& modus,
                                           const QString& tempVerzeichnis,
                                           const QString& stammdatenVerzeichnis, QString* fehler);

} // namespace tamu
