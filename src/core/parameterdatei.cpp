#include "core/parameterdatei.h"

#include "core/pfade.h"
#include "core/routinen.h"
#include "core/zeichensatz.h"

#include <QFile>
#include <QSaveFile>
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
    QFile file(DateiAufloesen(datei));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    const QString text = bytes.startsWith(utf8Bom) ? QString::fromUtf8(bytes.mid(utf8Bom.size()))
                                                   : AusWindows1252(bytes);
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

bool speichern(const QString& datei, const QStringList& zeilen)
{
    QString text;
    for (const QString& zeile : zeilen)
        text += zeile + u"\r\n"_s;
    const QByteArray bytes =
        InWindows1252Darstellbar(text) ? NachWindows1252(text) : utf8Bom + text.toUtf8();
    QSaveFile file(DateiAufloesen(datei));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

qsizetype zeileMitNamen(const QStringList& zeilen, const QString& name)
{
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const qsizetype gleich = zeilen[i].indexOf(u'=');
        if (gleich > 0 && zeilen[i].left(gleich).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

std::optional<QString> ParameterLesen(const QString& datei, const QString& name)
{
    const Zeilen geladen = laden(datei);
    if (!geladen.gelesen)
        return std::nullopt;
    const qsizetype index = zeileMitNamen(geladen.zeilen, name);
    if (index < 0)
        return std::nullopt;
    const QString& zeile = geladen.zeilen[index];
    QString wert = zeile.mid(zeile.indexOf(u'=') + 1);
    if (wert.isEmpty())
        return std::nullopt;
    if (wert == u"<<empty>>"_s)
        return QString();
    ZeilenumbruchKodieren(wert, false);
    return wert;
}

bool ParameterSchreiben(const QString& datei, const QString& name, const QString& wert)
{
    Zeilen geladen;
    if (QFile::exists(DateiAufloesen(datei))) {
        geladen = laden(datei);
        if (!geladen.gelesen)
            return false;
    }
    QString gespeichert = wert;
    if (gespeichert.isEmpty())
        gespeichert = u"<<empty>>"_s;
    // A bare line feed or carriage return would split the entry into two lines.
    gespeichert.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u'\n', u"\r\n"_s);
    ZeilenumbruchKodieren(gespeichert, true);

    const qsizetype index = zeileMitNamen(geladen.zeilen, name);
    if (index >= 0) {
        QString& zeile = geladen.zeilen[index];
        zeile = zeile.left(zeile.indexOf(u'=') + 1) + gespeichert;
    } else {
        geladen.zeilen.append(name + u'=' + gespeichert);
    }
    return speichern(datei, geladen.zeilen);
}

} // namespace tamu
