#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPrinter;

namespace tamu {

// What the user answered in a message box.
enum class Antwort { Ok, Abbrechen, Ja, Nein };

// Which buttons a message box offers.
enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen };

enum class MeldungsArt { Fehler, Information, Frage, Warnung };

// The one seam between the program and its modal standard dialogs. Windows
// never call QMessageBox or QFileDialog themselves: the application installs
// the Qt implementation, tests install one that answers from a script and
// records what it was shown.
class DialogService {
public:
    virtual ~DialogService() = default;

    virtual Antwort meldung(MeldungsArt art, const QString& text, Knoepfe knoepfe,
                            const QString& titel) = 0;

    // Each returns nothing when the user cancels.
    virtual std::optional<QString> dateiOeffnen(const QString& titel, const QString& verzeichnis,
                                                const QString& filter) = 0;
    virtual std::optional<QString> dateiSpeichern(const QString& titel, const QString& vorschlag,
                                                  const QString& filter) = 0;
    virtual std::optional<QString> verzeichnisWaehlen(const QString& titel,
                                                      const QString& start) = 0;
    // Colours are Windows colour values (0x00BBGGRR), as the settings keep them.
    virtual std::optional<quint32> farbeWaehlen(quint32 farbe) = 0;
    virtual bool druckDialog(QPrinter& drucker) = 0;
    // Shows what `zeichnen` prints on the printer it is given, as often as
    // the preview needs it; the user may print from there.
    virtual void druckvorschau(QPrinter& drucker,
                               const std::function<void(QPrinter*)>& zeichnen) = 0;
};

// Answers without asking anybody: OK where that is the only button, otherwise
// the cautious choice (No, Cancel); every file, colour and print dialog is
// cancelled. In force while no other service is installed, and the base of
// the command-line tools' services.
class StilleDialoge : public DialogService {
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

// The service in use. Without an installed one, every message is answered
// with its most cautious button and every file dialog is cancelled.
DialogService& dialogService();
void setDialogService(DialogService* service);

// Shorthands used throughout the program; the title defaults to the
// application name.
void FehlerMeldung(const QString& text);
void InfoMeldung(const QString& text);
Antwort Frage(const QString& text, Knoepfe knoepfe, const QString& titel = {});
Antwort Warnung(const QString& text, Knoepfe knoepfe, const QString& titel = {});

} // namespace tamu
