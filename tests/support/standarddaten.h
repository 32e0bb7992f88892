#pragma once

#include <QString>

namespace tamu::test {

// Copies the delivered tables (StDaten beside the test executable, made by
// the build) into verzeichnis, so tests work on the real table layout.
void StandardDatenKopieren(const QString& verzeichnis);

// The delivered PrgDaten folder beside the test executable.
QString StandardPrgDatenVerzeichnis();

} // namespace tamu::test
