#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tamu {

// The pages of the user manual, in the order of its table of contents. The
// pages are HTML files in docs/hilfe, built into the program.
struct HilfeSeite {
    QString datei; // file name, without folder
    QString titel;
};

const QList<HilfeSeite>& HilfeSeiten();

// The address of a page for a text browser.
QString HilfeAdresse(const QString& datei);

// The page that describes the window of this object name; the first page
// for a window the manual does not name.
QString HilfeSeiteZuFenster(const QString& objektName);

// The page as plain text; empty when it is missing.
QString HilfeText(const QString& datei);

// The pages whose text holds every word of begriff, without regard to case,
// in the order of the contents.
QStringList HilfeSuchen(const QString& begriff);

} // namespace tamu
