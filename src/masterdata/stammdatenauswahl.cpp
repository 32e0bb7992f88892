/*
 * Builds the patient and doctor selection lists from the master table, and deletes a record
 * together with its reports. StammdatenComboBoxBefuellen walks the table once and turns each row
 * into a display line with PatientenAnzeige or ArztAnzeige. The parallel AuswahlListen keep table
 * order, while the two combo boxes get only the offered rows, sorted by text.
 * ReferenzImArraySuchen and ComboBoxEintragAufrufen then connect a box's text to a list position
 * and back. PatientOderArztLoeschen reads the record, asks the user, removes the reports and
 * optionally their files, and only then removes the record.
 */
#include "masterdata/stammdatenauswahl.h"

#include "core/dialogservice.h"
#include "core/pfade.h"
#include "core/routinen.h"
#include "data/ttable.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// Every field value passes through Trimmen, so the display builders test and join trimmed text.
QString feld(const TTable& t, const QString& name)
{
    return Trimmen(t.AlsText(name));
}

// ", " + part, for each part that is not empty.
void anhaengen(QString& text, const QString& teil)
{
    if (!teil.isEmpty())
        text += u", "_s + teil;
}

// Street with house number, and postcode with town, are each joined by a space and run through
// Trimmen before anhaengen tests them, so a pair whose halves are both empty adds no ", ".
void adresseAnhaengen(QString& d, const TTable& t, const QString& strasse,
                      const QString& hausnummer, const QString& plz, const QString& ort,
                      const QString& land)
{
    anhaengen(d, Trimmen(feld(t, strasse) + u' ' + feld(t, hausnummer)));
    anhaengen(d, Trimmen(feld(t, plz) + u' ' + feld(t, ort)));
    anhaengen(d, feld(t, land));
}

// Like the original lists: sorted without regard to case, the blank first.
void sortiertFuellen(QComboBox* box, QStringList eintraege)
{
    // The sort is stable, so entries that differ only in case keep their table order. The list
    // arrives as a copy, so the caller's order is untouched.
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    box->clear();
    // Item 0 is the blank, matching entry 0 of the AuswahlListen.
    box->addItem(u" "_s);
    box->addItems(eintraege);
}

// A row that arrives without a number receives its key as number.
void nummerNachtragen(TTable& t, Stammart art)
{
    // A row that already has a number is left alone, and so is an empty table.
    if (!t.AlsText(NummernFeld(art)).isEmpty() || t.IstLeer())
        return;
    // Edit is called only when the table is not already editing or inserting; if Edit fails, the
    // row stays as it was.
    const bool bearbeitet =
        t.State() == TTable::Zustand::Bearbeiten || t.State() == TTable::Zustand::Einfuegen;
    if (!bearbeitet && !t.Edit())
        return;
    // If setting the text or posting fails, the pending edit is cancelled before the walk moves
    // on.
    if (!t.SetzeText(NummernFeld(art), t.AlsText(SchluesselFeld(art))) || !t.Post())
        t.Cancel();
}

} // namespace

QString TabellenDatei(Stammart art)
{
    return art == Stammart::Patient ? u"Patienten.DB"_s : u"Aerzte.DB"_s;
}

QString SchluesselFeld(Stammart art)
{
    return art == Stammart::Patient ? u"PatientenID"_s : u"ArztID"_s;
}

QString NummernFeld(Stammart art)
{
    return art == Stammart::Patient ? u"PatientenNummer"_s : u"ArztNummer"_s;
}

QString PatientenAnzeige(const TTable& t)
{
    // A patient without a name is not offered: the empty result makes the caller store empty list
    // entries. Example: Name "Meier", Vorname "Anna", Titel "Dr." gives "Meier, Anna (Dr.)",
    // followed by ", geb. " with the birthday and then the address parts.
    QString d = feld(t, u"Name"_s);
    if (d.isEmpty())
        return {};
    anhaengen(d, feld(t, u"Vorname"_s));
    if (const QString titel = feld(t, u"Titel"_s); !titel.isEmpty())
        d += u" ("_s + titel + u')';
    if (const QString geburtstag = feld(t, u"Geburtstag"_s); !geburtstag.isEmpty())
        d += u", geb. "_s + geburtstag;
    adresseAnhaengen(d, t, u"Strasse"_s, u"Hausnummer"_s, u"PLZ"_s, u"Ort"_s, u"Land"_s);
    return d;
}

QString ArztAnzeige(const TTable& t)
{
    QString d = feld(t, u"ArztName"_s);
    if (const QString vorname = feld(t, u"ArztVorname"_s); !vorname.isEmpty())
        d += u", "_s + vorname;
    if (const QString titel = feld(t, u"ArztTitel"_s); !titel.isEmpty())
        d += u" ("_s + titel + u')';
    d = Trimmen(d);
    QString praxis = feld(t, u"PraxisName"_s);
    // The practice gets the prefix "Praxis " only when a name precedes it and its upper-case form
    // lacks "PRAXIS". For example, "Schulz" with "am Markt" gives "Schulz, Praxis am Markt", while
    // an empty name leaves just "am Markt".
    if (!d.isEmpty() && !praxis.isEmpty()) {
        d += u", "_s;
        if (!praxis.toUpper().contains(u"PRAXIS"_s))
            praxis = u"Praxis "_s + praxis;
    }
    d = Trimmen(d + praxis);
    // The row is left out only when both name and practice are empty; the address is then not
    // read.
    if (d.isEmpty())
        return {};
    adresseAnhaengen(d, t, u"PraxisStrasse"_s, u"PraxisHausnummer"_s, u"PraxisPLZ"_s,
                     u"PraxisOrt"_s, u"PraxisLand"_s);
    return d;
}

QString ReferenzImArraySuchen(const QString& text, const QStringList& suche,
                              const QStringList& ergebnis)
{
    // Matches the first occurrence exactly and case-sensitively. An index past the end of
    // ergebnis, possible when the lists differ in length, also yields the blank.
    const qsizetype index = suche.indexOf(text);
    if (index < 0 || index >= ergebnis.size())
        return u" "_s;
    return ergebnis[index];
}

void ComboBoxEintragAufrufen(QComboBox* box, const QString& text)
{
    const QSignalBlocker stumm(box);
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(index < 0 ? 0 : index);
    // For an editable box the edit line is also set to the chosen item's text, so a fallback to
    // item 0 shows the blank rather than leftover typed text.
    if (box->isEditable())
        box->setEditText(box->itemText(box->currentIndex()));
}

bool StammdatenComboBoxBefuellen(Stammart art, const QString& stammdatenVerzeichnis,
                                 QComboBox* nummernBox, QComboBox* anzeigeBox,
                                 AuswahlListen& listen)
{
    TTable t(stammdatenVerzeichnis, TabellenDatei(art));
    const QString nichtGelesen =
        art == Stammart::Patient ? u"Patientendatei konnte nicht ausgelesen werden."_s
                                 : u"Datei mit den Aerztepraxen konnte nicht ausgelesen werden."_s;
    // On failure nothing is touched: listen and both boxes keep their previous content.
    if (!t.Open()) {
        FehlerMeldung(nichtGelesen + u"\r\n"_s + FehlerZeile(t));
        return false;
    }
    AuswahlListen neu;
    neu.IDListe << u" "_s;
    neu.NummerListe << u" "_s;
    neu.AnzeigeListe << u" "_s;
    QStringList nummern;
    QStringList anzeigen;
    // The loop ends on a failed First() or Next() as well as on Eof; a walk that ends early is
    // caught by Lesefehler below.
    for (bool weiter = t.First(); weiter && !t.Eof(); weiter = t.Next()) {
        const QString anzeige = art == Stammart::Patient ? PatientenAnzeige(t) : ArztAnzeige(t);
        // A row that is not offered still takes one empty entry in each list, so every later row
        // keeps its position.
        if (anzeige.isEmpty()) {
            neu.IDListe << QString();
            neu.NummerListe << QString();
            neu.AnzeigeListe << QString();
        } else {
            neu.IDListe << feld(t, SchluesselFeld(art));
            neu.NummerListe << feld(t, NummernFeld(art));
            neu.AnzeigeListe << anzeige;
            // Only offered rows reach the boxes, so a box index is not a list index; the text is
            // the link between them.
            nummern << neu.NummerListe.last();
            anzeigen << anzeige;
        }
        // Runs after the row's number was copied into the lists, so a number filled in here
        // appears in the lists only at the next fill.
        nummerNachtragen(t, art);
    }
    // A walk broken off by a damaged page must not pass for the whole list.
    if (t.Lesefehler()) {
        FehlerMeldung(nichtGelesen + u"\r\n"_s + FehlerZeile(t));
        return false;
    }
    t.Close();

    const QSignalBlocker stummNummer(nummernBox);
    const QSignalBlocker stummAnzeige(anzeigeBox);
    sortiertFuellen(nummernBox, nummern);
    sortiertFuellen(anzeigeBox, anzeigen);
    anzeigeBox->setCurrentIndex(0);
    // The number box shows no item and an empty edit line, rather than the blank item.
    nummernBox->setCurrentIndex(-1);
    nummernBox->setEditText(QString());
    // The lists are replaced only after the whole walk has succeeded.
    listen = neu;
    return true;
}

QString PatientZuPatientenID(const QString& stammdatenVerzeichnis, const QString& patientenID)
{
    TTable t(stammdatenVerzeichnis, TabellenDatei(Stammart::Patient));
    if (!t.Open())
        return patientenID;
    // The ID goes through TextZuZahl and QString::number before the search. If no row matches, a
    // blank ID gives an empty description and any other ID gives "Patient: " followed by the ID.
    if (!t.Locate(u"PatientenID"_s, QString::number(TextZuZahl(patientenID)))) {
        return Trimmen(patientenID).isEmpty() ? QString() : u"Patient: "_s + patientenID;
    }
    QString d = t.AlsText(u"Name"_s);
    anhaengen(d, feld(t, u"Vorname"_s));
    if (const QString titel = feld(t, u"Titel"_s); !titel.isEmpty())
        d += u" ("_s + titel + u')';
    if (const QString geburtstag = feld(t, u"Geburtstag"_s); !geburtstag.isEmpty())
        d += u", geb. "_s + geburtstag;
    return d;
}

bool PatientOderArztLoeschen(const QString& id, Stammart art, const QString& stammdatenVerzeichnis,
                             const QString& wordVerzeichnis)
{
    const QString schluessel = SchluesselFeld(art);
    QString beschreibung;
    {
        // The inner scope destroys this table object before the question is asked and before the
        // table is opened again for deletion.
        TTable t(stammdatenVerzeichnis, TabellenDatei(art));
        if (!t.Open() || !t.Locate(schluessel, id))
            return false;
        beschreibung = art == Stammart::Patient
                           ? t.AlsText(u"Name"_s) + u", "_s + t.AlsText(u"VorName"_s) + u", "_s +
                                 t.AlsText(u"Geburtstag"_s)
                           : t.AlsText(u"PraxisName"_s) + u", "_s + t.AlsText(u"ArztName"_s) +
                                 u", "_s + t.AlsText(u"ArztVorName"_s);
    }
    // Trailing commas from empty last parts are removed: "Meier, Anna, " becomes "Meier, Anna,"
    // and then "Meier, Anna". Commas from empty middle parts stay.
    beschreibung = Trimmen(beschreibung);
    while (beschreibung.endsWith(u','))
        beschreibung = Trimmen(beschreibung.chopped(1));

    const QString frage =
        u"Sollen \""_s + beschreibung +
        (art == Stammart::Patient
             ? u"\" und alle Befunde zu diesem Patienten wirklich gelöscht werden?"_s
             : u"\" und alle Befunde zu diesem Arzt wirklich gelöscht werden?"_s);
    if (Frage(frage, Knoepfe::JaNein) != Antwort::Ja)
        return false;

    {
        TTable befunde(stammdatenVerzeichnis, u"Befunde.db"_s);
        // When the reports table cannot be opened, no report is removed, but the record itself is
        // still deleted below.
        if (befunde.Open()) {
            std::optional<bool> dateienLoeschen;
            // Each pass finds one report of the record and deletes it, so the loop ends once
            // Locate finds none left.
            while (befunde.Locate(schluessel, id)) {
                const QString word =
                    MitTrenner(wordVerzeichnis) + Trimmen(befunde.AlsText(u"WordDateiName"_s));
                const bool vorhanden = !Trimmen(befunde.AlsText(u"WordDateiName"_s)).isEmpty() &&
                                       QFileInfo(word).isFile();
                // The file question is asked once, at the first report whose document exists, and
                // the answer holds for all later reports. Cancelling returns false and keeps the
                // record, but reports already deleted in this loop stay deleted.
                if (!dateienLoeschen && vorhanden) {
                    switch (Frage(u"Sollen auch die aus den Befunden generierten Word-Dateien "
                                  "gelöscht werden?"_s,
                                  Knoepfe::JaNeinAbbrechen)) {
                    case Antwort::Ja:
                        dateienLoeschen = true;
                        break;
                    case Antwort::Nein:
                        dateienLoeschen = false;
                        break;
                    default:
                        return false;
                    }
                }
                // Before any answer has been given, value_or(false) keeps the files.
                if (dateienLoeschen.value_or(false) && vorhanden)
                    QFile::remove(word);
                if (!befunde.Delete()) {
                    FehlerMeldung(u"Befund konnte nicht gelöscht werden."_s);
                    return false;
                }
            }
        }
    }

    TTable t(stammdatenVerzeichnis, TabellenDatei(art));
    // The record is looked up again by key in a fresh table object; the result is false if
    // opening, finding or deleting fails.
    return t.Open() && t.Locate(schluessel, id) && t.Delete();
}

} // namespace tamu
