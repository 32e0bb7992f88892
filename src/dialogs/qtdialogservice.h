#pragma once

#include "core/dialogservice.h"

namespace tamu {

// The dialog service of the running application: Qt's message boxes and
// standard dialogs, parented to the active window.
class QtDialogService final : public DialogService {
public:
    Antwort meldung(MeldungsArt art, const QString& text, Knoepfe knoepfe,
                    const QString& titel) override;
    std::optional<QString> dateiOeffnen(const QString& titel, const QString& verzeichnis,
                                        const QString& filter) override;
    std::optional<QString> dateiSpeichern(const QString& titel, const QString& vorschlag,
                                          const QString& filter) override;
    std::optional<QString> verzeichnisWaehlen(const QString& titel, const QString& start) override;
    std::optional<quint32> farbeWaehlen(quint32 farbe) override;
    bool druckDialog(QPrinter& drucker) override;
    void druckvorschau(QPrinter& drucker, const std::function<void(QPrinter*)>& zeichnen) override;
};

} // namespace tamu
