/*
 * Prints the findings letter for one report ID onto any Drucker, keeping position, columns and
 * settings in a Druckzustand. BefundberichtDrucken reads the margins, checks the ID, the report
 * and the page size before it opens the document, then sets the base font, measures the label
 * columns, prints the practice block and, with the report located again, the letter body. Each
 * failure shows a message and returns false; once the document has begun, failures in this file
 * end it first.
 */
#include "print/befundbrief.h"

#include "core/dialogservice.h"
#include "core/routinen.h"
#include "data/ttable.h"
#include "print/briefbausteine.h"
#include "print/drucker.h"
#include "text/befundprosa.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// Gap added after the widest label, in the units of Spalte's result.
constexpr double Spaltenabstand = 2.0;
const QString Aufzaehlungszeichen = u"-"_s;

void StilSetzen(Drucker& d, bool fett, bool unterstrichen)
{
    DruckSchrift s = d.Schrift();
    s.fett = fett;
    s.unterstrichen = unterstrichen;
    d.SchriftSetzen(s);
}

double Spalte(Drucker& d, std::initializer_list<QString> beschriftungen)
{
    double breiteste = 0;
    for (const QString& b : beschriftungen)
        breiteste = std::max(breiteste, d.TextBreite(b));
    // Width of the widest label divided by 10 plus the gap: a widest width of 200 gives 20 + 2 =
    // 22.
    return breiteste / 10 + Spaltenabstand;
}

void RaenderLesen(Druckzustand& z)
{
    const auto zahl = [&z](const char16_t* name) {
        return TextZuZahl(z.einstellung(QString::fromUtf16(name)));
    };
    z.AbstandAdressfensterOben = zahl(u"AbstandAdressfensterOben");
    // Each margin is the page margin minus the non-printable one, never below 0: 20 and 5 give 15,
    // while 3 and 5 give 0. The address window distance is taken as it is.
    z.RandOben = std::max(0, zahl(u"SeitenrandOben") - zahl(u"NichtDruckBarRandOben"));
    z.RandUnten = std::max(0, zahl(u"SeitenrandUnten") - zahl(u"NichtDruckBarRandUnten"));
    z.RandLinks = std::max(0, zahl(u"SeitenrandLinks") - zahl(u"NichtDruckBarRandLinks"));
    z.RandRechts = std::max(0, zahl(u"SeitenrandRechts") - zahl(u"NichtDruckBarRandRechts"));
}

// Opens Befunde on the report; says what went wrong otherwise.
bool BefundOeffnen(TTable& befunde, const QString& befundID)
{
    if (!befunde.Open()) {
        FehlerMeldung(u"Datenfehler."_s);
        return false;
    }
    if (!befunde.Locate(u"BefundID"_s, Trimmen(befundID))) {
        FehlerMeldung(u"Der Befund wurde nicht gefunden."_s);
        // A report that is not found closes the table again; on success it stays open and located
        // for the caller.
        befunde.Close();
        return false;
    }
    return true;
}

void Beschriftung(Druckzustand& z, const QString& text)
{
    // The label is printed underlined at column 0; the style is then reset to plain, which also
    // clears bold.
    StilSetzen(z.drucker, false, true);
    TextUmbrochenDrucken(z, text, 0, 0);
    StilSetzen(z.drucker, false, false);
}

void PraxisblockDrucken(Druckzustand& z)
{
    StilSetzen(z.drucker, true, false);
    EinstellungsZeileDrucken(z, u"PraxisName"_s, 1);
    StilSetzen(z.drucker, false, false);
    EinstellungsZeileDrucken(z, u"Logopaede"_s, 0);
    EinstellungsZeileDrucken(z, u"PraxisStrasse"_s, 1);
    EinstellungsZeileDrucken(z, u"PraxisOrt"_s, 1);
    EinstellungsZeileDrucken(z, u"PraxisLand"_s, 0);
}

void SymptomeDrucken(Druckzustand& z, const TTable& befund)
{
    const QString& stamm = z.stammdatenVerzeichnis;
    const int lh = Zeilenhoehe(z);
    int anzahl = befund.AlsBoolean(QString::fromUtf16(DyslalieSymptomCheckBox)) ? 1 : 0;
    for (const AndererSymptom& s : AndereSymptome())
        anzahl += befund.AlsBoolean(QString::fromUtf16(s.checkBox)) ? 1 : 0;
    if (!Trimmen(befund.AlsText(QString::fromUtf16(SonstigeSymptomeMemo))).isEmpty())
        ++anzahl;
    // With two or more symptoms each one gets a dash, and its text is indented past the dash: a
    // dash width of 20 gives 2 + Abschnittsspalte + 2.
    const bool aufzaehlung = anzahl >= 2;
    z.Symptomspalte = aufzaehlung ? z.drucker.TextBreite(Aufzaehlungszeichen) / 10 +
                                        z.Abschnittsspalte + Spaltenabstand
                                  : z.Abschnittsspalte;
    const auto strich = [&] {
        if (aufzaehlung)
            TextUmbrochenDrucken(z, Aufzaehlungszeichen, z.Abschnittsspalte, z.Abschnittsspalte);
    };
    const auto anSymptomspalte = [&](const QString& text) {
        return TextUmbrochenDrucken(z, text, z.Symptomspalte, z.Symptomspalte);
    };

    // gedruckt records whether an item came before, so the line advance happens only between
    // items.
    bool gedruckt = false;
    if (befund.AlsBoolean(QString::fromUtf16(DyslalieSymptomCheckBox))) {
        gedruckt = true;
        strich();
        const QString teil1 = DyslalieDruckTextHolen(stamm, befund, 1);
        const double endX = anSymptomspalte(teil1);
        const QString teil2 = DyslalieDruckTextHolen(stamm, befund, 2);
        // Part 2 starts a new line when part 1 had text; otherwise it goes on where part 1 ended
        // and wraps back to the symptom column.
        if (!Trimmen(teil2).isEmpty()) {
            if (!Trimmen(teil1).isEmpty()) {
                ZeileVorschieben(z, lh + 1);
                anSymptomspalte(teil2);
            } else {
                TextUmbrochenDrucken(z, teil2, endX, z.Symptomspalte);
            }
        }
    }
    for (const AndererSymptom& s : AndereSymptome()) {
        if (!befund.AlsBoolean(QString::fromUtf16(s.checkBox)))
            continue;
        if (gedruckt)
            ZeileVorschieben(z, lh + 1);
        strich();
        gedruckt = true;
        anSymptomspalte(AndereSymptomeDruckTextHolen(stamm, QString::fromUtf16(s.symptom), befund,
                                                     s.optionen, {}));
        // A symptom's remark goes on its own line below the symptom.
        const QString bemerkung =
            AndereSymptomeDruckTextHolen(stamm, {}, befund, s.optionen, QString::fromUtf16(s.memo));
        if (!bemerkung.isEmpty()) {
            ZeileVorschieben(z, lh + 1);
            anSymptomspalte(bemerkung);
        }
    }
    const QString sonstige = AndereSymptomeDruckTextHolen(stamm, {}, befund, 0,
                                                          QString::fromUtf16(SonstigeSymptomeMemo));
    if (!sonstige.isEmpty()) {
        if (gedruckt)
            ZeileVorschieben(z, lh + 1);
        strich();
        anSymptomspalte(sonstige);
    }
}

// Steps 7 to 27 of the letter, on the report located in `befund`.
void BriefinhaltDrucken(Druckzustand& z, const TTable& befund)
{
    const int lh = Zeilenhoehe(z);
    const bool arztAdresse = z.schalter(u"AdresseArztDrucken"_s);
    const bool absender = z.schalter(u"AbsenderImAdressfensterDrucken"_s);
    // The same start line serves whether the doctor's address, the sender line or both go into the
    // address window.
    if (arztAdresse || absender)
        z.AktuelleZeile = -(z.AbstandAdressfensterOben + 1);
    if (absender)
        AbsenderzeileDrucken(z);
    if (arztAdresse)
        ArztAdresseDrucken(z, befund.AlsText(u"ArztID"_s));
    // With only the sender line, six extra lines are added before the four that follow in every
    // case.
    if (absender && !arztAdresse)
        ZeileVorschieben(z, 6 * lh);
    ZeileVorschieben(z, 4 * lh);
    if (z.schalter(u"BefundberichtTitelDrucken"_s)) {
        TitelDrucken(z);
        ZeileVorschieben(z, 4 * lh);
    }

    // The returned gender is used later to phrase the salutation text.
    const QString geschlecht = PatientDrucken(z, befund.AlsText(u"PatientenID"_s));
    // Header rows put the label at column 0 and the value at Kopfspalte.
    const auto kopfzeile = [&](const QString& beschriftung, const QString& wert) {
        TextUmbrochenDrucken(z, beschriftung, 0, 0);
        TextUmbrochenDrucken(z, wert, z.Kopfspalte, z.Kopfspalte);
        ZeileVorschieben(z, lh);
    };
    if (z.schalter(u"BefundNummerDrucken"_s))
        kopfzeile(u"Befund-Nr.:"_s, befund.AlsText(u"BefundIDmanuell"_s));
    kopfzeile(u"Befund vom:"_s, befund.AlsText(u"BefundDatum"_s));

    if (z.schalter(u"BriefanredeDrucken"_s)) {
        ZeileVorschieben(z, lh);
        ZeileVorschieben(z, lh);
        TextZeileDrucken(z,
                         BriefanredeErmitteln(z.stammdatenVerzeichnis, befund.AlsText(u"ArztID"_s),
                                              z.einstellung(u"StandardBriefanrede"_s)),
                         1);
        TextZeileDrucken(z, GeschlechtFormulieren(z.einstellung(u"BriefanredeText"_s), geschlecht),
                         0);
    }
    ZeileVorschieben(z, 2 * lh);

    // A chosen diagnosis is appended, e.g. "Logopädische Diagnose: X".
    QString diagnose = u"Logopädische Diagnose"_s;
    const QString gewaehlt = Trimmen(befund.AlsText(u"LogopDiagnoseComboBox"_s));
    if (!gewaehlt.isEmpty())
        diagnose += u": "_s + gewaehlt;
    StilSetzen(z.drucker, true, false);
    TextZeileDrucken(z, diagnose, 0);
    StilSetzen(z.drucker, false, false);
    ZeileVorschieben(z, lh);

    const QString grundstoerung = GrundstoerungenDruckTextHolen(z.stammdatenVerzeichnis, befund);
    if (!Trimmen(grundstoerung).isEmpty()) {
        Beschriftung(z, u"Grundstörung:"_s);
        TextUmbrochenDrucken(z, grundstoerung, z.Abschnittsspalte, z.Abschnittsspalte);
        ZeileVorschieben(z, 2 * lh);
    }
    Beschriftung(z, u"Symptome:"_s);
    SymptomeDrucken(z, befund);

    const QString bemerkungen = befund.AlsText(u"BemerkungenMemo"_s);
    // Remarks are tested without trimming, so text made only of spaces still prints the label.
    if (!bemerkungen.isEmpty()) {
        ZeileVorschieben(z, 2 * lh);
        Beschriftung(z, u"Bemerkung:"_s);
        TextUmbrochenDrucken(z, bemerkungen, z.Abschnittsspalte, z.Abschnittsspalte);
    }
    ZeileVorschieben(z, 2 * lh);
    Beschriftung(z, u"Therapiebeginn:"_s);
    TextUmbrochenDrucken(z, befund.AlsText(u"Therapiebeginn"_s), z.Abschnittsspalte,
                         z.Abschnittsspalte);

    if (z.schalter(u"VerabschiedungDrucken"_s)) {
        ZeileVorschieben(z, 3 * lh);
        TextUmbrochenDrucken(z, z.einstellung(u"VerabschiedungText"_s), 0, 0);
    }
}

} // namespace

bool BefundberichtDrucken(Drucker& drucker, const DruckQuellen& quellen, const QString& befundID)
{
    Druckzustand z(drucker, quellen);
    // The margins are read before the ID is checked.
    RaenderLesen(z);
    if (Trimmen(befundID).isEmpty()) {
        FehlerMeldung(u"Kein Befund zum Drucken geöffnet."_s);
        return false;
    }
    {
        // This first lookup, in its own scope, only checks that the report exists before the
        // printer is opened.
        TTable befunde(z.stammdatenVerzeichnis, u"Befunde.DB"_s);
        if (!BefundOeffnen(befunde, befundID))
            return false;
    }
    z.Seitenbreite = drucker.DruckbreiteMm();
    z.Seitenhoehe = drucker.DruckhoeheMm();
    // The page size is checked before the document begins: a width of 200 with 15 mm on each side
    // leaves 170.
    z.Textbreite = z.Seitenbreite - z.RandLinks - z.RandRechts;
    if (z.Textbreite <= 0 || z.Seitenhoehe - z.RandOben - z.RandUnten <= 0) {
        FehlerMeldung(u"Die eingestellten Seitenränder sind größer als die bedruckbare Seite. "
                      u"Bitte prüfen Sie die Seitenränder in den Optionen."_s);
        return false;
    }
    if (!drucker.DokumentBeginnen()) {
        FehlerMeldung(u"Der Drucker konnte nicht geöffnet werden. Es wurde nichts gedruckt."_s);
        return false;
    }
    DruckbereichEinrichten(z);
    // The sizes are read again after DruckbereichEinrichten, so the text width follows what the
    // printer reports after setup.
    z.Seitenbreite = drucker.DruckbreiteMm();
    z.Seitenhoehe = drucker.DruckhoeheMm();
    z.Textbreite = z.Seitenbreite - z.RandLinks - z.RandRechts;

    DruckSchrift basis;
    basis.name = Trimmen(z.einstellung(u"Schriftart"_s));
    // A blank font name falls back to Arial.
    if (basis.name.isEmpty())
        basis.name = u"Arial"_s;
    basis.hoehe = SchrifthoeheLesen(z.einstellung(u"Schriftgroesse"_s), 40);
    basis.farbe = FarbeLesen(z.einstellung(u"Schriftfarbe"_s));
    drucker.SchriftSetzen(basis);
    // The columns are measured after the base font is set, because TextBreite measures with the
    // current font.
    z.Kopfspalte =
        Spalte(drucker, {u"Patientin:"_s, u"Geboren:"_s, u"Befund-Nr.:"_s, u"Befund vom:"_s});
    z.Abschnittsspalte = Spalte(
        drucker, {u"Grundstörung:"_s, u"Symptome:"_s, u"Bemerkung:"_s, u"Therapiebeginn:"_s});

    if (z.schalter(u"AdresseLogopPraxisDrucken"_s))
        PraxisblockDrucken(z);

    {
        TTable befunde(z.stammdatenVerzeichnis, u"Befunde.DB"_s);
        // If the report can no longer be located, the document already begun is ended before
        // returning.
        if (!BefundOeffnen(befunde, befundID)) {
            drucker.DokumentBeenden();
            return false;
        }
        BriefinhaltDrucken(z, befunde);
    }
    // Only a failure to end the document is reported as an incomplete print.
    if (!drucker.DokumentBeenden()) {
        FehlerMeldung(u"Der Befundbericht konnte nicht vollständig gedruckt werden."_s);
        return false;
    }
    return true;
}

} // namespace tamu
