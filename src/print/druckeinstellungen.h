#pragma once

#include <QString>
#include <QtGlobal>

namespace tamu {

class Parameterdatei;

// A setting read as the print reads it: trimmed text, empty when missing.
QString DruckWert(const Parameterdatei& einstellungen, const QString& name);
// "1" switches an option on; anything else off.
bool DruckSchalter(const Parameterdatei& einstellungen, const QString& name);
// Whole millimetres (leading digits; 0 without).
int DruckMm(const Parameterdatei& einstellungen, const QString& name);
// A font size in millimetres with a decimal comma as a height in 0.1 mm;
// ersatz when the value is no positive number.
int DruckSchriftHoehe(const Parameterdatei& einstellungen, const QString& name, int ersatz);
// A Windows colour value; black when it is not a number.
quint32 DruckFarbe(const Parameterdatei& einstellungen, const QString& name);

} // namespace tamu
