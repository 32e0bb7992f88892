#pragma once

#include <QString>

namespace tamu {

// The delivered templates "Vorlage1.doc" to "Vorlage20.doc" lie in PrgDaten;
// each has a pristine copy beside the program whose name ends in "_"
// instead of its last character ("Vorlage1.do_").
inline constexpr int VorlagenAnzahl = 20;

// The pristine copy of a template.
QString VorlagenUrsprung(const QString& programmVerzeichnis, const QString& vorlage);

// Replaces the template with its pristine copy. With messages, every
// failure and the success are told to the user.
bool WordVorlagenDateiWiederHerstellen(const QString& programmVerzeichnis, const QString& vorlage,
                                       bool mitMeldungen);

// Copies the template onto ziel, replacing it. An existing ziel is left as
// it was when the copy fails. The copy can be written whatever the
// template's own permissions.
bool VorlageKopieren(const QString& vorlage, const QString& ziel);

} // namespace tamu
