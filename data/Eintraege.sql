-- Text building blocks of the memo menus: the entry and one flag per memo.
create table "Eintraege.DB" (
    Eintrag Character(255),
    F14StandDerTherapieMemo Boolean,
    F14AngewVerfahrenMemo Boolean,
    F14PrognoseMemo Boolean,
    F14BegrAenderungMemo Boolean,
    F14BegrAbbruchMemo Boolean,
    DyslalieBemerkungMemo Boolean,
    MyoBemerkungMemo Boolean,
    MundmotorikBemerkungMemo Boolean,
    SatzbauBemerkungMemo Boolean,
    WortschatzBemerkungMemo Boolean,
    WahrnehmungsBemerkungMemo Boolean,
    LautdiffBemerkungMemo Boolean,
    NachsprBemerkungMemo Boolean,
    SprachverstBemerkungMemo Boolean,
    SonstigeSymptomeMemo Boolean,
    BemerkungenMemo Boolean
);
