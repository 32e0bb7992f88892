#include "app/platzhalterform.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

TPlatzhalterForm::TPlatzhalterForm(const QString& objektName, const QString& titel, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(objektName);
    setWindowTitle(titel);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(u"Diese Funktion steht in dieser Version noch nicht zur "
                                 "Verfügung."_s,
                                 this));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    spalte->addWidget(knoepfe);
}

} // namespace tamu
