/*
 * Prints the whole sheet 2 of form 14 on plain paper: labels in the form font, entries in the text
 * font, boxes and a stamp box drawn as rectangles. TherapieberichtKomplettDrucken finds the
 * report, reads margins, begins the job, sets up page and fonts, then runs the Formulardruck
 * sections in a fixed order. Each section moves the shared FormZeile down through
 * FormularZeileVorschieben, which starts new pages and prints page numbers. FormularTextDrucken
 * wraps every text. Entries beside labels are raised by Grundlinienausgleich and must be lowered
 * again. With F14GenerierenAlles, empty fields still print their labels and reserved space.
 */
#include "print/printf14komplett.h"

#include "core/datum.h"
#include "core/dialogservice.h"
#include "core/parameterdatei.h"
#include "core/routinen.h"
#include "data/ttable.h"
#include "print/briefbausteine.h"
#include "print/druckeinstellungen.h"
#include "print/zeilenumbruch.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// FormularTextDrucken recognises a line break only as this pair and removes two characters for
// each one.
const QString crlf = u"\r\n"_s;
// Only the widths of these patterns are used: an empty date or session count reserves this much
// room, so the labels after it keep their place.
const QString datumsMuster = u"22.12.2000"_s;
const QString sitzungsMuster = u"23"_s;

// Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
int Rund(double wert)
{
    return static_cast<int>(std::lround(wert));
}

// The height of the font the printer currently holds; the sections use it as the line height.
int Hoehe(const FormularZustand& z)
{
    return z.drucker->Schrift().hoehe;
}

// Only name, height and colour are taken from the source, so bold and underline set with
// StilSetzen carry over to the new font.
void SchriftWaehlen(FormularZustand& z, const DruckSchrift& quelle)
{
    DruckSchrift s = z.drucker->Schrift();
    s.name = quelle.name;
    s.hoehe = quelle.hoehe;
    s.farbe = quelle.farbe;
    z.drucker->SchriftSetzen(s);
}

void StilSetzen(FormularZustand& z, bool fett, bool unterstrichen)
{
    DruckSchrift s = z.drucker->Schrift();
    s.fett = fett;
    s.unterstrichen = unterstrichen;
    z.drucker->SchriftSetzen(s);
}

// A date field as printed; a text that is no date prints as an empty field.
QString DatumDrucktext(const QString& text)
{
    // A valid date is reformatted by DatumZuText and does not keep the spelling it was typed in.
    const auto datum = TextZuDatum(text);
    return datum ? DatumZuText(*datum) : QString();
}

// Zero gives an empty string.
QString Leerzeilen(int anzahl)
{
    return crlf.repeated(anzahl);
}

// "at x": wrapped from x, continuing at the left margin.
double Bei(FormularZustand& z, const QString& text, double x)
{
    return FormularTextDrucken(z, text, x, z.FormRandLinks);
}

void BeiSpalte(FormularZustand& z, const QString& text)
{
    z.FormSpalte = Bei(z, text, z.FormSpalte);
}

// An entry on a label line; an empty one leaves the room of its pattern.
void Eintrag(FormularZustand& z, const QString& text, const QString& muster)
{
    TextSchriftWaehlen(z);
    z.FormZeile -= Grundlinienausgleich(z);
    z.FormSpalte += 50;
    if (text.isEmpty())
        z.FormSpalte += z.drucker->TextBreite(muster);
    else
        BeiSpalte(z, text);
}

void ZurueckZuDenBeschriftungen(FormularZustand& z)
{
    VordruckSchriftWaehlen(z);
    z.FormZeile += Grundlinienausgleich(z);
    z.FormSpalte += 50;
}

// A head line: label, and the value beside it in the text font.
void Kopfzeile(FormularZustand& z, const QString& beschriftung, const QString& wert)
{
    VordruckSchriftWaehlen(z);
    Bei(z, beschriftung, z.FormRandLinks);
    TextSchriftWaehlen(z);
    const int ausgleich = Grundlinienausgleich(z);
    z.FormZeile -= ausgleich;
    FormularTextDrucken(z, wert, z.FormWertspalte, z.FormWertspalte);
    z.FormZeile += ausgleich;
    FormularZeileVorschieben(z, Hoehe(z));
}

// T is the text font height, set once the fonts are read; section gaps are multiples of it (T 40
// gives 100 for T * 2.5). geschlecht is set in Kopf, so Kopf must run before Briefanrede.
struct Formulardruck {
    FormularZustand z;
    const Parameterdatei& einst;
    const F14DruckQuellen& quellen;
    TTable& befund;
    bool allesDrucken = false;
    QString geschlecht = u"M"_s;
    int T = 40;

    QString Feld(const QString& name) const { return befund.AlsText(name); }
    // Placeholder line breaks leave room for writing by hand; when allesDrucken is set the result
    // is never empty.
    QString Memo(const QString& name, int leerzeilen) const
    {
        QString text = ZeilenumbruecheVereinheitlichen(befund.AlsText(name));
        if (text.isEmpty() && allesDrucken)
            text = Leerzeilen(leerzeilen);
        return text;
    }
    bool Schalter(const QString& name) const { return DruckSchalter(einst, name); }

    void PraxisBlock();
    void Adressfenster();
    void Titel();
    void Kopf();
    void Briefanrede();
    void Behandlungszeitraum();
    void GemaessVerordnung();
    void Freitexte();
    void Therapieaenderung();
    void Behandlungsabbruch();
    void StempelUndGruss();
};

// The text font is selected before the switch check, so it is current even when the block is
// skipped. A setting with an empty value prints no line and adds no advance.
void Formulardruck::PraxisBlock()
{
    TextSchriftWaehlen(z);
    if (!Schalter(u"F14AdresseLogopPraxisDrucken"_s))
        return;
    const auto zeile = [&](const QString& name, int extra, bool fett) {
        const QString text = DruckWert(einst, name);
        if (text.isEmpty())
            return;
        StilSetzen(z, fett, false);
        Bei(z, text, z.FormRandLinks);
        StilSetzen(z, false, false);
        FormularZeileVorschieben(z, Hoehe(z) + extra);
    };
    zeile(u"PraxisName"_s, 10, true);
    zeile(u"Logopaede"_s, 0, false);
    zeile(u"PraxisStrasse"_s, 10, false);
    zeile(u"PraxisOrt"_s, 10, false);
    zeile(u"PraxisLand"_s, 0, false);
}

// A doctor or sender line sets the row absolutely to the address distance plus 1 mm, so it does
// not depend on what the practice block printed.
void Formulardruck::Adressfenster()
{
    const bool arzt = Schalter(u"F14AdresseArztDrucken"_s);
    const bool absender = Schalter(u"F14AbsenderImAdressfensterDrucken"_s);
    bool kopf = Schalter(u"F14AdresseLogopPraxisDrucken"_s);
    if (arzt || absender)
        z.FormZeile = z.FormAdressAbstand + 10;
    if (absender) {
        QString text = DruckWert(einst, u"AbsenderImAdressfensterText"_s);
        if (text.isEmpty())
            text = AbsenderZeileFestlegen(einst);
        if (!text.isEmpty()) {
            const DruckSchrift vorher = z.drucker->Schrift();
            DruckSchrift klein = vorher;
            // Without the setting the sender line is 2 mm smaller than the current font and never
            // below 1: 40 gives 20.
            klein.hoehe = DruckSchriftHoehe(einst, u"F14GenerierenAbsenderzeileSchriftgroesse"_s,
                                            std::max(1, vorher.hoehe - 20));
            klein.unterstrichen = true;
            z.drucker->SchriftSetzen(klein);
            Bei(z, text, z.FormRandLinks);
            z.drucker->SchriftSetzen(vorher);
            FormularZeileVorschieben(z, Hoehe(z));
        }
    }
    if (arzt) {
        TTable aerzte(quellen.stammdatenVerzeichnis, u"Aerzte.db"_s);
        // When the doctors table cannot be opened or the report's doctor is not in it, no address
        // is printed; the gap at the end still follows.
        if (aerzte.Open() && aerzte.Locate(u"ArztID"_s, Feld(u"ArztID"_s))) {
            const auto wert = [&](const QString& name) { return Trimmen(aerzte.AlsText(name)); };
            StilSetzen(z, true, false);
            Bei(z, wert(u"PraxisName"_s), z.FormRandLinks);
            FormularZeileVorschieben(z, Hoehe(z) + 10);
            StilSetzen(z, false, false);
            Bei(z,
                Trimmen(wert(u"ArztTitel"_s) + u' ' +
                        Trimmen(wert(u"ArztVorname"_s) + u' ' + wert(u"ArztName"_s))),
                z.FormRandLinks);
            FormularZeileVorschieben(z, Hoehe(z));
            Bei(z, Trimmen(wert(u"PraxisStrasse"_s) + u' ' + wert(u"PraxisHausnummer"_s)),
                z.FormRandLinks);
            FormularZeileVorschieben(z, Hoehe(z) + 10);
            Bei(z, Trimmen(wert(u"PraxisPLZ"_s) + u' ' + wert(u"PraxisOrt"_s)), z.FormRandLinks);
            FormularZeileVorschieben(z, Hoehe(z));
            if (!wert(u"PraxisLand"_s).isEmpty()) {
                FormularZeileVorschieben(z, 10);
                Bei(z, wert(u"PraxisLand"_s), z.FormRandLinks);
                FormularZeileVorschieben(z, Hoehe(z) + 10);
            }
        }
    }
    // A sender line with no address below it still reserves six lines, so the text starts at the
    // same height as with an address.
    if (absender && !arzt)
        FormularZeileVorschieben(z, 6 * Hoehe(z));
    kopf = kopf || absender || arzt;
    if (kopf)
        FormularZeileVorschieben(z, Rund(T * 2.5));
}

void Formulardruck::Titel()
{
    if (!Schalter(u"F14BefundberichtTitelDrucken"_s))
        return;
    TitelSchriftWaehlen(z);
    const QString text = einst.lesen(u"F14BefundberichtTitelDruckText"_s).value_or(QString());
    // Centred on the page width, not the usable width: page 2000 and text 600 give x 700; a text
    // wider than the page starts at 0.
    const int x = Rund((z.FormSeitenbreite - z.drucker->TextBreite(text)) / 2);
    if (!text.isEmpty())
        z.drucker->TextAusgeben(std::max(0, x), -z.FormZeile, text);
    // Bold is dropped so the following sections do not inherit it from the title font.
    StilSetzen(z, false, false);
    FormularZeileVorschieben(z, Rund(T * 2.5));
}

void Formulardruck::Kopf()
{
    const bool patientdaten = Schalter(u"F14PatientdatenDrucken"_s);
    bool daten = false;
    if (patientdaten) {
        TTable patienten(quellen.stammdatenVerzeichnis, u"Patienten.db"_s);
        if (patienten.Open() && patienten.Locate(u"PatientenID"_s, Feld(u"PatientenID"_s))) {
            const auto wert = [&](const QString& name) { return Trimmen(patienten.AlsText(name)); };
            geschlecht = wert(u"Geschlecht"_s).toUpper();
            // Geschlecht is upper-cased first, so "w" counts as female too; an unknown value keeps
            // the male label.
            Kopfzeile(z, geschlecht == u"W"_s ? u"Patientin:"_s : u"Patient:"_s,
                      Trimmen(wert(u"Titel"_s) + u' ' +
                              Trimmen(wert(u"Vorname"_s) + u' ' + wert(u"Name"_s))));
            Kopfzeile(z, u"Geboren:"_s, patienten.AlsText(u"Geburtstag"_s));
            daten = true;
        }
    }
    if (Schalter(u"F14BefundNummerDrucken"_s)) {
        Kopfzeile(z, u"Befund-Nr.:"_s, Feld(u"BefundIDmanuell"_s));
        daten = true;
    }
    // The report date goes either here or beside the stamp box: StempelUndGruss prints it there
    // only when the stamp field is on and patient data are off, the exact opposite of this
    // condition.
    if (patientdaten || !Schalter(u"F14StempelfeldDrucken"_s)) {
        Kopfzeile(z, u"Befund vom:"_s, DatumDrucktext(Trimmen(Feld(u"F14BefundDatumEdit"_s))));
        daten = true;
    }
    // The gap after the head is added only when a head line was printed.
    if (daten)
        FormularZeileVorschieben(z, Rund(T * 1.5));
}

void Formulardruck::Briefanrede()
{
    if (!Schalter(u"F14BriefanredeDrucken"_s))
        return;
    FormularZeileVorschieben(z, T);
    TextSchriftWaehlen(z);
    Bei(z,
        BriefanredeErmitteln(quellen.stammdatenVerzeichnis, Feld(u"ArztID"_s),
                             einst.lesen(u"StandardBriefanrede"_s).value_or(QString())),
        z.FormRandLinks);
    const QString satz = einst.lesen(u"F14BriefanredeText"_s).value_or(QString());
    if (!satz.isEmpty()) {
        FormularZeileVorschieben(z, Hoehe(z) + 10);
        Bei(z, GeschlechtFormulieren(satz, geschlecht), z.FormRandLinks);
    }
    FormularZeileVorschieben(z, Rund(T * 3.5));
}

// When both dates are present, or all is printed, they go into one sentence on the current line;
// otherwise only the date present gets its own label, and with neither nothing is printed.
void Formulardruck::Behandlungszeitraum()
{
    const QString beginn = Trimmen(Feld(u"Therapiebeginn"_s));
    const QString ende = Trimmen(Feld(u"F14TherapieEndeEdit"_s));
    if ((!beginn.isEmpty() && !ende.isEmpty()) || allesDrucken) {
        VordruckSchriftWaehlen(z);
        z.FormSpalte = z.FormRandLinks;
        BeiSpalte(z, u"Die Behandlung wurde vom"_s);
        Eintrag(z, DatumDrucktext(beginn), datumsMuster);
        ZurueckZuDenBeschriftungen(z);
        BeiSpalte(z, u"bis"_s);
        Eintrag(z, DatumDrucktext(ende), datumsMuster);
        ZurueckZuDenBeschriftungen(z);
        BeiSpalte(z, u"durchgeführt."_s);
        return;
    }
    const auto einzeln = [&](const QString& beschriftung, const QString& datum) {
        VordruckSchriftWaehlen(z);
        FormularZeileVorschieben(z, Rund(T * 2.5));
        z.FormSpalte = z.FormRandLinks;
        BeiSpalte(z, beschriftung);
        Eintrag(z, DatumDrucktext(datum), datumsMuster);
        // Lowers the line again after the raised entry; the text font stays selected.
        z.FormZeile += Grundlinienausgleich(z);
    };
    if (!beginn.isEmpty())
        einzeln(u"Behandlungsbeginn:"_s, beginn);
    else if (!ende.isEmpty())
        einzeln(u"Behandlungsende:"_s, ende);
}

void Formulardruck::GemaessVerordnung()
{
    const bool gesetzt = befund.AlsBoolean(u"F14GemaesVerordnCheckBox"_s);
    if (!allesDrucken && !gesetzt)
        return;
    VordruckSchriftWaehlen(z);
    FormularZeileVorschieben(z, Rund(T * 2.5));
    const double ende = Bei(z, u"Behandlung gemäß Verordnung"_s, z.FormRandLinks);
    // The box stands 5 mm after the end of the label.
    KaestchenDrucken(z, ende + 50, gesetzt);
}

// Each free text has its own count of placeholder lines for the empty case: 5, 2 and 3.
void Formulardruck::Freitexte()
{
    struct Freitext {
        QString feld;
        int leerzeilen;
        QString beschriftung;
    };
    static const Freitext freitexte[] = {
        {u"F14StandDerTherapieMemo"_s, 5,
         u"Stand der Therapie (aktueller Befund) im Hinblick auf die Therapieziele:"_s},
        {u"F14AngewVerfahrenMemo"_s, 2, u"Angewandte Therapieverfahren:"_s},
        {u"F14PrognoseMemo"_s, 3, u"Prognostische Einschätzung mit Angabe der Restsymptomatik:"_s},
    };
    for (const Freitext& f : freitexte) {
        const QString text = Memo(f.feld, f.leerzeilen);
        if (!allesDrucken && text.isEmpty())
            continue;
        VordruckSchriftWaehlen(z);
        FormularZeileVorschieben(z, Rund(T * 2.5));
        Bei(z, f.beschriftung, z.FormRandLinks);
        TextSchriftWaehlen(z);
        FormularZeileVorschieben(z, Hoehe(z));
        Bei(z, text, z.FormRandLinks);
    }
}

void Formulardruck::Therapieaenderung()
{
    // The three checkboxes, in the order of their labels printed below.
    const bool kaestchen[] = {befund.AlsBoolean(u"F14TherapieFreqCheckBox"_s),
                              befund.AlsBoolean(u"F14EinzeltherapieCheckBox"_s),
                              befund.AlsBoolean(u"F14GruppeTherapieCheckBox"_s)};
    const bool einesGesetzt = kaestchen[0] || kaestchen[1] || kaestchen[2];
    const bool mitKaestchen = einesGesetzt || allesDrucken;
    const QString text = Memo(u"F14BegrAenderungMemo"_s, 3);
    if (mitKaestchen || !text.isEmpty()) {
        VordruckSchriftWaehlen(z);
        FormularZeileVorschieben(z, Rund(T * 2.5));
        // With boxes following, the sentence ends at "der" and the box labels complete it; with
        // the reason text alone it needs the complete wording.
        Bei(z,
            mitKaestchen ? u"Nach Rücksprache mit dem verordnenden Arzt Änderung der"_s
                         : u"Nach Rücksprache mit dem verordnenden Arzt Änderung der Therapie:"_s,
            z.FormRandLinks);
    }
    if (mitKaestchen) {
        FormularZeileVorschieben(z, Rund(T * 1.5));
        z.FormSpalte = z.FormRandLinks;
        const QString beschriftungen[] = {u"Therapiefrequenz"_s, u"Einzeltherapie"_s,
                                          u"Gruppentherapie"_s};
        for (int i = 0; i < 3; ++i) {
            const double kaestchenEnde = KaestchenDrucken(z, z.FormSpalte, kaestchen[i]);
            // Each label starts 2 mm after its box; the groups are 5 mm apart.
            z.FormSpalte = Bei(z, beschriftungen[i], kaestchenEnde + 20);
            if (i < 2)
                z.FormSpalte += 50;
        }
    }
    // Whenever this holds, the boxes were printed too, so "wegen:" follows the last box label on
    // the same line.
    if ((einesGesetzt && !text.isEmpty()) || allesDrucken) {
        z.FormSpalte += 50;
        BeiSpalte(z, u"wegen:"_s);
    }
    if (allesDrucken || !text.isEmpty()) {
        TextSchriftWaehlen(z);
        // The reason starts 1.5 T below the box row, or one line below the sentence when there are
        // no boxes.
        FormularZeileVorschieben(z, mitKaestchen ? Rund(T * 1.5) : Hoehe(z));
        Bei(z, text, z.FormRandLinks);
    }
}

void Formulardruck::Behandlungsabbruch()
{
    const QString abbruch = Trimmen(Feld(u"F14TherapieAbbruchEdit"_s));
    const QString sitzungen = Trimmen(Feld(u"F14AnzahlSitzungenEdit"_s));
    const QString text = Memo(u"F14BegrAbbruchMemo"_s, 5);
    // The section is left out entirely only when date, count and reason are all empty.
    if (!allesDrucken && abbruch.isEmpty() && sitzungen.isEmpty() && text.isEmpty())
        return;
    VordruckSchriftWaehlen(z);
    FormularZeileVorschieben(z, Rund(T * 2.5));
    z.FormSpalte = z.FormRandLinks;
    BeiSpalte(z, u"Behandlungsabbruch"_s);
    if (allesDrucken || !abbruch.isEmpty()) {
        z.FormSpalte += z.drucker->TextBreite(u" "_s);
        BeiSpalte(z, u"am"_s);
        Eintrag(z, DatumDrucktext(abbruch), datumsMuster);
        z.FormSpalte += 50;
        // The line is lowered again here without switching the font back; each later segment
        // selects the form font itself.
        z.FormZeile += Grundlinienausgleich(z);
    }
    if (allesDrucken || !sitzungen.isEmpty()) {
        VordruckSchriftWaehlen(z);
        // The space is needed only when the "am" segment was not printed; otherwise its 5 mm gap
        // already separates the words.
        if (!allesDrucken && abbruch.isEmpty())
            z.FormSpalte += z.drucker->TextBreite(u" "_s);
        BeiSpalte(z, u"nach"_s);
        Eintrag(z, sitzungen, sitzungsMuster);
        ZurueckZuDenBeschriftungen(z);
        BeiSpalte(z, u"Sitzungen"_s);
    }
    if (allesDrucken || !text.isEmpty()) {
        VordruckSchriftWaehlen(z);
        z.FormSpalte += z.drucker->TextBreite(u" "_s);
        BeiSpalte(z, u"wegen:"_s);
        TextSchriftWaehlen(z);
        FormularZeileVorschieben(z, Hoehe(z));
        Bei(z, text, z.FormRandLinks);
    }
}

void Formulardruck::StempelUndGruss()
{
    // The content end is where the greeting goes, 5 mm below it.
    int inhaltsEnde = z.FormZeile;
    if (Schalter(u"F14StempelfeldDrucken"_s)) {
        FormularZeileVorschieben(z, 400);
        // The row can only go back up on a page break; then the box is placed 40 mm below the new
        // page's top margin. Example: content ending at 1000 with text height 40 gives row 1400,
        // greeting at 1050, box top 1090, bottom 1440.
        if (z.FormZeile < inhaltsEnde) {
            inhaltsEnde = z.FormRandOben;
            z.FormZeile = z.FormRandOben + 400;
        }
        TextSchriftWaehlen(z);
        // With patient data the date is already in the head, so only its room is kept here.
        const QString datum = Schalter(u"F14PatientdatenDrucken"_s)
                                  ? QString()
                                  : DatumDrucktext(Trimmen(Feld(u"F14BefundDatumEdit"_s)));
        // The date starts 70 mm left of the right limit; the stamp box follows 2 mm after the date
        // or after its reserved room.
        z.FormSpalte = z.FormRandLinks + z.FormNutzbreite - 700;
        if (datum.isEmpty())
            z.FormSpalte += z.drucker->TextBreite(datumsMuster);
        else
            z.FormSpalte = FormularTextDrucken(z, datum, z.FormSpalte, z.FormSpalte);
        StempelfeldDrucken(z, z.FormSpalte + 20, z.FormZeile + Hoehe(z) - 350, 350);
    }
    if (Schalter(u"F14VerabschiedungDrucken"_s)) {
        z.FormZeile = inhaltsEnde + 50;
        TextSchriftWaehlen(z);
        Bei(z, einst.lesen(u"F14VerabschiedungText"_s).value_or(QString()), z.FormRandLinks);
    }
}

// A long paragraph is measured again after every cut at a break character;
// starting from the shortest beginning that no longer fits on a whole line
// gives the same line with far fewer measurements of long texts.
QString AufPlatzKuerzen(Drucker& d, const QString& teil, double platz)
{
    if (d.TextBreite(teil) <= platz)
        return teil;
    // Invariant: the first passt characters fit and the first zuBreit do not; zuBreit starts at
    // the whole piece, which 536 found too wide, and the width is assumed to grow with each added
    // character.
    qsizetype passt = 0;
    qsizetype zuBreit = teil.size();
    while (zuBreit - passt > 1) {
        const qsizetype mitte = (passt + zuBreit) / 2;
        if (d.TextBreite(teil.left(mitte)) > platz)
            zuBreit = mitte;
        else
            passt = mitte;
    }
    // One character more than the longest beginning that fits: if 37 characters fit and 38 do not,
    // 38 are returned, so a break character in position 37 can still be found by the caller's cut.
    return teil.left(zuBreit);
}

} // namespace

// Example: text height 45 and label height 30 give round(9.9) = 10.
int Grundlinienausgleich(const FormularZustand& z)
{
    return Rund((z.TextSchrift.hoehe - z.VordruckSchrift.hoehe) * 0.66);
}

void FormularRaenderLesen(FormularZustand& z, const Parameterdatei& einst)
{
    // Example: a page margin of 20 mm and a non-printable margin of 5 mm give 150; the address
    // distance is not reduced by the printer's margin.
    const auto rand = [&](const QString& seite) {
        return std::max(0, (DruckMm(einst, u"F14Seitenrand"_s + seite) -
                            DruckMm(einst, u"NichtDruckBarRand"_s + seite)) *
                               10);
    };
    z.FormRandLinks = rand(u"Links"_s);
    z.FormRandRechts = rand(u"Rechts"_s);
    z.FormRandOben = rand(u"Oben"_s);
    z.FormRandUnten = rand(u"Unten"_s);
    z.FormAdressAbstand = DruckMm(einst, u"F14AbstandAdressfensterOben"_s) * 10;
}

// In this file it runs after the job is begun; the page size is the printer's printable area in
// whole millimetres, times 10.
void FormularSeiteEinrichten(FormularZustand& z, const Parameterdatei& einst)
{
    z.FormSeitenbreite = z.drucker->DruckbreiteMm() * 10;
    z.FormSeitenhoehe = z.drucker->DruckhoeheMm() * 10;
    z.FormZeile = z.FormRandOben;
    z.TextSchrift.name = DruckWert(einst, u"F14GenerierenSchriftart"_s);
    z.TextSchrift.farbe = DruckFarbe(einst, u"F14GenerierenSchriftfarbe"_s);
    z.TextSchrift.hoehe = DruckSchriftHoehe(einst, u"F14GenerierenSchriftgroesse"_s, 40);
    z.VordruckSchrift.name = DruckWert(einst, u"F14GenerierenVordruckSchriftart"_s);
    z.VordruckSchrift.farbe = DruckFarbe(einst, u"F14GenerierenVordruckSchriftfarbe"_s);
    z.VordruckSchrift.hoehe =
        DruckSchriftHoehe(einst, u"F14GenerierenVordruckSchriftgroesse"_s, 40);
    z.TitelSchrift = z.VordruckSchrift;
    // The title font takes the form font's name and colour and has its own height, 40 by default.
    z.TitelSchrift.hoehe =
        DruckSchriftHoehe(einst, u"F14GenerierenVordruckTitelSchriftgroesse"_s, 40);
    z.TitelSchrift.fett = true;
}

void TextSchriftWaehlen(FormularZustand& z)
{
    SchriftWaehlen(z, z.TextSchrift);
}

void VordruckSchriftWaehlen(FormularZustand& z)
{
    SchriftWaehlen(z, z.VordruckSchrift);
}

// SchriftWaehlen does not take over the bold flag of TitelSchrift, so bold is set here; underline
// stays as it was.
void TitelSchriftWaehlen(FormularZustand& z)
{
    SchriftWaehlen(z, z.TitelSchrift);
    StilSetzen(z, true, z.drucker->Schrift().unterstrichen);
}

void FormularSeitennummerDrucken(FormularZustand& z)
{
    const int lh = Hoehe(z);
    const QString text = u"Seite "_s + QString::number(z.drucker->Seitennummer());
    // Placed one line height in from the right and bottom edges of the page, not from the margins,
    // in whatever font is current.
    z.drucker->TextAusgeben(Rund(z.FormSeitenbreite - lh - z.drucker->TextBreite(text)),
                            -(z.FormSeitenhoehe - lh), text);
}

void FormularZeileVorschieben(FormularZustand& z, int n)
{
    z.FormZeile += n;
    // A row exactly on the bottom limit still belongs to this page.
    if (z.FormZeile <= z.FormSeitenhoehe - z.FormRandUnten)
        return;
    // The first page's number is printed only when a second page starts, so a one-page print has
    // no number; every later page gets its number as soon as it begins.
    if (z.drucker->Seitennummer() == 1)
        FormularSeitennummerDrucken(z);
    z.drucker->NeueSeite();
    z.FormZeile = z.FormRandOben;
    if (z.drucker->Seitennummer() > 1)
        FormularSeitennummerDrucken(z);
}

double FormularTextDrucken(FormularZustand& z, QString text, double startX, double einzugX)
{
    Drucker& d = *z.drucker;
    const double rechts = z.FormRandLinks + z.FormNutzbreite;
    // Every line advance moves by the current font's height.
    const auto vorschieben = [&] { FormularZeileVorschieben(z, Hoehe(z)); };
    // A blank text returns startX as given, though leading line breaks still move the row down.
    double endeX = startX;
    while (text.startsWith(crlf)) {
        vorschieben();
        text.remove(0, 2);
        startX = einzugX;
    }
    while (!Trimmen(text).isEmpty()) {
        const qsizetype umbruch = text.indexOf(crlf);
        QString teil = umbruch < 0 ? text : text.left(umbruch);
        // Shortened for the wider of the two starts, so the piece is long enough when it is moved
        // to the indent below.
        teil = AufPlatzKuerzen(d, teil, rechts - std::min(startX, einzugX));
        // Each cut keeps the break character and leaves at least one character fewer, so the loop
        // always ends.
        while (startX + d.TextBreite(teil) > rechts) {
            const QString ohneLetztes = teil.left(teil.size() - 1);
            qsizetype k = 0;
            for (const QChar c : u" -,:;"_s)
                k = std::max(k, ohneLetztes.lastIndexOf(c) + 1);
            if (k > 0) {
                teil = teil.left(k);
                continue;
            }
            // Already at the indent, a new line would only leave a blank row.
            if (startX != einzugX)
                vorschieben();
            startX = einzugX;
            // A word without any break character that is wider than a whole line is cut to that
            // width by WortKappen.
            teil = WortKappen(teil, rechts - einzugX,
                              [&d](const QString& t) { return d.TextBreite(t); });
            break;
        }
        d.TextAusgeben(Rund(startX), -z.FormZeile, teil);
        endeX = startX + d.TextBreite(teil);
        text.remove(0, teil.size());
        bool zeilenumbruch = false;
        while (text.startsWith(crlf)) {
            vorschieben();
            text.remove(0, 2);
            startX = einzugX;
            zeilenumbruch = true;
        }
        // Spaces at a wrap point are dropped so the next line does not begin with one.
        text = TrimmenLinks(text);
        // After an explicit line break the row has already moved, so only an automatic wrap moves
        // it here.
        if (!Trimmen(text).isEmpty() && !zeilenumbruch) {
            startX = einzugX;
            vorschieben();
        }
    }
    return endeX;
}

double KaestchenDrucken(FormularZustand& z, double x, bool angekreuzt)
{
    Drucker& d = *z.drucker;
    // The 5 mm square is centred on half the current font height: with height 40 it spans 5 above
    // the row to 45 below it.
    const int oben = z.FormZeile + Rund(Hoehe(z) / 2.0) - 25;
    d.StiftSetzen(2, z.VordruckSchrift.farbe);
    d.Rechteck(Rund(x), -oben, Rund(x) + 50, -(oben + 50));
    if (angekreuzt) {
        DruckSchrift s = d.Schrift();
        const quint32 farbe = s.farbe;
        // The cross takes the entry colour but keeps the current font; the old colour is put back
        // afterwards.
        s.farbe = z.TextSchrift.farbe;
        d.SchriftSetzen(s);
        d.TextAusgeben(Rund(x + (50 - d.TextBreite(u"x"_s)) / 2), -z.FormZeile, u"x"_s);
        s.farbe = farbe;
        d.SchriftSetzen(s);
    }
    return x + 50;
}

void StempelfeldDrucken(FormularZustand& z, double x, int oben, int hoehe)
{
    Drucker& d = *z.drucker;
    const double rechts = z.FormRandLinks + z.FormNutzbreite;
    d.StiftSetzen(2, z.VordruckSchrift.farbe);
    d.Rechteck(Rund(x), -oben, Rund(rechts), -(oben + hoehe));
    VordruckSchriftWaehlen(z);
    const QString beschriftung = u"Stempel und Unterschrift des Leistungserbringers"_s;
    const int fh = Hoehe(z);
    // DruckZeilenAnzahl gets the height and the width in millimetres; the caption's k lines are
    // then placed so they end 1 mm above the lower edge, 1 mm in from x.
    const int k = DruckZeilenAnzahl(d, beschriftung, d.Schrift().name, d.Schrift().fett, fh / 10.0,
                                    (rechts - x - 1) / 10);
    // FormZeile is left at the caption, and the form font stays selected.
    z.FormZeile = oben + hoehe - k * fh - 10;
    FormularTextDrucken(z, beschriftung, x + 10, x + 10);
}

bool TherapieberichtFinden(TTable& befund, const QString& befundID)
{
    // A blank id is refused before the table is opened; each failure is reported and prints
    // nothing.
    if (Trimmen(befundID).isEmpty()) {
        FehlerMeldung(u"Kein Befund zum Drucken geöffnet."_s);
        return false;
    }
    if (!befund.Open()) {
        FehlerMeldung(u"Datenfehler."_s);
        return false;
    }
    if (!befund.Locate(u"BefundID"_s, befundID)) {
        FehlerMeldung(u"Der Befund wurde nicht gefunden."_s);
        return false;
    }
    return true;
}

bool TherapieberichtKomplettDrucken(Drucker& drucker, const F14DruckQuellen& quellen,
                                    const QString& befundID)
{
    TTable befund(quellen.stammdatenVerzeichnis, u"Befunde.DB"_s);
    if (!TherapieberichtFinden(befund, befundID))
        return false;
    const Parameterdatei einst(quellen.parameterDatei);
    Formulardruck f{{}, einst, quellen, befund};
    FormularZustand& z = f.z;
    z.drucker = &drucker;
    f.allesDrucken = DruckSchalter(einst, u"F14GenerierenAlles"_s);
    // Margins come from the settings alone and are read before the job begins; the page size needs
    // the begun job.
    FormularRaenderLesen(z, einst);

    if (!drucker.DokumentBeginnen()) {
        FehlerMeldung(u"Der Druck konnte nicht begonnen werden."_s);
        return false;
    }
    FormularSeiteEinrichten(z, einst);
    f.T = z.TextSchrift.hoehe;
    VordruckSchriftWaehlen(z);
    double breiteste = 0;
    // "Patientin:" is wider than "Patient:", so measuring it keeps the value column the same for
    // both.
    for (const QString& s : {u"Patientin:"_s, u"Geboren:"_s, u"Befund-Nr.:"_s, u"Befund vom:"_s})
        breiteste = std::max(breiteste, drucker.TextBreite(s));
    // Values start 2 mm after the widest label, measured in the form font.
    z.FormWertspalte = z.FormRandLinks + breiteste + 20;
    z.FormNutzbreite = z.FormSeitenbreite - z.FormRandLinks - z.FormRandRechts;

    // The order is fixed: each section continues at the row the one before it left.
    f.PraxisBlock();
    f.Adressfenster();
    f.Titel();
    f.Kopf();
    f.Briefanrede();
    f.Behandlungszeitraum();
    f.GemaessVerordnung();
    f.Freitexte();
    f.Therapieaenderung();
    f.Behandlungsabbruch();
    f.StempelUndGruss();

    // The report table is closed before the job is ended; a failure to end still returns false
    // after everything was drawn.
    befund.Close();
    if (!drucker.DokumentBeenden()) {
        FehlerMeldung(u"Der Druck konnte nicht abgeschlossen werden."_s);
        return false;
    }
    return true;
}

} // namespace tamu
