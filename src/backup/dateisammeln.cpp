/*
 * Turns the backup patterns into the list of files to store. DateienSammeln splits each pattern
 * into a directory and a file mask, detects a trailing " /s", and hands both to Sammler. Sammler
 * walks the subdirectories before the directory's own files and appends matches in name order. Its
 * two key sets last across all patterns: one holds the files already taken, the other the
 * archive's own paths, so a file named by several patterns is taken once and the archive is never
 * stored in itself.
 */
#include "backup/dateisammeln.h"

#include "backup/archivhilfen.h"
#include "backup/ueberreste.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// Where the file system ignores case, so does the duplicate check.
QString schluessel(const QString& pfad)
{
#ifdef Q_OS_WIN
    // On Windows separators are unified and the key goes through KleinAZ, so spellings that differ
    // only in what KleinAZ folds count as one file.
    return KleinAZ(QDir::cleanPath(QDir::fromNativeSeparators(pfad)));
#else
    return QDir::cleanPath(pfad);
#endif
}

struct Sammler {
    std::vector<GesammelteDatei> dateien;
    QSet<QString> bekannt;
    QSet<QString> archivSchluessel;
    bool nurMitArchivAttribut = false;

    void sammeln(const QString& verzeichnis, const QString& muster, bool rekursiv, int tiefe)
    {
        const QDir dir(verzeichnis);
        // A directory at depth 64 still gives its files, but its subdirectories are not entered.
        if (rekursiv && tiefe < 64) {
            // Symbolic links to directories are not followed: a link back
            // up the tree would never end.
            const QFileInfoList unter = dir.entryInfoList(
                QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                QDir::Name | QDir::IgnoreCase);
            for (const QFileInfo& u : unter)
                sammeln(u.filePath(), muster, true, tiefe + 1);
        }
        // "*.*" means every file, with or without an extension.
        const QString filter = muster == u"*.*"_s ? u"*"_s : muster;
        const QFileInfoList treffer = dir.entryInfoList(
            {filter}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& f : treffer) {
            // What an interrupted run left behind is not data.
            if (IstUeberrest(f.fileName()))
                continue;
            const QString pfad = QDir::toNativeSeparators(f.absoluteFilePath());
            const QString s = schluessel(pfad);
            // Both the path as found and, below, the canonical path are compared with the archive,
            // so a link or another spelling of the archive is also left out.
            if (bekannt.contains(s) || archivSchluessel.contains(s))
                continue;
            const QString echt = f.canonicalFilePath();
            if (!echt.isEmpty() && archivSchluessel.contains(schluessel(echt)))
                continue;
            // A file skipped for its attribute is not added to bekannt, so a later pattern tests
            // it again.
            if (nurMitArchivAttribut && !ArchivAttributGesetzt(pfad))
                continue;
            bekannt.insert(s);
            // pfad keeps the native spelling for opening; the stored name is that path passed
            // through KleinAZ.
            dateien.push_back({pfad, KleinAZ(pfad)});
        }
    }
};

} // namespace

std::vector<GesammelteDatei> DateienSammeln(const QStringList& dateiMuster, const QString& archiv,
                                            bool nurMitArchivAttribut)
{
    Sammler s;
    s.nurMitArchivAttribut = nurMitArchivAttribut;
    if (!archiv.isEmpty()) {
        const QFileInfo a(archiv);
        // The canonical form is empty while the archive does not yet exist, so then only the
        // absolute path guards it.
        s.archivSchluessel.insert(schluessel(QDir::toNativeSeparators(a.absoluteFilePath())));
        if (!a.canonicalFilePath().isEmpty())
            s.archivSchluessel.insert(schluessel(a.canonicalFilePath()));
    }
    for (const QString& roh : dateiMuster) {
        QString spez = roh.trimmed();
        // Only a trailing " /s" asks for subdirectories: on other systems
        // "/s" is also how a directory named s... begins.
        bool rekursiv = false;
        // "C:\Data\*.doc /s" becomes recursive with "C:\Data\*.doc"; "docs/s" has no space before
        // "/s" and stays a plain pattern. The length check ensures that the character before "/s"
        // exists.
        if (spez.size() >= 3 && spez.endsWith(u"/s"_s, Qt::CaseInsensitive) &&
            spez.at(spez.size() - 3).isSpace()) {
            rekursiv = true;
            spez = spez.left(spez.size() - 2).trimmed();
        }
        spez = QDir::fromNativeSeparators(spez);
#ifdef Q_OS_WIN
        spez.replace(u'\\', u'/');
#endif
        const qsizetype trenner = spez.lastIndexOf(u'/');
        const QString verzeichnis = trenner >= 0 ? spez.left(trenner + 1) : u"./"_s;
        const QString muster = spez.mid(trenner + 1);
        if (muster.isEmpty())
            continue;
        s.sammeln(verzeichnis, muster, rekursiv, 0);
    }
    return std::move(s.dateien);
}

} // namespace tamu
