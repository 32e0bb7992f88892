/*
 * Converts the program's tables from the older Paradox format into the engine's SQLite table files
 * and swaps them into place. ParadoxTabellenUebernehmen is the entry: given one program table
 * still in Paradox form, it handles every program table of that directory through Uebernehmen.
 * Uebernehmen converts beside the original with ParadoxTabelleUmwandeln, moves the old files into
 * the sub-directory, renames the new file into place, and moves the old files back on failure.
 * ParadoxTabelleUmwandeln builds column definitions from the Paradox header. Schreiben fills the
 * new file in one transaction, sets the auto-increment sequence and copies missing columns and
 * indexes from a delivered template.
 */
#include "data/paradoxuebernahme.h"

#include "core/codeseiten.h"
#include "core/dialogservice.h"
#include "core/paradoxtabelle.h"
#include "core/pfade.h"
#include "data/sqlitehilfe.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTime>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

using intern::Anweisung;
using intern::SqlName;
using intern::Verbindung;

// The fixed list of file names treated as the program's own tables. Only these are ever converted,
// and names are compared without regard to case.
const QStringList& ProgrammTabellen()
{
    static const QStringList namen = {u"Befunde.DB"_s,   u"Patienten.DB"_s,     u"Aerzte.DB"_s,
                                      u"Eintraege.DB"_s, u"StandardEintr.DB"_s, u"Felder.db"_s};
    return namen;
}

bool IstProgrammTabelle(const QString& dateiName)
{
    return ProgrammTabellen().contains(dateiName, Qt::CaseInsensitive);
}

// True only when the first 16 bytes are the SQLite file header, including its closing zero byte. A
// shorter or unreadable file gives false.
bool IstSqlite(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) &&
           f.read(16) == QByteArrayView("SQLite format 3\0", 16).toByteArray();
}

// Maps a Paradox field type to a declared SQLite column type; an Alpha field of size 40 gives
// CHAR(40). Only the first auto-increment field becomes the AUTOINCREMENT primary key, because a
// table takes one primary key; later ones are plain INTEGER. Dates, times, timestamps and BCD
// numbers become CHAR columns holding text. A type not listed gives CHAR(255).
QString SpaltenTyp(const ParadoxFeld& feld, bool erstesAutoInc)
{
    switch (feld.typ) {
    case ParadoxTyp::Alpha:
        return u"CHAR(%1)"_s.arg(feld.groesse);
    case ParadoxTyp::Memo:
    case ParadoxTyp::FormatMemo:
        return u"MEMOTEXT"_s;
    case ParadoxTyp::Blob:
    case ParadoxTyp::Ole:
    case ParadoxTyp::Grafik:
    case ParadoxTyp::Bytes:
        return u"BLOB"_s;
    case ParadoxTyp::Logisch:
        return u"BOOLEAN"_s;
    case ParadoxTyp::Kurz:
    case ParadoxTyp::Lang:
        return u"INTEGER"_s;
    case ParadoxTyp::AutoInc:
        return erstesAutoInc ? u"INTEGER PRIMARY KEY AUTOINCREMENT"_s : u"INTEGER"_s;
    case ParadoxTyp::Zahl:
    case ParadoxTyp::Waehrung:
        return u"REAL"_s;
    case ParadoxTyp::Datum:
        return u"CHAR(10)"_s;
    case ParadoxTyp::Zeit:
        return u"CHAR(8)"_s;
    case ParadoxTyp::Zeitstempel:
        return u"CHAR(19)"_s;
    case ParadoxTyp::Bcd:
        return u"CHAR(40)"_s;
    }
    return u"CHAR(255)"_s;
}

// Dates, times and BCD numbers become texts, as the program holds dates.
QVariant Spaltenwert(const QVariant& wert)
{
    // Booleans are stored as the integers 1 and 0, and every other value passes unchanged.
    switch (wert.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return ParadoxWertText(wert);
    case QMetaType::Bool:
        return qint64(wert.toBool() ? 1 : 0);
    default:
        return wert;
    }
}

// Byte arrays are bound as blobs here, and SQLITE_TRANSIENT makes SQLite copy the bytes.
// Anweisung::binden would bind them as text in its default case.
void Binden(Anweisung& a, int index, const QVariant& wert)
{
    if (wert.typeId() == QMetaType::QByteArray) {
        const QByteArray b = wert.toByteArray();
        sqlite3_bind_blob(a.stmt(), index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    a.binden(index, wert);
}

QStringList Spaltennamen(Verbindung& db)
{
    QStringList namen;
    Anweisung a(db, u"PRAGMA table_info("_s + QLatin1StringView(intern::kInnereTabelle) + u')');
    while (a.gueltig() && a.schritt() == SQLITE_ROW)
        namen << a.text(1);
    return namen;
}

// The delivered table of the same name gives what an old table lacks: the
// columns this generation added (empty), and the indexes, so that a
// converted table works and is as quick as a delivered one.
void VorlageUebernehmen(Verbindung& ziel, const QString& dateiName)
{
    const QString basis = QCoreApplication::applicationDirPath();
    // Templates are looked for in StDaten, then PrgDaten, beside the executable. The first one
    // that is an SQLite file and opens is used, and the function returns after it, so at most one
    // template applies.
    for (const QString& ordner : {u"StDaten"_s, u"PrgDaten"_s}) {
        const QString vorlage = DateiImVerzeichnis(basis + u'/' + ordner, dateiName);
        if (!QFileInfo(vorlage).isFile() || !IstSqlite(vorlage))
            continue;
        Verbindung v;
        if (!v.oeffnen(vorlage))
            continue;
        // Column 5 of table_info is the primary-key flag and column 2 the declared type. A
        // template column is added only when the converted table lacks it (compared without case)
        // and it is not part of the key.
        const QStringList vorhanden = Spaltennamen(ziel);
        QStringList neu;
        {
            Anweisung a(v,
                        u"PRAGMA table_info("_s + QLatin1StringView(intern::kInnereTabelle) + u')');
            while (a.gueltig() && a.schritt() == SQLITE_ROW) {
                const QString name = a.text(1);
                // A key cannot be added to a filled table.
                if (!vorhanden.contains(name, Qt::CaseInsensitive) && a.text(5) == u"0"_s)
                    neu << SqlName(name) + u' ' + a.text(2);
            }
        }
        for (const QString& spalte : std::as_const(neu))
            ziel.ausfuehren(u"ALTER TABLE "_s + QLatin1StringView(intern::kInnereTabelle) +
                            u" ADD COLUMN "_s + spalte);
        // Every template index that has SQL text is run on the target as written. Indexes that
        // SQLite creates by itself have no SQL and are left out.
        Anweisung a(v, u"SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"_s);
        QStringList indexe;
        while (a.gueltig() && a.schritt() == SQLITE_ROW)
            indexe << a.text(0);
        for (const QString& sql : std::as_const(indexe))
            ziel.ausfuehren(sql);
        return;
    }
}

// Stores the message when a pointer is given and returns false, so that callers can write return
// Fehlschlag(...).
bool Fehlschlag(QString* fehler, const QString& text)
{
    if (fehler)
        *fehler = text;
    return false;
}

// Creates ziel with the inner table and its row-order column, then inserts every row read from the
// Paradox files inside one BEGIN IMMEDIATE transaction. anzahl counts the rows written so far and
// numbers the failing row in messages. Each failure after BEGIN rolls back; the caller deletes the
// file.
bool Schreiben(const ParadoxDateien& dateien, const QString& vorlage, int seite,
               const QStringList& spalten, const QStringList& namen, int autoInc,
               const QString& ziel, QString* fehler, qint64& anzahl)
{
    Verbindung db;
    if (!db.oeffnen(ziel, true) || !intern::TabelleAnlegen(db, spalten) ||
        !db.ausfuehren(u"BEGIN IMMEDIATE"_s))
        return Fehlschlag(fehler, u"Die neue Tabelle \"%1\" kann nicht angelegt werden: %2"_s.arg(
                                      QDir::toNativeSeparators(ziel), db.fehler()));
    // Makes one placeholder more than there are names, for the row-order column; three fields give
    // ?1 to ?4.
    QStringList platzhalter;
    for (qsizetype i = 0; i <= namen.size(); ++i)
        platzhalter << u'?' + QString::number(i + 1);
    Anweisung einfuegen(db, u"INSERT INTO "_s + QLatin1StringView(intern::kInnereTabelle) +
                                u" ("_s + namen.join(u", "_s) + u", "_s +
                                QLatin1StringView(intern::kReihenSpalte) + u") VALUES ("_s +
                                platzhalter.join(u", "_s) + u')');
    QString schreibfehler;
    // The callback returns false after a failed insert to stop the reader. schreibfehler then
    // holds SQLite's message, so it is checked before the reader's own result.
    const auto ergebnis =
        ParadoxZeilenLesen(dateien.kopf, dateien.tabelle, dateien.memos, dateien.memoDateiVorhanden,
                           seite, [&](const ParadoxZeile& zeile) {
                               // Reset clears the previous row's step and bindings. Values are
                               // bound by position in field order, which matches namen and the
                               // placeholders.
                               einfuegen.zuruecksetzen();
                               int i = 1;
                               for (const QVariant& w : zeile)
                                   Binden(einfuegen, i++, Spaltenwert(w));
                               // The rows keep the order of the old table.
                               einfuegen.binden(i, double(anzahl + 1));
                               if (einfuegen.schritt() != SQLITE_DONE) {
                                   schreibfehler = db.fehler();
                                   return false;
                               }
                               ++anzahl;
                               return true;
                           });
    if (!schreibfehler.isEmpty()) {
        db.ausfuehren(u"ROLLBACK"_s);
        return Fehlschlag(
            fehler,
            u"Zeile %1 kann nicht geschrieben werden: %2"_s.arg(anzahl + 1).arg(schreibfehler));
    }
    // A read that did not reach the end rolls back with the reader's message.
    if (!ergebnis.vollstaendig) {
        db.ausfuehren(u"ROLLBACK"_s);
        return Fehlschlag(fehler, ergebnis.fehler);
    }
    // Runs only when an auto-increment column exists, so sqlite_sequence exists. The subselect
    // finds the existing row's rowid for REPLACE, or gives NULL, which makes a new row. A header
    // value of 120 and a highest key of 118 store 120, so the next key is 121.
    if (autoInc >= 0) {
        const qint64 letzter = std::max(dateien.kopf.autoIncrement, ergebnis.hoechsterSchluessel);
        Anweisung folge(db, u"INSERT OR REPLACE INTO sqlite_sequence (rowid, name, seq) VALUES "
                            "((SELECT rowid FROM sqlite_sequence WHERE name = ?1), ?1, ?2)"_s);
        folge.binden(1, QString::fromLatin1(intern::kInnereTabelle));
        folge.binden(2, letzter);
        if (folge.schritt() != SQLITE_DONE) {
            db.ausfuehren(u"ROLLBACK"_s);
            return Fehlschlag(fehler, db.fehler());
        }
    }
    // vorlage is the source's file name; the template's columns and indexes are added inside the
    // same transaction, before the commit.
    VorlageUebernehmen(db, vorlage);
    if (!db.ausfuehren(u"COMMIT"_s)) {
        db.ausfuehren(u"ROLLBACK"_s);
        return Fehlschlag(fehler, db.fehler());
    }
    return true;
}

} // namespace

QString ParadoxOriginalVerzeichnis()
{
    return u"Paradox-Original"_s;
}

// Opens the Paradox files and picks the code page, which must be known. It builds one column
// definition and one quoted name per field. Any file at ziel is deleted first, and deleted again
// on failure, so a failed call leaves no file at ziel.
bool ParadoxTabelleUmwandeln(const QString& quelle, const QString& ziel, QString* fehler,
                             qint64* zeilen, int codeseite)
{
    ParadoxDateien dateien;
    if (!ParadoxDateienOeffnen(quelle, dateien, fehler))
        return false;
    const ParadoxKopf& kopf = dateien.kopf;
    const int seite = ParadoxCodeseite(kopf, codeseite);
    if (!CodeseiteBekannt(seite))
        return Fehlschlag(fehler, u"Die Tabelle verwendet die Codepage %1, die nicht unterstützt "
                                  "wird (lesbar sind 437, 850 und 1252)."_s.arg(seite));
    QStringList spalten, namen;
    QSet<QString> gesehen;
    int autoInc = -1;
    // Field names are compared in lower case, so "Name" and "NAME" count as duplicates, as SQLite
    // column names ignore case.
    for (size_t i = 0; i < kopf.felder.size(); ++i) {
        const ParadoxFeld& f = kopf.felder[i];
        if (gesehen.contains(f.name.toLower()))
            return Fehlschlag(fehler,
                              u"Die Tabelle enthält das Feld \"%1\" zweimal."_s.arg(f.name));
        gesehen.insert(f.name.toLower());
        // autoInc keeps the index of the first auto-increment field, or -1 when there is none.
        // Schreiben only checks whether it is negative.
        const bool erstes = f.typ == ParadoxTyp::AutoInc && autoInc < 0;
        if (erstes)
            autoInc = int(i);
        spalten << SqlName(f.name) + u' ' + SpaltenTyp(f, erstes);
        namen << SqlName(f.name);
    }

    QFile::remove(ziel);
    qint64 anzahl = 0;
    // The source's file name is passed as the template name, because the delivered table has the
    // same name.
    const bool ok = Schreiben(dateien, QFileInfo(quelle).fileName(), seite, spalten, namen, autoInc,
                              ziel, fehler, anzahl);
    if (!ok)
        QFile::remove(ziel);
    else if (zeilen)
        *zeilen = anzahl;
    return ok;
}

namespace {

// The companion files of an old table: index, memos, settings, validity
// checks and secondary indexes.
bool IstBegleitdatei(const QString& endung)
{
    // Matches the whole suffix without regard to case; the X and Y forms take one or two more
    // characters.
    static const QRegularExpression muster(
        u"^(DB|PX|MB|TV|FAM|VAL|X[0-9A-G][0-9A-F]?|Y[0-9A-G][0-9A-F]?)$"_s,
        QRegularExpression::CaseInsensitiveOption);
    return muster.match(endung).hasMatch();
}

struct Verschoben {
    QString von, nach;
};

// Moves each file back from its new name to its old one.
void Zurueck(const std::vector<Verschoben>& verschoben)
{
    for (const auto& v : verschoben)
        QFile::rename(v.nach, v.von);
}

// Moves the old files of the table into the sub-directory; a name taken
// there by an earlier migration gets " (2)", " (3)"... so nothing is lost.
bool AlteDateienVerschieben(const QString& tabelle, std::vector<Verschoben>& verschoben,
                            QString* fehler)
{
    // Collects every file, hidden ones included, whose base name equals the table's without case
    // and whose suffix is a companion suffix. The converted "Befunde.DB.neu" has the base name
    // "Befunde.DB" and so stays behind.
    const QFileInfo info(tabelle);
    const QDir dir = info.absoluteDir();
    const QString stamm = info.completeBaseName();
    QStringList dateien;
    for (const QString& e : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QFileInfo f(e);
        if (f.completeBaseName().compare(stamm, Qt::CaseInsensitive) == 0 &&
            IstBegleitdatei(f.suffix()))
            dateien << e;
    }
    const QString ziel = dir.filePath(ParadoxOriginalVerzeichnis());
    if (!QDir().mkpath(ziel))
        return Fehlschlag(fehler, u"Das Verzeichnis \"%1\" kann nicht angelegt werden."_s.arg(
                                      QDir::toNativeSeparators(ziel)));
    const QDir zielDir(ziel);
    QString neuerStamm = stamm;
    // Tries the plain stem first, then " (2)", " (3)" and so on, until no file of the set would
    // collide. The whole set shares one stem: with Befunde.DB already there, the files go to
    // "Befunde (2).DB", "Befunde (2).PX" and so on.
    for (int n = 2;; ++n) {
        bool frei = true;
        for (const QString& e : std::as_const(dateien))
            frei = frei &&
                   !QFileInfo::exists(zielDir.filePath(neuerStamm + u'.' + QFileInfo(e).suffix()));
        if (frei)
            break;
        neuerStamm = stamm + u" (%1)"_s.arg(n);
    }
    // When a rename fails, the files already moved are moved back and the list is cleared, so the
    // caller has nothing left to undo.
    for (const QString& e : std::as_const(dateien)) {
        const Verschoben v{dir.filePath(e),
                           zielDir.filePath(neuerStamm + u'.' + QFileInfo(e).suffix())};
        if (!QFile::rename(v.von, v.nach)) {
            Zurueck(verschoben);
            verschoben.clear();
            return Fehlschlag(fehler, u"Die Datei \"%1\" kann nicht verschoben werden."_s.arg(
                                          QDir::toNativeSeparators(v.von)));
        }
        verschoben.push_back(v);
    }
    return true;
}

// One old table: converted beside itself, the old files moved away, the
// new file put in its place. On failure everything stays as it was.
bool Uebernehmen(const QString& tabelle, qint64& zeilen, QString* fehler)
{
    // The converted file is written beside the original as "<name>.neu" and replaces it only after
    // the old files are moved away.
    const QString neu = tabelle + u".neu"_s;
    if (!ParadoxTabelleUmwandeln(tabelle, neu, fehler, &zeilen))
        return false;
    std::vector<Verschoben> verschoben;
    if (!AlteDateienVerschieben(tabelle, verschoben, fehler)) {
        QFile::remove(neu);
        return false;
    }
    // When the rename fails, the old files return and the new file is deleted.
    if (!QFile::rename(neu, tabelle)) {
        Zurueck(verschoben);
        QFile::remove(neu);
        return Fehlschlag(fehler, u"Die neue Tabelle kann nicht an die Stelle der alten treten."_s);
    }
    return true;
}

} // namespace

void ParadoxTabellenUebernehmen(const QString& pfad)
{
    // Verbindung::oeffnen calls this function, and the conversion opens connections itself, so
    // laeuft stops the nested calls from starting another run.
    static bool laeuft = false;
    // Tables that could not be converted are reported once per run.
    static QSet<QString> gemeldet;
    const QFileInfo info(pfad);
    // Returns at once unless the path is a program table, a file, not yet SQLite, recognised as
    // Paradox and not already reported. Then every program table of that directory is converted,
    // not only the one asked for.
    if (laeuft || !IstProgrammTabelle(info.fileName()) || !info.isFile() || IstSqlite(pfad) ||
        !IstParadoxTabelle(pfad) || gemeldet.contains(info.absoluteFilePath()))
        return;
    laeuft = true;
    const QString verzeichnis = info.absolutePath();
    QStringList uebernommen;
    QStringList fehlgeschlagen;
    for (const QString& name : ProgrammTabellen()) {
        const QString tabelle = DateiImVerzeichnis(verzeichnis, name);
        const QFileInfo t(tabelle);
        if (!t.isFile() || gemeldet.contains(t.absoluteFilePath()) || IstSqlite(tabelle) ||
            !IstParadoxTabelle(tabelle))
            continue;
        qint64 zeilen = 0;
        QString fehler;
        if (Uebernehmen(tabelle, zeilen, &fehler)) {
            uebernommen << u"%1 (%2 %3)"_s.arg(t.fileName())
                               .arg(zeilen)
                               .arg(zeilen == 1 ? u"Datensatz"_s : u"Datensätze"_s);
        } else {
            // Only failures are remembered; a converted table is SQLite afterwards, and IstSqlite
            // skips it.
            gemeldet.insert(t.absoluteFilePath());
            fehlgeschlagen << u"%1: %2"_s.arg(QDir::toNativeSeparators(tabelle), fehler);
        }
    }
    laeuft = false;
    const QString original =
        QDir::toNativeSeparators(QDir(verzeichnis).filePath(ParadoxOriginalVerzeichnis()));
    // Successes and failures are reported in separate messages, and both can appear after one run.
    if (!uebernommen.isEmpty())
        InfoMeldung(u"Die folgenden Tabellen lagen noch im Paradox-Format der älteren "
                    "Programmversion vor und wurden in das Format dieses Programms übernommen, "
                    "mit allen Datensätzen und Schlüsseln:\n\n"_s +
                    uebernommen.join(u'\n') +
                    u"\n\nDie ursprünglichen Dateien liegen unverändert im Verzeichnis \""_s +
                    original + u"\"."_s);
    if (!fehlgeschlagen.isEmpty())
        FehlerMeldung(u"Die folgenden Tabellen liegen im Paradox-Format der älteren "
                      "Programmversion vor, konnten aber nicht übernommen werden:\n\n"_s +
                      fehlgeschlagen.join(u"\n"_s) +
                      u"\n\nDie Dateien bleiben unverändert. Mit dem Programm \"tamu-paradox\" "
                      "lassen sie sich prüfen."_s);
}

} // namespace tamu
