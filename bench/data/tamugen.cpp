// tamu-gen DIRECTORY --patients N --doctors N --reports N [--seed S]
// Copies the delivered tables into DIRECTORY where missing and fills them
// with synthetic but plausible data through the table engine.

#include "core/datum.h"
#include "core/pfade.h"
#include "data/befundspalten.h"
#include "data/ttable.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTime>
#include <cstdio>
#include <random>

using namespace Qt::Literals::StringLiterals;
using tamu::TTable;

namespace {

// Prints the text to stderr and returns 1, so main can write return Fehler(...) as its exit code.
int Fehler(const QString& text)
{
    std::fputs((text + u'\n').toUtf8().constData(), stderr);
    return 1;
}

// Wraps one mt19937. All values come from it in a fixed order, so the same seed and arguments give
// the same sequence of draws.
class Zufall {
public:
    explicit Zufall(unsigned seed)
        : m_gen(seed)
    {}
    // Both bounds are inclusive: zahl(1, 4) can return 1, 2, 3 or 4.
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(m_gen); }
    bool ja(double wahrscheinlichkeit)
    {
        return std::bernoulli_distribution(wahrscheinlichkeit)(m_gen);
    }
    // Expects a non-empty list, since the upper bound is size - 1.
    const QString& aus(const QStringList& liste) { return liste[zahl(0, int(liste.size()) - 1)]; }
    QDate datum(const QDate& von, const QDate& bis)
    {
        // Both ends are included: a range of 10 days yields one of 11 dates.
        return von.addDays(zahl(0, int(von.daysTo(bis))));
    }

private:
    std::mt19937 m_gen;
};

const QStringList kNachnamen = {
    u"Müller"_s,  u"Schmidt"_s,    u"Schneider"_s, u"Fischer"_s,   u"Weber"_s,      u"Meyer"_s,
    u"Wagner"_s,  u"Becker"_s,     u"Schulz"_s,    u"Hoffmann"_s,  u"Schäfer"_s,    u"Koch"_s,
    u"Bauer"_s,   u"Richter"_s,    u"Klein"_s,     u"Wolf"_s,      u"Schröder"_s,   u"Neumann"_s,
    u"Schwarz"_s, u"Zimmermann"_s, u"Braun"_s,     u"Krüger"_s,    u"Hofmann"_s,    u"Hartmann"_s,
    u"Lange"_s,   u"Schmitt"_s,    u"Werner"_s,    u"Schmitz"_s,   u"Krause"_s,     u"Meier"_s,
    u"Lehmann"_s, u"Schmid"_s,     u"Schulze"_s,   u"Maier"_s,     u"Köhler"_s,     u"Herrmann"_s,
    u"König"_s,   u"Walter"_s,     u"Mayer"_s,     u"Huber"_s,     u"Kaiser"_s,     u"Fuchs"_s,
    u"Peters"_s,  u"Lang"_s,       u"Scholz"_s,    u"Möller"_s,    u"Weiß"_s,       u"Jung"_s,
    u"Hahn"_s,    u"Schubert"_s,   u"Vogel"_s,     u"Friedrich"_s, u"Keller"_s,     u"Günther"_s,
    u"Frank"_s,   u"Berger"_s,     u"Winkler"_s,   u"Roth"_s,      u"Beck"_s,       u"Lorenz"_s,
    u"Baumann"_s, u"Franke"_s,     u"Albrecht"_s,  u"Schuster"_s,  u"Simon"_s,      u"Ludwig"_s,
    u"Böhm"_s,    u"Winter"_s,     u"Kraus"_s,     u"Martin"_s,    u"Schumacher"_s, u"Krämer"_s,
    u"Vogt"_s,    u"Stein"_s,      u"Jäger"_s,     u"Otto"_s,      u"Sommer"_s,     u"Groß"_s,
    u"Seidel"_s,  u"Heinrich"_s,   u"Brandt"_s,    u"Haas"_s,      u"Schreiber"_s,  u"Graf"_s,
    u"Özdemir"_s, u"Yılmaz"_s,     u"Nowak"_s,     u"Kowalski"_s,  u"Dietrich"_s,   u"Ziegler"_s};
const QStringList kVornamenW = {u"Anna"_s, u"Emma"_s,   u"Mia"_s,   u"Hannah"_s,   u"Sophie"_s,
                                u"Lea"_s,  u"Jülide"_s, u"Zoë"_s,   u"Marie"_s,    u"Lena"_s,
                                u"Lina"_s, u"Ella"_s,   u"Clara"_s, u"Mathilda"_s, u"Frieda"_s};
const QStringList kVornamenM = {u"Ben"_s,        u"Paul"_s,  u"Jonas"_s, u"Elias"_s, u"Leon"_s,
                                u"Finn"_s,       u"Noah"_s,  u"Lukas"_s, u"Jörg"_s,  u"Felix"_s,
                                u"Maximilian"_s, u"Henry"_s, u"Anton"_s, u"Emil"_s,  u"Till"_s};
const QStringList kStrassen = {
    u"Hauptstraße"_s, u"Schulstraße"_s, u"Gartenstraße"_s, u"Bahnhofstraße"_s,  u"Dorfstraße"_s,
    u"Bergstraße"_s,  u"Birkenweg"_s,   u"Lindenstraße"_s, u"Kirchstraße"_s,    u"Waldstraße"_s,
    u"Ringstraße"_s,  u"Am Mühlbach"_s, u"Goethestraße"_s, u"Schillerstraße"_s, u"Rosenweg"_s};
const QStringList kOrte = {
    u"Berlin"_s,     u"Hamburg"_s,   u"München"_s,     u"Köln"_s,      u"Frankfurt am Main"_s,
    u"Düsseldorf"_s, u"Nürnberg"_s,  u"Lübeck"_s,      u"Göttingen"_s, u"Würzburg"_s,
    u"Tübingen"_s,   u"Osnabrück"_s, u"Saarbrücken"_s, u"Gießen"_s,    u"Fürth"_s};
const QStringList kTitel = {u""_s, u""_s, u""_s, u""_s, u"Dr."_s, u"Dr. med."_s, u"Prof. Dr."_s};
const QStringList kDiagnosen = {
    u"Dyslalie"_s,        u"Sprachentwicklungsverzögerung"_s, u"Stottern"_s, u"Poltern"_s,
    u"Dysgrammatismus"_s, u"myofunktionelle Störung"_s,       u"Aphasie"_s,  u"Dysphagie"_s,
    u"Dysphonie"_s,       u"auditive Verarbeitungsstörung"_s};
const QStringList kSaetze = {
    u"Das Kind arbeitet motiviert und konzentriert mit."_s,
    u"Die Lautbildung von /s/ und /z/ gelingt auf Wortebene sicher."_s,
    u"Auf Satzebene treten noch gelegentlich Fehlbildungen auf."_s,
    u"Die Eltern üben regelmäßig zu Hause."_s,
    u"Eine Fortsetzung der Therapie wird empfohlen."_s,
    u"Die Mundmotorik hat sich deutlich verbessert."_s,
    u"Der Wortschatz ist für das Alter noch eingeschränkt."_s,
    u"Im Spontansprechen fällt eine Rückverlagerung auf."_s,
    u"Die Zungenruhelage ist überwiegend korrekt."_s,
    u"Längere Aufträge werden nur teilweise verstanden."_s,
    u"Reime werden sicher erkannt, Silben zuverlässig getrennt."_s,
    u"Schwierigkeiten zeigen sich bei Konsonantenverbindungen wie „kl“ und „tr“."_s};

// Joins one to four sentences, which may repeat, with \r\n.
QString Memo(Zufall& z)
{
    QStringList zeilen;
    const int n = z.zahl(1, 4);
    for (int i = 0; i < n; ++i)
        zeilen << z.aus(kSaetze);
    return zeilen.join(u"\r\n"_s);
}

// "0" plus a number from 30 to 999, a space, and a number from 100000 to 9999999. Draws of 89 and
// 1234567 give "089 1234567".
QString Telefon(Zufall& z)
{
    return u"0"_s + QString::number(z.zahl(30, 999)) + u' ' +
           QString::number(z.zahl(100000, 9999999));
}

// Copies every file from the StDaten folder beside the executable into ziel, unless it is already
// there. Existing tables keep their rows and new rows are appended. ziel must end with a
// separator.
bool Kopieren(const QString& ziel)
{
    const QString quelle = QCoreApplication::applicationDirPath() + u"/StDaten/"_s;
    for (const auto& name : QDir(quelle).entryList(QDir::Files)) {
        if (!tamu::DateiVorhanden(ziel, name) && !QFile::copy(quelle + name, ziel + name))
            return false;
    }
    return true;
}

// The button names of one frame, in the order they appear in the column list.
struct Gruppe {
    QStringList knoepfe;
};

// Radio buttons of one frame: the Dyslalie-page families have two frames.
QHash<QString, QList<Gruppe>> RadioGruppen()
{
    // For every Boolean column whose name contains "RB", the stem is the text before the last "RB"
    // and the number is the text after it. For stems other than the seven listed, numbers 3 and up
    // go into a second frame. A family name ending in "RB3" lands in group 1, while "DyslalieRB3"
    // stays in group 0.
    QHash<QString, QList<Gruppe>> gruppen;
    for (const auto& s : tamu::kBefundSpalten) {
        const QString name = QString::fromUtf16(s.name.data(), qsizetype(s.name.size()));
        const qsizetype rb = name.lastIndexOf(u"RB"_s);
        if (s.art != tamu::FeldArt::Boolean || rb < 0)
            continue;
        const QString stamm = name.left(rb);
        // A non-numeric suffix reads as 0 and lands in the first frame.
        const int nr = name.mid(rb + 2).toInt();
        auto& liste = gruppen[stamm];
        const bool familie = stamm != u"Dyslalie"_s && stamm != u"Satzbau"_s &&
                             stamm != u"Mundmotorik"_s && stamm != u"Wortschatz"_s &&
                             stamm != u"Lautdiff"_s && stamm != u"Nachsprechprobe"_s &&
                             stamm != u"Sprachverst"_s;
        const int g = familie && nr >= 3 ? 1 : 0;
        // Grows the list until index g exists. A stem whose first button goes to frame 1 still
        // gets an empty frame 0.
        while (liste.size() <= g)
            liste.append(Gruppe{});
        liste[g].knoepfe << name;
    }
    return gruppen;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString aufruf =
        u"Aufruf: tamu-gen VERZEICHNIS --patients N --doctors N --reports N [--seed S]"_s;
    if (args.contains(u"--help"_s) || args.contains(u"-h"_s)) {
        std::fprintf(stdout, "%s\n", aufruf.toUtf8().constData());
        return 0;
    }
    // The directory comes first; an option in its place is a mistake, not
    // the name of a folder to fill.
    if (args.size() < 2 || args[1].startsWith(u'-') || args.size() % 2 != 0)
        return Fehler(aufruf);
    // The parity test above passes only for program, directory and whole option–value pairs:
    // "tamu-gen dir --reports 5" is four arguments, and a missing value makes three.
    int patienten = 0, aerzte = 0, befunde = 0;
    unsigned seed = 1;
    // Reads pairs from index 2 onwards. A repeated option overwrites the earlier value.
    for (qsizetype i = 2; i + 1 < args.size(); i += 2) {
        bool ok = false;
        const int wert = args[i + 1].toInt(&ok);
        // Values that are not numbers or are negative are rejected before the option name is
        // checked.
        if (!ok || wert < 0)
            return Fehler(u"Ungültige Zahl: %1"_s.arg(args[i + 1]));
        if (args[i] == u"--patients"_s)
            patienten = wert;
        else if (args[i] == u"--doctors"_s)
            aerzte = wert;
        else if (args[i] == u"--reports"_s)
            befunde = wert;
        else if (args[i] == u"--seed"_s)
            seed = unsigned(wert);
        else
            return Fehler(u"Unbekannte Angabe: %1\n"_s.arg(args[i]) + aufruf);
    }
    // Each report draws a patient ID and a doctor ID from the lists written first. Without either,
    // those draws would have nothing to choose from.
    if (befunde > 0 && (patienten == 0 || aerzte == 0))
        return Fehler(u"Befunde brauchen mindestens einen Patienten und einen Arzt."_s);
    // Made absolute with a trailing separator, because Kopieren joins ziel and file names
    // directly.
    const QString ziel = tamu::MitTrenner(QDir(args[1]).absolutePath());
    if (!QDir().mkpath(ziel) || !Kopieren(ziel))
        return Fehler(u"Die Tabellen können nicht nach \"%1\" kopiert werden."_s.arg(ziel));

    Zufall z(seed);
    // All dates are relative to today, so the same seed repeats the same data only on the same
    // day.
    const QDate heute = QDate::currentDate();
    // Writes anzahl rows in one transaction, with Append, fill and Post for each. When schluessel
    // is given, each row's key is collected for the later tables. Any failed step returns false at
    // once, before Commit.
    auto schreiben = [&](const QString& datei, int anzahl,
                         const std::function<void(TTable&, int)>& fuellen, QStringList* schluessel,
                         const QString& schluesselFeld) -> bool {
        TTable t(ziel, datei);
        if (!t.Open() || !t.StartTransaction())
            return false;
        for (int i = 0; i < anzahl; ++i) {
            t.Append();
            fuellen(t, i);
            if (!t.Post())
                return false;
            // The program shows the key as the report number unless the
            // user chose one.
            if (t.FeldVorhanden(u"BefundIDmanuell"_s)) {
                // The key is read only after the first Post, so copying it needs a second Edit and
                // Post of the same row.
                t.Edit();
                t.SetzeText(u"BefundIDmanuell"_s, t.AlsText(u"BefundID"_s));
                t.SetzeText(u"WordDateiName"_s, u"Bef"_s + t.AlsText(u"BefundID"_s) + u".doc"_s);
                if (!t.Post())
                    return false;
            } else if (t.FeldVorhanden(u"PatientenNummer"_s)) {
                t.Edit();
                t.SetzeText(u"PatientenNummer"_s, t.AlsText(u"PatientenID"_s));
                if (!t.Post())
                    return false;
            }
            if (schluessel)
                *schluessel << t.AlsText(schluesselFeld);
        }
        return t.Commit();
    };

    QStringList patientenIds, arztIds;
    const bool ok1 = schreiben(
        u"Patienten.DB"_s, patienten,
        [&](TTable& t, int) {
            // One draw decides the gender for the first name, the Geschlecht field and the
            // salutation. The surname is reused for the salutation and the e-mail address.
            const bool w = z.ja(0.5);
            const QString name = z.aus(kNachnamen);
            t.SetzeText(u"Name"_s, name);
            t.SetzeText(u"VorName"_s, z.aus(w ? kVornamenW : kVornamenM));
            t.SetzeText(u"Geschlecht"_s, w ? u"w"_s : u"m"_s);
            t.SetzeText(u"BriefAnrede"_s,
                        (w ? u"Sehr geehrte Frau "_s : u"Sehr geehrter Herr "_s) + name);
            t.SetzeText(u"Geburtstag"_s,
                        tamu::DatumZuText(z.datum(heute.addYears(-90), heute.addYears(-2))));
            t.SetzeText(u"Strasse"_s, z.aus(kStrassen));
            t.SetzeText(u"Hausnummer"_s,
                        QString::number(z.zahl(1, 120)) + (z.ja(0.1) ? u"a"_s : QString()));
            // Padded with zeros to five digits: 1067 becomes "01067".
            t.SetzeText(u"PLZ"_s, u"%1"_s.arg(z.zahl(1067, 99998), 5, 10, QChar(u'0')));
            t.SetzeText(u"Ort"_s, z.aus(kOrte));
            t.SetzeText(u"Land"_s, u"Deutschland"_s);
            t.SetzeText(u"Telefonnummer1"_s, Telefon(z));
            if (z.ja(0.3))
                t.SetzeText(u"Email"_s, name.toLower() + u"@example.de"_s);
        },
        &patientenIds, u"PatientenID"_s);
    // Doctors are written only if the patients succeeded, and reports only if both did, so a
    // failure skips the later tables.
    const bool ok2 =
        ok1 &&
        schreiben(
            u"Aerzte.DB"_s, aerzte,
            [&](TTable& t, int i) {
                const QString name = z.aus(kNachnamen);
                // Numbered from the row index: A1, A2, and so on.
                t.SetzeText(u"ArztNummer"_s, u"A"_s + QString::number(i + 1));
                t.SetzeText(u"PraxisName"_s, z.ja(0.5)
                                                 ? u"Praxis "_s + name
                                                 : u"Gemeinschaftspraxis am "_s + z.aus(kStrassen));
                t.SetzeText(u"ArztName"_s, name);
                t.SetzeText(u"ArztVorName"_s, z.aus(z.ja(0.5) ? kVornamenW : kVornamenM));
                t.SetzeText(u"ArztTitel"_s, u"Dr. med."_s);
                t.SetzeText(u"PraxisStrasse"_s, z.aus(kStrassen));
                t.SetzeText(u"PraxisHausnummer"_s, QString::number(z.zahl(1, 80)));
                t.SetzeText(u"PraxisPLZ"_s, u"%1"_s.arg(z.zahl(1067, 99998), 5, 10, QChar(u'0')));
                t.SetzeText(u"PraxisOrt"_s, z.aus(kOrte));
                t.SetzeText(u"ArztTelefonnummer1"_s, Telefon(z));
                t.SetzeText(u"ArztFaxnummer"_s, Telefon(z));
            },
            &arztIds, u"ArztID"_s);

    const auto gruppen = RadioGruppen();
    QStringList checkBoxen, memos;
    // Check boxes are found by their name ending and memos by their field type. Both lists are
    // built once rather than for each report.
    for (const auto& s : tamu::kBefundSpalten) {
        const QString name = QString::fromUtf16(s.name.data(), qsizetype(s.name.size()));
        if (name.endsWith(u"CheckBox"_s))
            checkBoxen << name;
        if (s.art == tamu::FeldArt::Memo)
            memos << name;
    }
    const bool ok3 =
        ok2 &&
        schreiben(
            u"Befunde.DB"_s, befunde,
            [&](TTable& t, int i) {
                // The report date falls within the last eight years, and the therapy, prescription
                // and change dates are offsets from it.
                const QDate befund = z.datum(heute.addYears(-8), heute);
                const QString patient = patientenIds[z.zahl(0, int(patientenIds.size()) - 1)];
                t.SetzeText(u"Beschreibung"_s,
                            z.aus(kDiagnosen) + u" Befund "_s + QString::number(i + 1));
                t.SetzeText(u"PatientenID"_s, patient);
                t.SetzeText(u"ArztID"_s, arztIds[z.zahl(0, int(arztIds.size()) - 1)]);
                t.SetzeText(u"BefundDatum"_s, tamu::DatumZuText(befund));
                t.SetzeText(u"Therapiebeginn"_s, tamu::DatumZuText(befund.addDays(z.zahl(0, 30))));
                if (z.ja(0.7))
                    t.SetzeText(u"ErstverordnungDatum"_s,
                                tamu::DatumZuText(befund.addDays(-z.zahl(0, 20))));
                if (z.ja(0.5))
                    t.SetzeText(u"F14TherapieEndeEdit"_s,
                                tamu::DatumZuText(befund.addDays(z.zahl(60, 300))));
                if (z.ja(0.1))
                    t.SetzeText(u"F14TherapieAbbruchEdit"_s,
                                tamu::DatumZuText(befund.addDays(z.zahl(20, 100))));
                t.SetzeText(u"F14BefundDatumEdit"_s,
                            tamu::DatumZuText(befund.addDays(z.zahl(60, 320))));
                t.SetzeText(u"F14AnzahlSitzungenEdit"_s, QString::number(z.zahl(5, 30)));
                t.SetzeText(u"Aenderungsdatum"_s,
                            tamu::DatumZuText(befund.addDays(z.zahl(0, 400))));
                t.SetzeText(u"AenderungsUhrzeit"_s,
                            tamu::ZeitZuText(QTime(z.zahl(7, 19), z.zahl(0, 59), z.zahl(0, 59))));
                t.SetzeText(u"LogopDiagnoseComboBox"_s, z.aus(kDiagnosen));
                t.SetzeText(u"letztesTabsheet"_s, QString::number(z.zahl(0, 5)));
                t.SetzeText(u"F14letztesTabsheet"_s, QString::number(z.zahl(0, 1)));
                t.SetzeBoolean(u"WordDateiIstAktuell"_s, false);
                // Dyslalie boxes are ticked with probability 0.6 and others with 0.25. Removing
                // the eight characters of "CheckBox" gives the stem that RadioGruppen uses as its
                // key.
                for (const auto& cb : checkBoxen) {
                    const bool an = z.ja(cb.startsWith(u"Dyslalie"_s) ? 0.6 : 0.25);
                    t.SetzeBoolean(cb, an);
                    const QString stamm = cb.left(cb.size() - 8);
                    // A therapist picks one button per frame of a ticked group.
                    for (const auto& g : gruppen.value(stamm)) {
                        // A ticked box gets one random button per frame. An unticked box still has
                        // the first button of each frame set.
                        const int wahl = an ? z.zahl(0, int(g.knoepfe.size()) - 1) : 0;
                        for (int k = 0; k < g.knoepfe.size(); ++k)
                            t.SetzeBoolean(g.knoepfe[k], k == wahl);
                    }
                }
                // These dependent fields are filled only when their check box came out ticked.
                if (t.AlsBoolean(u"SonstigeStCheckBox"_s))
                    t.SetzeText(u"SonstigeStComboBox"_s, u"Mutismus"_s);
                if (t.AlsBoolean(u"KVSCheckBox"_s))
                    t.SetzeText(u"KVEdit"_s, u"kl, tr, schw"_s);
                // Each memo column gets text with probability 0.35 and stays empty otherwise.
                for (const auto& m : memos) {
                    if (z.ja(0.35))
                        t.SetzeText(m, Memo(z));
                }
            },
            nullptr, {});
    // One message covers a failure in any of the three tables.
    if (!ok3)
        return Fehler(u"Die Daten konnten nicht geschrieben werden."_s);
    std::printf("%d Patienten, %d Ärzte, %d Befunde in %s\n", patienten, aerzte, befunde,
                ziel.toUtf8().constData());
    return 0;
}
