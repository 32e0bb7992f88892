/*
 * Exercises the settings-file layer two ways: the free functions ParameterSchreiben and
 * ParameterLesen, which touch the file on every call, and a Parameterdatei object, which collects
 * schreiben calls in memory until speichern writes them. Tests check the exact bytes on disk
 * through lies, which pins down encoding, CR LF endings, line order and foreign lines that must
 * stay untouched. The failure cases are a full disk and a directory in the file's place. In both,
 * writes must return false, the file must stay as it was, and the scripted dialog service must see
 * a single warning however many writes fail.
 */
#include "core/parameterdatei.h"

#include "kleinerdatentraeger.h"
#include "scripteddialogservice.h"
#include "tempverzeichnis.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// Returns the raw bytes of the file so expectations can compare encoding and line endings exactly.
QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// An ASSERT in a void helper only returns from the helper; the calling test keeps running.
void schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Warning expected after a failed save; %1 receives the path with native separators.
const QString nichtGespeichert =
    u"Die Einstellungen konnten nicht in der Datei \"%1\" gespeichert werden. Eventuell ist der "
    "Datenträger voll, die Datei schreibgeschützt oder an ihrer Stelle liegt ein Verzeichnis. "
    "Die Änderungen gelten nur bis zum Programmende."_s;

TEST(Parameterdatei, VollerDatentraegerBehaeltDieAlteDateiUndSagtEsEinmal)
{
    test::KleinerDatentraeger platte;
    TAMU_KLEINER_DATENTRAEGER_ODER_UEBERSPRINGEN(platte);
    test::ScriptedDialogService dialoge;
    const QString datei = platte.pfad() + u"Duzer.ini"_s;
    Parameterdatei ini(datei);
    // Sixty entries give the file a body worth protecting before the disk is filled.
    for (int i = 0; i < 60; ++i)
        ini.schreiben(u"Schluessel%1"_s.arg(i), u"Wert %1"_s.arg(i));
    ASSERT_TRUE(ini.speichern());
    const QByteArray vorher = lies(datei);
    ASSERT_TRUE(platte.fuellen());

    // Every key rewrites the whole file; none of them may cut it short.
    EXPECT_FALSE(ParameterSchreiben(datei, u"Neu"_s, QString(3000, u'x')));
    // Neither a new long value nor a change to an existing key may alter the saved bytes, and the
    // last entry must stay readable.
    EXPECT_FALSE(ParameterSchreiben(datei, u"Schluessel1"_s, u"anders"_s));
    EXPECT_EQ(lies(datei), vorher);
    EXPECT_EQ(ParameterLesen(datei, u"Schluessel59"_s), u"Wert 59"_s);
    // Two failures, but only one warning.
    EXPECT_EQ(dialoge.texte(), QStringList{nichtGespeichert.arg(QDir::toNativeSeparators(datei))});
    // Hidden files are listed too, so any leftover from the failed rewrites would appear here.
    EXPECT_EQ(QDir(platte.pfad()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u"Duzer.ini"_s, u"fuellung"_s}));
}

TEST(Parameterdatei, EinVerzeichnisAnStelleDerDateiWirdEinmalGemeldet)
{
    test::TempVerzeichnis tmp;
    test::ScriptedDialogService dialoge;
    const QString datei = tmp.datei(u"Duzer.ini"_s);
    ASSERT_TRUE(QDir().mkdir(datei));
    // Both writes fail but only the first one warns, and a read from the directory yields no
    // value.
    EXPECT_FALSE(ParameterSchreiben(datei, u"A"_s, u"1"_s));
    EXPECT_FALSE(ParameterSchreiben(datei, u"B"_s, u"2"_s));
    EXPECT_FALSE(ParameterLesen(datei, u"A"_s));
    EXPECT_EQ(dialoge.texte(), QStringList{nichtGespeichert.arg(QDir::toNativeSeparators(datei))});
    // The directory itself must survive the attempts.
    EXPECT_TRUE(QFileInfo(datei).isDir());
}

TEST(Parameterdatei, RundreiseMitUmbruechenLeerwertUndUmlauten)
{
    test::TempVerzeichnis tmp;
    const QString datei = tmp.datei(u"Duzer.ini"_s);
    EXPECT_FALSE(ParameterLesen(datei, u"A"_s)); // no file
    // The CR LF in this value is written as <<RETURN>> and the empty value below as <<empty>>, as
    // the final byte check shows.
    ASSERT_TRUE(ParameterSchreiben(datei, u"Text"_s, u"Zeile 1\r\nZeile 2"_s));
    ASSERT_TRUE(ParameterSchreiben(datei, u"Leer"_s, QString()));
    ASSERT_TRUE(ParameterSchreiben(datei, u"Gruss"_s, u"Mit freundlichen Grüßen"_s));
    // Keys match regardless of case: "text" and "GRUSS" find the entries stored as "Text" and
    // "Gruss".
    EXPECT_EQ(ParameterLesen(datei, u"text"_s), u"Zeile 1\r\nZeile 2"_s);
    // An empty value written by ParameterSchreiben reads back as present but empty, unlike a key
    // that was never written.
    EXPECT_EQ(ParameterLesen(datei, u"Leer"_s), QString());
    EXPECT_EQ(ParameterLesen(datei, u"GRUSS"_s), u"Mit freundlichen Grüßen"_s);
    EXPECT_FALSE(ParameterLesen(datei, u"Fehlt"_s));
    // Windows-1252 with CR LF, one entry per line.
    EXPECT_EQ(lies(datei), QByteArray("Text=Zeile 1<<RETURN>>Zeile 2\r\nLeer=<<empty>>\r\n"
                                      "Gruss=Mit freundlichen Gr\xfc\xdf"
                                      "en\r\n"));
}

TEST(Parameterdatei, ErsteZeileGewinntUndWirdAnOrtUndStelleErsetzt)
{
    test::TempVerzeichnis tmp;
    const QString datei = tmp.datei(u"Duzer.ini"_s);
    // The starting file holds a line without '=', a duplicate key differing only in case, a bare
    // "Leer=" and a value that itself contains '='.
    schreibe(datei, "Kommentar ohne Gleichheitszeichen\r\nSaveCopyVerz=C:\\A\\\r\n"
                    "savecopyverz=C:\\B\\\r\nLeer=\r\nWert=a=b\r\n");
    EXPECT_EQ(ParameterLesen(datei, u"SavecopyVerz"_s), u"C:\\A\\"_s);
    EXPECT_FALSE(ParameterLesen(datei, u"Leer"_s)); // stored empty counts as missing
    // Only the first '=' separates key from value.
    EXPECT_EQ(ParameterLesen(datei, u"Wert"_s), u"a=b"_s);
    // Replaces the value on the first matching line in place and keeps its spelling
    // "SaveCopyVerz"; all other lines stay byte for byte and the new key goes to the end.
    ASSERT_TRUE(ParameterSchreiben(datei, u"SAVECOPYVERZ"_s, u"D:\\"_s));
    ASSERT_TRUE(ParameterSchreiben(datei, u"Neu"_s, u"1"_s));
    EXPECT_EQ(lies(datei), QByteArray("Kommentar ohne Gleichheitszeichen\r\nSaveCopyVerz=D:\\\r\n"
                                      "savecopyverz=C:\\B\\\r\nLeer=\r\nWert=a=b\r\nNeu=1\r\n"));
}

TEST(Parameterdatei, NichtDarstellbareZeichenMachenDieDateiZuUtf8)
{
    test::TempVerzeichnis tmp;
    const QString datei = tmp.datei(u"Duzer.ini"_s);
    // Köln still fits the single-byte encoding; the Polish letters of the next value do not.
    ASSERT_TRUE(ParameterSchreiben(datei, u"Ort"_s, u"Köln"_s));
    ASSERT_TRUE(ParameterSchreiben(datei, u"PraxisName"_s, u"Logopedia Łódź"_s));
    // The file is then rewritten as UTF-8 with a byte order mark, and earlier entries still read
    // back unchanged.
    EXPECT_TRUE(lies(datei).startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(ParameterLesen(datei, u"PraxisName"_s), u"Logopedia Łódź"_s);
    EXPECT_EQ(ParameterLesen(datei, u"Ort"_s), u"Köln"_s);
    EXPECT_EQ(ParameterLesen(datei, u"Ort"_s), u"Köln"_s);
}

TEST(Parameterdatei, SonderbareDateienUndWerte)
{
    test::TempVerzeichnis tmp;
    const QString datei = tmp.datei(u"Duzer.ini"_s);
    // Garbage, LF-only lines and a literal "<<empty>>".
    static const char muell[] = "\x00\x01\xff=\xfe\nA=<<empty>>\nB=1\n";
    // sizeof counts the terminating NUL, so one is subtracted; the explicit length is needed
    // because the data starts with an embedded NUL, where a C-string constructor would stop.
    schreibe(datei, QByteArray(muell, sizeof(muell) - 1));
    // A literal <<empty>> in the file reads as a present, empty value.
    EXPECT_EQ(ParameterLesen(datei, u"A"_s), QString());
    EXPECT_EQ(ParameterLesen(datei, u"B"_s), u"1"_s);
    // A bare line feed in a value must not split the entry.
    ASSERT_TRUE(ParameterSchreiben(datei, u"C"_s, u"x\ny"_s));
    // The bare line feed comes back as CR LF.
    EXPECT_EQ(ParameterLesen(datei, u"C"_s), u"x\r\ny"_s);
    EXPECT_EQ(ParameterLesen(datei, u"B"_s), u"1"_s);
    // The file name is found without regard to case.
    EXPECT_EQ(ParameterLesen(tmp.datei(u"DUZER.INI"_s), u"B"_s), u"1"_s);
    // A directory in the file's place: nothing read, nothing written.
    EXPECT_FALSE(ParameterSchreiben(tmp.pfad(), u"X"_s, u"1"_s));
}

TEST(Parameterdatei, SammeltAenderungenBisZumSpeichern)
{
    test::TempVerzeichnis tmp;
    const QString datei = tmp.datei(u"Duzer.ini"_s);
    schreibe(datei, "A=1\r\n");
    Parameterdatei ini(datei);
    ini.schreiben(u"a"_s, u"2"_s);
    ini.schreiben(u"B"_s, QString());
    // lesen already sees pending values, and "a" changed the existing key "A".
    EXPECT_EQ(ini.lesen(u"A"_s), u"2"_s);
    EXPECT_EQ(ini.lesen(u"B"_s), QString());
    // The file stays untouched until speichern.
    EXPECT_EQ(lies(datei), QByteArray("A=1\r\n"));
    ASSERT_TRUE(ini.speichern());
    // The file's own key spelling "A" is kept, and the empty value becomes <<empty>>.
    EXPECT_EQ(lies(datei), QByteArray("A=2\r\nB=<<empty>>\r\n"));

    // With a directory as the path, the collected change cannot be saved and speichern reports
    // false.
    Parameterdatei verzeichnis(tmp.pfad());
    verzeichnis.schreiben(u"X"_s, u"1"_s);
    EXPECT_FALSE(verzeichnis.speichern());
}

} // namespace
} // namespace tamu
