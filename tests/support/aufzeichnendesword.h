/*
 * A WordAnwendung that records every call as a line in a shared Protokoll and fails the calls
 * named in its fehlschlagen set. starter returns a factory that counts starts, logs them, and
 * hands out instances writing to the same Protokoll. A test then reads aufrufe to check the order
 * of steps, from the start through to the "losgelassen" logged on destruction.
 */
#pragma once

#include "word/wordanwendung.h"

#include <QSet>
#include <QStringList>
#include <memory>

namespace tamu::test {

// A word processor that writes down what it is asked to do, one line per
// call ("gehe Text1", "text Praxis", "speichern", ...), and fails the
// operations named in `fehlschlagen` ("oeffnen", "speichern", "drucken").
class AufzeichnendesWord final : public WordAnwendung {
public:
    // Belongs to the test and outlives each instance, so the log still holds the calls after the
    // application object is released.
    struct Protokoll {
        QStringList aufrufe;
        QSet<QString> fehlschlagen;
        int starts = 0;
    };

    explicit AufzeichnendesWord(Protokoll& p)
        : p_(p)
    {}
    // The destructor logs "losgelassen", so tests can see when and whether the object was
    // released.
    ~AufzeichnendesWord() override { p_.aufrufe << QStringLiteral("losgelassen"); }

    static WordStarter starter(Protokoll& p)
    {
        // The factory captures p by reference, so the Protokoll must outlive the starter. A start
        // listed in fehlschlagen is still logged and counted before nullptr is returned.
        return [&p](bool nurDrucken) -> std::unique_ptr<WordAnwendung> {
            ++p.starts;
            p.aufrufe << (nurDrucken ? QStringLiteral("start drucken") : QStringLiteral("start"));
            if (p.fehlschlagen.contains(QStringLiteral("start")))
                return nullptr;
            return std::make_unique<AufzeichnendesWord>(p);
        };
    }

    void sichtbarSetzen(bool sichtbar) override
    {
        // Setting visibility always succeeds and is logged only as "sichtbar" or "unsichtbar".
        p_.aufrufe << (sichtbar ? QStringLiteral("sichtbar") : QStringLiteral("unsichtbar"));
    }
    bool oeffnen(const QString& datei) override { return ruf(u"oeffnen", datei); }
    void ansichtNormalisieren() override { ruf(u"ansicht"); }
    bool geheZuTextmarke(const QString& name) override { return ruf(u"gehe", name); }
    bool textEingeben(const QString& text) override { return ruf(u"text", text); }
    bool loeschen() override { return ruf(u"loeschen"); }
    bool absatzEinfuegen() override { return ruf(u"absatz"); }
    bool speichern() override { return ruf(u"speichern"); }
    bool drucken() override { return ruf(u"drucken"); }
    bool beenden() override { return ruf(u"beenden"); }

private:
    // A null wert logs the bare name, e.g. "speichern". An empty but non-null string logs the name
    // with a trailing blank. The result is false only when the name is in fehlschlagen.
    bool ruf(const char16_t* name, const QString& wert = QString())
    {
        const QString n = QString::fromUtf16(name);
        p_.aufrufe << (wert.isNull() ? n : n + u' ' + wert);
        return !p_.fehlschlagen.contains(n);
    }

    Protokoll& p_;
};

} // namespace tamu::test
