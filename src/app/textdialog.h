#pragma once

#include <QStringList>

class QDialog;

namespace tamu {

// Fills a dialog that only shows fixed text: one label per paragraph and
// an OK button.
void TextDialogAufbauen(QDialog& dialog, const QString& objektName, const QString& titel,
                        const QStringList& absaetze);

// What a command of a later version says instead of doing nothing.
QString NochNichtVerfuegbarText();
void NochNichtVerfuegbar();

} // namespace tamu
