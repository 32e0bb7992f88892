/*
 * Prints the entries of a therapy report onto the pre-printed sheet 2 of form 14. Positions are
 * read in millimetres from a positions file and made relative to the printable area. The font
 * comes from the settings. All steps share one VordruckZustand holding the printer, the settings,
 * the positions, the report table, the margins and the form font height in 0.1 mm.
 * AlleMemosPruefen first measures the five free-text blocks and asks through erfragen how to fit
 * any overflow. MemoBlockDrucken then applies each answer from z.Anpassungsart.
 * TherapieberichtAufVordruckDrucken runs the order: find the report, check the blocks, begin the
 * document, set the font, print, end.
 */
#include "print/printf14.h"

#include "core/datum.h"
#include "core/dialogservice.h"
#include "core/parameterdatei.h"
#include "core/routinen.h"
#include "data/ttable.h"
#include "print/druckeinstellungen.h"
#include "print/zeilenumbruch.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

int Rund(double wert)
{
    // Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(wert));
}

int Hoehe(const VordruckZustand& z)
{
    return z.drucker->Schrift().hoehe;
}

void HoeheSetzen(VordruckZustand& z, int hoehe)
{
    DruckSchrift s = z.drucker->Schrift();
    s.hoehe = hoehe;
    z.drucker->SchriftSetzen(s);
}

int Zeilen(VordruckZustand& z, const QString& text, double hoeheMm, int w)
{
    const DruckSchrift s = z.drucker->Schrift();
    // w is in 0.1 mm and is passed in millimetres.
    return DruckZeilenAnzahl(*z.drucker, text, s.name, s.fett, hoeheMm, w / 10.0);
}

QString Text(const VordruckZustand& z, const QString& feld)
{
    return ZeilenumbruecheVereinheitlichen(z.befund->AlsText(feld));
}

// Top of the text cell of an entry standing on base line y.
int Oben(const VordruckZustand& z, int y)
{
    // y is the base line's distance below the top in 0.1 mm. The cell top lies one form font
    // height above it and is negated for the upward y axis: y = 620 with height 40 gives -580.
    return -(y - z.VordruckSchrifthoehe);
}

void Zentriert(VordruckZustand& z, const QString& text, int x, int w, int y)
{
    // Shifts by half the spare width: w = 80 and a text width of 20 give x + 30.
    z.drucker->TextAusgeben(x + Rund((w - z.drucker->TextBreite(text)) / 2), Oben(z, y), text);
}

struct Block {
    QString feld;
    int zeilen;
};
// The order matches the indices of z.Anpassungsart; the counts are the ruled lines of each block.
const Block bloecke[] = {{u"F14StandDerTherapieMemo"_s, 5},
                         {u"F14AngewVerfahrenMemo"_s, 2},
                         {u"F14PrognoseMemo"_s, 3},
                         {u"F14BegrAenderungMemo"_s, 3},
                         {u"F14BegrAbbruchMemo"_s, 5}};

void EintraegeDrucken(VordruckZustand& z)
{
    const auto abs = [&](const QString& s) { return PositionLesen(z, s, true); };
    const auto len = [&](const QString& s) { return PositionLesen(z, s, false); };
    // Absolute positions have the margins subtracted; lengths (heights, widths, gaps) are used as
    // read.
    const int v1 = abs(u"v1"_s), v2 = abs(u"v2"_s), v3 = abs(u"v3"_s), v10 = abs(u"v10"_s),
              v12 = abs(u"v12"_s), v15 = abs(u"v15"_s);
    const int v4 = len(u"v4"_s), v5 = len(u"v5"_s), v6 = len(u"v6"_s), v7 = len(u"v7"_s),
              v8 = len(u"v8"_s), v9 = len(u"v9"_s), v11 = len(u"v11"_s), v13 = len(u"v13"_s),
              v14 = len(u"v14"_s);
    const int h11 = abs(u"h11"_s), h21 = abs(u"h21"_s), h31 = abs(u"h31"_s), h41 = abs(u"h41"_s),
              h51 = abs(u"h51"_s), h61 = abs(u"h61"_s);
    const int h12 = len(u"h12"_s), h13 = len(u"h13"_s), h22 = len(u"h22"_s), h32 = len(u"h32"_s),
              h33 = len(u"h33"_s), h42 = len(u"h42"_s), h43 = len(u"h43"_s), h52 = len(u"h52"_s);
    const auto& art = z.Anpassungsart;
    // Vertical lengths alternate between a block height and the gap to the next item. Block 4
    // therefore starts at v3 plus the heights and gaps of the three blocks above it.
    const int block4 = v3 + v4 + v5 + v6 + v7 + v8 + v9;

    DatumInKaestchenDrucken(z, u"Therapiebeginn"_s, h11, h12, v1);
    // The end date starts after the start date's width h12 and the gap h13.
    DatumInKaestchenDrucken(z, u"F14TherapieEndeEdit"_s, h11 + h12 + h13, h12, v1);
    KreuzDrucken(z, u"F14GemaesVerordnCheckBox"_s, h21, h22, v2);
    // The arguments are x = h51, the line count, height v4 from the first to the last base line,
    // first base line v3 and width h52.
    MemoBlockDrucken(z, bloecke[0].feld, art[0], h51, 5, v4, v3, h52);
    MemoBlockDrucken(z, bloecke[1].feld, art[1], h51, 2, v6, v3 + v4 + v5, h52);
    MemoBlockDrucken(z, bloecke[2].feld, art[2], h51, 3, v8, v3 + v4 + v5 + v6 + v7, h52);
    KreuzDrucken(z, u"F14TherapieFreqCheckBox"_s, h31, h22, v10);
    KreuzDrucken(z, u"F14EinzeltherapieCheckBox"_s, h31 + h32, h22, v10);
    KreuzDrucken(z, u"F14GruppeTherapieCheckBox"_s, h31 + h32 + h33, h22, v10);
    MemoBlockDrucken(z, bloecke[3].feld, art[3], h51, 3, v11, block4, h52);
    DatumInKaestchenDrucken(z, u"F14TherapieAbbruchEdit"_s, h41, h12, v12);
    FeldTextDrucken(z, u"F14AnzahlSitzungenEdit"_s, h41 + h42, h43, v12);
    // Block 5 lies below block 4 by that block's height v11 and the gap v13.
    MemoBlockDrucken(z, bloecke[4].feld, art[4], h51, 5, v14, block4 + v11 + v13, h52);
    DatumInKaestchenDrucken(z, u"F14BefundDatumEdit"_s, h61, h12, v15);
}

} // namespace

int PositionLesen(const VordruckZustand& z, const QString& schluessel, bool absolut)
{
    const QString wert =
        z.positionen ? z.positionen->lesen(schluessel).value_or(QString()) : QString();
    // Millimetres become 0.1 mm. A missing file or key gives whatever TextZuZahl returns for empty
    // text.
    int position = TextZuZahl(wert) * 10;
    // The first letter decides the axis. An h key loses the left margin and a v key the top
    // margin: v1 = 62 with a 5 mm top margin gives 620 - 50 = 570. Negative results are raised to
    // 0.
    if (absolut && schluessel.startsWith(u'h', Qt::CaseInsensitive))
        position -= z.NichtDruckBarRandLinks;
    else if (absolut && schluessel.startsWith(u'v', Qt::CaseInsensitive))
        position -= z.NichtDruckBarRandOben;
    return std::max(0, position);
}

void VordruckSchriftEinrichten(VordruckZustand& z)
{
    const Parameterdatei& e = *z.einstellungen;
    z.Druckbreite = z.drucker->DruckbreiteMm() * 10;
    DruckSchrift s;
    s.farbe = DruckFarbe(e, u"F14VordruckSchriftfarbe"_s);
    s.name = DruckWert(e, u"F14VordruckSchriftart"_s);
    // Falls back to 40, a 4 mm cell, when the setting is no positive number.
    z.VordruckSchrifthoehe = DruckSchriftHoehe(e, u"F14VordruckSchriftgroesse"_s, 40);
    s.hoehe = z.VordruckSchrifthoehe;
    z.drucker->SchriftSetzen(s);
    SchriftNeuAnwenden(z);
}

void SchriftNeuAnwenden(VordruckZustand& z)
{
    // The printer layer realises a font in the 0.1 mm mapping whenever it is
    // set, so setting it once more is all that is needed here.
    z.drucker->SchriftSetzen(z.drucker->Schrift());
}

void DatumInKaestchenDrucken(VordruckZustand& z, const QString& feld, int x, int w, int y)
{
    SchriftNeuAnwenden(z);
    const QString text = Trimmen(z.befund->AlsText(feld));
    if (text.isEmpty())
        return;
    const auto datum = TextZuDatum(text);
    if (!datum) // not a date: this entry stays empty, the rest is printed
        return;
    const QString ziffern = datum->toString(u"ddMMyy"_s);
    // Six boxes share the width: w = 300 gives 50 per box, and each digit is centred in its box.
    const int kaestchen = Rund(w / 6.0);
    for (const QChar c : ziffern) {
        if (QStringView(u"./-,").contains(c))
            continue;
        const QString zeichen(c);
        z.drucker->TextAusgeben(x + Rund((kaestchen - z.drucker->TextBreite(zeichen)) / 2),
                                Oben(z, y), zeichen);
        x += kaestchen;
    }
}

void KreuzDrucken(VordruckZustand& z, const QString& feld, int x, int w, int y)
{
    if (z.befund->AlsBoolean(feld))
        Zentriert(z, u"x"_s, x, w, y);
}

void FeldTextDrucken(VordruckZustand& z, const QString& feld, int x, int w, int y)
{
    const QString text = z.befund->AlsText(feld);
    if (!text.isEmpty())
        Zentriert(z, text, x, w, y);
}

void MemoBlockDrucken(VordruckZustand& z, const QString& feld, int art, int x, int zeilen,
                      int hoehe, int y, int w)
{
    SchriftNeuAnwenden(z);
    const DruckSchrift vorher = z.drucker->Schrift();
    const QString text = Trimmen(Text(z, feld));
    // Clips the block at the printable width: x = 1500, w = 600 and Druckbreite = 1900 give w =
    // 400.
    if (x + w > z.Druckbreite)
        w = std::max(0, z.Druckbreite - x);
    // hoehe is the distance from the first to the last base line: 240 over 5 lines gives 60. The
    // max keeps a one-line block from dividing by zero.
    int abstand = Rund(double(hoehe) / std::max(1, zeilen - 1));
    int n = Zeilen(z, text, z.VordruckSchrifthoehe / 10.0, w);
    // Nothing is adapted unless the text overflows and a mode other than Unveraendert was chosen.
    if (n > zeilen && art != Unveraendert) {
        switch (art) {
        case UeberschussWeglassen:
            // Prints only the lines that fit and drops the rest.
            n = zeilen;
            break;
        case SchriftKleiner:
            SchriftVerkleinern(z, text, w, zeilen, abstand, hoehe);
            break;
        case AbstandKleiner:
            ZeilenabstandVerringern(z, text, w, zeilen, abstand, hoehe);
            break;
        case SchriftUndAbstand:
            SchriftUndAbstandOptimieren(z, text, w, zeilen, abstand, hoehe);
            break;
        default:
            break;
        }
        if (art == SchriftKleiner || art == AbstandKleiner || art == SchriftUndAbstand)
            n = Zeilen(z, text, Hoehe(z) / 10.0, w);
    }
    // Counted downwards from the first cell top and passed negated for the printer's upward y.
    int oben = y - z.VordruckSchrifthoehe;
    for (int i = 1; i <= n; ++i) {
        // i is 1-based. The font name and weight come from before any change, while the height is
        // the current one.
        const QString zeile = DruckZeileHolen(*z.drucker, text, vorher.name, vorher.fett, i,
                                              Hoehe(z) / 10.0, w / 10.0);
        if (!zeile.isEmpty())
            z.drucker->TextAusgeben(x, -oben, zeile);
        oben += abstand;
    }
    // Restores the font a fitting mode may have shrunk, so the next entry prints at the form size.
    z.drucker->SchriftSetzen(vorher);
}

void SchriftVerkleinern(VordruckZustand& z, const QString& text, int w, int zeilen, int& abstand,
                        int hoehe)
{
    // In tenths of a millimetre, so that 0.1 mm steps add up exactly.
    int s = Hoehe(z);
    // Shrinks by 0.1 mm until the text fits. If it would need less than 2 mm, the combined method
    // takes over.
    while (Zeilen(z, text, s / 10.0, w) > zeilen) {
        --s;
        if (s < 20)
            break;
    }
    if (s >= 20)
        HoeheSetzen(z, s);
    else
        SchriftUndAbstandOptimieren(z, text, w, zeilen, abstand, hoehe);
}

void ZeilenabstandVerringern(VordruckZustand& z, const QString& text, int w, int zeilen,
                             int& abstand, int hoehe)
{
    // The whole block from the first cell top to the last base line: hoehe 240 with font 40 gives
    // 280.
    const int gesamt = hoehe + z.VordruckSchrifthoehe;
    const int n = Zeilen(z, text, Hoehe(z) / 10.0, w);
    if (n <= zeilen || n == 0)
        return;
    // An even pitch for all n lines: 280 over 6 gives 47 and is taken; over 7 it gives 40, which
    // is not above the font height of 40, so the combined method runs.
    const int p = Rund(double(gesamt) / n);
    if (p >= Hoehe(z) + 1)
        abstand = p;
    else
        SchriftUndAbstandOptimieren(z, text, w, zeilen, abstand, hoehe);
}

void SchriftUndAbstandOptimieren(VordruckZustand& z, const QString& text, int w, int zeilen,
                                 int& abstand, int hoehe)
{
    const QString t = Trimmen(text);
    if (t.isEmpty())
        return;
    const int gesamt = hoehe + z.VordruckSchrifthoehe;
    int s = Hoehe(z);
    int p = s;
    // p starts equal to s so the loop is entered. Each round counts the lines at font s and
    // spreads them over gesamt. It stops when the pitch exceeds the font height by 0.1 mm, when
    // the text fits, or when the font reaches 2 mm; otherwise it shrinks the font by 0.1 mm.
    while (p < s + 1) {
        const int n = std::max(1, Zeilen(z, t, s / 10.0, w));
        p = Rund(double(gesamt) / n);
        // Never below 2 mm: the step would otherwise end at 1.9 mm.
        if (p >= s + 1 || n <= zeilen || s <= 20)
            break;
        --s;
    }
    // The pitch and font of the last round are kept, whichever condition ended the loop.
    abstand = p;
    HoeheSetzen(z, s);
}

int MemoPruefen(VordruckZustand& z, const QString& feld, int zeilen, int w, bool trimmen)
{
    QString text = Text(z, feld);
    if (trimmen)
        text = Trimmen(text);
    const int n = Zeilen(z, text, Hoehe(z) / 10.0, w);
    // Asks only when the text overflows and a callback is set; otherwise it returns Unveraendert.
    // The answer may be DruckAbbrechen.
    if (n <= zeilen)
        return Unveraendert;
    if (!z.erfragen)
        return Unveraendert;
    return z.erfragen(*z.drucker, *z.befund, feld, zeilen, w);
}

bool AlleMemosPruefen(VordruckZustand& z)
{
    // Sets the form font first, so each block is measured at the size it would print in.
    VordruckSchriftEinrichten(z);
    const int x = PositionLesen(z, u"h51"_s, true);
    int w = PositionLesen(z, u"h52"_s, false);
    // The same clipping as in MemoBlockDrucken, so the measured width is the printed width.
    if (x + w > z.Druckbreite)
        w = std::max(0, z.Druckbreite - x);
    // Clears the modes of an earlier run, so a block that fits stays Unveraendert.
    z.Anpassungsart.fill(Unveraendert);
    for (int i = 0; i < 5; ++i) {
        z.Anpassungsart[i] = MemoPruefen(z, bloecke[i].feld, bloecke[i].zeilen, w, true);
        // Stops at the first block whose answer is DruckAbbrechen; the later blocks are not asked.
        if (z.Anpassungsart[i] == DruckAbbrechen)
            return false;
    }
    return true;
}

bool TherapieberichtAufVordruckDrucken(Drucker& drucker, const F14DruckQuellen& quellen,
                                       const QString& befundID, const AnpassungErfragen& erfragen,
                                       const std::function<void(const QString&)>& befundLaden)
{
    // The report is looked up in Befunde.DB in the master data folder.
    TTable befund(quellen.stammdatenVerzeichnis, u"Befunde.DB"_s);
    if (!TherapieberichtFinden(befund, befundID))
        return false;
    const Parameterdatei einstellungen(quellen.parameterDatei);
    const Parameterdatei positionen(quellen.drForm14Datei);
    VordruckZustand z;
    z.drucker = &drucker;
    z.positionen = &positionen;
    z.einstellungen = &einstellungen;
    z.befund = &befund;
    z.erfragen = erfragen;
    z.NichtDruckBarRandOben = DruckMm(einstellungen, u"NichtDruckBarRandOben"_s) * 10;
    z.NichtDruckBarRandUnten = DruckMm(einstellungen, u"NichtDruckBarRandUnten"_s) * 10;
    z.NichtDruckBarRandLinks = DruckMm(einstellungen, u"NichtDruckBarRandLinks"_s) * 10;
    z.NichtDruckBarRandRechts = DruckMm(einstellungen, u"NichtDruckBarRandRechts"_s) * 10;

    const auto neuLaden = [&] {
        if (befundLaden)
            befundLaden(befundID);
    };
    // On a cancel, the table is closed and the callback gets the report id before false is
    // returned; no output is begun.
    if (!AlleMemosPruefen(z)) {
        befund.Close();
        InfoMeldung(u"Der Druckvorgang wurde abgebrochen."_s);
        neuLaden();
        return false;
    }
    if (!drucker.DokumentBeginnen()) {
        befund.Close();
        FehlerMeldung(u"Der Druck konnte nicht begonnen werden."_s);
        // This path returns without calling befundLaden.
        return false;
    }
    VordruckSchriftEinrichten(z);
    EintraegeDrucken(z);
    // The table is closed and befundLaden runs whether or not the output was complete; only the
    // message depends on it.
    const bool fertig = drucker.DokumentBeenden();
    befund.Close();
    if (!fertig)
        FehlerMeldung(u"Der Druck konnte nicht abgeschlossen werden."_s);
    neuLaden();
    return fertig;
}

} // namespace tamu
