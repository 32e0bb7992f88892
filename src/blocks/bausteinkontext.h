#pragma once

#include <QString>
#include <functional>

namespace tamu {

// What the dialogs of the text building blocks use of the main window; set
// once when all windows exist.
struct BausteinKontext {
    // StammdatenVerzeichnis as it is at the moment of asking (the options
    // may change it).
    std::function<QString()> stammdatenVerzeichnis;
    QString tempVerzeichnis;
    QString parameterDatei;
    // Shows the technical-terms dialog modally.
    std::function<void()> fachBegriffeBearbeiten;
};

} // namespace tamu
