/*
 * Recognises and clears, by name alone, the files an interrupted backup or restore leaves behind.
 * A name counts when it has the ".tmu-alt-" prefix of a file moved aside, or is ".tmu-" plus six
 * letters or digits, or is an archive or volume name followed by a dot and six letters or digits.
 * UeberresteEntfernen walks the files of each given directory, hidden and system ones included. It
 * puts a moved-aside file back when its original name is free and deletes every other match.
 */
#include "backup/ueberreste.h"

#include "core/pfade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

const QString beiseitePraefix = u".tmu-alt-"_s;

const QRegularExpression& temporaer()
{
    // ".tmu-a1B2c3" matches; ".tmu-alt-x" does not, because IstUeberrest catches it by its prefix.
    static const QRegularExpression re(u"^\\.tmu-[A-Za-z0-9]{6}$"_s);
    return re;
}

const QRegularExpression& altesArchiv()
{
    // Matches for example "Daten.tmu.Ab12Cd" and "Daten.001.Ab12Cd", case ignored, so ".TMU"
    // counts too; at least one character must precede the extension.
    static const QRegularExpression re(u"^.+\\.(tmu|[0-9]{3})\\.[A-Za-z0-9]{6}$"_s,
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

bool IstUeberrest(const QString& dateiName)
{
    return dateiName.startsWith(beiseitePraefix) || temporaer().match(dateiName).hasMatch() ||
           altesArchiv().match(dateiName).hasMatch();
}

QString BeiseiteName(const QString& ziel)
{
    const QFileInfo info(ziel);
    // The directory part goes through MitTrenner before the prefix and the file name, so
    // "C:/Daten/Felder.db" becomes ".tmu-alt-Felder.db" in "C:/Daten".
    return MitTrenner(info.path()) + beiseitePraefix + info.fileName();
}

void UeberresteEntfernen(const QStringList& verzeichnisse)
{
    for (const QString& verzeichnis : verzeichnisse) {
        if (verzeichnis.trimmed().isEmpty())
            continue;
        const QDir dir(verzeichnis);
        const QStringList dateien = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : dateien) {
            if (!IstUeberrest(name))
                continue;
            const QString pfad = MitTrenner(verzeichnis) + name;
            if (name.startsWith(beiseitePraefix)) {
                const QString ziel = MitTrenner(verzeichnis) + name.mid(beiseitePraefix.size());
                // The file is kept only when its original name is free and the rename succeeds; if
                // the new file is already there, or the rename fails, it is removed below.
                if (!QFileInfo::exists(ziel) && QFile::rename(pfad, ziel))
                    continue;
            }
            QFile::remove(pfad);
        }
    }
}

} // namespace tamu
