#pragma once

#include "print/drucker.h"

#include <QString>

namespace tamu {

class Parameterdatei;
class TTable;

// Where the therapy report prints from: the data directory with the tables,
// the settings file and the positions of the pre-printed form.
struct F14DruckQuellen {
    QString stammdatenVerzeichnis;
    QString parameterDatei;
    QString drForm14Datei;
};

// Opens the reports and goes to the one to print; says why it cannot.
bool TherapieberichtFinden(TTable& befund, const QString& befundID);

// The whole sheet 2 of form 14 drawn on plain paper: labels in the light
// form font, entries in the text font, boxes as squares, a stamp box. The
// job is begun and ended here; failures are reported to the user. False
// when nothing (or not all) was printed.
bool TherapieberichtKomplettDrucken(Drucker& drucker, const F14DruckQuellen& quellen,
                                    const QString& befundID);

// The print state, all in 0.1 mm, y counted downwards from the top of the
// printable area (drawn at -FormZeile).
struct FormularZustand {
    Drucker* drucker = nullptr;
    int FormSeitenbreite = 0;
    int FormSeitenhoehe = 0;
    int FormRandLinks = 0;
    int FormRandRechts = 0;
    int FormRandOben = 0;
    int FormRandUnten = 0;
    int FormAdressAbstand = 0;
    int FormNutzbreite = 0;
    int FormZeile = 0;
    double FormSpalte = 0;
    double FormWertspalte = 0;
    DruckSchrift TextSchrift;     // entries
    DruckSchrift VordruckSchrift; // labels of the form
    DruckSchrift TitelSchrift;
};

// How much higher an entry in the text font is drawn than a label beside it
// (text height T, label height L): round((T - L) * 0.66).
int Grundlinienausgleich(const FormularZustand& z);

// Margins from the settings (page margin minus the printer's non-printable
// margin, never below 0) and the address-window distance.
void FormularRaenderLesen(FormularZustand& z, const Parameterdatei& einstellungen);
// The page size, the first line and the three fonts.
void FormularSeiteEinrichten(FormularZustand& z, const Parameterdatei& einstellungen);
void TextSchriftWaehlen(FormularZustand& z);
void VordruckSchriftWaehlen(FormularZustand& z);
void TitelSchriftWaehlen(FormularZustand& z);
// Moves down n; a line below the bottom margin starts a new page, and then
// every page carries its number.
void FormularZeileVorschieben(FormularZustand& z, int n);
void FormularSeitennummerDrucken(FormularZustand& z);
// Word-wrapped text from the current line, starting at startX and continuing
// at einzugX; returns startX plus the width of the last piece drawn.
double FormularTextDrucken(FormularZustand& z, QString text, double startX, double einzugX);
// A 5 mm square centred on the current line, with an "x" when checked;
// returns x + 50.
double KaestchenDrucken(FormularZustand& z, double x, bool angekreuzt);
// The stamp box from x to the right limit with its caption at its foot.
void StempelfeldDrucken(FormularZustand& z, double x, int oben, int hoehe);

} // namespace tamu
