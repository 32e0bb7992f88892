/*
 * Stands in for the program's dialogs in tests. The constructor installs the object as the dialog
 * service and the destructor removes it again. Each dialog call records what it was shown and
 * takes its answer from the front of a queue filled beforehand, first in first out. A test
 * therefore queues its answers before triggering the dialogs and checks the recorded messages and
 * titles afterwards.
 */
#include "scripteddialogservice.h"

#include <QPrinter>

namespace tamu::test {

ScriptedDialogService::ScriptedDialogService()
{
    setDialogService(this);
}

ScriptedDialogService::~ScriptedDialogService()
{
    setDialogService(nullptr);
}

QStringList ScriptedDialogService::texte() const
{
    QStringList t;
    for (const Gezeigt& g : meldungen_)
        t << g.text;
    return t;
}

void ScriptedDialogService::vergessen()
{
    meldungen_.clear();
    dateiDialoge_.clear();
}

// Records the message and runs the hook before answering, so the hook sees the state at that
// moment. An Ok-only message returns Ok without using a queued answer. Otherwise the next queued
// answer is used, and with none left the result is Nein for yes/no messages and Abbrechen for
// every other set of buttons.
Antwort ScriptedDialogService::meldung(MeldungsArt art, const QString& text, Knoepfe knoepfe,
                                       const QString& titel)
{
    const Gezeigt gezeigt{art, text, knoepfe, titel};
    meldungen_.append(gezeigt);
    if (beiMeldung_)
        beiMeldung_(gezeigt);
    if (knoepfe == Knoepfe::Ok)
        return Antwort::Ok;
    if (!antworten_.empty()) {
        const Antwort a = antworten_.front();
        antworten_.pop_front();
        return a;
    }
    return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Abbrechen;
}

// Shared by the open, save and folder dialogs. The title is recorded even when nothing is queued.
// An empty queue and a queued null text (from waehleDatei with no path) both mean cancel.
std::optional<QString> ScriptedDialogService::naechsteDatei(const QString& titel)
{
    dateiDialoge_.append(titel);
    if (dateien_.empty())
        return std::nullopt;
    const QString pfad = dateien_.front();
    dateien_.pop_front();
    if (pfad.isNull())
        return std::nullopt;
    return pfad;
}

std::optional<QString> ScriptedDialogService::dateiOeffnen(const QString& titel, const QString&,
                                                           const QString&)
{
    return naechsteDatei(titel);
}

std::optional<QString> ScriptedDialogService::dateiSpeichern(const QString& titel,
                                                             const QString& vorschlag,
                                                             const QString&)
{
    letzterVorschlag_ = vorschlag;
    return naechsteDatei(titel);
}

std::optional<QString> ScriptedDialogService::verzeichnisWaehlen(const QString& titel,
                                                                 const QString&)
{
    return naechsteDatei(titel);
}

// Recorded under the title "Farbe" in the same list as the file dialogs. A queued nullopt means
// cancel.
std::optional<quint32> ScriptedDialogService::farbeWaehlen(quint32)
{
    dateiDialoge_.append(QStringLiteral("Farbe"));
    if (farben_.empty())
        return std::nullopt;
    const auto f = farben_.front();
    farben_.pop_front();
    return f;
}

// druck_ and druckDateien_ are always pushed together, so their fronts belong to the same answer.
// Only a confirmed answer with a file name switches the printer to PDF output into that file.
bool ScriptedDialogService::druckDialog(QPrinter& drucker)
{
    dateiDialoge_.append(QStringLiteral("Drucken"));
    if (druck_.empty())
        return false;
    const bool ok = druck_.front();
    druck_.pop_front();
    const QString datei = druckDateien_.front();
    druckDateien_.pop_front();
    if (ok && !datei.isEmpty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
    }
    return ok;
}

// Nothing is drawn unless a hook is set; the hook decides whether to call zeichnen.
void ScriptedDialogService::druckvorschau(QPrinter& drucker,
                                          const std::function<void(QPrinter*)>& zeichnen)
{
    dateiDialoge_.append(QStringLiteral("Druckvorschau"));
    if (beiDruckvorschau_)
        beiDruckvorschau_(drucker, zeichnen);
}

} // namespace tamu::test
