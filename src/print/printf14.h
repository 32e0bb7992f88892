#pragma once

#include "print/drucker.h"
#include "print/printf14komplett.h"

#include <QString>
#include <array>
#include <functional>

namespace tamu {

class Parameterdatei;
class TTable;

// How a free text that needs more lines than its block has is printed.
enum Anpassungsart : int {
    DruckAbbrechen = 0,       // the print is cancelled
    Unveraendert = 1,         // at the normal pitch, running past the block
    SchriftKleiner = 2,       // SchriftVerkleinern
    AbstandKleiner = 3,       // ZeilenabstandVerringern
    SchriftUndAbstand = 4,    // SchriftUndAbstandOptimieren
    UeberschussWeglassen = 5, // only as many lines as the block has
};

// Asks the user how to fit a block (the fit dialog): field of the report
// (the table stands on it and may receive a shortened text), lines of the
// block, its width in 0.1 mm; the printer holds the form font.
using AnpassungErfragen = std::function<int(Drucker& drucker, TTable& befund, const QString& feld,
                                            int zeilen, int breite)>;

// The therapy report onto the pre-printed sheet 2 of form 14: only the
// entries, at the positions of the form's positions file. Before the job
// begins every free text is checked against its block and, when too long,
// the user is asked how to fit it; a cancel there cancels the print.
// befundLaden reloads the report afterwards, so that a shortened text shows.
// False when nothing was printed.
bool TherapieberichtAufVordruckDrucken(Drucker& drucker, const F14DruckQuellen& quellen,
                                       const QString& befundID, const AnpassungErfragen& erfragen,
                                       const std::function<void(const QString&)>& befundLaden);

// The print state; positions, widths and heights in 0.1 mm.
struct VordruckZustand {
    Drucker* drucker = nullptr;
    const Parameterdatei* positionen = nullptr;
    const Parameterdatei* einstellungen = nullptr;
    TTable* befund = nullptr;
    AnpassungErfragen erfragen;
    int NichtDruckBarRandOben = 0;
    int NichtDruckBarRandUnten = 0;
    int NichtDruckBarRandLinks = 0;
    int NichtDruckBarRandRechts = 0;
    int Druckbreite = 0;
    int VordruckSchrifthoehe = 40;
    std::array<int, 5> Anpassungsart{1, 1, 1, 1, 1};
};

// A key of the positions file in 0.1 mm; whole millimetres only, missing
// keys 0. Absolute positions lose the printer's non-printable margin of
// their side ("v" top, "h" left); nothing is below 0.
int PositionLesen(const VordruckZustand& z, const QString& schluessel, bool absolut);
void VordruckSchriftEinrichten(VordruckZustand& z);
void SchriftNeuAnwenden(VordruckZustand& z);

// The entries; y is the base line the text stands on.
void DatumInKaestchenDrucken(VordruckZustand& z, const QString& feld, int x, int w, int y);
void KreuzDrucken(VordruckZustand& z, const QString& feld, int x, int w, int y);
void FeldTextDrucken(VordruckZustand& z, const QString& feld, int x, int w, int y);
void MemoBlockDrucken(VordruckZustand& z, const QString& feld, int art, int x, int zeilen,
                      int hoehe, int y, int w);

// The line check of one block and of all five; false when the user
// cancelled.
int MemoPruefen(VordruckZustand& z, const QString& feld, int zeilen, int w, bool trimmen);
bool AlleMemosPruefen(VordruckZustand& z);

// The fit modes 2, 3 and 4: may make the printer font smaller and change
// the pitch of the block's lines.
void SchriftVerkleinern(VordruckZustand& z, const QString& text, int w, int zeilen, int& abstand,
                        int hoehe);
void ZeilenabstandVerringern(VordruckZustand& z, const QString& text, int w, int zeilen,
                             int& abstand, int hoehe);
void SchriftUndAbstandOptimieren(VordruckZustand& z, const QString& text, int w, int zeilen,
                                 int& abstand, int hoehe);

} // namespace tamu
