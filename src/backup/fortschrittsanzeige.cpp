#include "backup/fortschrittsanzeige.h"

#include "backup/backupfile.h"
#include "core/dialogservice.h"

#include <QCoreApplication>
#include <QProgressDialog>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

FortschrittsAnzeige::FortschrittsAnzeige(const QString& titel, QWidget* eltern)
    : dialog_(std::make_unique<QProgressDialog>(QString(), u"Abbrechen"_s, 0, 100, eltern))
{
    dialog_->setObjectName(u"SicherungFortschrittDialog"_s);
    dialog_->setWindowTitle(titel);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(500);
    dialog_->setValue(0);
}

FortschrittsAnzeige::~FortschrittsAnzeige()
{
    dialog_->close();
}

void FortschrittsAnzeige::verbinden(TBackupFile& backup)
{
    QProgressDialog* dialog = dialog_.get();
    backup.OnNeedDisk = [dialog](TBackupFile&, std::uint16_t disk, bool& weiter) {
        // The question must stand in front of the progress window, which
        // would otherwise come up over it once its delay has passed.
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        weiter = dialogService().meldung(
                     MeldungsArt::Information,
                     u"Bitte legen Sie den Datenträger %1 ein und klicken Sie auf OK."_s.arg(disk),
                     Knoepfe::OkAbbrechen, QCoreApplication::applicationName()) == Antwort::Ok;
    };
    backup.OnProgress = [dialog](TBackupFile&, const QString& datei, int prozent, bool& weiter) {
        if (!datei.isEmpty() && dialog->labelText() != datei)
            dialog->setLabelText(datei);
        if (dialog->value() != prozent)
            dialog->setValue(prozent);
        // Keeps the windows painted and lets the cancel button be pressed.
        // Until the dialog shows (and blocks the other windows) no input is
        // taken, so that no other command can start in the middle of a run.
        if (dialog->isVisible())
            QCoreApplication::processEvents();
        else
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (dialog->wasCanceled())
            weiter = false;
    };
}

} // namespace tamu
