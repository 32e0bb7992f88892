#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace tamu {

// A window of the program by its object name, wherever it was created;
// nullptr when there is none.
QDialog* DialogSuchen(const QString& objektName);

// Brings the tab page of that name in the window to the front.
void RegisterZeigen(QWidget* fenster, const QString& seitenName);

} // namespace tamu
