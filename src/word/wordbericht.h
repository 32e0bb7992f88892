#pragma once

#include "word/wordkontext.h"

#include <QString>

namespace tamu {

// What becomes of a generated document.
enum class WordAusgabe {
    Zeigen,      // left open in the word processor for the user
    Drucken,     // printed, and the word processor closed
    NurSpeichern // saved and closed; the report's row is not touched
};

// Copies the template onto ziel, fills it from the stored report and the
// practice and patient it names, saves it and then shows or prints it.
// Shown and printed documents of the report mark it current. False after
// any failure, which has been reported to the user.
bool WordDateiGenerieren(const WordKontext& k, const QString& befundID, const QString& ziel,
                         WordAusgabe ausgabe);
inline bool WordDateiGenerieren(const WordKontext& k, const QString& befundID, const QString& ziel,
                                bool drucken)
{
    return WordDateiGenerieren(k, befundID, ziel,
                               drucken ? WordAusgabe::Drucken : WordAusgabe::Zeigen);
}

// The report's document: opened (or printed) as it is while it is current,
// generated anew otherwise, after offering a backup copy of an outdated one.
void BefundWordDateiOeffen(const WordKontext& k, const QString& befundID, bool drucken,
                           bool neuGenerieren);

// Shows an existing document, or prints it and closes the word processor.
bool WordDateiOeffnenOderDrucken(const WordKontext& k, const QString& datei, bool drucken);

} // namespace tamu
