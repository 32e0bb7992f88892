#pragma once

#include "core/parameterdatei.h"

#include <QString>

namespace tamu {

class Drucker;
class TTable;

// Where the letter reads from.
struct DruckQuellen {
    QString stammdatenVerzeichnis; // the data tables
    QString parameterDatei;        // "Duzer.ini"
};

// The state of one letter print. Vertical positions are whole millimetres
// below the top of the printable area (negative, y up as on the printer),
// columns decimal millimetres right of the left margin.
struct Druckzustand {
    Druckzustand(Drucker& d, const DruckQuellen& q);

    Drucker& drucker;
    QString stammdatenVerzeichnis;
    Parameterdatei parameter; // read once for the whole letter

    int Seitenbreite = 0;
    int Seitenhoehe = 0;
    int RandOben = 0;
    int RandUnten = 0;
    int RandLinks = 0;
    int RandRechts = 0;
    int Textbreite = 0;
    int AktuelleZeile = 0;
    int AbstandAdressfensterOben = 0;
    double Kopfspalte = 0;
    double Abschnittsspalte = 0;
    double Symptomspalte = 0;

    // A setting's value, empty when missing.
    QString einstellung(const QString& name) const;
    bool schalter(const QString& name) const { return einstellung(name) == u"1"; }
};

// The layout steps of the letter.
int Zeilenhoehe(Druckzustand& z);
void DruckbereichEinrichten(Druckzustand& z);
void SeitennummerDrucken(Druckzustand& z);
void ZeileVorschieben(Druckzustand& z, int mm);
// Draws the text wrapped between the margins from the current line, the
// first line at startX, continuation lines at einzugX (mm); returns where
// the last line ends. The line position stays on the last line drawn.
double TextUmbrochenDrucken(Druckzustand& z, const QString& text, double startX, double einzugX);
void TextZeileDrucken(Druckzustand& z, const QString& text, int extra);
void EinstellungsZeileDrucken(Druckzustand& z, const QString& name, int extra);
void TitelDrucken(Druckzustand& z);
void AbsenderzeileDrucken(Druckzustand& z);
void ArztAdresseDrucken(Druckzustand& z, const QString& arztID);
// Returns the patient's gender code ("M" when the patient cannot be read).
QString PatientDrucken(Druckzustand& z, const QString& patientenID);

// Prints the stored report's findings letter on the printer as one job.
// Problems are shown as messages; true only when the whole letter was
// printed.
bool BefundberichtDrucken(Drucker& drucker, const DruckQuellen& quellen, const QString& befundID);

} // namespace tamu
