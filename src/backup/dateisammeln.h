#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tamu {

struct GesammelteDatei {
    QString pfad; // as found on disk, for opening
    QString name; // the stored name: the full path, letters A to Z lowered
};

// The files of the patterns ("directory/pattern", optionally followed
// by " /s" for all subdirectories, whose files come first), each file once,
// never the archive itself. nurMitArchivAttribut takes only files whose
// archive attribute is set.
std::vector<GesammelteDatei> DateienSammeln(const QStringList& dateiMuster, const QString& archiv,
                                            bool nurMitArchivAttribut);

} // namespace tamu
