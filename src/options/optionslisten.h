#pragma once

#include <QString>
#include <QStringList>

namespace tamu {

// The fixed item lists of the options dialog.

enum class GroessenArt { Text, Titel, Absender };
// Font sizes in millimetres with a decimal comma: text "2,0".."8,0" (48
// items), titles the same up to "10,0", sender lines from "1,5".
QStringList SchriftGroessen(GroessenArt art);

// "Vorlage1.doc" .. "Vorlage20.doc", each only when its pristine copy
// ("Vorlage" + number + ".do_") lies in the program directory.
QStringList StandardVorlagen(const QString& programmVerzeichnis);

// The printer's font names, sorted: the installed font families, and the
// usual Windows fonts that the system prints with a family of the same
// widths (on Linux "Arial" as "Liberation Sans"), so that a setting naming
// them stays as it is.
QStringList DruckerSchriftarten();

// True when the system replaces the font by a family of the same widths.
bool SchriftMetrischErsetzt(const QString& name);

// Windows colour values (0x00BBGGRR) as the settings keep them.
QString FarbeAlsText(quint32 farbe);

} // namespace tamu
