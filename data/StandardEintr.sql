-- Technical terms: caption on screen and wording in print, keyed by the
-- component of the report form. Delivered without rows for now.
create table "StandardEintr.DB" (
    Komponente Character(40),
    TextImProgramm Character(100),
    TextImAusdruck Character(255),
    VorgabeFix Character(255)
);
create index Komponente on "StandardEintr.DB" (Komponente);
