#pragma once

#include <QString>
#include <span>

namespace tamu {

class TTable;

// A symptom of the findings page that has its own line in the prose, after
// the dyslalia (which has a builder of its own).
struct AndererSymptom {
    const char16_t* symptom;  // the key S of the prose builder
    const char16_t* checkBox; // the line is built only when this is set
    int optionen;             // n: 1 = check box only, 2..4 radio buttons
    const char16_t* memo;     // the remark memo
};

// The symptoms in print order: Mundmotorik, MyoVerdacht, Wortschatz, Satzbau,
// Sprachverst, Nachsprechprobe, Lautdiff, Wahrnehmungs.
std::span<const AndererSymptom> AndereSymptome();

// The dyslalia line is built when this check box is set; its remark memo.
inline constexpr char16_t DyslalieSymptomCheckBox[] = u"DyslalieCheckBox";
inline constexpr char16_t DyslalieSymptomMemo[] = u"DyslalieBemerkungMemo";
// The other symptoms: built in every case with no symptom and n = 0, and
// used when the result is not empty.
inline constexpr char16_t SonstigeSymptomeMemo[] = u"SonstigeSymptomeMemo";

// The prose builders read the stored report the table `befund` is positioned
// on (Befunde.DB) and take every wording from the technical terms (KDTH) in
// `stammdatenVerzeichnis`. Each returns an empty text when it has nothing to
// say.

// The basic disorders, separated by ", ".
QString GrundstoerungenDruckTextHolen(const QString& stammdatenVerzeichnis, const TTable& befund);

// The dyslalia: classification and articulation details (teil 1), the remark
// (teil 2) or both (teil 0), the remark then after "; ".
QString DyslalieDruckTextHolen(const QString& stammdatenVerzeichnis, const TTable& befund,
                               int teil);

// One articulation family X ("Sigmatismus" ...), only when X + "CheckBox" is
// set. `familieGeschrieben` chooses the separator ": " or "; " and is set.
QString DyslalieDetailText(const QString& stammdatenVerzeichnis, const QString& familie,
                           const TTable& befund, bool& familieGeschrieben);

// Another symptom: its wording by `optionen` (0 with an empty `symptom` for
// none) and the text of the remark memo named `memo` (empty for none).
QString AndereSymptomeDruckTextHolen(const QString& stammdatenVerzeichnis, const QString& symptom,
                                     const TTable& befund, int optionen, const QString& memo);

} // namespace tamu
