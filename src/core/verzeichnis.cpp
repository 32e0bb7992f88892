/*
 * Makes sure a directory exists. Local directories are created, after asking if wanted, and the
 * platform is asked to connect network shares. Problems are reported through the dialog service in
 * English or German. Paths in messages are quoted in the form PfadFuerMeldung gives them.
 */
#include "core/verzeichnis.h"

#include "core/dialogservice.h"
#include "core/pfade.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

QString inAnfuehrung(const QString& pfad)
{
    return u'"' + PfadFuerMeldung(pfad) + u'"';
}

bool istVerzeichnis(const QString& pfad)
{
    return QFileInfo(pfad).isDir();
}

} // namespace

bool VerzeichnisAnlegen(const QString& pfad)
{
    return QDir().mkpath(pfad);
}

bool VerzeichnisSicherstellen(const QString& pfad, const QString& sprache, bool fragen)
{
    // An existing directory returns false at once, with no question or message.
    if (istVerzeichnis(pfad))
        return false;
    const bool englisch = sprache == u"Englisch"_s;
    const QString zitiert = inAnfuehrung(pfad);

    if (!IstNetzwerkPfad(pfad)) {
        if (fragen) {
            const QString frage =
                englisch ? u"The directory "_s + zitiert +
                               u" doesn´t exist. Do you like to create it now?"_s
                         : u"Das Verzeichnis "_s + zitiert +
                               u" existiert noch nicht. Soll es jetzt angelegt werden?"_s;
            // Declining counts as failure but shows no error message.
            if (Frage(frage, Knoepfe::JaNein) != Antwort::Ja)
                return true;
        }
        // Success needs both mkpath and a directory at the path afterwards; anything else gives
        // the error message.
        if (VerzeichnisAnlegen(pfad) && istVerzeichnis(pfad))
            return false;
        FehlerMeldung(englisch
                          ? u"The directory "_s + zitiert + u" could not be created."_s
                          : u"Das Verzeichnis "_s + zitiert + u" konnte nicht erstellt werden."_s);
        return true;
    }

    // Network paths are never created: the connect request goes out, the user is told, and only
    // then is the path checked.
    NetzwerkVerzeichnisVerbinden(pfad);
    InfoMeldung(englisch ? u"Trying to connect to network directory "_s + zitiert + u"."_s
                         : u"Es wird versucht, eine Verbindung zum Netzwerk-Verzeichnis "_s +
                               zitiert + u" herzustellen."_s);
    if (istVerzeichnis(pfad))
        return false;
    FehlerMeldung(englisch
                      ? u"The network directory "_s + zitiert + u" was not found."_s
                      : u"Das Netzwerk-Verzeichnis "_s + zitiert + u" wurde nicht gefunden."_s);
    return true;
}

bool NetzwerkVerzeichnisVerbinden(const QString& pfad)
{
    QString voll = pfad;
    if (!voll.endsWith(u'\\') && !voll.endsWith(u'/'))
        voll += u'\\';
    if (voll.startsWith(u"\\\\"_s)) {
        const qsizetype ende = voll.indexOf(u'\\', 2);
        const QString server = voll.left(ende < 0 ? voll.size() : ende + 1);
        QDesktopServices::openUrl(QUrl::fromLocalFile(server));
    }
    // The result of opening the server is ignored; only the request for the full path decides the
    // return value.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(voll));
}

void VerzeichnisWaehlen(const QString& titel, QString& pfad)
{
    if (const auto gewaehlt = dialogService().verzeichnisWaehlen(titel, pfad))
        pfad = QDir::toNativeSeparators(*gewaehlt);
}

} // namespace tamu
