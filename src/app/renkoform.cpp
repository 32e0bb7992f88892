#include "app/renkoform.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

TRenkoForm::TRenkoForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"RenkoForm"_s);
    setWindowTitle(u"Info"_s);
    auto* spalte = new QVBoxLayout(this);
    auto* titel = new QLabel(u"<b>Tamu - Logopädische Befundberichte 2.0</b>"_s, this);
    spalte->addWidget(titel);
    spalte->addWidget(new QLabel(u"Befundberichte und Therapieberichte für logopädische "
                                 "Praxen."_s,
                                 this));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    spalte->addWidget(knoepfe);
}

} // namespace tamu
