/*
 * Builds file paths in the platform's notation and finds files whose names differ from the
 * requested one only in case, which matters on case-sensitive file systems. MitTrenner prepares
 * the directory part, DateiImVerzeichnis does the look-up on top of it, and DateiAufloesen and
 * DateiVorhanden reuse that look-up for full paths and existence checks.
 */
#include "core/pfade.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

QString MitTrenner(const QString& verzeichnis)
{
    QString pfad = QDir::toNativeSeparators(verzeichnis.trimmed());
    // An empty or blank directory stays empty, so the name is then taken relative to the working
    // directory.
    if (!pfad.isEmpty() && !pfad.endsWith(QDir::separator()))
        pfad += QDir::separator();
    return pfad;
}

QString DateiImVerzeichnis(const QString& verzeichnis, const QString& name)
{
    const QString ordner = MitTrenner(verzeichnis);
    const QString direkt = ordner + name;
    if (QFileInfo::exists(direkt))
        return direkt;
    const QDir dir(ordner);
    const QStringList eintraege =
        dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    // When several entries differ only in case, the first in the listing wins; folders count too.
    for (const QString& eintrag : eintraege) {
        if (eintrag.compare(name, Qt::CaseInsensitive) == 0)
            return ordner + eintrag;
    }
    return direkt;
}

QString DateiAufloesen(const QString& pfad)
{
    const QFileInfo info(QDir::toNativeSeparators(pfad));
    if (info.exists())
        return info.filePath();
    // For a bare name info.path() is ".", so the search runs in the working directory.
    return DateiImVerzeichnis(info.path(), info.fileName());
}

bool DateiVorhanden(const QString& verzeichnis, const QString& name)
{
    return QFileInfo::exists(DateiImVerzeichnis(verzeichnis, name));
}

QString PfadFuerMeldung(const QString& pfad)
{
#ifdef Q_OS_WIN
    return pfad.toUpper();
#else
    // A share of a Windows server ignores case as Windows does.
    return IstNetzwerkPfad(pfad) ? pfad.toUpper() : pfad;
#endif
}

bool IstNetzwerkPfad(const QString& pfad)
{
    return pfad.startsWith(u"\\\\"_s) || pfad.startsWith(u"//"_s);
}

} // namespace tamu
