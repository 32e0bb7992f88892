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

-- The delivered entries, memo by memo; "-" draws a separator line.

-- F14StandDerTherapieMemo
insert into "Eintraege.DB" (Eintrag, F14StandDerTherapieMemo) values ("Die Therapieziele wurden weitgehend erreicht.", True);
insert into "Eintraege.DB" (Eintrag, F14StandDerTherapieMemo) values ("Die Therapieziele wurden teilweise erreicht.", True);
insert into "Eintraege.DB" (Eintrag, F14StandDerTherapieMemo) values ("Es zeigen sich deutliche Fortschritte.", True);
insert into "Eintraege.DB" (Eintrag, F14StandDerTherapieMemo) values ("Es zeigen sich leichte Fortschritte.", True);
insert into "Eintraege.DB" (Eintrag, F14StandDerTherapieMemo) values ("Die Fortschritte sind bisher gering.", True);
insert into "Eintraege.DB" (Eintrag, F14StandDerTherapieMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, F14StandDerTherapieMemo) values ("Die Laute werden auf Wortebene korrekt gebildet.", True);
insert into "Eintraege.DB" (Eintrag, F14StandDerTherapieMemo) values ("Die Übertragung in die Spontansprache gelingt noch nicht sicher.", True);
insert into "Eintraege.DB" (Eintrag, F14StandDerTherapieMemo) values ("Der aktive Wortschatz hat sich erweitert.", True);
insert into "Eintraege.DB" (Eintrag, F14StandDerTherapieMemo) values ("Die Mitarbeit in der Therapie ist gut.", True);
insert into "Eintraege.DB" (Eintrag, F14StandDerTherapieMemo) values ("Die Mitarbeit in der Therapie ist wechselhaft.", True);

-- F14AngewVerfahrenMemo
insert into "Eintraege.DB" (Eintrag, F14AngewVerfahrenMemo) values ("Artikulationstherapie nach Van Riper", True);
insert into "Eintraege.DB" (Eintrag, F14AngewVerfahrenMemo) values ("Phonologische Therapie (P.O.P.T.)", True);
insert into "Eintraege.DB" (Eintrag, F14AngewVerfahrenMemo) values ("Metaphon-Therapie", True);
insert into "Eintraege.DB" (Eintrag, F14AngewVerfahrenMemo) values ("Myofunktionelle Therapie", True);
insert into "Eintraege.DB" (Eintrag, F14AngewVerfahrenMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, F14AngewVerfahrenMemo) values ("Wortschatzarbeit", True);
insert into "Eintraege.DB" (Eintrag, F14AngewVerfahrenMemo) values ("Entwicklungsproblemorientierte Therapie (EPT)", True);
insert into "Eintraege.DB" (Eintrag, F14AngewVerfahrenMemo) values ("Kontextoptimierung", True);
insert into "Eintraege.DB" (Eintrag, F14AngewVerfahrenMemo) values ("Training der auditiven Wahrnehmung", True);
insert into "Eintraege.DB" (Eintrag, F14AngewVerfahrenMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, F14AngewVerfahrenMemo) values ("Elternberatung und Anleitung zu häuslichen Übungen", True);

-- F14PrognoseMemo
insert into "Eintraege.DB" (Eintrag, F14PrognoseMemo) values ("Die Prognose ist bei regelmäßiger Therapie günstig.", True);
insert into "Eintraege.DB" (Eintrag, F14PrognoseMemo) values ("Die Prognose ist bei regelmäßigem häuslichem Üben günstig.", True);
insert into "Eintraege.DB" (Eintrag, F14PrognoseMemo) values ("Die Prognose ist eingeschränkt günstig.", True);
insert into "Eintraege.DB" (Eintrag, F14PrognoseMemo) values ("Eine vollständige Symptomfreiheit ist zu erwarten.", True);
insert into "Eintraege.DB" (Eintrag, F14PrognoseMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, F14PrognoseMemo) values ("Als Restsymptomatik besteht noch ein Sigmatismus interdentalis.", True);
insert into "Eintraege.DB" (Eintrag, F14PrognoseMemo) values ("Als Restsymptomatik bestehen noch Unsicherheiten in der Spontansprache.", True);
insert into "Eintraege.DB" (Eintrag, F14PrognoseMemo) values ("Eine Fortsetzung der Therapie wird empfohlen.", True);
insert into "Eintraege.DB" (Eintrag, F14PrognoseMemo) values ("Eine Therapiepause wird empfohlen.", True);

-- F14BegrAenderungMemo
insert into "Eintraege.DB" (Eintrag, F14BegrAenderungMemo) values ("Stabilisierung des Erreichten", True);
insert into "Eintraege.DB" (Eintrag, F14BegrAenderungMemo) values ("Übergang in die Spontansprache", True);
insert into "Eintraege.DB" (Eintrag, F14BegrAenderungMemo) values ("Verbesserung der Kommunikationsfähigkeit in der Gruppe", True);
insert into "Eintraege.DB" (Eintrag, F14BegrAenderungMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, F14BegrAenderungMemo) values ("Erhöhung der Frequenz wegen geringer Fortschritte", True);
insert into "Eintraege.DB" (Eintrag, F14BegrAenderungMemo) values ("Verringerung der Frequenz zur Festigung des Gelernten", True);

-- F14BegrAbbruchMemo
insert into "Eintraege.DB" (Eintrag, F14BegrAbbruchMemo) values ("Therapieziel erreicht", True);
insert into "Eintraege.DB" (Eintrag, F14BegrAbbruchMemo) values ("Umzug der Familie", True);
insert into "Eintraege.DB" (Eintrag, F14BegrAbbruchMemo) values ("Fehlende Mitarbeit", True);
insert into "Eintraege.DB" (Eintrag, F14BegrAbbruchMemo) values ("Häufige Fehltermine", True);
insert into "Eintraege.DB" (Eintrag, F14BegrAbbruchMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, F14BegrAbbruchMemo) values ("Wechsel zu einer anderen Praxis", True);
insert into "Eintraege.DB" (Eintrag, F14BegrAbbruchMemo) values ("Auf Wunsch der Eltern", True);

-- DyslalieBemerkungMemo
insert into "Eintraege.DB" (Eintrag, DyslalieBemerkungMemo) values ("Die Laute werden isoliert korrekt gebildet.", True);
insert into "Eintraege.DB" (Eintrag, DyslalieBemerkungMemo) values ("Auf Silbenebene gelingt die Bildung sicher.", True);
insert into "Eintraege.DB" (Eintrag, DyslalieBemerkungMemo) values ("Auf Wortebene gelingt die Bildung noch nicht sicher.", True);
insert into "Eintraege.DB" (Eintrag, DyslalieBemerkungMemo) values ("In der Spontansprache wird der Laut noch ersetzt.", True);
insert into "Eintraege.DB" (Eintrag, DyslalieBemerkungMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, DyslalieBemerkungMemo) values ("Die Zunge liegt bei der Bildung zwischen den Zahnreihen.", True);
insert into "Eintraege.DB" (Eintrag, DyslalieBemerkungMemo) values ("Die Luft entweicht seitlich.", True);

-- MundmotorikBemerkungMemo
insert into "Eintraege.DB" (Eintrag, MundmotorikBemerkungMemo) values ("Die Zungenbeweglichkeit ist eingeschränkt.", True);
insert into "Eintraege.DB" (Eintrag, MundmotorikBemerkungMemo) values ("Die Lippenmuskulatur ist hypoton.", True);
insert into "Eintraege.DB" (Eintrag, MundmotorikBemerkungMemo) values ("Die Lippenmuskulatur ist altersgerecht.", True);
insert into "Eintraege.DB" (Eintrag, MundmotorikBemerkungMemo) values ("Die Zungenruhelage ist überwiegend korrekt.", True);
insert into "Eintraege.DB" (Eintrag, MundmotorikBemerkungMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, MundmotorikBemerkungMemo) values ("Der Mundschluss ist unvollständig.", True);
insert into "Eintraege.DB" (Eintrag, MundmotorikBemerkungMemo) values ("Es besteht eine habituelle Mundatmung.", True);

-- MyoBemerkungMemo
insert into "Eintraege.DB" (Eintrag, MyoBemerkungMemo) values ("Beim Schlucken presst die Zunge gegen die Frontzähne.", True);
insert into "Eintraege.DB" (Eintrag, MyoBemerkungMemo) values ("Es besteht ein offener Biss.", True);
insert into "Eintraege.DB" (Eintrag, MyoBemerkungMemo) values ("Eine kieferorthopädische Behandlung ist eingeleitet.", True);
insert into "Eintraege.DB" (Eintrag, MyoBemerkungMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, MyoBemerkungMemo) values ("Ein Schnuller wird noch regelmäßig benutzt.", True);
insert into "Eintraege.DB" (Eintrag, MyoBemerkungMemo) values ("Es wird am Daumen gelutscht.", True);

-- WortschatzBemerkungMemo
insert into "Eintraege.DB" (Eintrag, WortschatzBemerkungMemo) values ("Der aktive Wortschatz ist für das Alter eingeschränkt.", True);
insert into "Eintraege.DB" (Eintrag, WortschatzBemerkungMemo) values ("Der passive Wortschatz ist altersgerecht.", True);
insert into "Eintraege.DB" (Eintrag, WortschatzBemerkungMemo) values ("Es treten Wortfindungsstörungen auf.", True);
insert into "Eintraege.DB" (Eintrag, WortschatzBemerkungMemo) values ("Oberbegriffe werden noch nicht sicher verwendet.", True);
insert into "Eintraege.DB" (Eintrag, WortschatzBemerkungMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, WortschatzBemerkungMemo) values ("Verben werden selten verwendet.", True);
insert into "Eintraege.DB" (Eintrag, WortschatzBemerkungMemo) values ("Es werden häufig Ersatzwörter (""das da"", ""machen"") benutzt.", True);

-- SatzbauBemerkungMemo
insert into "Eintraege.DB" (Eintrag, SatzbauBemerkungMemo) values ("Die Verbzweitstellung ist noch nicht erworben.", True);
insert into "Eintraege.DB" (Eintrag, SatzbauBemerkungMemo) values ("Die Subjekt-Verb-Kongruenz ist unsicher.", True);
insert into "Eintraege.DB" (Eintrag, SatzbauBemerkungMemo) values ("Es werden überwiegend Zwei- bis Dreiwortsätze gebildet.", True);
insert into "Eintraege.DB" (Eintrag, SatzbauBemerkungMemo) values ("Artikel werden häufig ausgelassen.", True);
insert into "Eintraege.DB" (Eintrag, SatzbauBemerkungMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, SatzbauBemerkungMemo) values ("Nebensätze werden noch nicht gebildet.", True);
insert into "Eintraege.DB" (Eintrag, SatzbauBemerkungMemo) values ("Die Pluralbildung ist unsicher.", True);

-- SprachverstBemerkungMemo
insert into "Eintraege.DB" (Eintrag, SprachverstBemerkungMemo) values ("Einfache Aufträge werden verstanden.", True);
insert into "Eintraege.DB" (Eintrag, SprachverstBemerkungMemo) values ("Längere Aufträge werden nur teilweise verstanden.", True);
insert into "Eintraege.DB" (Eintrag, SprachverstBemerkungMemo) values ("Mehrteilige Aufträge werden nicht sicher umgesetzt.", True);
insert into "Eintraege.DB" (Eintrag, SprachverstBemerkungMemo) values ("W-Fragen werden nicht immer sinngemäß beantwortet.", True);
insert into "Eintraege.DB" (Eintrag, SprachverstBemerkungMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, SprachverstBemerkungMemo) values ("Das Sprachverständnis ist situationsgebunden.", True);

-- NachsprBemerkungMemo
insert into "Eintraege.DB" (Eintrag, NachsprBemerkungMemo) values ("Kunstwörter werden sicher nachgesprochen.", True);
insert into "Eintraege.DB" (Eintrag, NachsprBemerkungMemo) values ("Beim Nachsprechen mehrsilbiger Kunstwörter treten Fehler auf.", True);
insert into "Eintraege.DB" (Eintrag, NachsprBemerkungMemo) values ("Sätze werden verkürzt nachgesprochen.", True);
insert into "Eintraege.DB" (Eintrag, NachsprBemerkungMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, NachsprBemerkungMemo) values ("Die auditive Merkspanne ist eingeschränkt.", True);

-- LautdiffBemerkungMemo
insert into "Eintraege.DB" (Eintrag, LautdiffBemerkungMemo) values ("Ähnlich klingende Laute werden nicht sicher unterschieden.", True);
insert into "Eintraege.DB" (Eintrag, LautdiffBemerkungMemo) values ("Die Unterscheidung von /k/ und /t/ gelingt nicht.", True);
insert into "Eintraege.DB" (Eintrag, LautdiffBemerkungMemo) values ("Die Unterscheidung von /s/ und /sch/ gelingt nicht.", True);
insert into "Eintraege.DB" (Eintrag, LautdiffBemerkungMemo) values ("Minimalpaare werden sicher unterschieden.", True);

-- WahrnehmungsBemerkungMemo
insert into "Eintraege.DB" (Eintrag, WahrnehmungsBemerkungMemo) values ("Die auditive Wahrnehmung ist unauffällig.", True);
insert into "Eintraege.DB" (Eintrag, WahrnehmungsBemerkungMemo) values ("Die auditive Aufmerksamkeit ist schnell erschöpft.", True);
insert into "Eintraege.DB" (Eintrag, WahrnehmungsBemerkungMemo) values ("Reime werden sicher erkannt, Silben zuverlässig getrennt.", True);
insert into "Eintraege.DB" (Eintrag, WahrnehmungsBemerkungMemo) values ("Die Lautanalyse gelingt noch nicht.", True);
insert into "Eintraege.DB" (Eintrag, WahrnehmungsBemerkungMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, WahrnehmungsBemerkungMemo) values ("Die visuelle Wahrnehmung ist unauffällig.", True);
insert into "Eintraege.DB" (Eintrag, WahrnehmungsBemerkungMemo) values ("Die taktil-kinästhetische Wahrnehmung im Mundbereich ist herabgesetzt.", True);

-- SonstigeSymptomeMemo
insert into "Eintraege.DB" (Eintrag, SonstigeSymptomeMemo) values ("Es besteht eine Hörminderung.", True);
insert into "Eintraege.DB" (Eintrag, SonstigeSymptomeMemo) values ("Paukenröhrchen wurden eingesetzt.", True);
insert into "Eintraege.DB" (Eintrag, SonstigeSymptomeMemo) values ("Die Stimme klingt heiser.", True);
insert into "Eintraege.DB" (Eintrag, SonstigeSymptomeMemo) values ("Es zeigen sich Unflüssigkeiten im Redefluss.", True);
insert into "Eintraege.DB" (Eintrag, SonstigeSymptomeMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, SonstigeSymptomeMemo) values ("Das Kind ist in der Therapiesituation zurückhaltend.", True);
insert into "Eintraege.DB" (Eintrag, SonstigeSymptomeMemo) values ("Die Konzentration ist schnell erschöpft.", True);

-- BemerkungenMemo
insert into "Eintraege.DB" (Eintrag, BemerkungenMemo) values ("Das Kind arbeitet motiviert mit.", True);
insert into "Eintraege.DB" (Eintrag, BemerkungenMemo) values ("Die Eltern unterstützen die Therapie mit häuslichen Übungen.", True);
insert into "Eintraege.DB" (Eintrag, BemerkungenMemo) values ("Eine pädaudiologische Abklärung wird empfohlen.", True);
insert into "Eintraege.DB" (Eintrag, BemerkungenMemo) values ("Eine HNO-ärztliche Kontrolle wird empfohlen.", True);
insert into "Eintraege.DB" (Eintrag, BemerkungenMemo) values ("-", True);
insert into "Eintraege.DB" (Eintrag, BemerkungenMemo) values ("Eine ergotherapeutische Abklärung wird empfohlen.", True);
insert into "Eintraege.DB" (Eintrag, BemerkungenMemo) values ("Der Besuch eines Sprachheilkindergartens wird empfohlen.", True);

-- Every entry belongs to one memo and to none of the others.
update "Eintraege.DB" set F14StandDerTherapieMemo = False where F14StandDerTherapieMemo is null;
update "Eintraege.DB" set F14AngewVerfahrenMemo = False where F14AngewVerfahrenMemo is null;
update "Eintraege.DB" set F14PrognoseMemo = False where F14PrognoseMemo is null;
update "Eintraege.DB" set F14BegrAenderungMemo = False where F14BegrAenderungMemo is null;
update "Eintraege.DB" set F14BegrAbbruchMemo = False where F14BegrAbbruchMemo is null;
update "Eintraege.DB" set DyslalieBemerkungMemo = False where DyslalieBemerkungMemo is null;
update "Eintraege.DB" set MyoBemerkungMemo = False where MyoBemerkungMemo is null;
update "Eintraege.DB" set MundmotorikBemerkungMemo = False where MundmotorikBemerkungMemo is null;
update "Eintraege.DB" set SatzbauBemerkungMemo = False where SatzbauBemerkungMemo is null;
update "Eintraege.DB" set WortschatzBemerkungMemo = False where WortschatzBemerkungMemo is null;
update "Eintraege.DB" set WahrnehmungsBemerkungMemo = False where WahrnehmungsBemerkungMemo is null;
update "Eintraege.DB" set LautdiffBemerkungMemo = False where LautdiffBemerkungMemo is null;
update "Eintraege.DB" set NachsprBemerkungMemo = False where NachsprBemerkungMemo is null;
update "Eintraege.DB" set SprachverstBemerkungMemo = False where SprachverstBemerkungMemo is null;
update "Eintraege.DB" set SonstigeSymptomeMemo = False where SonstigeSymptomeMemo is null;
update "Eintraege.DB" set BemerkungenMemo = False where BemerkungenMemo is null;
