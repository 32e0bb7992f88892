#pragma once

#include <QString>
#include <QStringList>

namespace tamu {

// Files of a backup or restore that was interrupted (the process killed,
// the machine switched off) are recognisable by name:
// - ".tmu-XXXXXX": a restored file not yet in place, or an archive (or
//   volume) being written;
// - ".tmu-alt-NAME": the file NAME moved aside while a restore puts the new
//   files in.
// Older versions wrote archives as "ARCHIV.XXXXXX" beside the archive.
bool IstUeberrest(const QString& dateiName);

// The name under which a restore keeps the current file while it puts the
// new one in.
QString BeiseiteName(const QString& ziel);

// Removes the leftovers in each directory. A file moved aside whose place
// is empty goes back there: the restore was interrupted before the new
// file arrived, so the old one is the data.
void UeberresteEntfernen(const QStringList& verzeichnisse);

} // namespace tamu
