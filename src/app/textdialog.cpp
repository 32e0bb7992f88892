/*
 * Builds the fixed-text dialogs and supplies the notice for commands not available yet; every
 * widget gets the dialog as parent, so the dialog owns and deletes them.
 */
#include "app/textdialog.h"

#include "core/dialogservice.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tamu {

void TextDialogAufbauen(QDialog& dialog, const QString& objektName, const QString& titel,
                        const QStringList& absaetze)
{
    dialog.setObjectName(objektName);
    dialog.setWindowTitle(titel);
    auto* spalte = new QVBoxLayout(&dialog);
    for (const QString& absatz : absaetze)
        spalte->addWidget(new QLabel(absatz, &dialog));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    // OK accepts, so exec() returns QDialog::Accepted.
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    spalte->addWidget(knoepfe);
}

QString NochNichtVerfuegbarText()
{
    return QStringLiteral("Diese Funktion steht in dieser Version noch nicht zur Verfügung.");
}

void NochNichtVerfuegbar()
{
    // The same text as an information message instead of a dialog.
    InfoMeldung(NochNichtVerfuegbarText());
}

} // namespace tamu
