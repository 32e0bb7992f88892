#pragma once

#include "core/dialogservice.h"

#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

namespace tamu::test {

// Answers every dialog from a script and records what was shown. Installed
// for the lifetime of the object. A message without a scripted answer gets
// its most cautious button; a file dialog without one is cancelled.
class ScriptedDialogService final : public DialogService {
public:
    struct Gezeigt {
        MeldungsArt art;
        QString text;
        Knoepfe knoepfe;
        QString titel;
    };

    ScriptedDialogService();
    ~ScriptedDialogService() override;
    ScriptedDialogService(const ScriptedDialogService&) = delete;
    ScriptedDialogService& operator=(const ScriptedDialogService&) = delete;

    void antworte(Antwort antwort) { antworten_.push_back(antwort); }
    // Nothing cancels the dialog.
    void waehleDatei(const std::optional<QString>& pfad)
    {
        dateien_.push_back(pfad.value_or(QString()));
    }
    void waehleFarbe(std::optional<quint32> farbe) { farben_.push_back(farbe); }
    void druckDialogAntwort(bool ok)
    {
        druck_.push_back(ok);
        druckDateien_.push_back({});
    }
    // The print dialog is confirmed with printing into this PDF file.
    void druckInPdf(const QString& datei)
    {
        druck_.push_back(true);
        druckDateien_.push_back(datei);
    }
    // Runs when a message is shown, before it is answered (to look at the
    // state of a window at that moment, say).
    void beiMeldung(std::function<void(const Gezeigt&)> f) { beiMeldung_ = std::move(f); }

    const QList<Gezeigt>& meldungen() const { return meldungen_; }
    QStringList texte() const;
    // Titles of the file, folder, colour and print dialogs, in order.
    const QStringList& dateiDialoge() const { return dateiDialoge_; }
    void vergessen();

    Antwort meldung(MeldungsArt art, const QString& text, Knoepfe knoepfe,
                    const QString& titel) override;
    std::optional<QString> dateiOeffnen(const QString& titel, const QString& verzeichnis,
                                        const QString& filter) override;
    std::optional<QString> dateiSpeichern(const QString& titel, const QString& vorschlag,
                                          const QString& filter) override;
    std::optional<QString> verzeichnisWaehlen(const QString& titel, const QString& start) override;
    std::optional<quint32> farbeWaehlen(quint32 farbe) override;
    bool druckDialog(QPrinter& drucker) override;
    // Records the preview and hands it to the hook, if one is set.
    void druckvorschau(QPrinter& drucker, const std::function<void(QPrinter*)>& zeichnen) override;
    void beiDruckvorschau(std::function<void(QPrinter&, const std::function<void(QPrinter*)>&)> f)
    {
        beiDruckvorschau_ = std::move(f);
    }

    // What the last save dialog proposed.
    QString letzterVorschlag() const { return letzterVorschlag_; }

private:
    std::optional<QString> naechsteDatei(const QString& titel);

    std::deque<Antwort> antworten_;
    std::deque<QString> dateien_; // a null text cancels
    std::deque<std::optional<quint32>> farben_;
    std::deque<bool> druck_;
    std::deque<QString> druckDateien_;
    std::function<void(const Gezeigt&)> beiMeldung_;
    std::function<void(QPrinter&, const std::function<void(QPrinter*)>&)> beiDruckvorschau_;
    QList<Gezeigt> meldungen_;
    QStringList dateiDialoge_;
    QString letzterVorschlag_;
};

} // namespace tamu::test
