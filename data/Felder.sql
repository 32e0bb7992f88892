-- Headings, data kinds and widths of every column shown in the report
-- browser and the patient and doctor lists. Datakind: P patient, A doctor,
-- F therapy report, B findings report (a column may belong to several).
create table "Felder.db" (
    FeldName Character(40),
    FeldUeberschriftKurz Character(40),
    FeldUeberschriftLang Character(80),
    Datakind Character(4),
    SpaltenbreiteKurz Character(6),
    SpaltenbreiteLang Character(6)
);
create index FeldName on "Felder.db" (FeldName);
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("BefundID", "ID", "Befund-ID (intern)", "BF", "40", "60");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("BefundIDmanuell", "Nr.", "Befund-Nummer", "BF", "50", "90");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("Beschreibung", "Beschreibung", "Beschreibung des Befunds", "BF", "160", "200");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("LogopDiagnoseComboBox", "Diagnose", "Logopädische Diagnose", "B", "140", "160");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("TherapieBeginn", "Th.-Beginn", "Therapiebeginn", "BF", "75", "90");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("F14TherapieEndeEdit", "Th.-Ende", "Therapieende", "F", "75", "90");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("F14TherapieAbbruchEdit", "Abbruch", "Behandlungsabbruch am", "F", "75", "130");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("F14BefundDatumEdit", "F14-Datum", "Datum des Therapieberichts", "F", "75", "150");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("Befunddatum", "Bef.-Datum", "Befunddatum", "B", "75", "90");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("ErstverordnungDatum", "Erstverordn.", "Erstverordnung am", "BF", "80", "110");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("Aenderungsdatum", "geändert", "Datum der letzten Änderung", "BF", "75", "150");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("PName", "Patient", "Name des Patienten", "P", "150", "170");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("PatientenID", "ID", "Patienten-ID (intern)", "P", "40", "60");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("PatientenNummer", "Pat.-Nr.", "Patientennummer", "P", "60", "100");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("Titel", "Titel", "Titel des Patienten", "P", "50", "100");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("Geburtstag", "geb. am", "Geburtsdatum", "P", "75", "90");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("Telefonnummer1", "Telefon 1", "Telefonnummer 1", "P", "100", "110");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("Telefonnummer2", "Telefon 2", "Telefonnummer 2", "P", "100", "110");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("Faxnummer", "Fax", "Faxnummer", "P", "100", "100");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("Email", "E-Mail", "E-Mail-Adresse", "P", "140", "140");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("Strasse", "Straße", "Straße und Hausnummer", "P", "140", "150");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("Ort", "Ort", "Postleitzahl und Ort", "P", "140", "150");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("ArztID", "ID", "Arzt-ID (intern)", "A", "40", "60");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("ArztNummer", "Arzt-Nr.", "Arztnummer", "A", "60", "90");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("Praxisname", "Praxis", "Name der Praxis", "A", "150", "150");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("AName", "Arzt", "Name des Arztes", "A", "150", "150");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("ArztTitel", "Titel", "Titel des Arztes", "A", "50", "100");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("ArztTelefonnummer1", "Telefon 1", "Telefonnummer 1 der Praxis", "A", "100", "160");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("ArztTelefonnummer2", "Telefon 2", "Telefonnummer 2 der Praxis", "A", "100", "160");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("ArztFaxnummer", "Fax", "Faxnummer der Praxis", "A", "100", "140");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("ArztEmail", "E-Mail", "E-Mail-Adresse der Praxis", "A", "140", "160");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("PraxisStrasse", "Straße", "Straße der Praxis", "A", "140", "150");
insert into "Felder.db" (FeldName, FeldUeberschriftKurz, FeldUeberschriftLang, Datakind, SpaltenbreiteKurz, SpaltenbreiteLang) values ("PraxisOrt", "Ort", "Postleitzahl und Ort der Praxis", "A", "140", "180");
