/*
 * Checks when the automatic backup runs, against a fixed day and a 10-day interval, and which date
 * is stored as the last backup afterwards. Each case writes its three settings to a fresh settings
 * file, runs the check with a hook that records the call, and reads the stored date back.
 */
#include "app/automatischesicherung.h"

#include "core/parameterdatei.h"
#include "tempverzeichnis.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

TEST(AutomatischeSicherung, IntervallLetzteSicherungUndErfolg)
{
    const QDate heute(2026, 12, 12);
    struct Fall {
        QString auto_;
        QString letzte;
        bool sicherungGelingt;
        bool erwarteSicherung;
        QString erwarteLetzte;
    };
    // On 12.12.2026, a last backup on 02.12 lies 10 days back and is not yet enough; 01.12 lies 11
    // days back and triggers one. A blank date counts as a first start: there is no backup, but
    // today is stored. A failed backup keeps the old date, and text that is not a date stays as it
    // is.
    const Fall faelle[] = {
        {u"1"_s, u"02.12.2026"_s, true, false, u"02.12.2026"_s}, // 10 days: not yet
        {u"1"_s, u"01.12.2026"_s, true, true, u"12.12.2026"_s},  // 11 days
        {u"1"_s, u"01.12.2026"_s, false, true, u"01.12.2026"_s}, // failed: not remembered
        {u"0"_s, u"01.01.2020"_s, true, false, u"01.01.2020"_s}, // switched off
        {u"1"_s, u"  "_s, true, false, u"12.12.2026"_s},         // first start
        {u"1"_s, u"kein Datum"_s, true, false, u"kein Datum"_s},
    };
    for (const Fall& f : faelle) {
        // A new directory for each case keeps settings from one case out of the next.
        test::TempVerzeichnis tmp;
        const QString datei = tmp.datei(u"Duzer.ini"_s);
        ParameterSchreiben(datei, u"AutoSavecopy"_s, f.auto_);
        ParameterSchreiben(datei, u"SavecopyIntervall"_s, u"10"_s);
        ParameterSchreiben(datei, u"LetzteSicherheitskopie"_s, f.letzte);
        bool gesichert = false;
        AutomatischeSicherung(datei, heute, [&] {
            gesichert = true;
            return f.sicherungGelingt;
        });
        EXPECT_EQ(gesichert, f.erwarteSicherung) << f.letzte.toStdString();
        EXPECT_EQ(ParameterLesen(datei, u"LetzteSicherheitskopie"_s), f.erwarteLetzte)
            << f.letzte.toStdString();
    }
}

} // namespace
} // namespace tamu
