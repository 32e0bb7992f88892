/*
 * Moves patient or doctor master data between a source file and the master table through a work
 * table in a temporary directory. QuelleLesbarMachen accepts an SQLite file or converts an old
 * Paradox table. ArbeitsTabelleFuellen checks the columns, copies the source sorted by name into a
 * work table named after modus and adds a boolean selection column. The row and selection
 * functions show and set that column; AusgewaehlteExportieren writes the selected rows to a file,
 * and AusgewaehlteImportieren appends them to the master table in one transaction. Every function
 * after the fill expects the work table for the same modus and temporary directory.
 */
#include "masterdata/stammdatenaustausch.h"

#include "core/pfade.h"
#include "data/paradoxuebernahme.h"
#include "data/tbatchmove.h"
#include "data/tquery.h"
#include "data/ttable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

const QString kAusgewaehlt = u"ausgewaehlt"_s;

// Trimmed, non-empty parts joined by a dash: {"Meier, Anna", "", "Bonn"} gives "Meier, Anna –
// Bonn".
QString Teile(const QStringList& teile)
{
    QStringList da;
    for (const QString& t : teile) {
        if (!t.trimmed().isEmpty())
            da << t.trimmed();
    }
    return da.join(u" – "_s);
}

// ("Meier ", "") gives "Meier"; (" Meier", "Anna") gives "Meier, Anna".
QString NameUndVorname(const QString& name, const QString& vorname)
{
    if (vorname.trimmed().isEmpty())
        return name.trimmed();
    return name.trimmed() + u", "_s + vorname.trimmed();
}

// A file name inside the double quotes of a statement; a quote in it is
// doubled, so that it cannot end the name.
QString InAnfuehrung(QString name)
{
    return name.replace(u'"', u"\"\""_s);
}

// The text is stored only where the caller passed a target; a null pointer drops it.
bool Fehler(QString* fehler, const QString& text)
{
    if (fehler)
        *fehler = text;
    return false;
}

} // namespace

// The modus "Export" gives "Export.db".
QString ArbeitsTabelle(const QString& modus)
{
    return modus + u".db"_s;
}

std::optional<QString> QuelleLesbarMachen(const QString& datei, const QString& tempVerzeichnis,
                                          QString* fehler)
{
    QFile f(datei);
    // The first 16 bytes are compared with the SQLite file header. A file that cannot be opened,
    // or that is shorter, goes to conversion.
    if (f.open(QIODevice::ReadOnly) &&
        f.read(16) == QByteArrayView("SQLite format 3\0", 16).toByteArray())
        return datei;
    f.close();
    // Anything else can only be an old table; its reader says what is wrong.
    const QString ziel = MitTrenner(tempVerzeichnis) + u"ParadoxQuelle.db"_s;
    if (!ParadoxTabelleUmwandeln(datei, ziel, fehler))
        return std::nullopt;
    return ziel;
}

QuellFehler ArbeitsTabelleFuellen(Stammart art, const QString& quelle, const QString& modus,
                                  const QString& tempVerzeichnis)
{
    const QFileInfo info(quelle);
    const bool patienten = art == Stammart::Patient;
    TQuery pruefung(info.absolutePath());
    // The test query selects the key and name columns the source must have; if it fails, the file
    // is not a table of this kind.
    pruefung.setSQL((patienten ? u"Select PatientenID, Name, PatientenNummer from \""_s
                               : u"Select ArztID, Praxisname, Arztname from \""_s) +
                    InAnfuehrung(info.fileName()) + u'"');
    if (!pruefung.Open())
        return QuellFehler::Spalten;
    pruefung.Close();

    TQuery quellAbfrage;
    quellAbfrage.setVerzeichnis(info.absolutePath());
    // The copy is written in this name order.
    quellAbfrage.SQL() = QStringList{
        u"select * from \""_s + InAnfuehrung(QDir::toNativeSeparators(quelle)) + u'"',
        patienten ? u"order by Name,Vorname"_s : u"order by ArztName,ArztVorname,Praxisname"_s};
    if (!quellAbfrage.Open())
        return QuellFehler::Kopie;
    TBatchMove kopie;
    kopie.setQuelle(&quellAbfrage);
    kopie.setZiel(tempVerzeichnis, ArbeitsTabelle(modus));
    kopie.setModus(TBatchMove::Modus::Kopieren);
    const bool kopiert = kopie.Execute();
    quellAbfrage.Close();
    if (!kopiert)
        return QuellFehler::Kopie;

    TQuery feld(tempVerzeichnis);
    // The selection column is added only after the copy, so the source never needs one.
    feld.setSQL(u"Alter Table \""_s + ArbeitsTabelle(modus) + u"\" Add ausgewaehlt Boolean"_s);
    if (!feld.ExecSQL())
        return QuellFehler::Feld;
    return QuellFehler::Keiner;
}

QString Zeilentext(Stammart art, const TQuery& z)
{
    if (art == Stammart::Patient)
        return Teile({NameUndVorname(z.AlsText(u"Name"_s), z.AlsText(u"VorName"_s)),
                      z.AlsText(u"Geburtstag"_s), z.AlsText(u"Ort"_s)});
    return Teile({z.AlsText(u"PraxisName"_s),
                  NameUndVorname(z.AlsText(u"ArztName"_s), z.AlsText(u"ArztVorName"_s)),
                  z.AlsText(u"PraxisOrt"_s)});
}

std::optional<std::vector<AustauschZeile>> ArbeitsZeilenLesen(Stammart art, const QString& modus,
                                                              const QString& tempVerzeichnis)
{
    TQuery q(tempVerzeichnis);
    q.setSQL(u"select * from \""_s + ArbeitsTabelle(modus) + u'"');
    if (!q.Open())
        return std::nullopt;
    std::vector<AustauschZeile> zeilen;
    zeilen.reserve(size_t(q.RecordCount()));
    for (q.First(); !q.Eof(); q.Next())
        zeilen.push_back({Zeilentext(art, q), q.AlsBoolean(kAusgewaehlt)});
    return zeilen;
}

// zeile counts from 0 for the first row. A position past the end gives false.
bool ZeileAuswaehlen(const QString& modus, const QString& tempVerzeichnis, int zeile, bool ja)
{
    TTable t(tempVerzeichnis, ArbeitsTabelle(modus));
    if (!t.Open() || !t.First() || !t.MoveBy(zeile) || t.Eof())
        return false;
    return t.Edit() && t.SetzeBoolean(kAusgewaehlt, ja) && t.Post();
}

// Sets the selection of every row in one statement.
bool AlleAuswaehlen(const QString& modus, const QString& tempVerzeichnis, bool ja)
{
    TQuery q(tempVerzeichnis);
    q.setSQL(u"update \""_s + ArbeitsTabelle(modus) + u"\" set ausgewaehlt = "_s +
             (ja ? u"True"_s : u"False"_s));
    return q.ExecSQL();
}

std::optional<int> AusgewaehlteExportieren(const QString& modus, const QString& tempVerzeichnis,
                                           const QString& ziel, QString* fehler)
{
    TQuery q(tempVerzeichnis);
    q.setSQL(u"select * from \""_s + ArbeitsTabelle(modus) + u'"');
    // The filter is the selection column itself, so only rows where it is true pass.
    q.setFilter(kAusgewaehlt);
    if (!q.Open() || !q.setFiltered(true)) {
        Fehler(fehler, q.letzterFehler());
        return std::nullopt;
    }
    TBatchMove kopie;
    kopie.setQuelle(&q);
    // Each column is mapped to itself, except the selection column, which is compared without
    // regard to case.
    for (const QString& feld : q.feldNamen()) {
        if (feld.compare(kAusgewaehlt, Qt::CaseInsensitive) != 0)
            kopie.Mappings() << feld + u'=' + feld;
    }
    // Written beside the target first, so that a failure leaves an existing
    // file as it was.
    const QString neu = ziel + u".neu"_s;
    kopie.setZiel(QFileInfo(neu).absolutePath(), QFileInfo(neu).absoluteFilePath());
    kopie.setModus(TBatchMove::Modus::Kopieren);
    if (!kopie.Execute()) {
        QFile::remove(neu);
        Fehler(fehler, kopie.letzterFehler());
        return std::nullopt;
    }
    // QFile::rename does not replace an existing file, so the old target is removed first.
    if ((QFile::exists(ziel) && !QFile::remove(ziel)) || !QFile::rename(neu, ziel)) {
        QFile::remove(neu);
        Fehler(fehler, u"Die Datei \"%1\" kann nicht ersetzt werden."_s.arg(
                           QDir::toNativeSeparators(ziel)));
        return std::nullopt;
    }
    return kopie.bewegteZeilen();
}

std::optional<int> AusgewaehlteImportieren(Stammart art, const QString& modus,
                                           const QString& tempVerzeichnis,
                                           const QString& stammdatenVerzeichnis, QString* fehler)
{
    TQuery q(tempVerzeichnis);
    q.setSQL(u"select * from \""_s + ArbeitsTabelle(modus) + u'"');
    q.setFilter(kAusgewaehlt);
    if (!q.Open() || !q.setFiltered(true)) {
        Fehler(fehler, q.letzterFehler());
        return std::nullopt;
    }
    const QString schluessel = SchluesselFeld(art);
    const QString nummer = NummernFeld(art);

    TTable ziel(stammdatenVerzeichnis, TabellenDatei(art));
    if (!ziel.Open()) {
        Fehler(fehler, ziel.letzterFehler());
        return std::nullopt;
    }
    // Numbers already in the master table, trimmed and case-folded, so " a5" and "A5" clash.
    QSet<QString> vergeben;
    for (ziel.First(); !ziel.Eof(); ziel.Next())
        vergeben.insert(ziel.AlsText(nummer).trimmed().toCaseFolded());

    if (!ziel.StartTransaction()) {
        Fehler(fehler, ziel.letzterFehler());
        return std::nullopt;
    }
    // After the transaction has started, any failure reports the table's error and rolls back, so
    // no row of the import remains.
    const auto abbruch = [&]() -> std::optional<int> {
        Fehler(fehler, ziel.letzterFehler());
        ziel.Rollback();
        return std::nullopt;
    };
    int anzahl = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        if (!ziel.Append())
            return abbruch();
        for (const QString& feld : ziel.feldNamen()) {
            const auto feldArt = ziel.feldArt(feld);
            // Skipped are columns of unknown type, auto-increment keys, the number column (decided
            // below), columns missing in the source and null values.
            if (!feldArt || *feldArt == FeldArt::AutoInc ||
                feld.compare(nummer, Qt::CaseInsensitive) == 0 || !q.FeldVorhanden(feld) ||
                q.Wert(feld).isNull())
                continue;
            const bool ok =
                *feldArt == FeldArt::Boolean   ? ziel.SetzeBoolean(feld, q.AlsBoolean(feld))
                : *feldArt == FeldArt::Integer ? ziel.SetzeInteger(feld, q.AlsInteger(feld))
                                               : ziel.SetzeText(feld, q.AlsText(feld));
            if (!ok)
                return abbruch();
        }
        const QString alteNummer = q.AlsText(nummer).trimmed();
        // The source number is kept if it is non-empty and not yet taken. Otherwise the number
        // becomes the new key after posting: an imported row with number 17, when 17 is taken,
        // gets key 230 and then number 230.
        const bool behalten =
            !alteNummer.isEmpty() && !vergeben.contains(alteNummer.toCaseFolded());
        if (behalten)
            ziel.SetzeText(nummer, alteNummer);
        if (!ziel.Post())
            return abbruch();
        if (!behalten) {
            if (!ziel.Edit() || !ziel.SetzeText(nummer, ziel.AlsText(schluessel)) || !ziel.Post())
                return abbruch();
        }
        // Each imported number counts as taken, so a second selected row with the same number gets
        // its key as its number.
        vergeben.insert(ziel.AlsText(nummer).trimmed().toCaseFolded());
        ++anzahl;
    }
    if (!ziel.Commit())
        return abbruch();
    return anzahl;
}

} // namespace tamu
