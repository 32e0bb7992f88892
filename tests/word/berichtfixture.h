#pragma once

#include "libreofficefixture.h"
#include "scripteddialogservice.h"
#include "tempverzeichnis.h"
#include "word/wordkontext.h"

#include <QVariant>
#include <initializer_list>
#include <utility>

namespace tamu::test {

using namespace Qt::Literals::StringLiterals;

// A data directory with the delivered tables, a Word folder and a settings
// file, and rows written straight into the tables.
class WordBerichtTest : public LibreOfficeTest {
public:
    using Werte = std::initializer_list<std::pair<const char16_t*, QVariant>>;

protected:
    void SetUp() override;

    QString stammdaten() const { return dir_.pfad() + u"StDaten/"_s; }
    QString wordVerzeichnis() const { return dir_.pfad() + u"Word/"_s; }
    WordKontext kontext(const LibreOfficeEinstellungen& e) const;
    WordKontext kontext() const { return kontext(einstellungen()); }

    // The key of the new row. A report also gets its document name, as
    // saving it would.
    QString arztAnlegen(Werte werte);
    QString patientAnlegen(Werte werte);
    QString befundAnlegen(Werte werte);

    bool istAktuell(const QString& befundID) const;
    void aktuellSetzen(const QString& befundID, bool aktuell);
    QString dokument(const QString& befundID) const
    {
        return wordVerzeichnis() + u"Bef"_s + befundID + u".doc"_s;
    }

    TempVerzeichnis dir_;
    ScriptedDialogService dialoge_;
};

} // namespace tamu::test
