// Build step: turns the readable table sources (local SQL, statements ending
// with ";" at a line end, "--" comment lines) into the delivered table files.
// Usage: tamu-standarddaten ZIELVERZEICHNIS QUELLE.sql...

#include "data/tquery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Writes the message and a line break to standard error in the local encoding and returns 1, so
// that main can pass the result on as its exit code.
int Fehler(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputs("\n", stderr);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString aufruf = u"Aufruf: tamu-standarddaten ZIELVERZEICHNIS QUELLE.sql..."_s;
    // Help is checked before anything else, so "-h" anywhere prints the usage and exits with 0
    // even when other arguments are wrong.
    if (args.contains(u"--help"_s) || args.contains(u"-h"_s)) {
        std::fputs((aufruf + u'\n').toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Any later argument starting with "-" is refused, even a source file whose name begins with a
    // dash.
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i].startsWith(u'-'))
            return Fehler(u"Unbekannte Angabe: %1\n"_s.arg(args[i]) + aufruf);
    }
    if (args.size() < 3)
        return Fehler(aufruf);
    const QString ziel = QDir(args[1]).absolutePath() + u'/';
    // Built aside and moved in at the end, so that a failed source never
    // leaves a half-made table behind.
    const QString arbeit = ziel + u".erzeugen/"_s;
    // Removes files left over from an earlier failed run, which would otherwise be moved into the
    // target at the end.
    QDir(arbeit).removeRecursively();
    if (!QDir().mkpath(arbeit))
        return Fehler(u"Das Verzeichnis \"%1\" kann nicht angelegt werden."_s.arg(arbeit));
    for (qsizetype i = 2; i < args.size(); ++i) {
        QFile quelle(args[i]);
        if (!quelle.open(QIODevice::ReadOnly | QIODevice::Text))
            return Fehler(u"Die Datei \"%1\" kann nicht gelesen werden."_s.arg(args[i]));
        QStringList anweisung;
        const QStringList zeilen = QString::fromUtf8(quelle.readAll()).split(u'\n');
        for (const QString& zeile : zeilen) {
            if (zeile.trimmed().startsWith(u"--"_s))
                continue;
            QString z = zeile;
            // A line ends a statement when its trimmed text ends with ";". Only that last ";" is
            // cut off, so "a; b;" on one line stays one statement. Comment lines were skipped
            // above and never join a statement.
            const bool ende = z.trimmed().endsWith(u';');
            if (ende)
                z = z.left(z.lastIndexOf(u';'));
            anweisung << z;
            if (!ende)
                continue;
            // Each statement runs on a fresh TQuery rooted at the working directory, so the table
            // files it creates or changes are placed there.
            tamu::TQuery q(arbeit);
            q.SQL() = anweisung;
            anweisung.clear();
            if (!q.ExecSQL())
                return Fehler(u"%1: %2"_s.arg(args[i], q.letzterFehler()));
        }
        // Text left after the last ";" that is not blank is an unterminated statement and fails
        // the whole run.
        if (!anweisung.join(QString()).trimmed().isEmpty())
            return Fehler(u"%1: die letzte Anweisung endet nicht mit \";\"."_s.arg(args[i]));
    }
    const QStringList dateien = QDir(arbeit).entryList(QDir::Files);
    for (const QString& datei : dateien) {
        // An existing file of the same name is removed first, because QFile::rename does not
        // overwrite. Only plain files directly in the working directory are moved.
        QFile::remove(ziel + datei);
        if (!QFile::rename(arbeit + datei, ziel + datei))
            return Fehler(u"Die Datei \"%1\" kann nicht abgelegt werden."_s.arg(ziel + datei));
    }
    QDir(arbeit).removeRecursively();
    return 0;
}
