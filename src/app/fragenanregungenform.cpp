#include "app/fragenanregungenform.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

TFragenAnregungenForm::TFragenAnregungenForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"FragenAnregungenForm"_s);
    setWindowTitle(u"Fragen und Anregungen"_s);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(u"Haben Sie Fragen oder Anregungen zum Programm?\n"
                                 "Wenden Sie sich bitte an Ihren Ansprechpartner für Tamu."_s,
                                 this));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    spalte->addWidget(knoepfe);
}

} // namespace tamu
