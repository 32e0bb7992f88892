-- Referring doctors and practices; the key is assigned on the first post.
create table "Aerzte.DB" (
    ArztID AutoInc,
    ArztNummer Character(20),
    PraxisName Character(80),
    ArztName Character(40),
    ArztVorName Character(40),
    ArztTitel Character(30),
    BriefAnrede Character(120),
    ArztGeschlecht Character(1),
    Geburtstag Character(10),
    PraxisStrasse Character(60),
    PraxisHausnummer Character(10),
    PraxisPLZ Character(10),
    PraxisOrt Character(60),
    PraxisLand Character(40),
    ArztTelefonnummer1 Character(30),
    ArztTelefonnummer2 Character(30),
    ArztFaxnummer Character(30),
    ArztEmail Character(80)
);
create index ArztNummer on "Aerzte.DB" (ArztNummer);
