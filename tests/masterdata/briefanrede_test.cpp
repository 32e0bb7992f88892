/*
 * Tests the salutation helpers BriefanredeNachName, BriefanredeNachTitel and BriefanredeListe
 * through Dialog, which replays what the details dialog does when the name and title fields are
 * left. Each entry first stores the previous name, trimmed, or the previous title in vorher, then
 * stores the new value, and the helper rewrites the salutation from the old value to the new one.
 * ausgangsSchritte runs both helpers again with vorher unchanged, as happens on saving and
 * closing, and the tests require that this repeat changes nothing. Free-form salutations are
 * expected to change only where they contain the previous name.
 */
#include "masterdata/briefanrede.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// What the details dialog does on entering and leaving name and title.
struct Dialog {
    // By default the name and title are empty and the standard salutation is "Sehr geehrte Frau "
    // with its trailing blank; the helpers build from the standard when the salutation is blank.
    explicit Dialog(QString a, QString n = {}, QString t = {},
                    QString s = QStringLiteral("Sehr geehrte Frau "))
        : anrede(std::move(a))
        , name(std::move(n))
        , titel(std::move(t))
        , standard(std::move(s))
    {}

    QString anrede;
    QString name;
    QString titel;
    QString standard;
    // Starts from BriefanredeMarken() and is updated one field at a time. ausgangsSchritte does
    // not touch it, so a second pass sees the same old values as the first.
    BriefanredeVorher vorher = BriefanredeMarken();

    void nameEingeben(const QString& neu)
    {
        // Only the previous name is trimmed; titelEingeben stores the previous title exactly as it
        // was entered.
        vorher.name = name.trimmed();
        name = neu;
        anrede = BriefanredeNachName(anrede, vorher, name, titel, standard);
    }
    void titelEingeben(const QString& neu)
    {
        vorher.titel = titel;
        titel = neu;
        anrede = BriefanredeNachTitel(anrede, vorher, titel, name);
    }
    // The exit steps that run again on saving and closing.
    void ausgangsSchritte()
    {
        anrede = BriefanredeNachName(anrede, vorher, name, titel, standard);
        anrede = BriefanredeNachTitel(anrede, vorher, titel, name);
    }
};

TEST(Briefanrede, BeispielMitNamenswechsel)
{
    // Trace: the empty name is appended to "Sehr geehrte Frau ", the title goes in before the
    // name, the name change swaps "Muster" for "Beispiel", and the exit steps keep the result.
    Dialog d{u"Sehr geehrte Frau "_s};
    d.nameEingeben(u"Muster"_s);
    EXPECT_EQ(d.anrede, u"Sehr geehrte Frau Muster"_s);
    d.titelEingeben(u"Dr."_s);
    EXPECT_EQ(d.anrede, u"Sehr geehrte Frau Dr. Muster"_s);
    d.nameEingeben(u"Beispiel"_s);
    EXPECT_EQ(d.anrede, u"Sehr geehrte Frau Dr. Beispiel"_s);
    d.ausgangsSchritte();
    EXPECT_EQ(d.anrede, u"Sehr geehrte Frau Dr. Beispiel"_s);
}

TEST(Briefanrede, TitelEntfernenLaesstKeinenDoppeltenLeerschritt)
{
    // Both an empty title and a lone blank remove "Dr." together with one blank, so the result
    // keeps single spacing; a title entered later goes back before the name.
    for (const QString& ohne : {QString(), u" "_s}) {
        Dialog d{u"Sehr geehrter Herr Dr. Huber"_s, u"Huber"_s, u"Dr."_s};
        d.titelEingeben(ohne);
        EXPECT_EQ(d.anrede, u"Sehr geehrter Herr Huber"_s);
        d.ausgangsSchritte();
        EXPECT_EQ(d.anrede, u"Sehr geehrter Herr Huber"_s);
        d.titelEingeben(u"Prof."_s);
        EXPECT_EQ(d.anrede, u"Sehr geehrter Herr Prof. Huber"_s);
    }
}

TEST(Briefanrede, AusgangsSchritteAendernNichtsMehr)
{
    struct Fall {
        const char* was;
        Dialog dialog;
        std::function<void(Dialog&)> eingabe;
        QString erwartet;
    };
    // Besides the plain cases, these cover an old value that is part of the new one ("Muster" in
    // "Mustermann", "Dr." in "Dr. med."), where a repeated replacement would show up as a doubled
    // fragment in the second pass.
    const std::vector<Fall> faelle{
        {"title typed after the name, then saved",
         Dialog{u"Sehr geehrter Herr "_s, {}, {}, u"Sehr geehrter Herr "_s},
         [](Dialog& d) {
             d.nameEingeben(u"Huber"_s);
             d.titelEingeben(u"Dr."_s);
         },
         u"Sehr geehrter Herr Dr. Huber"_s},
        {"existing doctor, only the first name changed",
         Dialog{u"Sehr geehrter Herr Dr. Huber"_s, u"Huber"_s, u"Dr."_s}, [](Dialog&) {},
         u"Sehr geehrter Herr Dr. Huber"_s},
        {"new name contains the old one", Dialog{u"Sehr geehrte Frau Muster"_s, u"Muster"_s},
         [](Dialog& d) { d.nameEingeben(u"Mustermann"_s); }, u"Sehr geehrte Frau Mustermann"_s},
        {"new title contains the old one",
         Dialog{u"Sehr geehrte Frau Dr. Muster"_s, u"Muster"_s, u"Dr."_s},
         [](Dialog& d) { d.titelEingeben(u"Dr. med."_s); }, u"Sehr geehrte Frau Dr. med. Muster"_s},
        {"a standard salutation other than the default", Dialog{u"Lieber Kollege "_s},
         [](Dialog& d) {
             d.nameEingeben(u"Huber"_s);
             d.titelEingeben(u"Prof."_s);
         },
         u"Lieber Kollege Prof. Huber"_s},
    };
    // Each case is taken by value because faelle is const and eingabe changes the dialog, so every
    // case runs on its own copy.
    for (Fall f : faelle) {
        f.eingabe(f.dialog);
        f.dialog.ausgangsSchritte();
        EXPECT_EQ(f.dialog.anrede, f.erwartet) << f.was;
        // The second pass checks that the exit steps change nothing when they run once more.
        f.dialog.ausgangsSchritte();
        EXPECT_EQ(f.dialog.anrede, f.erwartet) << f.was << " (twice)";
    }
}

TEST(Briefanrede, FreierTextAendertSichNurBeimVorherigenNamen)
{
    // The previous name "Muster" occurs in the free text, so it is swapped. In "Hallo Erika!" it
    // does not occur, so neither the new name nor the title changes that text.
    Dialog mitName{u"Hallo liebe Erika Muster!"_s, u"Muster"_s};
    mitName.nameEingeben(u"Beispiel"_s);
    EXPECT_EQ(mitName.anrede, u"Hallo liebe Erika Beispiel!"_s);

    Dialog ohneName{u"Hallo Erika!"_s, u"Muster"_s};
    ohneName.nameEingeben(u"Beispiel"_s);
    EXPECT_EQ(ohneName.anrede, u"Hallo Erika!"_s);
    ohneName.titelEingeben(u"Dr."_s);
    EXPECT_EQ(ohneName.anrede, u"Hallo Erika!"_s);
}

TEST(Briefanrede, LeereAnredeWirdAusDerStandardanredeGebildet)
{
    // A salutation of blanks only counts as empty and is rebuilt from the standard, the title and
    // the name.
    Dialog d{u"  "_s, {}, u"Dr."_s, u"Sehr geehrter Herr "_s};
    d.nameEingeben(u"Huber"_s);
    EXPECT_EQ(d.anrede, u"Sehr geehrter Herr Dr. Huber"_s);
}

TEST(Briefanrede, ListeDerSiebenAnreden)
{
    // Seven forms in a fixed order, each followed by the title and the name.
    const QStringList liste = BriefanredeListe(u"Dr."_s, u"Huber"_s);
    EXPECT_EQ(liste, (QStringList{
                         u"Sehr geehrter Herr Dr. Huber"_s, u"Sehr geehrte Frau Dr. Huber"_s,
                         u"Sehr geehrter Kollege Dr. Huber"_s, u"Sehr geehrte Kollegin Dr. Huber"_s,
                         u"Sehr geehrte(r) Kollege(in) Dr. Huber"_s, u"Lieber Kollege Dr. Huber"_s,
                         u"Liebe Kollegin Dr. Huber"_s}));
    // With title and name both empty, the first entry carries no trailing blank.
    EXPECT_EQ(BriefanredeListe({}, {}).first(), u"Sehr geehrter Herr"_s);
}

} // namespace
} // namespace tamu
