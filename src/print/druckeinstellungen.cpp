/*
 * Reads print settings by one trimmed lookup, DruckWert, and converts the text into a switch,
 * whole millimetres, a font height in 0.1 mm with a fallback, or a colour. A missing key reads as
 * empty text, so each converter returns its value for empty input.
 */
#include "print/druckeinstellungen.h"

#include "core/parameterdatei.h"
#include "core/routinen.h"
#include "print/briefbausteine.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

QString DruckWert(const Parameterdatei& einstellungen, const QString& name)
{
    return Trimmen(einstellungen.lesen(name).value_or(QString()));
}

bool DruckSchalter(const Parameterdatei& einstellungen, const QString& name)
{
    // Trimming makes " 1 " count as on as well.
    return DruckWert(einstellungen, name) == u"1"_s;
}

int DruckMm(const Parameterdatei& einstellungen, const QString& name)
{
    return TextZuZahl(DruckWert(einstellungen, name));
}

int DruckSchriftHoehe(const Parameterdatei& einstellungen, const QString& name, int ersatz)
{
    return SchrifthoeheLesen(DruckWert(einstellungen, name), ersatz);
}

quint32 DruckFarbe(const Parameterdatei& einstellungen, const QString& name)
{
    return FarbeLesen(DruckWert(einstellungen, name));
}

} // namespace tamu
