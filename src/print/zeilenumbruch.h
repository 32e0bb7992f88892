#pragma once

#include <QString>
#include <functional>

namespace tamu {

class Drucker;

// The one word wrap of every print: the findings letter draws with it, and
// the form-14 prints count and fetch lines with it, so both break alike.
// Widths are in 0.1 mm.
using BreitenFunktion = std::function<double(const QString&)>;

// Memo texts keep a line break as LF; the wrap breaks at CR LF only, so
// every break becomes CR LF first.
QString ZeilenumbruecheVereinheitlichen(const QString& text);

// A piece made to fit `platz`: cut after the last blank, "-", ",", ":" or
// ";" (the break character ends the line) as long as it is too wide. When
// it is still too wide without such a character, `passt` is false and
// `stueck` the single word left.
struct Einpassung {
    QString stueck;
    bool passt;
};
Einpassung AnBruchstelleEinpassen(QString stueck, double platz, const BreitenFunktion& breite);

// A word wider than `platz`, cut where it stops fitting (blanks at the cut
// removed). At least one character stays, so that every line makes
// progress even when not one character fits.
QString WortKappen(QString wort, double platz, const BreitenFunktion& breite);

// How many printed lines the text needs in the font at the width (both in
// millimetres; the width at most the printable width), and its line n
// (1-based). An empty line of the text gives an empty text; a number
// beyond the last line gives the last line. The printer's font is the same
// afterwards.
int DruckZeilenAnzahl(Drucker& drucker, const QString& text, const QString& schriftName, bool fett,
                      double schriftgroesseMm, double breiteMm);
QString DruckZeileHolen(Drucker& drucker, const QString& text, const QString& schriftName,
                        bool fett, int n, double schriftgroesseMm, double breiteMm);

} // namespace tamu
