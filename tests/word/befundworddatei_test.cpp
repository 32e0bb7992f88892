/*
 * Tests how opening a report's document chooses between opening the file, regenerating it from the
 * template, or first saving a copy. Each test builds one report row through the fixture and keeps
 * its context. The word processor start is replaced by a recorder, so its calls are listed in
 * word_ and failures can be scripted. The scripted dialog service supplies answers in order and
 * records every message and file dialog. BefundWordDateiOeffen or WordDateiGenerieren is then
 * called. The tests compare file contents, the report's current flag, the dialogs shown and the
 * recorded calls.
 */
#include "aufzeichnendesword.h"
#include "berichtfixture.h"

#include "core/parameterdatei.h"
#include "word/wordbericht.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {
namespace {

// When a document is regenerated, opened as it is or copied first; the
// word processor only writes down what it is asked.
class BefundWordDateiTest : public WordBerichtTest {
protected:
    void SetUp() override
    {
        WordBerichtTest::SetUp();
        // For a test that the LibreOffice fixture skipped, nothing is built.
        if (IsSkipped())
            return;
        id_ = befundAnlegen({{u"BefundIDmanuell", u"17"_s}});
        k_ = kontext();
        // The recorder writes into word_, a fixture field, so each test can read the calls after
        // the function under test returns.
        k_.wordStarten = AufzeichnendesWord::starter(word_);
    }

    void dokumentSchreiben(const QByteArray& inhalt)
    {
        // Known bytes at the document path show later whether the file was kept, replaced by the
        // template, or copied.
        QFile f(dokument(id_));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QByteArray inhalt(const QString& datei) const
    {
        QFile f(datei);
        // A missing or unreadable file reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray vorlagenInhalt() const { return inhalt(vorlage(1)); }
    // A regeneration is recognised by a recorded save call.
    bool generiert() const { return word_.aufrufe.contains(u"speichern"_s); }

    QString id_;
    WordKontext k_;
    AufzeichnendesWord::Protokoll word_;
    const QString frage_ =
        u"Von diesem Befund existiert bereits ein früher generierter Bericht (Word-Datei). "
        "Inzwischen wurden aber Änderungen am Befund vorgenommen, weshalb der Bericht neu "
        "generiert werden muss. Möchten Sie eine Sicherungskopie des bisherigen Berichts "
        "anlegen?"_s;
};

TEST_F(BefundWordDateiTest, ACurrentDocumentOpensAsItIs)
{
    dokumentSchreiben("vom Benutzer bearbeitet");
    // With the report marked current, the document must open without a question or a save, and its
    // bytes stay unchanged.
    aktuellSetzen(id_, true);
    BefundWordDateiOeffen(k_, id_, false, false);
    EXPECT_TRUE(dialoge_.texte().isEmpty());
    EXPECT_EQ(word_.aufrufe, QStringList({u"start"_s, u"sichtbar"_s, u"oeffnen "_s + dokument(id_),
                                          u"losgelassen"_s}));
    EXPECT_EQ(inhalt(dokument(id_)), QByteArray("vom Benutzer bearbeitet"));
}

TEST_F(BefundWordDateiTest, AStaleDocumentIsRegeneratedAfterTheQuestion)
{
    dokumentSchreiben("alt");
    // The report is not marked current, so the document is stale. Cancelling the question stops
    // before the word processor starts and leaves the file alone.
    dialoge_.antworte(Antwort::Abbrechen);
    BefundWordDateiOeffen(k_, id_, false, false);
    EXPECT_EQ(dialoge_.texte(), QStringList{frage_});
    EXPECT_EQ(word_.starts, 0);
    EXPECT_EQ(inhalt(dokument(id_)), QByteArray("alt"));

    // Answering no to the backup question regenerates from the template, marks the report current
    // and shows no file dialog.
    dialoge_.antworte(Antwort::Nein);
    BefundWordDateiOeffen(k_, id_, false, false);
    EXPECT_TRUE(generiert());
    EXPECT_EQ(inhalt(dokument(id_)), vorlagenInhalt());
    EXPECT_TRUE(istAktuell(id_));
    EXPECT_TRUE(dialoge_.dateiDialoge().isEmpty());
}

TEST_F(BefundWordDateiTest, ADeletedDocumentIsGeneratedWithoutAQuestion)
{
    // The report is marked current but no file exists, so the document is generated without
    // asking.
    aktuellSetzen(id_, true);
    BefundWordDateiOeffen(k_, id_, false, false);
    EXPECT_TRUE(dialoge_.texte().isEmpty());
    EXPECT_TRUE(generiert());
    EXPECT_TRUE(QFile::exists(dokument(id_)));
}

TEST_F(BefundWordDateiTest, RegeneratingKeepsABackupCopyWhereTheUserWants)
{
    dokumentSchreiben("bisheriger Bericht");
    aktuellSetzen(id_, true);
    // A Kopie.doc already exists in the folder remembered in the settings file, so choosing that
    // name must bring an overwrite notice.
    const QString ordner = dir_.pfad() + u"Kopien/"_s;
    QDir().mkpath(ordner);
    QFile schonDa(ordner + u"Kopie.doc"_s);
    ASSERT_TRUE(schonDa.open(QIODevice::WriteOnly));
    schonDa.close();
    ParameterSchreiben(k_.parameterDatei, u"LetztesWordSicherungsVerz"_s, ordner);

    // Answers are consumed in order: yes to the backup question, then the chosen file, then OK to
    // the overwrite notice.
    dialoge_.antworte(Antwort::Ja);
    dialoge_.waehleDatei(ordner + u"Kopie"_s); // the extension comes by itself
    dialoge_.antworte(Antwort::Ok);
    BefundWordDateiOeffen(k_, id_, false, true);

    EXPECT_EQ(dialoge_.dateiDialoge(), QStringList{u"Sicherungskopie vom Befundbericht anlegen"_s});
    // The save dialog suggests a name for the report inside the remembered folder.
    EXPECT_EQ(dialoge_.letzterVorschlag(), ordner + u"Befund17.doc"_s);
    EXPECT_EQ(dialoge_.texte(),
              QStringList({frage_, u"Es existiert bereits eine Datei \""_s + ordner +
                                       u"Kopie.doc\". Diese wird jetzt überschrieben."_s}));
    // The old text ends up in the copy, the document becomes the template, and the folder stays
    // remembered.
    EXPECT_EQ(inhalt(ordner + u"Kopie.doc"_s), QByteArray("bisheriger Bericht"));
    EXPECT_EQ(inhalt(dokument(id_)), vorlagenInhalt());
    EXPECT_EQ(ParameterLesen(k_.parameterDatei, u"LetztesWordSicherungsVerz"_s), ordner);
}

TEST_F(BefundWordDateiTest, NoBackupNoRegeneration)
{
    dokumentSchreiben("bisheriger Bericht");
    // The save dialog cancelled.
    dialoge_.antworte(Antwort::Ja);
    // With no file chosen, nothing is regenerated.
    dialoge_.waehleDatei(std::nullopt);
    BefundWordDateiOeffen(k_, id_, false, false);
    // The document itself chosen as its copy: it must not be lost.
    dialoge_.antworte(Antwort::Ja);
    dialoge_.waehleDatei(dokument(id_));
    BefundWordDateiOeffen(k_, id_, false, false);
    // Choosing the document as its own copy ends in the failure message. The word processor never
    // starts, the text survives and the report stays stale.
    EXPECT_EQ(dialoge_.texte().last(), u"Die Sicherungskopie konnte nicht erstellt werden."_s);
    EXPECT_EQ(word_.starts, 0);
    EXPECT_EQ(inhalt(dokument(id_)), QByteArray("bisheriger Bericht"));
    EXPECT_FALSE(istAktuell(id_));
}

TEST_F(BefundWordDateiTest, ReportsThatCannotBeFound)
{
    // A blank id, an unknown id and a missing data directory each give their own message, in this
    // order, and none of them starts the word processor.
    BefundWordDateiOeffen(k_, u" "_s, false, false);
    BefundWordDateiOeffen(k_, u"4711"_s, false, false);
    k_.stammdatenVerzeichnis = dir_.pfad() + u"fehlt/"_s;
    BefundWordDateiOeffen(k_, id_, false, false);
    EXPECT_EQ(dialoge_.texte(),
              QStringList({u"Der Befund konnte nicht identifiziert werden."_s,
                           u"Der Befund wurde nicht gefunden. Bitte speichern Sie Ihn unter einem "
                           "anderen Namen ab."_s,
                           u"Datenfehler."_s}));
    EXPECT_EQ(word_.starts, 0);
}

TEST_F(BefundWordDateiTest, AFailedSaveIsToldAndLeavesTheWordProcessorToTheUser)
{
    // With saving scripted to fail, the start is recorded with the print flag. The run ends with
    // save, visible and released, never prints, and leaves the report stale.
    word_.fehlschlagen << u"speichern"_s;
    EXPECT_FALSE(WordDateiGenerieren(k_, id_, dokument(id_), true));
    EXPECT_EQ(dialoge_.texte(),
              QStringList{u"Befundbericht konnte nicht in LibreOffice gespeichert werden."_s});
    EXPECT_EQ(word_.aufrufe.first(), u"start drucken"_s);
    EXPECT_EQ(word_.aufrufe.mid(word_.aufrufe.size() - 3),
              QStringList({u"speichern"_s, u"sichtbar"_s, u"losgelassen"_s}));
    EXPECT_FALSE(word_.aufrufe.contains(u"drucken"_s));
    EXPECT_FALSE(istAktuell(id_));
}

TEST_F(BefundWordDateiTest, AFailedPrintOfACurrentDocumentIsTold)
{
    dokumentSchreiben("Bericht");
    aktuellSetzen(id_, true);
    // A failed print of a current document names the file in the message and again ends with the
    // processor shown and released.
    word_.fehlschlagen << u"drucken"_s;
    BefundWordDateiOeffen(k_, id_, true, false);
    EXPECT_EQ(dialoge_.texte(), QStringList{u"Die Datei \""_s + dokument(id_) +
                                            u"\" konnte nicht mit LibreOffice gedruckt werden."_s});
    EXPECT_EQ(word_.aufrufe.mid(word_.aufrufe.size() - 3),
              QStringList({u"drucken"_s, u"sichtbar"_s, u"losgelassen"_s}));
}

} // namespace
} // namespace tamu::test
