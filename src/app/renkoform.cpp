#include "app/renkoform.h"

#include "app/textdialog.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

TRenkoForm::TRenkoForm(QWidget* parent)
    : QDialog(parent)
{
    TextDialogAufbauen(*this, u"RenkoForm"_s, u"Info"_s,
                       {u"<b>Tamu - Logopädische Befundberichte 2.0</b>"_s,
                        u"Befundberichte und Therapieberichte für logopädische Praxen."_s});
}

} // namespace tamu
