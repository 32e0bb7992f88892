#pragma once

#include <QSize>

class QWidget;

namespace tamu {

// Warns in every status bar of the window when the screen is smaller than
// the window, and scales the window down when the screen is also smaller
// than the minimum. The overload with a size is for a known screen.
void BildschirmaufloesungPruefen(QWidget* fenster, int minHoehe, int minBreite);
void BildschirmaufloesungPruefen(QWidget* fenster, int minHoehe, int minBreite, QSize bildschirm);

} // namespace tamu
