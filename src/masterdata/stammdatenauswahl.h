#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

namespace tamu {

class TTable;

enum class Stammart { Patient, Arzt };

// The three parallel lists behind the selection of one kind: entry i
// belongs to the i-th row of the table, entry 0 is the blank choice; a row
// that is not offered keeps empty entries, so indexes stay row positions.
struct AuswahlListen {
    QStringList IDListe;
    QStringList NummerListe;
    QStringList AnzeigeListe;
};

QString TabellenDatei(Stammart art);  // "Patienten.DB" or "Aerzte.DB"
QString SchluesselFeld(Stammart art); // "PatientenID" or "ArztID"
QString NummernFeld(Stammart art);    // "PatientenNummer" or "ArztNummer"

// The one-line descriptions of the current row; empty when the row is not
// offered for selection.
QString PatientenAnzeige(const TTable& tabelle);
QString ArztAnzeige(const TTable& tabelle);

// The entry of ergebnis at the first index where suche holds exactly text;
// " " when there is none.
QString ReferenzImArraySuchen(const QString& text, const QStringList& suche,
                              const QStringList& ergebnis);

// Selects the first item that reads exactly text, else the blank item 0,
// without running the box's change handler.
void ComboBoxEintragAufrufen(QComboBox* box, const QString& text);

// Fills both combo boxes and the lists from the table; rows without a
// number get their key as number on the way. False (with the message shown)
// when the table cannot be read; boxes and lists then stay as they were.
bool StammdatenComboBoxBefuellen(Stammart art, const QString& stammdatenVerzeichnis,
                                 QComboBox* nummernBox, QComboBox* anzeigeBox,
                                 AuswahlListen& listen);

// The description of a patient for the save-as dialog.
QString PatientZuPatientenID(const QString& stammdatenVerzeichnis, const QString& patientenID);

// Deletes a patient or doctor with every report that refers to it, after
// asking; the reports' documents go too when the user wants.
bool PatientOderArztLoeschen(const QString& id, Stammart art, const QString& stammdatenVerzeichnis,
                             const QString& wordVerzeichnis);

} // namespace tamu
