#pragma once

#include <QString>
#include <cstdint>

namespace tamu {

// Text routines. Positions are 1-based; counts are 16-bit unsigned, so a
// count of -1 (passed after a failed search) means the whole text.
QString LinksTeil(const QString& text, std::uint16_t anzahl);
QString RechtsTeil(const QString& text, std::uint16_t anzahl);
int LetztePosition(const QString& nadel, const QString& text);
int AnzahlVorkommen(const QString& text, const QString& nadel);
void TextErsetzen(QString& text, const QString& alt, const QString& neu, bool alle);
void ZeilenumbruchKodieren(QString& text, bool kodieren);

// Without leading and trailing blanks and control characters.
QString Trimmen(const QString& text);
QString TrimmenLinks(const QString& text);

// Number conversions that never fail: what cannot be read gives 0.
int TextZuZahl(const QString& text);
void DezimalzeichenVereinheitlichen(QString& text, bool zumPunkt);
double TextZuGleitkomma(const QString& text);
QString ZahlZuText(long long zahl);
QString GleitkommaZuText(double zahl, int nachkommastellen);

} // namespace tamu
