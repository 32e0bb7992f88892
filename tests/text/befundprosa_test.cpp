/*
 * Checks the builders of a report's print text. Each case stores a new report through the
 * BefundTabelle fixture with the named boxes set and the texts filled, calls one builder and
 * compares the result with an expected text assembled from parts. "W:" parts are looked up in the
 * copied terms table at check time, so the expectations follow whatever wording those tables hold.
 * Every failure message carries the case name.
 */
#include "befundfixture.h"
#include "text/befundprosa.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// Expected texts are written as parts: "W:key" is the wording of that key,
// everything else stands as it is.
struct Fall {
    const char* name;
    QStringList an;
    test::BefundTabelle::Texte texte;
    // In the Dyslalie cases 0 gives the full text with the remark, 1 the text without the remark
    // and 2 the remark alone; in Grundstoerungen it is unused.
    int teil; // dyslalia part; the option count for the other symptoms
    QStringList erwartet;
};

class BefundProsa : public test::BefundTabelle {
protected:
    // Joins the parts, replacing each "W:key" with that key's wording: {"W:DyslalieRB2", ": "}
    // gives the wording of DyslalieRB2 followed by ": ".
    QString zusammensetzen(const QStringList& teile) const
    {
        QString text;
        for (const QString& teil : teile)
            text += teil.startsWith(u"W:"_s) ? W(teil.mid(2)) : teil;
        return text;
    }
};

// R serves as the remark memo in many cases, K as the consonant cluster text, which the builder
// places in brackets.
const QString R = u"Übungen zu Hause werden regelmäßig durchgeführt."_s;
const QString K = u"kl, gr, schr"_s;

// The "Sonstige" text is added only when its box is set, and it is kept with its surrounding
// spaces. The separator before it stays even when that text is empty. Sprechstörung is expected as
// a literal rather than a looked-up wording.
TEST_F(BefundProsa, Grundstoerungen)
{
    const Fall faelle[] = {
        {"keine", {}, {}, 0, {}},
        {"Beispiel",
         {u"SprachStCheckBox"_s, u"SprechStCheckBox"_s, u"SonstigeStCheckBox"_s},
         {{u"SonstigeStComboBox"_s, u"Poltern"_s}},
         0,
         {u"W:SprachstCheckBox"_s, u", Sprechstörung, Poltern"_s}},
        {"alle fünf",
         {u"SprachStCheckBox"_s, u"SprechStCheckBox"_s, u"StimmstCheckBox"_s,
          u"SchluckstCheckBox"_s, u"SonstigeStCheckBox"_s},
         {{u"SonstigeStComboBox"_s, u" Poltern "_s}},
         0,
         {u"W:SprachstCheckBox"_s, u", Sprechstörung, "_s, u"W:StimmstCheckBox"_s, u", "_s,
          u"W:SchluckStCheckBox"_s, u",  Poltern "_s}},
        {"nur Sonstige",
         {u"SonstigeStCheckBox"_s},
         {{u"SonstigeStComboBox"_s, u"Poltern"_s}},
         0,
         {u"Poltern"_s}},
        {"Sonstige ohne Text",
         {u"StimmstCheckBox"_s, u"SonstigeStCheckBox"_s},
         {},
         0,
         {u"W:StimmstCheckBox"_s, u", "_s}},
        {"Text ohne Sonstige",
         {u"SchluckstCheckBox"_s},
         {{u"SonstigeStComboBox"_s, u"x"_s}},
         0,
         {u"W:SchluckStCheckBox"_s}},
    };
    // Each call to befund appends another report and positions the table on it, so earlier cases
    // stay in the file.
    for (const Fall& f : faelle) {
        const TTable& b = befund(f.an, f.texte);
        EXPECT_EQ(GrundstoerungenDruckTextHolen(dir.pfad(), b), zusammensetzen(f.erwartet))
            << f.name;
    }
}

TEST_F(BefundProsa, Dyslalie)
{
    const QStringList beispiel = {u"DyslalieCheckBox"_s,    u"DyslalieRB2"_s,
                                  u"SigmatismusCheckBox"_s, u"SigmatismusRB1"_s,
                                  u"SigmatismusRB3"_s,      u"RhotazismusCheckBox"_s,
                                  u"RhotazismusRB2"_s,      u"RhotazismusRB4"_s};
    const Texte kr = {{u"KVEdit"_s, K}, {u"DyslalieBemerkungMemo"_s, R}};
    // A heading from the first set Dyslalie button, then ": ", then the families joined by "; ".
    // Two buttons of one family map to one combined key, SigmatismusRB1 with RB3 giving
    // "SigmatismusRB1SigmatismusRB3". The cluster text follows in brackets, and part 0 adds "; "
    // and the remark.
    const QStringList beispielText = {u"W:DyslalieRB2"_s,
                                      u": "_s,
                                      u"W:SigmatismusRB1SigmatismusRB3"_s,
                                      u"; "_s,
                                      u"W:RhotazismusRB2RhotazismusRB4"_s,
                                      u" ["_s + K + u"]"_s};
    const Fall faelle[] = {
        {"Beispiel, Teil 0", beispiel, kr, 0, beispielText + QStringList{u"; "_s + R}},
        {"Beispiel, Teil 1", beispiel, kr, 1, beispielText},
        {"Beispiel, Teil 2", beispiel, kr, 2, {R}},
        {"auch ohne Familie ein Trenner vor der Bemerkung",
         {u"DyslalieRB1"_s},
         {{u"DyslalieBemerkungMemo"_s, R}},
         0,
         {u"W:DyslalieRB1"_s, u"; "_s + R}},
        {"ohne Einteilung", {u"DyslalieCheckBox"_s}, {}, 0, {u"W:DyslalieCheckBox"_s}},
        {"erste Einteilung zählt",
         {u"DyslalieRB2"_s, u"DyslalieRB3"_s},
         {},
         1,
         {u"W:DyslalieRB2"_s}},
        {"Familie ohne Kästchen zählt nicht",
         {u"DyslalieRB3"_s, u"SchetismusRB1"_s, u"SchetismusRB3"_s},
         {},
         0,
         {u"W:DyslalieRB3"_s}},
        {"drei Familien in fester Reihenfolge",
         {u"TauizismusCheckBox"_s, u"ChitismusCheckBox"_s, u"ChitismusRB2"_s, u"KVSCheckBox"_s,
          u"KVSRB4"_s},
         {},
         0,
         {u"W:DyslalieCheckBox"_s, u": "_s, u"W:ChitismusRB2"_s, u"; "_s, u"W:TauizismusCheckBox"_s,
          u"; "_s, u"W:KVSRB4"_s}},
        {"Klammer auch ohne KVS, Leerzeichen bleiben",
         {u"DyslalieRB1"_s},
         {{u"KVEdit"_s, u" kl "_s}},
         0,
         {u"W:DyslalieRB1"_s, u" [ kl ]"_s}},
        {"KVEdit nur aus Leerzeichen und Umbrüchen",
         {u"DyslalieRB1"_s, u"KVSCheckBox"_s},
         {{u"KVEdit"_s, u"  \r\n "_s}, {u"DyslalieBemerkungMemo"_s, u"\r\n"_s}},
         0,
         {u"W:DyslalieRB1"_s, u": "_s, u"W:KVSCheckBox"_s, u"; \r\n"_s}},
        {"Bemerkung nach Familien in Teil 2 ohne Trenner",
         {u"SigmatismusCheckBox"_s},
         {{u"DyslalieBemerkungMemo"_s, R}},
         2,
         {R}},
        {"nichts in Teil 2", {u"SigmatismusCheckBox"_s}, {{u"KVEdit"_s, K}}, 2, {}},
    };
    // The same report layout gives different results for parts 0, 1 and 2, which the first three
    // cases show.
    for (const Fall& f : faelle) {
        const TTable& b = befund(f.an, f.texte);
        EXPECT_EQ(DyslalieDruckTextHolen(dir.pfad(), b, f.teil), zusammensetzen(f.erwartet))
            << f.name;
    }
}

// The first call with the flag false starts with ": " and sets the flag, and the second with the
// flag set starts with "; ". A family whose check box is not set gives an empty text and leaves
// its flag false. The last three rows show that RB1 wins over RB2 and RB3 over RB4, and that the
// two winners combine.
TEST_F(BefundProsa, DyslalieDetailTextNachDenNeunRegeln)
{
    const std::pair<QStringList, QString> regeln[] = {
        {{u"RB1"_s}, u"GammazismusRB1"_s},
        {{u"RB2"_s}, u"GammazismusRB2"_s},
        {{u"RB3"_s}, u"GammazismusRB3"_s},
        {{u"RB4"_s}, u"GammazismusRB4"_s},
        {{u"RB1"_s, u"RB3"_s}, u"GammazismusRB1GammazismusRB3"_s},
        {{u"RB2"_s, u"RB3"_s}, u"GammazismusRB2GammazismusRB3"_s},
        {{u"RB1"_s, u"RB4"_s}, u"GammazismusRB1GammazismusRB4"_s},
        {{u"RB2"_s, u"RB4"_s}, u"GammazismusRB2GammazismusRB4"_s},
        {{}, u"GammazismusCheckBox"_s},
        // stored values no form would produce
        {{u"RB1"_s, u"RB2"_s}, u"GammazismusRB1"_s},
        {{u"RB3"_s, u"RB4"_s}, u"GammazismusRB3"_s},
        {{u"RB1"_s, u"RB2"_s, u"RB3"_s, u"RB4"_s}, u"GammazismusRB1GammazismusRB3"_s},
    };
    for (const auto& [knoepfe, schluessel] : regeln) {
        QStringList an = {u"GammazismusCheckBox"_s};
        for (const QString& k : knoepfe)
            an << u"Gammazismus"_s + k;
        const TTable& b = befund(an);
        bool geschrieben = false;
        EXPECT_EQ(DyslalieDetailText(dir.pfad(), u"Gammazismus"_s, b, geschrieben),
                  u": "_s + W(schluessel))
            << schluessel.toStdString();
        EXPECT_TRUE(geschrieben);
        EXPECT_EQ(DyslalieDetailText(dir.pfad(), u"Gammazismus"_s, b, geschrieben),
                  u"; "_s + W(schluessel));
        bool nichts = false;
        EXPECT_EQ(DyslalieDetailText(dir.pfad(), u"Kappazismus"_s, b, nichts), QString());
        EXPECT_FALSE(nichts);
    }
}

// Buttons 1 to n are read, but n = 1 reads none, so the check box wording stands. An empty symptom
// name leaves only the memo, a blank memo name counts as none, while a remark of spaces still
// counts and is joined with "; ".
TEST_F(BefundProsa, AndereSymptome)
{
    struct SymptomFall {
        const char* name;
        QString symptom;
        int n;
        QString memo;
        QStringList an;
        Texte texte;
        QStringList erwartet;
    };
    const QString satzMemo = u"SatzbauBemerkungMemo"_s;
    const SymptomFall faelle[] = {
        {"Beispiel",
         u"Satzbau"_s,
         3,
         satzMemo,
         {u"SatzbauRB3"_s},
         {{satzMemo, R}},
         {u"W:SatzbauRB3"_s, u"; "_s, R}},
        {"ohne Knopf das Kästchen", u"Satzbau"_s, 3, satzMemo, {}, {}, {u"W:SatzbauCheckBox"_s}},
        {"nur die ersten n Knöpfe",
         u"Satzbau"_s,
         2,
         {},
         {u"SatzbauRB3"_s},
         {},
         {u"W:SatzbauCheckBox"_s}},
        {"erster gesetzter Knopf",
         u"Satzbau"_s,
         3,
         {},
         {u"SatzbauRB2"_s, u"SatzbauRB3"_s},
         {},
         {u"W:SatzbauRB2"_s}},
        {"n = 1 liest keinen Knopf",
         u"Wortschatz"_s,
         1,
         {},
         {u"WortschatzRB1"_s},
         {},
         {u"W:WortschatzCheckBox"_s}},
        {"nur Symptom, die Bemerkung bleibt weg",
         u"Lautdiff"_s,
         2,
         {},
         {u"LautdiffRB2"_s},
         {{u"LautdiffBemerkungMemo"_s, R}},
         {u"W:LautdiffRB2"_s}},
        {"nur Bemerkung",
         {},
         2,
         u"LautdiffBemerkungMemo"_s,
         {u"LautdiffRB2"_s},
         {{u"LautdiffBemerkungMemo"_s, R}},
         {R}},
        {"sonstige Symptome",
         {},
         0,
         u"SonstigeSymptomeMemo"_s,
         {},
         {{u"SonstigeSymptomeMemo"_s, R}},
         {R}},
        {"weder Symptom noch Memo", {}, 0, {}, {}, {{u"SonstigeSymptomeMemo"_s, R}}, {}},
        {"leeres Memo", {}, 0, u"SonstigeSymptomeMemo"_s, {}, {}, {}},
        {"Memoname aus Leerzeichen",
         u"Wortschatz"_s,
         2,
         u"  "_s,
         {},
         {},
         {u"W:WortschatzCheckBox"_s}},
        {"Bemerkung aus Leerzeichen zählt",
         u"Wortschatz"_s,
         2,
         u"WortschatzBemerkungMemo"_s,
         {u"WortschatzRB1"_s},
         {{u"WortschatzBemerkungMemo"_s, u"  "_s}},
         {u"W:WortschatzRB1"_s, u";   "_s}},
    };
    for (const SymptomFall& f : faelle) {
        const TTable& b = befund(f.an, f.texte);
        EXPECT_EQ(AndereSymptomeDruckTextHolen(dir.pfad(), f.symptom, b, f.n, f.memo),
                  zusammensetzen(f.erwartet))
            << f.name;
    }
}

// A wording of a single space stands before the remark with no "; " between them.
TEST_F(BefundProsa, LeererWortlautLaesstDieBemerkungAllein)
{
    wortlautSetzen(u"MyoVerdachtCheckBox"_s, u" "_s);
    const TTable& b = befund({u"MyoVerdachtCheckBox"_s}, {{u"MyoBemerkungMemo"_s, R}});
    EXPECT_EQ(
        AndereSymptomeDruckTextHolen(dir.pfad(), u"MyoVerdacht"_s, b, 1, u"MyoBemerkungMemo"_s),
        u" "_s + R);
}

// The block closes the terms table before the report is built. Without its terms row a key prints
// as the bare key, and a wording changed after the report was opened already shows in the next
// call on the same report.
TEST_F(BefundProsa, FehlendeZeileGibtDenSchluesselUndJedeAenderungGiltSofort)
{
    {
        TTable t(dir.pfad(), u"StandardEintr.DB"_s);
        ASSERT_TRUE(t.Open());
        ASSERT_TRUE(t.Locate(u"Komponente"_s, u"RhotazismusRB2RhotazismusRB4"_s));
        ASSERT_TRUE(t.Delete());
    }
    const TTable& b = befund(
        {u"DyslalieRB2"_s, u"RhotazismusCheckBox"_s, u"RhotazismusRB2"_s, u"RhotazismusRB4"_s});
    EXPECT_EQ(DyslalieDruckTextHolen(dir.pfad(), b, 1),
              u"multiple Dyslalie: RhotazismusRB2RhotazismusRB4"_s);
    wortlautSetzen(u"DyslalieRB2"_s, u"multiple Dyslalie (Lautbildungsstörung)"_s);
    EXPECT_EQ(DyslalieDruckTextHolen(dir.pfad(), b, 1),
              u"multiple Dyslalie (Lautbildungsstörung): RhotazismusRB2RhotazismusRB4"_s);
}

// About 44000 characters in both the cluster text and the remark come back whole, brackets and
// separator included.
TEST_F(BefundProsa, SehrLangeTexteBleibenGanz)
{
    const QString lang = QString(u"Konsonantenverbindung "_s).repeated(2000);
    const TTable& b =
        befund({u"DyslalieRB1"_s}, {{u"KVEdit"_s, lang}, {u"DyslalieBemerkungMemo"_s, lang}});
    EXPECT_EQ(DyslalieDruckTextHolen(dir.pfad(), b, 0),
              W(u"DyslalieRB1"_s) + u" ["_s + lang + u"]; "_s + lang);
}

// Expectations are written out literally against the delivered wording. Part 1 leaves out the
// remark, and an empty memo name leaves only the symptom.
TEST_F(BefundProsa, DerAusdruckInDerSprachePraxis)
{
    const TTable& b = befund({u"DyslalieCheckBox"_s, u"DyslalieRB2"_s, u"SigmatismusCheckBox"_s,
                              u"SigmatismusRB1"_s, u"SigmatismusRB3"_s, u"KVSCheckBox"_s},
                             {{u"KVEdit"_s, u"kl, gr"_s}});
    EXPECT_EQ(DyslalieDruckTextHolen(dir.pfad(), b, 1),
              u"multiple Dyslalie: Sigmatismus (konstant und konsequent); "
              "Konsonantenverbindungsschwäche [kl, gr]"_s);
    const TTable& s = befund({u"SatzbauCheckBox"_s, u"SatzbauRB3"_s});
    EXPECT_EQ(AndereSymptomeDruckTextHolen(dir.pfad(), u"Satzbau"_s, s, 3, {}),
              u"schwerer Dysgrammatismus"_s);
}

} // namespace
} // namespace tamu
