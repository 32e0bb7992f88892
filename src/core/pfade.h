#pragma once

#include <QString>

namespace tamu {

// The directory with the platform's separator at its end.
QString MitTrenner(const QString& verzeichnis);

// verzeichnis + name, where name is matched without regard to case against
// what the directory holds ("Befunde.DB" finds "befunde.db"). When nothing
// matches, the path as written is returned, ready to be created.
QString DateiImVerzeichnis(const QString& verzeichnis, const QString& name);

// The same for a full path: only its file-name part is matched.
QString DateiAufloesen(const QString& pfad);

bool DateiVorhanden(const QString& verzeichnis, const QString& name);

// A path as messages show it: in upper case where the file system ignores
// case (Windows, network shares), as written where case makes another path.
QString PfadFuerMeldung(const QString& pfad);

// A UNC path ("\\server\share\..."): never created, only connected.
bool IstNetzwerkPfad(const QString& pfad);

} // namespace tamu
