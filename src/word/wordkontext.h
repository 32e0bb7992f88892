#pragma once

#include "word/wordanwendung.h"

#include <QString>

namespace tamu {

// What the report documents need of the program: its directories and
// settings, and how the word processor is started.
struct WordKontext {
    QString stammdatenVerzeichnis;
    // Where the report documents lie.
    QString wordVerzeichnis;
    // The template copied for a new document (setting "WordVorlagenDatei").
    QString wordVorlagenDatei;
    // The salutation for a doctor without one.
    QString standardBriefanrede;
    // Settings file, for the last folder of a backup copy.
    QString parameterDatei;
    WordStarter wordStarten;
};

} // namespace tamu
