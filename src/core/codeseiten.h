#pragma once

#include <QByteArrayView>
#include <QString>

namespace tamu {

// The code pages of older tables: 437 and 850 (DOS) and 1252 (Windows).
bool CodeseiteBekannt(int codeseite);

// Text in one of the known code pages; any other number reads as 1252.
QString AusCodeseite(QByteArrayView bytes, int codeseite);

} // namespace tamu
