#pragma once

#include <QString>

namespace tamu {

bool VerzeichnisAnlegen(const QString& pfad);

// True when the directory is not there afterwards (the routine's "failed").
// sprache "Englisch" gives English messages, anything else German.
bool VerzeichnisSicherstellen(const QString& pfad, const QString& sprache, bool fragen);

// Asks the platform to open the share, so that it connects it (and asks for
// credentials where needed). True when the request was accepted.
bool NetzwerkVerzeichnisVerbinden(const QString& pfad);

// The folder dialog; pfad stays as it is when the user cancels.
void VerzeichnisWaehlen(const QString& titel, QString& pfad);

} // namespace tamu
