#pragma once

#include <QStringList>

class QDialog;

namespace tamu {

// Fills a dialog that only shows fixed text: one label per paragraph and
// an OK button.
void TextDialogAufbauen(QDialog& dialog, const QString& objektName, const QString& titel,
                        const QStringList& absaetze);

} // namespace tamu
