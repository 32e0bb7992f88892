/*
 * Keeps a settings file as a list of lines in memory. Parameterdatei loads the lines once, answers
 * lesen from them and changes them in schreiben. speichern writes the whole list back only after a
 * change, and never when the load failed. ParameterLesen and ParameterSchreiben each build a fresh
 * Parameterdatei, so every call reads the file again.
 */
#include "core/parameterdatei.h"

#include "core/dateiersetzen.h"
#include "core/dialogservice.h"
#include "core/pfade.h"
#include "core/routinen.h"
#include "core/zeichensatz.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

const QByteArray utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

struct Zeilen {
    QStringList zeilen;
    bool gelesen = false;
};

// Files are Windows-1252; a file that starts with the UTF-8 mark was written
// because a value did not fit the code page, and is read as UTF-8.
Zeilen laden(const QString& datei)
{
    // An open or read failure returns a default Zeilen with gelesen false. This is how the
    // constructor tells an unreadable file apart from an empty one.
    QFile file(DateiAufloesen(datei));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    const QString text = bytes.startsWith(utf8Bom) ? QString::fromUtf8(bytes.mid(utf8Bom.size()))
                                                   : AusWindows1252(bytes);
    // Example: "a=1\r\nb=2\r\n" splits into "a=1\r", "b=2\r" and "". Chopping the carriage returns
    // and dropping the empty last part leaves two lines.
    QStringList zeilen = text.split(u'\n');
    for (QString& zeile : zeilen) {
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
    }
    // The line break after the last line does not start another line.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return {zeilen, true};
}

bool dateiSpeichern(const QString& datei, const QStringList& zeilen)
{
    QString text;
    for (const QString& zeile : zeilen)
        text += zeile + u"\r\n"_s;
    // Each line is ended with CRLF, including the last one. The UTF-8 mark is only written when
    // some character has no Windows-1252 form, matching how laden chooses the decoding.
    const QByteArray bytes =
        InWindows1252Darstellbar(text) ? NachWindows1252(text) : utf8Bom + text.toUtf8();
    return DateiErsetzen(DateiAufloesen(datei), bytes);
}

// Once per file and run: a settings file that cannot be written would
// otherwise be mentioned at every key.
void nichtGespeichertMelden(const QString& datei)
{
    // Keyed by the name as given, so two spellings of the same path are reported separately.
    static QSet<QString> gemeldet;
    if (gemeldet.contains(datei))
        return;
    gemeldet.insert(datei);
    FehlerMeldung(
        u"Die Einstellungen konnten nicht in der Datei \"%1\" gespeichert werden. "
        "Eventuell ist der Datenträger voll, die Datei schreibgeschützt oder an ihrer "
        "Stelle liegt ein Verzeichnis. Die Änderungen gelten nur bis zum Programmende."_s.arg(
            QDir::toNativeSeparators(datei)));
}

qsizetype zeileMitNamen(const QStringList& zeilen, const QString& name)
{
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const qsizetype gleich = zeilen[i].indexOf(u'=');
        // Lines without '=' or starting with '=' never match. The first match wins, so later
        // duplicates are ignored by both lesen and schreiben.
        if (gleich > 0 && zeilen[i].left(gleich).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

Parameterdatei::Parameterdatei(QString datei)
    : datei_(std::move(datei))
{
    // A file that does not exist leaves lesbar_ true and the list empty, so speichern can create
    // it. A file that exists but cannot be read sets lesbar_ to false.
    if (!QFile::exists(DateiAufloesen(datei_)))
        return;
    Zeilen geladen = laden(datei_);
    lesbar_ = geladen.gelesen;
    zeilen_ = std::move(geladen.zeilen);
}

std::optional<QString> Parameterdatei::lesen(const QString& name) const
{
    const qsizetype index = zeileMitNamen(zeilen_, name);
    if (index < 0)
        return std::nullopt;
    const QString& zeile = zeilen_[index];
    // Only the first '=' separates the name, so a value may itself contain '='.
    QString wert = zeile.mid(zeile.indexOf(u'=') + 1);
    if (wert.isEmpty())
        return std::nullopt;
    if (wert == u"<<empty>>"_s)
        return QString();
    // The false argument is the form used on reading; schreiben uses true.
    ZeilenumbruchKodieren(wert, false);
    return wert;
}

void Parameterdatei::schreiben(const QString& name, const QString& wert)
{
    QString gespeichert = wert;
    if (gespeichert.isEmpty())
        gespeichert = u"<<empty>>"_s;
    // A bare line feed or carriage return would split the entry into two lines.
    gespeichert.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u'\n', u"\r\n"_s);
    ZeilenumbruchKodieren(gespeichert, true);

    const qsizetype index = zeileMitNamen(zeilen_, name);
    if (index >= 0) {
        QString& zeile = zeilen_[index];
        // An existing line keeps its own spelling of the name; only the value after '=' changes.
        zeile = zeile.left(zeile.indexOf(u'=') + 1) + gespeichert;
    } else {
        zeilen_.append(name + u'=' + gespeichert);
    }
    geaendert_ = true;
}

bool Parameterdatei::speichern()
{
    // An unchanged file is not written, and the result still reports whether it could be read.
    if (!geaendert_)
        return lesbar_;
    if (!lesbar_ || !dateiSpeichern(datei_, zeilen_)) {
        nichtGespeichertMelden(datei_);
        return false;
    }
    geaendert_ = false;
    return true;
}

std::optional<QString> ParameterLesen(const QString& datei, const QString& name)
{
    return Parameterdatei(datei).lesen(name);
}

bool ParameterSchreiben(const QString& datei, const QString& name, const QString& wert)
{
    Parameterdatei ini(datei);
    ini.schreiben(name, wert);
    return ini.speichern();
}

} // namespace tamu
