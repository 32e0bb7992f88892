/*
 * Records each drawing call of the Drucker interface in lists, tagging every item with the current
 * page, instead of printing anything. DokumentBeginnen sets the page to 1 and clears the ended
 * flag but keeps earlier recordings. NeueSeite and DokumentBeenden succeed only between begin and
 * end. Texts take the font last set and strokes the pen last set; a call made before any begin is
 * recorded on page 0.
 */
#include "print/aufzeichnungsdrucker.h"

namespace tamu {

bool AufzeichnungsDrucker::DokumentBeginnen()
{
    // A forced failure leaves the page and the flags as they were.
    if (beginnenScheitert_)
        return false;
    begonnen_ = true;
    beendet_ = false;
    seite_ = 1;
    return true;
}

bool AufzeichnungsDrucker::DokumentBeenden()
{
    if (!begonnen_ || beendet_)
        return false;
    beendet_ = true;
    return true;
}

bool AufzeichnungsDrucker::NeueSeite()
{
    if (!begonnen_ || beendet_)
        return false;
    ++seite_;
    return true;
}

double AufzeichnungsDrucker::TextBreite(const QString& text)
{
    if (messung_)
        return messung_(schrift_, text);
    // Without a measurement each character counts as half the font height: 10 characters at height
    // 40 give 200.
    return text.size() * schrift_.hoehe / 2.0;
}

void AufzeichnungsDrucker::TextAusgeben(int x, int y, const QString& text)
{
    texte_.append({seite_, x, y, text, schrift_});
}

void AufzeichnungsDrucker::StiftSetzen(int breite, quint32 farbe)
{
    stiftbreite_ = breite;
    stiftfarbe_ = farbe;
}

void AufzeichnungsDrucker::Rechteck(int x1, int y1, int x2, int y2)
{
    rechtecke_.append({seite_, x1, y1, x2, y2, stiftbreite_, stiftfarbe_});
}

void AufzeichnungsDrucker::Linie(int x1, int y1, int x2, int y2)
{
    linien_.append({seite_, x1, y1, x2, y2, stiftbreite_, stiftfarbe_});
}

QList<AufzeichnungsDrucker::Text> AufzeichnungsDrucker::texteAufSeite(int seite) const
{
    QList<Text> ergebnis;
    // The filter keeps the recorded drawing order.
    for (const Text& t : texte_)
        if (t.seite == seite)
            ergebnis.append(t);
    return ergebnis;
}

} // namespace tamu
