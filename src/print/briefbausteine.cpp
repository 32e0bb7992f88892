/*
 * Builds the non-drawing parts of the letters from the parameter file and the doctors' table: the
 * one-line sender address, the salutation, gender-dependent wording, and the parsing of size and
 * colour settings. The functions are independent of each other. Each setting is read through one
 * local helper that turns a missing entry into empty text, so callers never have to handle an
 * absent value.
 */
#include "print/briefbausteine.h"

#include "core/parameterdatei.h"
#include "core/routinen.h"
#include "data/ttable.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

QString Einstellung(const Parameterdatei& parameter, const QString& name)
{
    return parameter.lesen(name).value_or(QString());
}

} // namespace

QString AbsenderZeileFestlegen(const Parameterdatei& parameter)
{
    const auto wert = [&parameter](const char16_t* name) {
        return Trimmen(Einstellung(parameter, QString::fromUtf16(name)));
    };
    // Each join is trimmed at once, so an empty element leaves a bare comma. For example, "Praxis,
    // Therapeut" plus an empty street gives "Praxis, Therapeut,", and the next join gives "Praxis,
    // Therapeut,, Ort".
    QString s = Trimmen(wert(u"PraxisName") + u", "_s + wert(u"Logopaede"));
    for (const char16_t* name : {u"PraxisStrasse", u"PraxisOrt", u"PraxisLand"})
        s = Trimmen(s + u", "_s + wert(name));
    // Collapses each ",," to ",", turning "Praxis, Therapeut,, Ort" into "Praxis, Therapeut, Ort".
    for (qsizetype p; (p = s.indexOf(u",,"_s)) >= 0;)
        s.remove(p, 1);
    for (qsizetype p; (p = s.indexOf(u", , "_s)) >= 0;)
        s.remove(p, 2);
    // An empty last element, such as the country, leaves one trailing comma.
    if (s.endsWith(u','))
        s.chop(1);
    // When all five values are empty, the joins build ",,,,", which collapses to "," and is
    // chopped to "", so no "Abs.: " is added.
    if (!Trimmen(s).isEmpty())
        s = u"Abs.: "_s + s;
    return s;
}

QString BriefanredeErmitteln(const QString& stammdatenVerzeichnis, const QString& arztID,
                             const QString& standardBriefanrede)
{
    QString anrede;
    {
        // The table lives in this block only, so it is closed before the fallback below runs.
        TTable aerzte(stammdatenVerzeichnis, u"Aerzte.DB"_s);
        if (!aerzte.Open())
            return {};
        if (!Trimmen(arztID).isEmpty() && aerzte.Locate(u"ArztID"_s, Trimmen(arztID)))
            anrede = Trimmen(aerzte.AlsText(u"BriefAnrede"_s));
    }
    if (anrede.isEmpty())
        anrede = standardBriefanrede;
    // The standard salutations end in a blank, meant for the name after it.
    anrede = Trimmen(anrede);
    if (!anrede.endsWith(u','))
        anrede += u',';
    return anrede;
}

// The article-bearing phrases come before the bare noun. For a male patient, "der Patientin" must
// become "des Patienten" before pair six could turn it into "der Patient". For a female patient,
// "Der Patient " matches "er Patient " and becomes "Die Patientin ".
QString GeschlechtFormulieren(QString text, const QString& geschlecht)
{
    static const QString paare[][2] = {
        {u"er Patientin"_s, u"es Patienten"_s},
        {u"er o.g. Patientin"_s, u"es o.g. Patienten"_s},
        {u"er o. g. Patientin"_s, u"es o. g. Patienten"_s},
        {u"er oben genannten Patientin"_s, u"es oben genannten Patienten"_s},
        {u"ie Patientin "_s, u"er Patient "_s},
        {u"Patientin "_s, u"Patient "_s},
    };
    // The comparison ignores case, so "w" also counts as female.
    const bool weiblich = geschlecht.toUpper() == u"W"_s;
    for (const auto& paar : paare) {
        const QString& weiblicheForm = paar[0];
        const QString& maennlicheForm = paar[1];
        if (weiblich)
            TextErsetzen(text, maennlicheForm, weiblicheForm, true);
        else
            TextErsetzen(text, weiblicheForm, maennlicheForm, true);
    }
    return text;
}

std::optional<double> MillimeterLesen(const QString& wert)
{
    QString s = Trimmen(wert);
    s.replace(u',', u'.');
    bool ok = false;
    const double mm = s.toDouble(&ok);
    // Empty text, text that is not a number, and infinite or NaN values all give nothing.
    if (!ok || !std::isfinite(mm))
        return std::nullopt;
    return mm;
}

int SchrifthoeheLesen(const QString& wert, int ersatz)
{
    const auto mm = MillimeterLesen(wert);
    if (!mm || *mm <= 0 || *mm > 1000)
        return ersatz;
    // The value is stored in tenths of a millimetre: "4,0" gives 40. A value such as "0,04" rounds
    // to 0 and falls back to ersatz.
    const int hoehe = int(std::lround(*mm * 10));
    return hoehe > 0 ? hoehe : ersatz;
}

quint32 FarbeLesen(const QString& wert)
{
    // Only the low 24 bits are kept, so any higher byte of the number is dropped.
    return quint32(TextZuZahl(wert)) & 0xFFFFFFu;
}

} // namespace tamu
