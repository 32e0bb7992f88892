#pragma once

#include <QIcon>

namespace tamu {

// Tool-bar symbols, drawn rather than shipped as files, so that they look
// the same on every platform and need no icon theme.
enum class Symbol {
    Neu,
    Oeffnen,
    Speichern,
    SpeichernUnter,
    Word,
    Drucken,
    Loeschen,
    Ausschneiden,
    Kopieren,
    Einfuegen,
    ArztDetails,
    ArztListe,
    ArztNeu,
    PatientDetails,
    PatientListe,
    PatientNeu,
    Kalender,
    Einstellungen,
};

QIcon SymbolIcon(Symbol symbol);

// The program's own symbol for its windows: a report sheet with a speech
// bubble, as the icon of the desktop entry.
QIcon ProgrammSymbol();

} // namespace tamu
