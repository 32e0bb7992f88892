/*
 * Fills the bookmarks of a report template in the word processor from the practice, patient and
 * report tables. The practice and patient functions each open their own table in the master-data
 * folder, locate one row by its ID and write its fields. BefundInWord instead takes a table
 * already positioned on the report row. Each field goes through TextInWordBeiTextmarke: select the
 * bookmark, then type over it, or delete its content when the text is empty. The symptoms and the
 * remark work on the selection directly, to build paragraphs or to remove the remark's line.
 */
#include "word/textmarken.h"

#include "core/routinen.h"
#include "data/ttable.h"
#include "text/befundprosa.h"
#include "word/wordanwendung.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// The two halves of a name, each part trimmed where they meet.
QString verbunden(const QString& a, const QString& b)
{
    // With an empty first part the joining space ends up at the start and is trimmed away, so ("",
    // "Max") gives "Max" and a missing title leaves no stray space.
    return Trimmen(a + u" "_s + b);
}

void symptomeInWord(WordAnwendung& word, const QString& stammdaten, const TTable& befund)
{
    // Typing goes to the current selection should the bookmark be missing.
    if (word.geheZuTextmarke(u"Text12"_s))
        word.loeschen();
    // Tracks whether anything has been typed yet, so a paragraph break goes only between entries:
    // two checked symptoms give text, break, text, with no break before the first.
    bool geschrieben = false;
    const auto absatz = [&](const QString& text) {
        if (geschrieben)
            word.absatzEinfuegen();
        geschrieben = true;
        word.textEingeben(text);
    };
    // The order in the document is the dyslalia text, then the other symptoms in the order
    // AndereSymptome lists them, then the free "other" text.
    if (befund.AlsBoolean(QString::fromUtf16(DyslalieSymptomCheckBox)))
        absatz(DyslalieDruckTextHolen(stammdaten, befund, 0));
    for (const AndererSymptom& s : AndereSymptome()) {
        if (befund.AlsBoolean(QString::fromUtf16(s.checkBox)))
            absatz(AndereSymptomeDruckTextHolen(stammdaten, QString::fromUtf16(s.symptom), befund,
                                                s.optionen, QString::fromUtf16(s.memo)));
    }
    // The free text is asked for with an empty symptom name and option 0, and is typed only when
    // it comes back non-empty.
    const QString sonstige = AndereSymptomeDruckTextHolen(stammdaten, QString(), befund, 0,
                                                          QString::fromUtf16(SonstigeSymptomeMemo));
    if (!sonstige.isEmpty()) {
        if (geschrieben)
            word.absatzEinfuegen();
        word.textEingeben(sonstige);
    }
}

void bemerkungInWord(WordAnwendung& word, const QString& bemerkung)
{
    if (!bemerkung.isEmpty()) {
        // Without the Text13b bookmark nothing is typed at Text13 either, so a remark never
        // appears without its heading.
        if (!TextInWordBeiTextmarke(word, u"Text13b"_s, u"Bemerkung"_s))
            return;
        if (word.geheZuTextmarke(u"Text13"_s))
            word.textEingeben(bemerkung);
        return;
    }
    // The remark's line goes as a whole: its text, then the heading with
    // what follows it up to the next paragraph.
    if (!word.geheZuTextmarke(u"Text13"_s) || !word.loeschen())
        return;
    if (!word.geheZuTextmarke(u"Text13b"_s))
        return;
    // The first deletion removes the heading's selected range; with nothing selected after that,
    // each further deletion removes the character after the insertion point. This stops at the
    // first deletion that fails.
    for (int i = 0; i < 4; ++i)
        if (!word.loeschen())
            return;
}

} // namespace

// The result comes from textEingeben or loeschen, so it is also false when the bookmark exists but
// typing or deleting fails.
bool TextInWordBeiTextmarke(WordAnwendung& word, const QString& textmarke, const QString& text)
{
    if (!word.geheZuTextmarke(textmarke))
        return false;
    if (!text.isEmpty())
        return word.textEingeben(text);
    return word.loeschen();
}

void PraxisdatenInWord(WordAnwendung& word, const QString& stammdatenVerzeichnis,
                       const QString& standardBriefanrede, const QString& arztID)
{
    TTable aerzte(stammdatenVerzeichnis, u"Aerzte.DB"_s);
    if (!aerzte.Open())
        return;
    // A blank ID or an unknown one writes nothing, and the template's placeholder text stays.
    if (Trimmen(arztID).isEmpty() || !aerzte.Locate(u"ArztID"_s, Trimmen(arztID), true))
        return;
    const auto feld = [&aerzte](const char16_t* name) {
        return aerzte.AlsText(QString::fromUtf16(name));
    };
    TextInWordBeiTextmarke(word, u"Text1"_s, feld(u"PraxisName"));
    TextInWordBeiTextmarke(
        word, u"Text2"_s,
        verbunden(feld(u"ArztTitel"), verbunden(feld(u"ArztVorName"), feld(u"ArztName"))));
    TextInWordBeiTextmarke(word, u"Text3"_s,
                           verbunden(feld(u"PraxisStrasse"), feld(u"PraxisHausnummer")));
    TextInWordBeiTextmarke(word, u"Text4"_s, feld(u"PraxisPLZ"));
    TextInWordBeiTextmarke(word, u"Text5"_s, feld(u"PraxisOrt"));
    TextInWordBeiTextmarke(word, u"Text6"_s, feld(u"PraxisLand"));
    // The stored salutation is used as it stands unless it is blank or only spaces; in that case
    // the caller's default is used.
    const QString anrede = feld(u"BriefAnrede");
    TextInWordBeiTextmarke(word, u"Text15"_s,
                           Trimmen(anrede).isEmpty() ? standardBriefanrede : anrede);
}

void PatientendatenInWord(WordAnwendung& word, const QString& stammdatenVerzeichnis,
                          const QString& patientenID)
{
    TTable patienten(stammdatenVerzeichnis, u"Patienten.DB"_s);
    if (!patienten.Open())
        return;
    if (Trimmen(patientenID).isEmpty() ||
        !patienten.Locate(u"PatientenID"_s, Trimmen(patientenID), true))
        return;
    // Compared in upper case, so "w" counts as female too; any other value, including an empty
    // one, gives the male forms.
    const bool weiblich = patienten.AlsText(u"Geschlecht"_s).toUpper() == u"W"_s;
    TextInWordBeiTextmarke(word, u"Text8"_s, weiblich ? u"Patientin"_s : u"Patient"_s);
    TextInWordBeiTextmarke(word, u"Text18"_s, weiblich ? u"der Patientin"_s : u"des Patienten"_s);
    TextInWordBeiTextmarke(
        word, u"Text9"_s,
        verbunden(patienten.AlsText(u"Titel"_s),
                  verbunden(patienten.AlsText(u"VorName"_s), patienten.AlsText(u"Name"_s))));
    TextInWordBeiTextmarke(word, u"Text10"_s, patienten.AlsText(u"Geburtstag"_s));
}

void BefundInWord(WordAnwendung& word, const QString& stammdaten, const TTable& befund)
{
    TextInWordBeiTextmarke(word, u"Text7"_s, befund.AlsText(u"BefundDatum"_s));
    TextInWordBeiTextmarke(word, u"Text14"_s, befund.AlsText(u"BefundIDmanuell"_s));
    TextInWordBeiTextmarke(word, u"Text16"_s, befund.AlsText(u"Therapiebeginn"_s));
    const QString diagnose = Trimmen(befund.AlsText(u"LogopDiagnoseComboBox"_s));
    // An empty diagnosis deletes the bookmark's content, so no lone ": " is left; "X" becomes ":
    // X".
    TextInWordBeiTextmarke(word, u"Text17"_s, diagnose.isEmpty() ? QString() : u": "_s + diagnose);
    TextInWordBeiTextmarke(word, u"Text11"_s, GrundstoerungenDruckTextHolen(stammdaten, befund));
    // The symptoms are written before the remark, each at its own bookmark.
    symptomeInWord(word, stammdaten, befund);
    bemerkungInWord(word, befund.AlsText(u"BemerkungenMemo"_s));
}

} // namespace tamu
