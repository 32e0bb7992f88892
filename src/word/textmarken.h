#pragma once

#include <QString>

namespace tamu {

class TTable;
class WordAnwendung;

// The bookmarks of a template and what the report puts there:
//   Text1..Text6  the doctor's practice, name and address; Text15 the salutation
//   Text8, Text18 "Patientin"/"Patient", "der Patientin"/"des Patienten"
//   Text9, Text10 the patient's name and date of birth
//   Text7, Text14, Text16  report date, number, start of therapy
//   Text17 ": " and the diagnosis; Text11 the basic disorders
//   Text12 one paragraph per symptom; Text13b "Bemerkung" and Text13 the remark

// Goes to the bookmark and types the text over it, or deletes what it holds
// when the text is empty. False when there is no such bookmark.
bool TextInWordBeiTextmarke(WordAnwendung& word, const QString& textmarke, const QString& text);

// The doctor's practice, name, address and salutation (Text1..Text6, Text15).
// Without the table or the row the bookmarks stay as they are.
void PraxisdatenInWord(WordAnwendung& word, const QString& stammdatenVerzeichnis,
                       const QString& standardBriefanrede, const QString& arztID);

// The patient (Text8, Text18, Text9, Text10); the same when nothing is found.
void PatientendatenInWord(WordAnwendung& word, const QString& stammdatenVerzeichnis,
                          const QString& patientenID);

// Everything else from the stored report the table is positioned on: dates,
// number, diagnosis, basic disorders, the symptom paragraphs and the remark.
void BefundInWord(WordAnwendung& word, const QString& stammdatenVerzeichnis, const TTable& befund);

} // namespace tamu
