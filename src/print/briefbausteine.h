#pragma once

#include <QString>
#include <optional>

namespace tamu {

class Parameterdatei;

// Pieces of the letters that do not draw: shared by the findings letter and
// the complete form 14.

// The practice's one-line sender address, "Abs.: " + name, therapist,
// street, town and country joined by ", " without empty elements; empty
// when the practice data are.
QString AbsenderZeileFestlegen(const Parameterdatei& parameter);

// The salutation to the doctor, always ending in ","; the standard
// salutation when the doctor has none or is missing, empty when the doctors'
// table cannot be opened.
QString BriefanredeErmitteln(const QString& stammdatenVerzeichnis, const QString& arztID,
                             const QString& standardBriefanrede);

// The sentence after the salutation worded for the patient's gender ("W"
// female, anything else male).
QString GeschlechtFormulieren(QString text, const QString& geschlecht);

// A size setting in millimetres with a decimal comma ("4,0"); nothing when
// it is not a number.
std::optional<double> MillimeterLesen(const QString& wert);

// A font-size setting as font height in 0.1 mm; `ersatz` when it is not a
// positive number.
int SchrifthoeheLesen(const QString& wert, int ersatz);

// A colour setting (Windows colour value); black when it is not a number.
quint32 FarbeLesen(const QString& wert);

} // namespace tamu
