#pragma once

// Internal to the table engine: the local SQL of the program translated to
// SQLite over table files.

#include <QString>
#include <QStringList>
#include <optional>

namespace tamu::intern {

struct Uebersetzung {
    enum class Art { Allgemein, Anlegen, Loeschen, SpalteHinzufuegen, IndexAnlegen };
    Art art = Art::Allgemein;
    // Allgemein: the SQLite text; the first file is the main database,
    // the others are attached as t2, t3, ...
    QString sql;
    QStringList dateien;
    // Anlegen: column definitions; SpalteHinzufuegen: the one definition;
    // IndexAnlegen: the SQLite statement on the inner table.
    QStringList spalten;
};

std::optional<Uebersetzung> LokalSqlUebersetzen(const QString& text, const QString& verzeichnis,
                                                QString* fehler);

// Stands in the translated text for the visible columns of a table of the
// statement, to be filled in once the file is open.
QString SpaltenMarke(const QString& schema);

// Stands at the end of a plain select over one table: " ORDER BY" its
// order column, when the table has one.
QString ReihenMarke(const QString& alias);

// "Character(100)" -> "CHAR(100)", "Boolean" -> "BOOLEAN", "Blob(3)" -> memo...
QString TypUebersetzen(const QString& typ);

} // namespace tamu::intern
