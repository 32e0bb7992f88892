// tmu: backup archives on the command line, for support and scripts.
#include "backup/archivhilfen.h"
#include "backup/backupfile.h"
#include "core/datum.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <exception>

using namespace Qt::Literals::StringLiterals;
using namespace tamu;

namespace {

// Each stream is made on first use and kept for the process; callers flush explicitly, so the text
// is out before main returns.
QTextStream& aus()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& fehler()
{
    static QTextStream s(stderr);
    return s;
}

// verwendung writes this text to stderr with exit code 1, and hilfe writes it to stdout with exit
// code 0.
const QString aufruf =
    u"Aufruf:\n"
    "  tmu list ARCHIV\n"
    "  tmu verify ARCHIV\n"
    "  tmu extract ARCHIV VERZEICHNIS\n"
    "  tmu create ARCHIV MUSTER... [--title TITEL]\n"
    "             [--level fastest|none|default|max] [--max-size BYTES] [--file-list]\n"
    "Ein Muster ist ein Pfad mit Platzhaltern, optional mit \" /s\" für alle\n"
    "Unterverzeichnisse (in Anführungszeichen).\n"_s;

int verwendung()
{
    fehler() << aufruf;
    fehler().flush();
    return 1;
}

int hilfe()
{
    aus() << aufruf;
    aus().flush();
    return 0;
}

// Errors and volume requests go to the terminal instead of dialogs; a
// volume is taken when its file lies beside the archive.
void anschliessen(TBackupFile& b, const QString& archiv)
{
    // Told in German at the end, with the file concerned.
    b.OnError = [](TBackupFile&, int, const QString&) {};
    // With an empty archive name every volume request is granted; otherwise a volume is taken only
    // when the file named by VolumeName(archiv, disk) exists.
    b.OnNeedDisk = [archiv](TBackupFile&, std::uint16_t disk, bool& weiter) {
        weiter = QFileInfo::exists(VolumeName(archiv, disk)) || archiv.isEmpty();
    };
}

// Prints the component's own description when there is one, then the caller's summary, and always
// returns exit code 1.
int scheitern(const TBackupFile& b, const QString& was)
{
    if (!b.Fehlerbeschreibung().isEmpty())
        fehler() << b.Fehlerbeschreibung() << u"\n"_s;
    fehler() << was << u"\n"_s;
    fehler().flush();
    return 1;
}

// The entry date is stored in DOS format; a value that does not convert is shown as a fixed
// placeholder, so the line still has its three columns.
QString datumText(std::int32_t dos)
{
    const QDateTime zeit = AusDosDatum(static_cast<std::uint32_t>(dos));
    if (!zeit.isValid())
        return u"--.--.---- --:--:--"_s;
    return DatumZuText(zeit.date()) + u' ' + ZeitZuText(zeit.time());
}

// zeigen is true for "list", which prints one line per entry, and false for "verify", which prints
// only a summary. Entries read before a failure are still printed, and then the error is reported.
int liste(const QString& archiv, bool zeigen)
{
    if (!QFileInfo(archiv).isFile()) {
        fehler() << u"Archiv \"%1\" nicht gefunden.\n"_s.arg(archiv);
        return 1;
    }
    TBackupFile b;
    // The empty name only silences the errors here; the handler set next replaces the always-yes
    // volume rule with a check beside the archive.
    anschliessen(b, {});
    b.OnNeedDisk = [archiv](TBackupFile&, std::uint16_t disk, bool& weiter) {
        weiter = QFileInfo::exists(VolumeName(archiv, disk));
    };
    std::vector<TArchivEintrag> inhalt;
    const bool ok = b.Pruefen(archiv, &inhalt);
    qint64 summe = 0;
    for (const TArchivEintrag& e : inhalt) {
        summe += e.groesse;
        if (zeigen)
            aus() << datumText(e.datum) << u"  "_s << QString::number(e.groesse).rightJustified(12)
                  << u"  "_s << e.name << u"\n"_s;
    }
    aus().flush();
    if (!ok)
        return scheitern(b, u"Das Archiv ist fehlerhaft oder unvollständig."_s);
    if (!zeigen)
        aus() << u"In Ordnung: %1 Einträge, %2 Bytes.\n"_s.arg(inhalt.size()).arg(summe);
    aus().flush();
    return 0;
}

int auspacken(const QString& archiv, const QString& verzeichnis)
{
    if (!QFileInfo(archiv).isFile()) {
        fehler() << u"Archiv \"%1\" nicht gefunden.\n"_s.arg(archiv);
        return 1;
    }
    // Without a directory the archive's stored paths would be the targets:
    // the live files of the machine the backup came from.
    if (verzeichnis.trimmed().isEmpty()) {
        fehler() << u"Bitte geben Sie ein Zielverzeichnis an.\n"_s;
        return 1;
    }
    TBackupFile b;
    anschliessen(b, archiv);
    // anschliessen gets the archive name here, so volumes are taken only when they lie beside it.
    if (!b.Restore(archiv, verzeichnis))
        return scheitern(b, u"Nichts wurde wiederhergestellt."_s);
    aus() << u"%1 Dateien wiederhergestellt.\n"_s.arg(b.DateienVerarbeitet());
    aus().flush();
    return 0;
}

// Options with a value consume the next argument; the first other argument is the archive and the
// rest are patterns. For example, "a.tmu C:\D\*.* --level max" gives archiv "a.tmu", one pattern
// and clMax.
int anlegen(const QStringList& argumente)
{
    TBackupFile b;
    QString archiv;
    QStringList dateiMuster;
    for (int i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        const bool mitWert = a == u"--title"_s || a == u"--level"_s || a == u"--max-size"_s;
        // Checked before the ++i below, so at() never reads past the end.
        if (mitWert && i + 1 >= argumente.size())
            return verwendung();
        if (a == u"--title"_s) {
            b.BackupTitle = argumente.at(++i);
        } else if (a == u"--level"_s) {
            const QString l = argumente.at(++i);
            if (l == u"fastest"_s)
                b.CompressionLevel = TCompressionLevel::clFastest;
            else if (l == u"none"_s)
                b.CompressionLevel = TCompressionLevel::clNone;
            else if (l == u"default"_s)
                b.CompressionLevel = TCompressionLevel::clDefault;
            else if (l == u"max"_s)
                b.CompressionLevel = TCompressionLevel::clMax;
            else
                return verwendung();
        } else if (a == u"--max-size"_s) {
            bool ok = false;
            // toInt rejects text and numbers outside int; a negative size is rejected as well.
            const int groesse = argumente.at(++i).toInt(&ok);
            if (!ok || groesse < 0)
                return verwendung();
            b.MaxSize = groesse;
        } else if (a == u"--file-list"_s) {
            b.SaveFileID = true;
        } else if (a.startsWith(u"--"_s)) {
            return verwendung();
        } else if (archiv.isEmpty()) {
            archiv = a;
        } else {
            dateiMuster << a;
        }
    }
    if (archiv.isEmpty() || dateiMuster.isEmpty())
        return verwendung();
    anschliessen(b, {});
    // For creation, this replaces anschliessen's handler, so every volume request is granted.
    b.OnNeedDisk = [](TBackupFile&, std::uint16_t, bool& weiter) { weiter = true; };
    if (!b.Backup(dateiMuster, archiv))
        return scheitern(b, u"Das Archiv wurde nicht angelegt."_s);
    aus() << u"%1 Dateien gesichert in \"%2\".\n"_s.arg(b.DateienVerarbeitet()).arg(archiv);
    aus().flush();
    return 0;
}

int ausfuehren(const QStringList& argumente)
{
    // "--help" or "-h" anywhere wins, even after a command. "list" and "verify" need exactly two
    // arguments, "extract" exactly three, and "create" takes all the rest.
    if (argumente.contains(u"--help"_s) || argumente.contains(u"-h"_s))
        return hilfe();
    if (argumente.size() < 2)
        return verwendung();
    const QString befehl = argumente.at(0);
    if (befehl == u"list"_s && argumente.size() == 2)
        return liste(argumente.at(1), true);
    if (befehl == u"verify"_s && argumente.size() == 2)
        return liste(argumente.at(1), false);
    if (befehl == u"extract"_s && argumente.size() == 3)
        return auspacken(argumente.at(1), argumente.at(2));
    if (befehl == u"create"_s)
        return anlegen(argumente.mid(1));
    return verwendung();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(u"tmu"_s);
        // mid(1) drops the program name. Any exception, including one thrown while the application
        // object is built, ends in a message and exit code 1.
        return ausfuehren(QCoreApplication::arguments().mid(1));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tmu: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "tmu: unerwarteter Fehler\n");
    }
    return 1;
}
