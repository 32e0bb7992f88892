/*
 * Fills this placeholder dialog through TextDialogAufbauen with only the not-yet-available notice
 * and an OK button.
 */
#include "app/platzhalterform.h"

#include "app/textdialog.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

TPlatzhalterForm::TPlatzhalterForm(const QString& objektName, const QString& titel, QWidget* parent)
    : QDialog(parent)
{
    TextDialogAufbauen(*this, objektName, titel, {NochNichtVerfuegbarText()});
}

} // namespace tamu
