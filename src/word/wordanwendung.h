#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace tamu {

// The word processor as the report documents use it: one instance started
// for one run, with one active document. No operation throws; each reports
// failure by its result, and the caller decides what the user is told.
class WordAnwendung {
public:
    virtual ~WordAnwendung() = default;

    // Shown to the user, or kept out of sight while it only prints. The
    // instance is shown at the latest when the program lets go of it.
    virtual void sichtbarSetzen(bool sichtbar) = 0;
    // The file becomes the active document.
    virtual bool oeffnen(const QString& datei) = 0;
    // Page layout, no split window.
    virtual void ansichtNormalisieren() = 0;
    // The selection becomes the bookmark's range; false when there is no
    // such bookmark.
    virtual bool geheZuTextmarke(const QString& name) = 0;
    // Replaces the selection; the insertion point follows the text. Line
    // breaks in the text become paragraph breaks.
    virtual bool textEingeben(const QString& text) = 0;
    // The selection, or the character after the insertion point when
    // nothing is selected.
    virtual bool loeschen() = 0;
    virtual bool absatzEinfuegen() = 0;
    // Under the document's own name and format.
    virtual bool speichern() = 0;
    // Returns when the job has been handed to the printer.
    virtual bool drucken() = 0;
    // Closes the document and, when it holds nothing else, the instance.
    virtual bool beenden() = 0;
};

// Starts a new instance; nothing when the word processor cannot be started.
// nurDrucken: the instance will print and close without being shown.
using WordStarter = std::function<std::unique_ptr<WordAnwendung>(bool nurDrucken)>;

} // namespace tamu
