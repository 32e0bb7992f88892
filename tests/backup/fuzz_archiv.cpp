// libFuzzer target for the archive reader: any bytes must end in success or
// a clean failure, never a crash, a hang or a leak.
#include "backup/backupfile.h"

#include <QBuffer>
#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::ReadOnly);
    tamu::TBackupFile b;
    b.Threads = 1;
    b.OnError = [](tamu::TBackupFile&, int, const QString&) {};
    b.OnNeedDisk = [](tamu::TBackupFile&, std::uint16_t, bool& weiter) { weiter = false; };
    std::vector<tamu::TArchivEintrag> inhalt;
    b.Pruefen(puffer, &inhalt);
    return 0;
}
