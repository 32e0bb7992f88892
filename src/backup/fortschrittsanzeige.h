#pragma once

#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace tamu {

class TBackupFile;

// A progress dialog with a cancel button for one backup or restore run; its
// cancel button stops the run through OnProgress.
class FortschrittsAnzeige {
public:
    FortschrittsAnzeige(const QString& titel, QWidget* eltern);
    ~FortschrittsAnzeige();
    FortschrittsAnzeige(const FortschrittsAnzeige&) = delete;
    FortschrittsAnzeige& operator=(const FortschrittsAnzeige&) = delete;

    void verbinden(TBackupFile& backup);

private:
    std::unique_ptr<QProgressDialog> dialog_;
};

} // namespace tamu
