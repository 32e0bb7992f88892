// The layout steps of the findings letter: lines, wrapping, page breaks.
#include "core/routinen.h"
#include "data/ttable.h"
#include "print/befundbrief.h"
#include "print/briefbausteine.h"
#include "print/drucker.h"
#include "print/zeilenumbruch.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// The separator the wrapping loop searches for and removes two characters at a time.
const QString CrLf = u"\r\n"_s;

// std::lround rounds halves away from zero, unlike the half-to-even rule in Zeilenhoehe.
int Runden(double x)
{
    return int(std::lround(x));
}

// Font height and style of the printer, saved and put back around a line in
// another font.
class SchriftMerken {
public:
    // Takes a copy of the whole font when constructed. The destructor puts it back on every exit
    // from the scope, early returns included. Copying is deleted so the font is restored exactly
    // once.
    explicit SchriftMerken(Drucker& d)
        : drucker_(d)
        , schrift_(d.Schrift())
    {}
    ~SchriftMerken() { drucker_.SchriftSetzen(schrift_); }
    SchriftMerken(const SchriftMerken&) = delete;
    SchriftMerken& operator=(const SchriftMerken&) = delete;

private:
    Drucker& drucker_;
    DruckSchrift schrift_;
};

// Changes only bold and underline and keeps height and name. Nothing restores the old style
// afterwards, which is why ArztAdresseDrucken resets it itself.
void StilSetzen(Drucker& d, bool fett, bool unterstrichen)
{
    DruckSchrift s = d.Schrift();
    s.fett = fett;
    s.unterstrichen = unterstrichen;
    d.SchriftSetzen(s);
}

} // namespace

Druckzustand::Druckzustand(Drucker& d, const DruckQuellen& q)
    : drucker(d)
    , stammdatenVerzeichnis(q.stammdatenVerzeichnis)
    , parameter(q.parameterDatei)
{}

QString Druckzustand::einstellung(const QString& name) const
{
    return parameter.lesen(name).value_or(QString());
}

// The font height is in tenths of a millimetre and the result is in whole millimetres. A negative
// height counts as 0.
int Zeilenhoehe(Druckzustand& z)
{
    // Halves go to the even neighbour: 2,5 mm gives 2, 5,5 mm gives 6.
    const int h = std::max(z.drucker.Schrift().hoehe, 0);
    int mm = h / 10;
    const int rest = h % 10;
    if (rest > 5 || (rest == 5 && mm % 2 == 1))
        ++mm;
    return mm;
}

void DruckbereichEinrichten(Druckzustand& z)
{
    // Puts the current line at the top margin: RandOben 20 gives -20.
    z.AktuelleZeile = -z.RandOben;
}

void SeitennummerDrucken(Druckzustand& z)
{
    const QString text = u"Seite "_s + QString::number(z.drucker.Seitennummer());
    const int lh = Zeilenhoehe(z);
    // Printer coordinates are tenths of a millimetre. The text is right-aligned to end one line
    // height short of the page edge, not the margin. With width 210, line height 4 and text width
    // 150, x is 2100 - 40 - 150 = 1910.
    const int x = Runden(z.Seitenbreite * 10 - lh * 10 - z.drucker.TextBreite(text));
    z.drucker.TextAusgeben(x, -(z.Seitenhoehe - lh) * 10, text);
}

void ZeileVorschieben(Druckzustand& z, int mm)
{
    z.AktuelleZeile -= mm;
    // The lowest usable line is -(Seitenhoehe - RandUnten). With 297 and 20 that is -277, so a
    // line at -275 advanced by 4 lands on -279 and forces a new page.
    if (z.AktuelleZeile >= -(z.Seitenhoehe - z.RandUnten))
        return;
    // Page 1 is numbered only when a second page starts, so a one-page letter gets no page number.
    // Every later page is numbered as soon as it begins.
    if (z.drucker.Seitennummer() == 1)
        SeitennummerDrucken(z);
    z.drucker.NeueSeite();
    DruckbereichEinrichten(z);
    if (z.drucker.Seitennummer() > 1)
        SeitennummerDrucken(z);
}

double TextUmbrochenDrucken(Druckzustand& z, const QString& eingabe, double startX, double einzugX)
{
    Drucker& d = z.drucker;
    const BreitenFunktion breite = [&d](const QString& s) { return d.TextBreite(s); };
    // Widths here are in the printer's 0.1 mm units, while startX and einzugX are in millimetres.
    // With Textbreite 170 and startX 30, the first line has 1700 - 300 = 1400 units.
    const double verfuegbar = z.Textbreite * 10.0;
    QString text = ZeilenumbruecheVereinheitlichen(eingabe);
    double endX = startX;
    while (text.startsWith(CrLf)) {
        ZeileVorschieben(z, Zeilenhoehe(z));
        text.remove(0, 2);
        startX = einzugX;
    }
    while (!Trimmen(text).isEmpty()) {
        const qsizetype umbruch = text.indexOf(CrLf);
        // Each round fits only the text up to the next line break into the space left on the
        // current line.
        Einpassung e = AnBruchstelleEinpassen(umbruch < 0 ? text : text.left(umbruch),
                                              verfuegbar - startX * 10, breite);
        QString stueck = e.stueck;
        if (!e.passt) {
            // A single word too wide for the rest of the line: it starts a
            // line of its own, cut when even that is too narrow.
            if (startX != einzugX)
                ZeileVorschieben(z, Zeilenhoehe(z));
            startX = einzugX;
            // The cut piece is shorter than the word, so the removal below leaves the rest of the
            // word for the next round.
            stueck = WortKappen(stueck, verfuegbar - einzugX * 10, breite);
        }
        // The x position adds the left margin, because startX counts from the margin.
        d.TextAusgeben(Runden(startX * 10) + z.RandLinks * 10, z.AktuelleZeile * 10, stueck);
        endX = startX + breite(stueck) / 10;
        text.remove(0, stueck.size());
        bool zeilenumbruch = false;
        while (text.startsWith(CrLf)) {
            ZeileVorschieben(z, Zeilenhoehe(z));
            text.remove(0, 2);
            startX = einzugX;
            zeilenumbruch = true;
        }
        text = TrimmenLinks(text);
        // Text left over with no line break consumed means the line wrapped, so the next piece
        // goes on a new line at the indent. A line break already advanced the line, so no extra
        // advance is made in that case.
        if (!Trimmen(text).isEmpty() && !zeilenumbruch) {
            startX = einzugX;
            ZeileVorschieben(z, Zeilenhoehe(z));
        }
    }
    return endX;
}

void TextZeileDrucken(Druckzustand& z, const QString& text, int extra)
{
    // Empty text draws nothing and does not advance the line either.
    if (text.isEmpty())
        return;
    TextUmbrochenDrucken(z, text, 0, 0);
    // TextUmbrochenDrucken stays on its last line, so this advance plus extra millimetres starts
    // the next text on a fresh line.
    ZeileVorschieben(z, Zeilenhoehe(z) + extra);
}

void EinstellungsZeileDrucken(Druckzustand& z, const QString& name, int extra)
{
    const QString wert = z.einstellung(name);
    // A blank setting is skipped entirely and leaves no empty line.
    if (!Trimmen(wert).isEmpty())
        TextZeileDrucken(z, wert, extra);
}

void TitelDrucken(Druckzustand& z)
{
    const QString text = Trimmen(z.einstellung(u"BefundberichtTitelDruckText"_s));
    if (text.isEmpty())
        return;
    Drucker& d = z.drucker;
    SchriftMerken merken(d);
    DruckSchrift s = d.Schrift();
    // Without a usable setting, the title is 2 mm taller than the current font (+20 in 0.1 mm).
    s.hoehe = SchrifthoeheLesen(z.einstellung(u"SchriftgroesseTitel"_s), s.hoehe + 20);
    s.fett = true;
    s.unterstrichen = false;
    d.SchriftSetzen(s);
    // A title wider than the page starts at its left edge rather than off it.
    const int x = std::max(0, (z.Seitenbreite * 10 - Runden(d.TextBreite(text))) / 2);
    // The line is not advanced here; the caller moves on. The saved font is put back on return.
    d.TextAusgeben(x, z.AktuelleZeile * 10, text);
}

void AbsenderzeileDrucken(Druckzustand& z)
{
    QString text = Trimmen(z.einstellung(u"AbsenderImAdressfensterText"_s));
    // A sender text in the settings takes precedence over the line built from the practice data.
    if (text.isEmpty())
        text = AbsenderZeileFestlegen(z.parameter);
    if (text.isEmpty())
        return;
    Drucker& d = z.drucker;
    {
        // The font is restored when this block closes, so the advance below uses the normal font's
        // line height, not the smaller sender font.
        SchriftMerken merken(d);
        DruckSchrift s = d.Schrift();
        s.hoehe = SchrifthoeheLesen(z.einstellung(u"SchriftgroesseAbs"_s), s.hoehe - 20);
        s.unterstrichen = true;
        d.SchriftSetzen(s);
        TextUmbrochenDrucken(z, text, 0, 0);
    }
    ZeileVorschieben(z, Zeilenhoehe(z));
}

void ArztAdresseDrucken(Druckzustand& z, const QString& arztID)
{
    TTable aerzte(z.stammdatenVerzeichnis, u"Aerzte.DB"_s);
    // If the table cannot be opened or the doctor is not found, nothing is printed and the line
    // does not move.
    if (!aerzte.Open())
        return;
    if (Trimmen(arztID).isEmpty() || !aerzte.Locate(u"ArztID"_s, Trimmen(arztID)))
        return;
    const auto feld = [&aerzte](const char16_t* name) {
        return aerzte.AlsText(QString::fromUtf16(name));
    };
    Drucker& d = z.drucker;
    StilSetzen(d, true, false);
    // The bold practice name is followed by an extra 1 mm, as is the street line.
    TextZeileDrucken(z, Trimmen(feld(u"PraxisName")), 1);
    StilSetzen(d, false, false);
    TextZeileDrucken(z,
                     Trimmen(feld(u"ArztTitel") + u' ' +
                             Trimmen(feld(u"ArztVorname") + u' ' + feld(u"ArztName"))),
                     0);
    TextZeileDrucken(z, Trimmen(feld(u"PraxisStrasse") + u' ' + feld(u"PraxisHausnummer")), 1);
    TextZeileDrucken(z, Trimmen(feld(u"PraxisPLZ") + u' ' + feld(u"PraxisOrt")), 0);
    const QString land = Trimmen(feld(u"PraxisLand"));
    if (!land.isEmpty()) {
        // A country line, when present, gets a 1 mm gap above and below it.
        ZeileVorschieben(z, 1);
        TextZeileDrucken(z, land, 1);
    }
}

QString PatientDrucken(Druckzustand& z, const QString& patientenID)
{
    QString geschlecht = u"M"_s;
    TTable patienten(z.stammdatenVerzeichnis, u"Patienten.DB"_s);
    // On failure nothing is printed and "M" is returned.
    if (!patienten.Open())
        return geschlecht;
    if (Trimmen(patientenID).isEmpty() || !patienten.Locate(u"PatientenID"_s, Trimmen(patientenID)))
        return geschlecht;
    const auto feld = [&patienten](const char16_t* name) {
        return patienten.AlsText(QString::fromUtf16(name));
    };
    geschlecht = feld(u"Geschlecht").toUpper();
    const int lh = Zeilenhoehe(z);
    // Any gender other than "W" gets the label "Patient:".
    TextUmbrochenDrucken(z, geschlecht == u"W"_s ? u"Patientin:"_s : u"Patient:"_s, 0, 0);
    // The label leaves the line position where it was, so the name lands on the same line at
    // Kopfspalte.
    TextUmbrochenDrucken(
        z, Trimmen(feld(u"Titel") + u' ' + Trimmen(feld(u"Vorname") + u' ' + feld(u"Name"))),
        z.Kopfspalte, z.Kopfspalte);
    ZeileVorschieben(z, lh);
    TextUmbrochenDrucken(z, u"Geboren:"_s, 0, 0);
    TextUmbrochenDrucken(z, feld(u"Geburtstag"), z.Kopfspalte, z.Kopfspalte);
    ZeileVorschieben(z, lh);
    return geschlecht;
}

} // namespace tamu
