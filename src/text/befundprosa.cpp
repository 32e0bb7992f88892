/*
 * Builds the printed findings sentences from one stored report row. Check box and radio button
 * fields pick a key, KDTH supplies the text for that key, and the typed remarks are appended with
 * "; ". The Dyslalie text joins the general class, then one clause per articulation family, then
 * the KV value and the remark.
 */
#include "text/befundprosa.h"

#include "core/routinen.h"
#include "data/ttable.h"
#include "text/fachbegriffe.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// The articulation families in the order the prose names them.
constexpr const char16_t* familien[] = {u"Sigmatismus", u"Schetismus",  u"Chitismus",
                                        u"Gammazismus", u"Kappazismus", u"Rhotazismus",
                                        u"Phizismus",   u"Tauizismus",  u"KVS"};

// Each row gives the field prefix, the check box, the number of radio buttons and the remark memo
// for a symptom outside Dyslalie. The counts match the catalog: 1 means no radio buttons, so the
// check box key is used.
constexpr AndererSymptom andereSymptome[] = {
    {u"Mundmotorik", u"MundmotorikCheckBox", 2, u"MundmotorikBemerkungMemo"},
    {u"MyoVerdacht", u"MyoVerdachtCheckBox", 1, u"MyoBemerkungMemo"},
    {u"Wortschatz", u"WortschatzCheckBox", 2, u"WortschatzBemerkungMemo"},
    {u"Satzbau", u"SatzbauCheckBox", 3, u"SatzbauBemerkungMemo"},
    {u"Sprachverst", u"SprachverstCheckBox", 2, u"SprachverstBemerkungMemo"},
    {u"Nachsprechprobe", u"NachsprechprobeCheckBox", 2, u"NachsprBemerkungMemo"},
    {u"Lautdiff", u"LautdiffCheckBox", 2, u"LautdiffBemerkungMemo"},
    {u"Wahrnehmungs", u"WahrnehmungsCheckBox", 1, u"WahrnehmungsBemerkungMemo"},
};

} // namespace

std::span<const AndererSymptom> AndereSymptome()
{
    return andereSymptome;
}

QString GrundstoerungenDruckTextHolen(const QString& stammdatenVerzeichnis, const TTable& befund)
{
    QString text;
    // Joins the parts with ", " and puts no separator before the first part.
    const auto anhaengen = [&text](const QString& teil) {
        if (!text.isEmpty())
            text += u", "_s;
        text += teil;
    };
    if (befund.AlsBoolean(u"SprachStCheckBox"_s))
        anhaengen(KDTH(stammdatenVerzeichnis, u"SprachstCheckBox"_s));
    // The speech disorder uses fixed text rather than a KDTH key.
    if (befund.AlsBoolean(u"SprechStCheckBox"_s))
        anhaengen(u"Sprechstörung"_s);
    if (befund.AlsBoolean(u"StimmstCheckBox"_s))
        anhaengen(KDTH(stammdatenVerzeichnis, u"StimmstCheckBox"_s));
    if (befund.AlsBoolean(u"SchluckstCheckBox"_s))
        anhaengen(KDTH(stammdatenVerzeichnis, u"SchluckStCheckBox"_s));
    // The other disorder prints the stored combo text as it is.
    if (befund.AlsBoolean(u"SonstigeStCheckBox"_s))
        anhaengen(befund.AlsText(u"SonstigeStComboBox"_s));
    return text;
}

QString DyslalieDetailText(const QString& stammdatenVerzeichnis, const QString& familie,
                           const TTable& befund, bool& familieGeschrieben)
{
    if (!befund.AlsBoolean(familie + u"CheckBox"_s))
        return {};
    // The first written family is introduced with ": " and each later one with "; ". An unchecked
    // family returns empty and leaves the flag unchanged.
    QString text = familieGeschrieben ? u"; "_s : u": "_s;
    familieGeschrieben = true;
    const QString rb1 = familie + u"RB1"_s, rb2 = familie + u"RB2"_s, rb3 = familie + u"RB3"_s,
                  rb4 = familie + u"RB4"_s;
    const bool k1 = befund.AlsBoolean(rb1), k2 = befund.AlsBoolean(rb2),
               k3 = befund.AlsBoolean(rb3), k4 = befund.AlsBoolean(rb4);
    QString schluessel;
    // Buttons 1 and 2 combine with buttons 3 and 4 into two-part keys. Example: RB2 and RB4 set
    // fails every single-button test and then matches k2 && k4, so the key is rb2 + rb4. With none
    // set, the check box key is used. With RB1 and RB2 set, RB1 wins.
    if (k1 && !k3 && !k4)
        schluessel = rb1;
    else if (k2 && !k3 && !k4)
        schluessel = rb2;
    else if (k3 && !k1 && !k2)
        schluessel = rb3;
    else if (k4 && !k1 && !k2)
        schluessel = rb4;
    else if (k1 && k3)
        schluessel = rb1 + rb3;
    else if (k2 && k3)
        schluessel = rb2 + rb3;
    else if (k1 && k4)
        schluessel = rb1 + rb4;
    else if (k2 && k4)
        schluessel = rb2 + rb4;
    else
        schluessel = familie + u"CheckBox"_s;
    return text + KDTH(stammdatenVerzeichnis, schluessel);
}

QString DyslalieDruckTextHolen(const QString& stammdatenVerzeichnis, const TTable& befund, int teil)
{
    QString text;
    bool familieGeschrieben = false;
    // teil 0 gives both parts, 1 gives only the classification and 2 gives only the remark; any
    // other value gives an empty text.
    if (teil == 0 || teil == 1) {
        QString schluessel = u"DyslalieCheckBox"_s;
        // The first set button among RB1 to RB3 decides the class key; with none set, the check
        // box key is used.
        for (const QString& rb : {u"DyslalieRB1"_s, u"DyslalieRB2"_s, u"DyslalieRB3"_s}) {
            if (befund.AlsBoolean(rb)) {
                schluessel = rb;
                break;
            }
        }
        text = KDTH(stammdatenVerzeichnis, schluessel);
        for (const char16_t* familie : familien)
            text += DyslalieDetailText(stammdatenVerzeichnis, QString::fromUtf16(familie), befund,
                                       familieGeschrieben);
        const QString kv = befund.AlsText(u"KVEdit"_s);
        // The KV value is appended untrimmed in brackets, but only when it is not blank.
        if (!Trimmen(kv).isEmpty())
            text += u" ["_s + kv + u"]"_s;
    }
    if (teil == 0 || teil == 2) {
        const QString bemerkung = befund.AlsText(u"DyslalieBemerkungMemo"_s);
        if (!bemerkung.isEmpty()) {
            // Also after the classification alone, which would otherwise run
            // into the remark ("partielle DyslalieDas Kind ...").
            if (familieGeschrieben || !Trimmen(text).isEmpty())
                text += u"; "_s;
            text += bemerkung;
        }
    }
    return text;
}

QString AndereSymptomeDruckTextHolen(const QString& stammdatenVerzeichnis, const QString& symptom,
                                     const TTable& befund, int optionen, const QString& memo)
{
    QString text;
    if (!Trimmen(symptom).isEmpty()) {
        QString schluessel = symptom + u"CheckBox"_s;
        // With one option no radio buttons exist, so the check box key stands. Otherwise the first
        // set button from RB1 to RBn wins. The check box's own state is not read here.
        if (optionen >= 2) {
            for (int i = 1; i <= optionen; ++i) {
                const QString rb = symptom + u"RB"_s + QString::number(i);
                if (befund.AlsBoolean(rb)) {
                    schluessel = rb;
                    break;
                }
            }
        }
        text = KDTH(stammdatenVerzeichnis, schluessel);
    }
    // A blank memo name skips the remark, and a blank symptom name skips the classification.
    if (!Trimmen(memo).isEmpty()) {
        const QString bemerkung = befund.AlsText(memo);
        if (!bemerkung.isEmpty()) {
            if (!Trimmen(text).isEmpty())
                text += u"; "_s;
            text += bemerkung;
        }
    }
    return text;
}

} // namespace tamu
