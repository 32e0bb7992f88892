/*
 * Decides at start whether an automatic backup is due, using three entries in the parameter file:
 * a switch, the date of the last backup and the interval in days.
 */
#include "app/automatischesicherung.h"

#include "core/datum.h"
#include "core/parameterdatei.h"
#include "core/routinen.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

void AutomatischeSicherung(const QString& parameterDatei, const QDate& heute,
                           const std::function<bool()>& sichern)
{
    // Only the exact value "0" turns the backup off. A missing entry leaves it on.
    if (ParameterLesen(parameterDatei, u"AutoSavecopy"_s).value_or(QString()) == u"0"_s)
        return;
    const QString letzte =
        Trimmen(ParameterLesen(parameterDatei, u"LetzteSicherheitskopie"_s).value_or(QString()));
    if (letzte.isEmpty()) {
        ParameterSchreiben(parameterDatei, u"LetzteSicherheitskopie"_s, DatumZuText(heute));
        return;
    }
    // If the stored date cannot be read, nothing happens, and the entry is not reset either.
    const auto datum = TextZuDatum(letzte, heute);
    if (!datum)
        return;
    const int intervall =
        TextZuZahl(ParameterLesen(parameterDatei, u"SavecopyIntervall"_s).value_or(QString()));
    // The backup is due only when strictly more days than the interval have passed: with an
    // interval of 7, seven days is not due and eight days is. Because of short-circuiting, sichern
    // runs only when a backup is due. If it fails, the old date stays, so the next start tries
    // again.
    if (datum->daysTo(heute) > intervall && sichern())
        ParameterSchreiben(parameterDatei, u"LetzteSicherheitskopie"_s, DatumZuText(heute));
}

} // namespace tamu
