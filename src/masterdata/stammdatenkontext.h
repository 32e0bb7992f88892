#pragma once

#include "core/einstellungen.h"
#include "masterdata/stammdatenauswahl.h"

#include <QString>
#include <functional>

namespace tamu {

// What the patient and doctor dialogs use of the main window.
struct StammdatenKontext {
    const Programmverzeichnisse* verzeichnisse = nullptr;
    // StammdatenVerzeichnis, WordVerzeichnis, StandardBriefanrede, StandardLand.
    const Laufzeitparameter* parameter = nullptr;

    // The number the selection strip shows for the kind.
    std::function<QString(Stammart)> gewaehlteNummer;
    // Writes the number into the strip's number box and runs its change
    // handler, so that the record becomes the report's choice.
    std::function<void(Stammart, const QString& nummer)> nummerUebernehmen;
    // The main window's new-report action.
    std::function<void()> befundNeu;
};

} // namespace tamu
