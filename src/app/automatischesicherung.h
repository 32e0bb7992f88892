#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace tamu {

// The backup check at start: when the interval since the last backup has
// passed, sichern runs; its success is remembered as today's date. The
// first start only remembers today.
void AutomatischeSicherung(const QString& parameterDatei, const QDate& heute,
                           const std::function<bool()>& sichern);

} // namespace tamu
