#pragma once

#include "core/einstellungen.h"

#include <QString>
#include <functional>

namespace tamu {

class TBefundFormular;

// What the report dialogs use of the main window: its directories and
// settings, the report form, and the report operations it owns.
struct BefundKontext {
    const Programmverzeichnisse* verzeichnisse = nullptr;
    const Laufzeitparameter* parameter = nullptr;
    TBefundFormular* formular = nullptr;

    std::function<QString()> aktuelleBefundID;
    // Key of the patient whose number the selection strip shows.
    std::function<QString()> gewaehltePatientenID;
    // FormularSpeichernOderLaden in the save direction.
    std::function<bool(const QString& beschreibung, const QString& nummer, bool ueberschreiben)>
        speichern;
    std::function<void()> formTitleVergeben;
    // The main window's new-report action (asks to save first).
    std::function<void()> befundNeu;
    std::function<bool(const QString& befundID)> befundLaden;
    std::function<bool(const QString& befundID)> befundLoeschen;
    // Word-processor output is switched on.
    std::function<bool()> wordAktiv;
    std::function<void(const QString& befundID)> wordDateiOeffnen;
};

} // namespace tamu
