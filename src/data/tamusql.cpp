// tamu-sql DIRECTORY "STATEMENT": runs one statement of the program's local
// SQL in a data directory, for support and for checking data by hand.
// A result is printed as tab-separated lines with a header line; line breaks
// and tabs inside values are written as \n and \t.

#include "data/tquery.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

void Schreiben(std::FILE* ziel, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), ziel);
}

QString Feld(QString wert)
{
    wert.replace(u"\\"_s, u"\\\\"_s);
    wert.replace(u"\r\n"_s, u"\\n"_s);
    wert.replace(u'\n', u"\\n"_s);
    wert.replace(u'\r', u"\\n"_s);
    wert.replace(u'\t', u"\\t"_s);
    return wert;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString aufruf = u"Aufruf: tamu-sql VERZEICHNIS \"ANWEISUNG\"\n"_s;
    if (args.contains(u"--help"_s) || args.contains(u"-h"_s)) {
        Schreiben(stdout, aufruf);
        return 0;
    }
    if (args.size() != 3 || args[1].startsWith(u'-')) {
        Schreiben(stderr, aufruf);
        return 1;
    }
    if (!QDir(args[1]).exists()) {
        Schreiben(stderr, u"Das Verzeichnis \"%1\" existiert nicht.\n"_s.arg(args[1]));
        return 1;
    }
    tamu::TQuery abfrage(QDir(args[1]).absolutePath() + u'/');
    abfrage.SQL() = args[2].split(u'\n');
    const bool ergebnis = args[2].trimmed().startsWith(u"select"_s, Qt::CaseInsensitive);
    if (!(ergebnis ? abfrage.Open() : abfrage.ExecSQL())) {
        Schreiben(stderr, u"Die Anweisung konnte nicht ausgeführt werden: %1\n"_s.arg(
                              abfrage.letzterFehler()));
        return 1;
    }
    if (!ergebnis) {
        Schreiben(stdout, u"Geänderte Zeilen: %1\n"_s.arg(abfrage.geaenderteZeilen()));
        return 0;
    }
    const int spalten = int(abfrage.feldNamen().size());
    QString ausgabe = abfrage.feldNamen().join(u'\t') + u'\n';
    for (int zeile = 0; zeile < abfrage.RecordCount(); ++zeile) {
        for (int s = 0; s < spalten; ++s) {
            if (s > 0)
                ausgabe += u'\t';
            ausgabe += Feld(abfrage.ZellText(zeile, s));
        }
        ausgabe += u'\n';
        if (ausgabe.size() > 1 << 20) {
            Schreiben(stdout, ausgabe);
            ausgabe.clear();
        }
    }
    Schreiben(stdout, ausgabe);
    return 0;
}
