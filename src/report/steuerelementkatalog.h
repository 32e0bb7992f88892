#pragma once

#include <QString>
#include <span>

namespace tamu {

// Every control of the report form that is saved with a report, in the order
// of the form. Each one is stored in the Befunde.DB column named `spalte`;
// that is the control's own name except for the three dates of the findings
// page.
enum class SteuerelementArt { CheckBox, RadioButton, Memo, Edit, DatumEdit, Combo };

struct Steuerelement {
    const char16_t* name;
    const char16_t* spalte;
    SteuerelementArt art;
    int seite;        // page of F14PageControl: 0 therapy report, 1 findings report
    int symptomSeite; // 1..6 on the findings page's symptom pages, otherwise 0
};

std::span<const Steuerelement> Steuerelementkatalog();

// Symptom families of the Dyslalie page, each with a check box X + "CheckBox"
// and the radio buttons X + "RB1" .. "RB4".
std::span<const char16_t* const> DyslalieUntersymptome();

inline QString Name(const Steuerelement& s)
{
    return QString::fromUtf16(s.name);
}
inline QString Spalte(const Steuerelement& s)
{
    return QString::fromUtf16(s.spalte);
}

} // namespace tamu
