#include "core/dateiersetzen.h"

#include <QSaveFile>

namespace tamu {

bool DateiErsetzen(const QString& pfad, const QByteArray& inhalt)
{
    QSaveFile datei(pfad);
    // Unbuffered: a write that fails only in the final flush (disk full)
    // would not stop the commit, which then renames a truncated file over
    // the old one.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (datei.write(inhalt) != inhalt.size() || datei.error() != QFileDevice::NoError) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

} // namespace tamu
