#pragma once

#include <QByteArray>
#include <QString>

namespace tamu {

// Replaces the file's content as a whole: written beside it and renamed
// over it only when every byte reached the disk, so a full disk, a
// read-only directory or a crash leaves the old file as it was. False when
// the file could not be replaced.
bool DateiErsetzen(const QString& pfad, const QByteArray& inhalt);

} // namespace tamu
