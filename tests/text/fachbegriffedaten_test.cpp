// The delivered terms table against the report form and the prose builders.
#include "data/ttable.h"
#include "report/befundformular.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"
#include "text/befundprosa.h"
#include "text/fachbegriffe.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// One row of the terms table. The fixture keys it by the lower-cased Komponente.
struct Zeile {
    QString komponente, programm, ausdruck, vorgabe;
};

class GelieferteFachbegriffe : public ::testing::Test {
protected:
    // Copies the delivered data into a temporary directory and reads every row of the terms table
    // into zeilen. Rows are keyed by the lower-cased Komponente, so look-ups here ignore case. A
    // key that appears twice, ignoring case, fails the test.
    GelieferteFachbegriffe()
    {
        test::StandardDatenKopieren(dir.pfad());
        TTable t(dir.pfad(), QString::fromUtf16(FachbegriffeTabelle));
        EXPECT_TRUE(t.Open());
        // The loop stops when First or Next fails or at the end, so an empty table leaves zeilen
        // empty.
        for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next()) {
            const Zeile z{t.AlsText(u"Komponente"_s), t.AlsText(u"TextImProgramm"_s),
                          t.AlsText(u"TextImAusdruck"_s), t.AlsText(u"VorgabeFix"_s)};
            EXPECT_FALSE(zeilen.contains(z.komponente.toLower()))
                << "doppelt: " << z.komponente.toStdString();
            zeilen.insert(z.komponente.toLower(), z);
        }
    }

    // Every key the prose builders can ask for.
    static QStringList druckSchluessel()
    {
        QStringList k = {u"SprachstCheckBox"_s, u"StimmstCheckBox"_s, u"SchluckStCheckBox"_s,
                         u"DyslalieCheckBox"_s, u"DyslalieRB1"_s,     u"DyslalieRB2"_s,
                         u"DyslalieRB3"_s};
        // Each of the nine sound names adds 9 keys: one CheckBox key, four RB keys, and four
        // combined keys such as SigmatismusRB1SigmatismusRB3.
        for (const QString& x :
             {u"Sigmatismus"_s, u"Schetismus"_s, u"Chitismus"_s, u"Gammazismus"_s, u"Kappazismus"_s,
              u"Rhotazismus"_s, u"Phizismus"_s, u"Tauizismus"_s, u"KVS"_s}) {
            k << x + u"CheckBox"_s;
            for (int i = 1; i <= 4; ++i)
                k << x + u"RB"_s + QString::number(i);
            for (const auto& [a, b] : {std::pair{1, 3}, {2, 3}, {1, 4}, {2, 4}})
                k << u"%1RB%2%1RB%3"_s.arg(x).arg(a).arg(b);
        }
        // Each other symptom adds its CheckBox key, and it adds RB keys only when it has more than
        // one option.
        for (const AndererSymptom& s : AndereSymptome()) {
            const QString name = QString::fromUtf16(s.symptom);
            k << name + u"CheckBox"_s;
            for (int i = 1; s.optionen > 1 && i <= s.optionen; ++i)
                k << name + u"RB"_s + QString::number(i);
        }
        return k;
    }

    test::TempVerzeichnis dir;
    QHash<QString, Zeile> zeilen;
};

TEST_F(GelieferteFachbegriffe, JederDruckschluesselHatEinenFachlichenWortlaut)
{
    const QStringList schluessel = druckSchluessel();
    // The fixed lists give 7 + 9·9 = 88 keys. The other 21 come from AndereSymptome, so any change
    // to its entries or option counts changes this total.
    EXPECT_EQ(schluessel.size(), 7 + 9 * 9 + 21);
    for (const QString& k : schluessel) {
        ASSERT_TRUE(zeilen.contains(k.toLower())) << k.toStdString();
        const Zeile& z = zeilen[k.toLower()];
        // Every key needs a non-blank wording that differs from the key. KDTH returns the key
        // itself when nothing is found, and a real hit must not look like that.
        EXPECT_FALSE(z.ausdruck.trimmed().isEmpty()) << k.toStdString();
        EXPECT_NE(z.ausdruck, k) << k.toStdString();
    }
}

TEST_F(GelieferteFachbegriffe, VorgabeIstDerGelieferteWortlaut)
{
    // In the delivered data, the fixed reference equals the printed wording in every row.
    for (const Zeile& z : zeilen)
        EXPECT_EQ(z.vorgabe, z.ausdruck) << z.komponente.toStdString();
    const std::pair<QString, QString> register_[] = {
        {u"DyslalieRB2"_s, u"multiple Dyslalie"_s},
        {u"SigmatismusRB1SigmatismusRB3"_s, u"Sigmatismus (konstant und konsequent)"_s},
        {u"KVSCheckBox"_s, u"Konsonantenverbindungsschwäche"_s},
        {u"SatzbauRB3"_s, u"schwerer Dysgrammatismus"_s},
    };
    // A few keys are also checked through KDTH against the copied directory, not only through the
    // rows read here.
    for (const auto& [k, text] : register_)
        EXPECT_EQ(KDTH(dir.pfad(), k), text);
}

TEST_F(GelieferteFachbegriffe, JedeBeschriftungIstDieDesFormulars)
{
    TBefundFormular form;
    int geprueft = 0;
    const auto pruefen = [&](QWidget* w, const QString& beschriftung) {
        const QString name = w->objectName();
        ASSERT_TRUE(zeilen.contains(name.toLower())) << name.toStdString();
        EXPECT_EQ(zeilen[name.toLower()].programm, beschriftung) << name.toStdString();
        ++geprueft;
    };
    // Only check boxes and radio buttons count, plus the KVLabel label. Each needs a row whose
    // program text equals its caption.
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            pruefen(b, b->text());
    }
    auto* kv = form.steuerelement<QLabel>(u"KVLabel"_s);
    ASSERT_NE(kv, nullptr);
    pruefen(kv, kv->text());
    // 80 is the number of such controls on the form, so adding or removing one changes it.
    EXPECT_EQ(geprueft, 80);
}

} // namespace
} // namespace tamu
