#include "app/fragenanregungenform.h"

#include "app/textdialog.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

TFragenAnregungenForm::TFragenAnregungenForm(QWidget* parent)
    : QDialog(parent)
{
    TextDialogAufbauen(*this, u"FragenAnregungenForm"_s, u"Fragen und Anregungen"_s,
                       {u"Haben Sie Fragen oder Anregungen zum Programm?"_s,
                        u"Wenden Sie sich bitte an Ihren Ansprechpartner für Tamu."_s});
}

} // namespace tamu
