#pragma once

#include <QKeySequence>
#include <QString>

namespace tamu {

// One row of the main window's action list.
struct AktionsZeile {
    const char* name;
    QString text;
    QKeySequence kuerzel;
    QString hinweis;
};

// Every action of the main window with its caption, shortcut and hint.
const QList<AktionsZeile>& Aktionstabelle();

} // namespace tamu
