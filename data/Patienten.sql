-- Patients; the key is assigned on the first post.
create table "Patienten.DB" (
    PatientenID AutoInc,
    PatientenNummer Character(20),
    Name Character(40),
    VorName Character(40),
    Titel Character(30),
    BriefAnrede Character(120),
    Geschlecht Character(1),
    Geburtstag Character(10),
    Strasse Character(60),
    Hausnummer Character(10),
    PLZ Character(10),
    Ort Character(60),
    Land Character(40),
    Telefonnummer1 Character(30),
    Telefonnummer2 Character(30),
    Faxnummer Character(30),
    Email Character(80)
);
create index PatientenNummer on "Patienten.DB" (PatientenNummer);
