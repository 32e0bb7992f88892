#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace tamu {

// German date and time texts, independent of the system locale.
QString DatumZuText(const QDate& datum);   // dd.MM.yyyy
QString ZeitZuText(const QTime& zeit);     // hh:mm:ss
QString DatumZuJjMmTt(const QDate& datum); // yymmdd, for archive names

// Reads what a user types as a date: "1.2.05", "01.02.2005", "1.2" (this
// year); a two-digit year is placed within 50 years around heute. Blanks
// around the text are allowed; anything else gives nothing.
std::optional<QDate> TextZuDatum(const QString& text, const QDate& heute = QDate::currentDate());

} // namespace tamu
