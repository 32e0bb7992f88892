#include "core/dialogservice.h"

#include <QCoreApplication>

namespace tamu {
namespace {

class StilleDialoge final : public DialogService {
public:
    Antwort meldung(MeldungsArt, const QString&, Knoepfe knoepfe, const QString&) override
    {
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
    std::optional<QString> dateiOeffnen(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> dateiSpeichern(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> verzeichnisWaehlen(const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<quint32> farbeWaehlen(quint32) override { return std::nullopt; }
    bool druckDialog(QPrinter&) override { return false; }
    void druckvorschau(QPrinter&, const std::function<void(QPrinter*)>&) override {}
};

StilleDialoge stilleDialoge;
DialogService* aktuellerDienst = nullptr;

QString standardTitel(const QString& titel)
{
    return titel.isEmpty() ? QCoreApplication::applicationName() : titel;
}

} // namespace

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
