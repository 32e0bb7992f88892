#pragma once

#include "word/wordanwendung.h"

#include <QString>

namespace tamu {

// How LibreOffice is started for the report documents.
struct LibreOfficeEinstellungen {
    // The folder of soffice and of the UNO libraries; empty for the one the
    // program was built against.
    QString programmVerzeichnis;
    // The program's own user profile, so that the user's LibreOffice
    // settings and running instance are not touched.
    QString profilVerzeichnis;
    // When set, print jobs go into this file instead of the default printer.
    QString druckDatei;
    // Longest wait for a started LibreOffice to answer.
    int wartezeitMs = 20000;
};

// False when this build has no LibreOffice engine.
bool LibreOfficeEingebaut();

// Each call starts (or joins, through the profile) a LibreOffice and opens
// a connection to it.
WordStarter LibreOfficeStarter(const LibreOfficeEinstellungen& einstellungen);

// Closes every document of the LibreOffice that runs with this profile,
// discarding changes, and ends it. For tests and tools; true when none runs
// any more.
bool LibreOfficeBeenden(const LibreOfficeEinstellungen& einstellungen);

} // namespace tamu
