/*
 * Supplies the fallback dialog service that answers without any user, a process-wide pointer to
 * the service currently installed, and the message shorthands that route through it with the
 * application name as the default title. Callers reach the service only through dialogService(),
 * so installing one with setDialogService redirects every later message.
 */
#include "core/dialogservice.h"

#include <QCoreApplication>

namespace tamu {
namespace {

StilleDialoge stilleDialoge;
// Not owned: an installed service must stay alive until it is replaced or reset with nullptr.
DialogService* aktuellerDienst = nullptr;

QString standardTitel(const QString& titel)
{
    return titel.isEmpty() ? QCoreApplication::applicationName() : titel;
}

} // namespace

Antwort StilleDialoge::meldung(MeldungsArt, const QString&, Knoepfe knoepfe, const QString&)
{
    // OkAbbrechen and JaNeinAbbrechen both fall through to Abbrechen, so no question with a cancel
    // button is confirmed silently.
    switch (knoepfe) {
    case Knoepfe::Ok:
        return Antwort::Ok;
    case Knoepfe::JaNein:
        return Antwort::Nein;
    case Knoepfe::OkAbbrechen:
    case Knoepfe::JaNeinAbbrechen:
        break;
    }
    return Antwort::Abbrechen;
}

std::optional<QString> StilleDialoge::dateiOeffnen(const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

std::optional<QString> StilleDialoge::dateiSpeichern(const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

std::optional<QString> StilleDialoge::verzeichnisWaehlen(const QString&, const QString&)
{
    return std::nullopt;
}

std::optional<quint32> StilleDialoge::farbeWaehlen(quint32)
{
    return std::nullopt;
}

bool StilleDialoge::druckDialog(QPrinter&)
{
    return false;
}

void StilleDialoge::druckvorschau(QPrinter&, const std::function<void(QPrinter*)>&) {}

DialogService& dialogService()
{
    return aktuellerDienst ? *aktuellerDienst : stilleDialoge;
}

void setDialogService(DialogService* service)
{
    aktuellerDienst = service;
}

void FehlerMeldung(const QString& text)
{
    // An empty title makes standardTitel substitute the application name.
    dialogService().meldung(MeldungsArt::Fehler, text, Knoepfe::Ok, standardTitel({}));
}

void InfoMeldung(const QString& text)
{
    dialogService().meldung(MeldungsArt::Information, text, Knoepfe::Ok, standardTitel({}));
}

Antwort Frage(const QString& text, Knoepfe knoepfe, const QString& titel)
{
    return dialogService().meldung(MeldungsArt::Frage, text, knoepfe, standardTitel(titel));
}

Antwort Warnung(const QString& text, Knoepfe knoepfe, const QString& titel)
{
    return dialogService().meldung(MeldungsArt::Warnung, text, knoepfe, standardTitel(titel));
}

} // namespace tamu
