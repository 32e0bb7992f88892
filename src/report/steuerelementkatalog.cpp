/*
 * Holds the fixed list of saved report controls and the list of Dyslalie symptom families, each
 * returned as a span over a constant array. The arrays have static storage, so the spans stay
 * valid for the whole run.
 */
#include "report/steuerelementkatalog.h"

#include <array>

namespace tamu {

namespace {

using A = SteuerelementArt;

// Every one of the 105 entries is given. Adding an entry without raising the size does not
// compile. Removing one leaves a trailing element with null name and column pointers. The first 13
// entries sit on page 0 and the other 92 on page 1. On page 1 the ten general fields have symptom
// page 0, and then 51 entries belong to symptom page 1, 6 to page 2, 9 to page 3, 14 to page 4 and
// one each to pages 5 and 6. F14BefundDatumEdit keeps its own column, while BefundDatumEdit is
// stored as BefundDatum, so the two pages keep separate findings dates.
constexpr std::array<Steuerelement, 105> katalog = {{
    {u"F14TherapieEndeEdit", u"F14TherapieEndeEdit", A::DatumEdit, 0, 0},
    {u"F14GemaesVerordnCheckBox", u"F14GemaesVerordnCheckBox", A::CheckBox, 0, 0},
    {u"F14StandDerTherapieMemo", u"F14StandDerTherapieMemo", A::Memo, 0, 0},
    {u"F14AngewVerfahrenMemo", u"F14AngewVerfahrenMemo", A::Memo, 0, 0},
    {u"F14PrognoseMemo", u"F14PrognoseMemo", A::Memo, 0, 0},
    {u"F14TherapieFreqCheckBox", u"F14TherapieFreqCheckBox", A::CheckBox, 0, 0},
    {u"F14EinzeltherapieCheckBox", u"F14EinzeltherapieCheckBox", A::CheckBox, 0, 0},
    {u"F14GruppeTherapieCheckBox", u"F14GruppeTherapieCheckBox", A::CheckBox, 0, 0},
    {u"F14BegrAenderungMemo", u"F14BegrAenderungMemo", A::Memo, 0, 0},
    {u"F14TherapieAbbruchEdit", u"F14TherapieAbbruchEdit", A::DatumEdit, 0, 0},
    {u"F14AnzahlSitzungenEdit", u"F14AnzahlSitzungenEdit", A::Edit, 0, 0},
    {u"F14BegrAbbruchMemo", u"F14BegrAbbruchMemo", A::Memo, 0, 0},
    {u"F14BefundDatumEdit", u"F14BefundDatumEdit", A::DatumEdit, 0, 0},
    {u"LogopDiagnoseComboBox", u"LogopDiagnoseComboBox", A::Combo, 1, 0},
    {u"SprachStCheckBox", u"SprachStCheckBox", A::CheckBox, 1, 0},
    {u"SprechStCheckBox", u"SprechStCheckBox", A::CheckBox, 1, 0},
    {u"StimmstCheckBox", u"StimmstCheckBox", A::CheckBox, 1, 0},
    {u"SchluckstCheckBox", u"SchluckstCheckBox", A::CheckBox, 1, 0},
    {u"SonstigeStCheckBox", u"SonstigeStCheckBox", A::CheckBox, 1, 0},
    {u"SonstigeStComboBox", u"SonstigeStComboBox", A::Combo, 1, 0},
    {u"BefundDatumEdit", u"BefundDatum", A::DatumEdit, 1, 0},
    {u"TherapieBeginnEdit", u"Therapiebeginn", A::DatumEdit, 1, 0},
    {u"ErstverordnungEdit", u"ErstverordnungDatum", A::DatumEdit, 1, 0},
    {u"DyslalieCheckBox", u"DyslalieCheckBox", A::CheckBox, 1, 1},
    {u"DyslalieBemerkungMemo", u"DyslalieBemerkungMemo", A::Memo, 1, 1},
    {u"DyslalieRB1", u"DyslalieRB1", A::RadioButton, 1, 1},
    {u"DyslalieRB2", u"DyslalieRB2", A::RadioButton, 1, 1},
    {u"DyslalieRB3", u"DyslalieRB3", A::RadioButton, 1, 1},
    {u"SigmatismusCheckBox", u"SigmatismusCheckBox", A::CheckBox, 1, 1},
    {u"SigmatismusRB1", u"SigmatismusRB1", A::RadioButton, 1, 1},
    {u"SigmatismusRB2", u"SigmatismusRB2", A::RadioButton, 1, 1},
    {u"SigmatismusRB3", u"SigmatismusRB3", A::RadioButton, 1, 1},
    {u"SigmatismusRB4", u"SigmatismusRB4", A::RadioButton, 1, 1},
    {u"SchetismusCheckBox", u"SchetismusCheckBox", A::CheckBox, 1, 1},
    {u"SchetismusRB1", u"SchetismusRB1", A::RadioButton, 1, 1},
    {u"SchetismusRB2", u"SchetismusRB2", A::RadioButton, 1, 1},
    {u"SchetismusRB3", u"SchetismusRB3", A::RadioButton, 1, 1},
    {u"SchetismusRB4", u"SchetismusRB4", A::RadioButton, 1, 1},
    {u"ChitismusCheckBox", u"ChitismusCheckBox", A::CheckBox, 1, 1},
    {u"ChitismusRB1", u"ChitismusRB1", A::RadioButton, 1, 1},
    {u"ChitismusRB2", u"ChitismusRB2", A::RadioButton, 1, 1},
    {u"ChitismusRB3", u"ChitismusRB3", A::RadioButton, 1, 1},
    {u"ChitismusRB4", u"ChitismusRB4", A::RadioButton, 1, 1},
    {u"GammazismusCheckBox", u"GammazismusCheckBox", A::CheckBox, 1, 1},
    {u"GammazismusRB1", u"GammazismusRB1", A::RadioButton, 1, 1},
    {u"GammazismusRB2", u"GammazismusRB2", A::RadioButton, 1, 1},
    {u"GammazismusRB3", u"GammazismusRB3", A::RadioButton, 1, 1},
    {u"GammazismusRB4", u"GammazismusRB4", A::RadioButton, 1, 1},
    {u"KappazismusCheckBox", u"KappazismusCheckBox", A::CheckBox, 1, 1},
    {u"KappazismusRB1", u"KappazismusRB1", A::RadioButton, 1, 1},
    {u"KappazismusRB2", u"KappazismusRB2", A::RadioButton, 1, 1},
    {u"KappazismusRB3", u"KappazismusRB3", A::RadioButton, 1, 1},
    {u"KappazismusRB4", u"KappazismusRB4", A::RadioButton, 1, 1},
    {u"RhotazismusCheckBox", u"RhotazismusCheckBox", A::CheckBox, 1, 1},
    {u"RhotazismusRB1", u"RhotazismusRB1", A::RadioButton, 1, 1},
    {u"RhotazismusRB2", u"RhotazismusRB2", A::RadioButton, 1, 1},
    {u"RhotazismusRB3", u"RhotazismusRB3", A::RadioButton, 1, 1},
    {u"RhotazismusRB4", u"RhotazismusRB4", A::RadioButton, 1, 1},
    {u"PhizismusCheckBox", u"PhizismusCheckBox", A::CheckBox, 1, 1},
    {u"PhizismusRB1", u"PhizismusRB1", A::RadioButton, 1, 1},
    {u"PhizismusRB2", u"PhizismusRB2", A::RadioButton, 1, 1},
    {u"PhizismusRB3", u"PhizismusRB3", A::RadioButton, 1, 1},
    {u"PhizismusRB4", u"PhizismusRB4", A::RadioButton, 1, 1},
    {u"TauizismusCheckBox", u"TauizismusCheckBox", A::CheckBox, 1, 1},
    {u"TauizismusRB1", u"TauizismusRB1", A::RadioButton, 1, 1},
    {u"TauizismusRB2", u"TauizismusRB2", A::RadioButton, 1, 1},
    {u"TauizismusRB3", u"TauizismusRB3", A::RadioButton, 1, 1},
    {u"TauizismusRB4", u"TauizismusRB4", A::RadioButton, 1, 1},
    {u"KVSCheckBox", u"KVSCheckBox", A::CheckBox, 1, 1},
    {u"KVSRB1", u"KVSRB1", A::RadioButton, 1, 1},
    {u"KVSRB2", u"KVSRB2", A::RadioButton, 1, 1},
    {u"KVSRB3", u"KVSRB3", A::RadioButton, 1, 1},
    {u"KVSRB4", u"KVSRB4", A::RadioButton, 1, 1},
    {u"KVEdit", u"KVEdit", A::Edit, 1, 1},
    {u"MyoVerdachtCheckBox", u"MyoVerdachtCheckBox", A::CheckBox, 1, 2},
    {u"MyoBemerkungMemo", u"MyoBemerkungMemo", A::Memo, 1, 2},
    {u"MundmotorikCheckBox", u"MundmotorikCheckBox", A::CheckBox, 1, 2},
    {u"MundmotorikRB1", u"MundmotorikRB1", A::RadioButton, 1, 2},
    {u"MundmotorikRB2", u"MundmotorikRB2", A::RadioButton, 1, 2},
    {u"MundmotorikBemerkungMemo", u"MundmotorikBemerkungMemo", A::Memo, 1, 2},
    {u"SatzbauCheckBox", u"SatzbauCheckBox", A::CheckBox, 1, 3},
    {u"SatzbauRB1", u"SatzbauRB1", A::RadioButton, 1, 3},
    {u"SatzbauRB2", u"SatzbauRB2", A::RadioButton, 1, 3},
    {u"SatzbauRB3", u"SatzbauRB3", A::RadioButton, 1, 3},
    {u"SatzbauBemerkungMemo", u"SatzbauBemerkungMemo", A::Memo, 1, 3},
    {u"WortschatzCheckBox", u"WortschatzCheckBox", A::CheckBox, 1, 3},
    {u"WortschatzRB2", u"WortschatzRB2", A::RadioButton, 1, 3},
    {u"WortschatzRB1", u"WortschatzRB1", A::RadioButton, 1, 3},
    {u"WortschatzBemerkungMemo", u"WortschatzBemerkungMemo", A::Memo, 1, 3},
    {u"WahrnehmungsCheckBox", u"WahrnehmungsCheckBox", A::CheckBox, 1, 4},
    {u"WahrnehmungsBemerkungMemo", u"WahrnehmungsBemerkungMemo", A::Memo, 1, 4},
    {u"LautdiffCheckBox", u"LautdiffCheckBox", A::CheckBox, 1, 4},
    {u"LautdiffRB2", u"LautdiffRB2", A::RadioButton, 1, 4},
    {u"LautdiffRB1", u"LautdiffRB1", A::RadioButton, 1, 4},
    {u"LautdiffBemerkungMemo", u"LautdiffBemerkungMemo", A::Memo, 1, 4},
    {u"NachsprechprobeCheckBox", u"NachsprechprobeCheckBox", A::CheckBox, 1, 4},
    {u"NachsprechprobeRB1", u"NachsprechprobeRB1", A::RadioButton, 1, 4},
    {u"NachsprechprobeRB2", u"NachsprechprobeRB2", A::RadioButton, 1, 4},
    {u"NachsprBemerkungMemo", u"NachsprBemerkungMemo", A::Memo, 1, 4},
    {u"SprachverstCheckBox", u"SprachverstCheckBox", A::CheckBox, 1, 4},
    {u"SprachverstRB1", u"SprachverstRB1", A::RadioButton, 1, 4},
    {u"SprachverstRB2", u"SprachverstRB2", A::RadioButton, 1, 4},
    {u"SprachverstBemerkungMemo", u"SprachverstBemerkungMemo", A::Memo, 1, 4},
    {u"SonstigeSymptomeMemo", u"SonstigeSymptomeMemo", A::Memo, 1, 5},
    {u"BemerkungenMemo", u"BemerkungenMemo", A::Memo, 1, 6},
}};

// These nine names match the nine blocks of the catalog that have a CheckBox and RB1 to RB4, and
// the order here is the order of those blocks. Dyslalie itself, with only RB1 to RB3, is not
// included. The same nine names, in the same order, drive the Dyslalie prose in befundprosa.
constexpr std::array<const char16_t*, 9> untersymptome = {
    u"Sigmatismus", u"Schetismus", u"Chitismus",  u"Gammazismus", u"Kappazismus",
    u"Rhotazismus", u"Phizismus",  u"Tauizismus", u"KVS"};

} // namespace

std::span<const Steuerelement> Steuerelementkatalog()
{
    return katalog;
}

std::span<const char16_t* const> DyslalieUntersymptome()
{
    return untersymptome;
}

} // namespace tamu
