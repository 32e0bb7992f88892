// libFuzzer target for the reader of older tables: any bytes must end in a
// row list or a clean failure, never a crash or a hang. The input is a
// 4-byte little-endian length, that many bytes of table file, and the rest
// as its memo file.
#include "core/paradoxtabelle.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse < 4)
        return 0;
    const std::size_t laenge = std::min<std::size_t>(
        groesse - 4, daten[0] | (daten[1] << 8) | (daten[2] << 16) | (std::size_t(daten[3]) << 24));
    const QByteArray tabelle(reinterpret_cast<const char*>(daten + 4), qsizetype(laenge));
    const QByteArray memos(reinterpret_cast<const char*>(daten + 4 + laenge),
                           qsizetype(groesse - 4 - laenge));
    const auto kopf = tamu::ParadoxKopfLesen(tabelle, nullptr);
    if (!kopf)
        return 0;
    tamu::ParadoxZeilenLesen(*kopf, tabelle, memos, !memos.isEmpty(), tamu::ParadoxCodeseite(*kopf),
                             [](const tamu::ParadoxZeile& zeile) {
                                 for (const QVariant& w : zeile)
                                     (void)tamu::ParadoxWertText(w);
                                 return true;
                             });
    return 0;
}
