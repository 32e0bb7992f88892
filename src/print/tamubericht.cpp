// tamu-bericht: prints the findings letter or the therapy report (complete
// form 14, or the entries for the pre-printed form) of a stored report into
// a PDF file with the program's own print code, or generates its
// word-processor document through LibreOffice from the template of the
// settings, for printing in batches and for scripted checks. Exit status 0
// only when every file asked for is complete.

#include "core/dialogservice.h"
#include "core/einstellungen.h"
#include "core/parameterdatei.h"
#include "core/routinen.h"
#include "print/befundbrief.h"
#include "print/druckausgabe.h"
#include "print/printf14.h"
#include "print/printf14komplett.h"
#include "word/libreoffice.h"
#include "word/wordbericht.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QStandardPaths>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

void Schreiben(std::FILE* ziel, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), ziel);
}

// Messages of the print code go to standard error; there is nobody to
// answer a dialog.
class KonsolenDialoge final : public tamu::StilleDialoge {
public:
    tamu::Antwort meldung(tamu::MeldungsArt art, const QString& text, tamu::Knoepfe knoepfe,
                          const QString& titel) override
    {
        Schreiben(stderr, text + u'\n');
        if (art == tamu::MeldungsArt::Fehler)
            fehler = true;
        return StilleDialoge::meldung(art, text, knoepfe, titel);
    }

    bool fehler = false;
};

// The options, each with the name of its value; a new option is one more
// row here and one more use in main.
struct Option {
    QString name;
    QString wert;
    QString hilfe;
};

const QList<Option>& Optionen()
{
    static const QList<Option> optionen = {
        {u"--daten"_s, u"VERZEICHNIS"_s, u"Verzeichnis der Datentabellen (Befunde.DB ...)"_s},
        {u"--befund"_s, u"BEFUNDID"_s, u"BefundID des gespeicherten Befunds"_s},
        {u"--pdf"_s, u"DATEI"_s, u"die zu schreibende PDF-Datei"_s},
        {u"--doc"_s, u"DATEI"_s, u"das zu schreibende Word-Dokument (über LibreOffice)"_s},
        {u"--einstellungen"_s, u"DATEI"_s,
         u"Einstellungsdatei (Vorgabe: Duzer.ini des Programms)"_s},
        {u"--art"_s, u"ART"_s,
         u"brief (Diagnosebericht, Vorgabe), f14komplett (Formular 14 ohne Vordruck) "
         u"oder f14 (Formular 14 auf Vordruck)"_s},
        {u"--positionen"_s, u"DATEI"_s,
         u"Positionen des Vordrucks (Vorgabe: DrForm14.ini neben der Einstellungsdatei)"_s},
    };
    return optionen;
}

QString Aufruf()
{
    QString text = u"Aufruf: tamu-bericht --daten VERZEICHNIS --befund BEFUNDID "
                   u"{--pdf DATEI | --doc DATEI} [--einstellungen DATEI] [--art ART] "
                   u"[--positionen DATEI]\n\n"
                   u"Druckt den Diagnosebericht oder den Therapiebericht eines gespeicherten "
                   u"Befunds in eine PDF-Datei oder erzeugt sein Word-Dokument aus der Vorlage der "
                   u"Einstellungen.\n\n"_s;
    for (const Option& o : Optionen())
        text += u"  "_s + QString(o.name + u' ' + o.wert).leftJustified(30) + o.hilfe + u'\n';
    text += u"  "_s + u"--help"_s.leftJustified(30) + u"diese Hilfe\n"_s;
    return text;
}

// The options given, by name; nothing when the command line is not valid.
std::optional<QMap<QString, QString>> ArgumenteLesen(const QStringList& args, QString& fehler)
{
    QMap<QString, QString> werte;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto it = std::find_if(Optionen().cbegin(), Optionen().cend(),
                                     [&a](const Option& o) { return o.name == a; });
        if (it == Optionen().cend()) {
            fehler = u"Unbekannte Option \"%1\"."_s.arg(a);
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            fehler = u"Zur Option \"%1\" fehlt der Wert."_s.arg(a);
            return std::nullopt;
        }
        werte.insert(a, args[++i]);
    }
    return werte;
}

tamu::Programmverzeichnisse ProgrammVerzeichnisse()
{
    const QString programm = QCoreApplication::applicationDirPath();
    const QString basis = tamu::ArbeitsbasisErmitteln(
        programm, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return tamu::VerzeichnisseAbleiten(programm, basis);
}

// The report's document from the template of the settings, through the
// program's own LibreOffice profile; LibreOffice is ended afterwards unless
// the user has documents open in it.
bool WordDokumentErzeugen(const QString& daten, const QString& einstellungen,
                          const QString& befundID, const QString& doc)
{
    const auto einstellung = [&einstellungen](const QString& name, const QString& standard) {
        return tamu::ParameterLesen(einstellungen, name).value_or(standard);
    };
    tamu::LibreOfficeEinstellungen lo;
    lo.profilVerzeichnis = ProgrammVerzeichnisse().TempVerzeichnis + u"LibreOffice"_s;
    tamu::WordKontext k;
    k.stammdatenVerzeichnis = daten;
    k.wordVerzeichnis = QFileInfo(doc).absolutePath();
    k.wordVorlagenDatei = einstellung(u"WordVorlagenDatei"_s, QString());
    k.standardBriefanrede = einstellung(u"StandardBriefanrede"_s, u"Sehr geehrter Herr "_s);
    k.parameterDatei = einstellungen;
    k.wordStarten = tamu::LibreOfficeStarter(lo);
    // Generated beside the target and put in its place only when complete,
    // so that a failed run leaves an older file as it was.
    const QString entstehend = QFileInfo(doc).absolutePath() + u"/~"_s + QFileInfo(doc).fileName();
    if (!tamu::WordDateiGenerieren(k, befundID, entstehend, tamu::WordAusgabe::NurSpeichern)) {
        QFile::remove(entstehend);
        return false;
    }
    QFile::remove(doc);
    if (QFile::rename(entstehend, doc))
        return true;
    QFile::remove(entstehend);
    Schreiben(stderr, u"Die Datei \"%1\" konnte nicht geschrieben werden.\n"_s.arg(doc));
    return false;
}

// The therapy report into a PDF file; the overlay print has nobody to ask
// how to fit a long text, so it is printed as it is.
bool TherapieberichtAlsPdf(const QString& art, const tamu::F14DruckQuellen& quellen,
                           const QString& befund, const QString& pdf)
{
    return tamu::AlsPdf(quellen.parameterDatei, pdf, [&](tamu::Drucker& drucker) {
        if (art == u"f14komplett"_s)
            return tamu::TherapieberichtKomplettDrucken(drucker, quellen, befund);
        const auto unveraendert = [](tamu::Drucker&, tamu::TTable&, const QString& feld, int zeilen,
                                     int) {
            Schreiben(stderr, u"Der Text von %1 ist länger als die %2 Zeilen seines Feldes; er "
                              u"wird unverändert gedruckt.\n"_s.arg(feld)
                                  .arg(zeilen));
            return int(tamu::Unveraendert);
        };
        return tamu::TherapieberichtAufVordruckDrucken(drucker, quellen, befund, unveraendert, {});
    });
}

} // namespace

int main(int argc, char** argv)
{
    // Printing needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Tamu"_s);
    const QStringList args = app.arguments();
    if (args.contains(u"--help"_s) || args.contains(u"-h"_s)) {
        Schreiben(stdout, Aufruf());
        return 0;
    }
    QString fehler;
    const auto werte = ArgumenteLesen(args, fehler);
    if (werte && fehler.isEmpty()) {
        for (const QString& name : {u"--daten"_s, u"--befund"_s})
            if (!werte->contains(name))
                fehler = u"Die Option \"%1\" fehlt."_s.arg(name);
        if (!werte->contains(u"--pdf"_s) && !werte->contains(u"--doc"_s))
            fehler = u"Die Option \"--pdf\" oder \"--doc\" fehlt."_s;
    }
    if (!fehler.isEmpty()) {
        Schreiben(stderr, fehler + u"\n\n"_s + Aufruf());
        return 2;
    }

    const QString daten = werte->value(u"--daten"_s);
    if (!QFileInfo(daten).isDir()) {
        Schreiben(stderr, u"Das Datenverzeichnis \"%1\" existiert nicht.\n"_s.arg(daten));
        return 1;
    }
    const QString einstellungen =
        werte->value(u"--einstellungen"_s, ProgrammVerzeichnisse().ParameterDatei);
    if (!QFileInfo(einstellungen).isFile()) {
        Schreiben(stderr, u"Die Einstellungsdatei \"%1\" existiert nicht.\n"_s.arg(einstellungen));
        return 1;
    }

    const QString art = werte->value(u"--art"_s, u"brief"_s);
    if (art != u"brief"_s && art != u"f14komplett"_s && art != u"f14"_s) {
        Schreiben(stderr, u"Unbekannte Art \"%1\".\n\n"_s.arg(art) + Aufruf());
        return 2;
    }
    const QString positionen = werte->value(
        u"--positionen"_s, QFileInfo(einstellungen).absoluteDir().filePath(u"DrForm14.ini"_s));

    KonsolenDialoge dialoge;
    tamu::setDialogService(&dialoge);
    const QString verzeichnis = QDir(daten).absolutePath() + u'/';
    const QString befund = werte->value(u"--befund"_s);
    const tamu::DruckQuellen quellen{verzeichnis, einstellungen};
    bool ok = true;
    if (werte->contains(u"--pdf"_s)) {
        const QString pdf = QFileInfo(werte->value(u"--pdf"_s)).absoluteFilePath();
        if (art == u"brief"_s)
            ok = tamu::BefundberichtAlsPdf(quellen, befund, pdf);
        else
            ok = TherapieberichtAlsPdf(art, {verzeichnis, einstellungen, positionen}, befund, pdf);
    }
    if (ok && werte->contains(u"--doc"_s)) {
        const QString doc = QFileInfo(werte->value(u"--doc"_s)).absoluteFilePath();
        ok = WordDokumentErzeugen(quellen.stammdatenVerzeichnis, einstellungen, befund, doc);
    }
    tamu::setDialogService(nullptr);
    return ok && !dialoge.fehler ? 0 : 1;
}
