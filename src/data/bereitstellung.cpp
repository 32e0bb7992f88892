/*
 * Prepares the master data directory: missing tables are copied from the standard directory, and a
 * known column is added to a table when absent. File names are resolved without regard to case
 * through DateiImVerzeichnis, both for the existence check and for source and target of each copy.
 * The schema check goes through TQuery's SQL.
 */
#include "data/bereitstellung.h"

#include "core/dialogservice.h"
#include "core/pfade.h"
#include "data/tquery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

void TabellenBereitstellen(const QString& stammdatenVerzeichnis,
                           const QString& standardStammdatenVerzeichnis)
{
    struct Tabelle {
        QString name;
        QString worte; // empty: copied without a word
    };
    const Tabelle tabellen[] = {
        {u"Aerzte"_s, u" wurden keine Ärzte-Daten gefunden."_s},
        {u"Patienten"_s, u" wurden keine Patienten-Daten gefunden."_s},
        {u"Befunde"_s, u" wurden keine Befund-Daten gefunden."_s},
        {u"Eintraege"_s, {}},
        {u"StandardEintr"_s, {}},
    };
    for (const auto& t : tabellen) {
        // Only the .DB file decides whether a table is missing; its companion files are not
        // checked.
        if (DateiVorhanden(stammdatenVerzeichnis, t.name + u".DB"_s))
            continue;
        if (!t.worte.isEmpty())
            InfoMeldung(u"Im angegebenen Verzeichnis \""_s + stammdatenVerzeichnis + u'"' +
                        t.worte +
                        u" Es wird versucht, diese jetzt aus dem "
                        u"Standard-Stammdatenverzeichnis zu kopieren."_s);
        for (const auto& endung : {u".DB"_s, u".FAM"_s, u".PX"_s, u".TV"_s, u".MB"_s}) {
            const QString quelle =
                DateiImVerzeichnis(standardStammdatenVerzeichnis, t.name + endung);
            if (!QFileInfo(quelle).isFile())
                continue;
            const QString ziel = DateiImVerzeichnis(stammdatenVerzeichnis, t.name + endung);
            // A target that resolves to the very file of the source, for instance when both
            // directories are the same, is skipped; a missing target has an empty canonical path
            // and never matches.
            if (QFileInfo(ziel).canonicalFilePath() == QFileInfo(quelle).canonicalFilePath())
                continue;
            // Copied beside the target first, so that a failed copy never
            // leaves half a table under the real name.
            const QString zwischen = ziel + u".kopie"_s;
            QFile::remove(zwischen);
            if (!QFile::copy(quelle, zwischen))
                continue;
            // Adds owner write permission, so the copied table can be changed even when the
            // delivered file is read-only.
            QFile(zwischen).setPermissions(QFile(zwischen).permissions() | QFile::WriteOwner);
            // QFile::rename does not overwrite, so the old target must be gone first.
            QFile::remove(ziel);
            if (!QFile::rename(zwischen, ziel))
                QFile::remove(zwischen);
        }
    }
}

bool FeldInTabellePruefenUndAnlegen(const QString& spalte, const QString& typText,
                                    const QString& verzeichnis, const QString& tabellenDatei,
                                    QString* grund)
{
    TQuery abfrage(verzeichnis);
    auto fehlschlag = [&] {
        if (grund) {
            const QString pfad =
                QDir::toNativeSeparators(DateiImVerzeichnis(verzeichnis, tabellenDatei));
            const QString f = abfrage.letzterFehler();
            *grund = f.contains(pfad) ? f : u"\"%1\": %2"_s.arg(pfad, f);
        }
        return false;
    };
    abfrage.setSQL(u"select * from \""_s + tabellenDatei + u'"');
    // The field names are all that is asked; the rows stay unread.
    if (!abfrage.FelderLesen())
        return fehlschlag();
    for (const auto& name : abfrage.feldNamen()) {
        // Column names are compared in upper case, so "kvedit" counts as present.
        if (name.toUpper() == spalte.toUpper())
            return true;
    }
    abfrage.Close();
    // typText goes into the statement unchanged, e.g. Alter Table "Befunde.DB" Add KVEdit
    // char(100).
    abfrage.setSQL(u"Alter Table \""_s + tabellenDatei + u"\" Add "_s + spalte + u' ' + typText);
    if (!abfrage.ExecSQL())
        return fehlschlag();
    abfrage.Close();
    return true;
}

bool TabellenFelderPruefen(const QString& stammdatenVerzeichnis, QString* grund)
{
    return FeldInTabellePruefenUndAnlegen(u"KVEdit"_s, u"char(100)"_s, stammdatenVerzeichnis,
                                          u"Befunde.DB"_s, grund);
}

} // namespace tamu
