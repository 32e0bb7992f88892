// tamu-paradox info|dump FILE.DB [--codepage N]: shows what a table of the
// older Paradox-based generation holds, with the reader the automatic
// migration uses, so that old data can be checked before the switch.
// dump writes every row as CSV in UTF-8; the exit status is 0 only when
// every block and memo was read.

#include "core/codeseiten.h"
#include "core/paradoxtabelle.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Writes the raw UTF-8 bytes without flushing; line ends are whatever the text holds.
void Schreiben(std::FILE* ziel, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), ziel);
}

// Returns 1 so that main can hand the result on as its exit status.
int Fehler(const QString& text)
{
    Schreiben(stderr, text + u'\n');
    return 1;
}

QString CsvFeld(const QString& text)
{
    // Only texts with a comma, quote, CR or LF get quotes; inner quotes are doubled, so a"b
    // becomes "a""b".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString t = text;
    t.replace(u"\""_s, u"\"\""_s);
    return u'"' + t + u'"';
}

void Info(const tamu::ParadoxKopf& k, int codeseite)
{
    QString text;
    text += u"Version: %1\n"_s.arg(k.version);
    text += u"Dateityp: %1\n"_s.arg(k.dateiTyp == 0 ? u"mit Primärschlüssel"_s
                                                    : u"ohne Primärschlüssel"_s);
    // The number shown is the code page in use; the note tells when the table itself names none.
    text += u"Codepage: %1%2\n"_s.arg(codeseite).arg(
        k.codeseite == 0 ? u" (keine Angabe in der Datei)"_s : QString());
    text += u"Blockgröße: %1\n"_s.arg(k.blockGroesse);
    text += u"Blöcke: %1\n"_s.arg(k.bloecke);
    text += u"Satzgröße: %1\n"_s.arg(k.satzGroesse);
    text += u"Sätze: %1\n"_s.arg(k.saetze);
    text += u"Schlüsselfelder: %1\n"_s.arg(k.schluesselFelder);
    text += u"Letzter Autowert: %1\n"_s.arg(k.autoIncrement);
    text += u"Felder: %1\n"_s.arg(k.felder.size());
    for (size_t i = 0; i < k.felder.size(); ++i) {
        const auto& f = k.felder[i];
        text += u"  %1. %2 %3 (%4 Bytes)\n"_s.arg(i + 1)
                    .arg(f.name, tamu::ParadoxTypText(f))
                    .arg(f.groesse);
    }
    Schreiben(stdout, text);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString aufruf = u"Aufruf: tamu-paradox info DATEI.DB [--codepage N]\n"
                           "        tamu-paradox dump DATEI.DB [--codepage N]"_s;
    // Help is honoured wherever it appears among the arguments, before any other check.
    if (args.contains(u"--help"_s) || args.contains(u"-h"_s)) {
        Schreiben(stdout, aufruf + u'\n');
        return 0;
    }
    // args[0] is the program, so a valid call has three arguments, or five with --codepage as the
    // fourth; the option cannot come earlier.
    if (args.size() != 3 && !(args.size() == 5 && args[3] == u"--codepage"_s))
        return Fehler(aufruf);
    const QString befehl = args[1];
    if (befehl != u"info"_s && befehl != u"dump"_s)
        return Fehler(aufruf);
    // 0 stands for no code page given on the command line; ParadoxCodeseite receives it together
    // with the header.
    int gewuenscht = 0;
    if (args.size() == 5) {
        bool ok = false;
        gewuenscht = args[4].toInt(&ok);
        if (!ok || !tamu::CodeseiteBekannt(gewuenscht))
            return Fehler(
                u"Die Codepage \"%1\" wird nicht unterstützt (möglich: 437, 850, 1252)."_s.arg(
                    args[4]));
    }
    tamu::ParadoxDateien dateien;
    QString fehler;
    if (!tamu::ParadoxDateienOeffnen(args[2], dateien, &fehler))
        return Fehler(fehler);
    const int codeseite = tamu::ParadoxCodeseite(dateien.kopf, gewuenscht);
    // Checked again because the code page in use may come from the file rather than from the
    // option.
    if (!tamu::CodeseiteBekannt(codeseite))
        return Fehler(
            u"Die Tabelle verwendet die Codepage %1, die nicht unterstützt wird. Geben "
            "Sie mit --codepage 437, 850 oder 1252 an, wie sie gelesen werden soll."_s.arg(
                codeseite));
    if (befehl == u"info"_s) {
        Info(dateien.kopf, codeseite);
        return 0;
    }
    // The header row lists the field names in file order; every row ends with CR LF.
    QStringList namen;
    for (const auto& f : dateien.kopf.felder)
        namen << CsvFeld(f.name);
    Schreiben(stdout, namen.join(u',') + u"\r\n"_s);
    const auto ergebnis = tamu::ParadoxZeilenLesen(
        dateien.kopf, dateien.tabelle, dateien.memos, dateien.memoDateiVorhanden, codeseite,
        [](const tamu::ParadoxZeile& zeile) {
            QStringList felder;
            for (const QVariant& w : zeile)
                felder << CsvFeld(tamu::ParadoxWertText(w));
            Schreiben(stdout, felder.join(u',') + u"\r\n"_s);
            return true;
        });
    // stdout is flushed before any error goes to stderr, so the rows read so far are out before
    // the process ends with status 1.
    std::fflush(stdout);
    if (!ergebnis.vollstaendig)
        return Fehler(ergebnis.fehler);
    return 0;
}
