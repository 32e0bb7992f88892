/*
 * Supplies the expected content of the old Paradox tables and runs the external paradox-fixturen
 * program that writes them into a directory. The lists are built once as function-local statics
 * and returned by reference, so tests can compare table contents against them. AltesMemo makes
 * deterministic memo texts of a given length, and VieleName makes zero-padded row names.
 */
#include "paradoxfixturen.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {

const std::vector<AltPatient>& AltePatienten()
{
    // Patient 2 has no birthday and patient 5 has no number, so the empty cases are covered.
    static const std::vector<AltPatient> p = {
        {1, u"P-1"_s, u"Müller"_s, u"Jürgen"_s, u"01.02.1960"_s, u"Köln"_s},
        {2, u"P-2"_s, u"Weiß"_s, u"Änne"_s, QString(), u"Straßburg"_s},
        {5, QString(), u"Öztürk"_s, u"Ülkü"_s, u"31.12.1999"_s, u"München"_s},
    };
    return p;
}

const std::vector<AltArzt>& AlteAerzte()
{
    static const std::vector<AltArzt> a = {
        {3, u"A-3"_s, u"Praxis am Dom"_s, u"Schäfer"_s, u"Brigitte"_s, u"Köln"_s},
        {4, u"A-4"_s, u"Gemeinschaftspraxis Süd"_s, u"Größer"_s, u"Hans"_s, u"Düren"_s},
    };
    return a;
}

const std::vector<AltBefund>& AlteBefunde()
{
    // In the record, in a shared memo block, in blocks of its own, null.
    static const std::vector<AltBefund> b = {
        {10, u"10"_s, u"Erstbefund €"_s, u"3"_s, u"1"_s, true, u"kurz: äöü"_s},
        {11, u"B-11"_s, u"Verlauf"_s, u"4"_s, u"2"_s, false, AltesMemo(700, 1)},
        {12, u"12"_s, u"Abschluss"_s, u"3"_s, u"5"_s, true, AltesMemo(5000, 2)},
        {13, u"13"_s, u"Ohne Memo"_s, u"4"_s, u"1"_s, false, QString()},
    };
    return b;
}

QString VieleName(int i)
{
    // The number is zero-padded to four digits, e.g. 7 gives "Zeile 0007 Größe".
    return u"Zeile %1 Größe"_s.arg(i, 4, 10, QChar(u'0'));
}

QString AltesMemo(int laenge, int saat)
{
    const QString stuecke[] = {u"Äußerung "_s, u"ÖL "_s, u"über € 12 "_s, u"\r\n"_s,
                               u"Satz ohne Umlaut. "_s};
    QString t;
    int i = saat;
    // Index (i·7) mod 5 steps through all five pieces. With saat 1 the order is "über € 12 ",
    // "Satz ohne Umlaut. ", "ÖL ", "\r\n", "Äußerung ", and then it repeats.
    while (t.size() < laenge)
        t += stuecke[(i++ * 7) % 5];
    t.truncate(laenge);
    // No blank or line break at the end, so that no trimming can hide a loss.
    t[t.size() - 1] = u'x';
    return t;
}

bool ParadoxFixturenSchreiben(const QString& verzeichnis)
{
    QProcess p;
    // Runs the writer next to the test binary and passes the target directory with native
    // separators.
    p.start(QCoreApplication::applicationDirPath() + u"/paradox-fixturen"_s,
            {QDir::toNativeSeparators(verzeichnis)});
    // Gives up after 60 seconds and returns false.
    if (!p.waitForFinished(60000))
        return false;
    // Prints the helper's stderr on a non-zero exit before reporting failure; success requires a
    // normal exit with code 0.
    if (p.exitCode() != 0)
        qWarning("%s", p.readAllStandardError().constData());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace tamu::test
