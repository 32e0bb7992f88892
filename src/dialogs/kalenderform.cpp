/*
 * A modal dialog for picking a date. The caller sets the date, opens the dialog, then reads
 * uebernommen() and datum(). The month box and year field mirror the calendar's selection, and
 * editing them moves the calendar; signal blockers keep the two directions from feeding back into
 * each other. Only Uebernehmen writes the date back and accepts; closing rejects and leaves the
 * date as it was set.
 */
#include "dialogs/kalenderform.h"

#include "core/routinen.h"
#include "dialogs/bildschirm.h"
#include "ui_kalenderform.h"

#include <QSignalBlocker>

namespace tamu {

TKalenderForm::TKalenderForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ui(std::make_unique<Ui::TKalenderForm>())
{
    ui->setupUi(this);
    setModal(true);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // VorauswahlChange keeps every date inside this range.
    ui->MonthCalendar1->setMinimumDate(QDate(1601, 1, 1));
    ui->MonthCalendar1->setMaximumDate(QDate(9999, 12, 31));

    connect(ui->MonatComboBox, &QComboBox::activated, this, &TKalenderForm::VorauswahlChange);
    connect(ui->JahrEdit, &QLineEdit::textEdited, this, &TKalenderForm::VorauswahlChange);
    connect(ui->SpinButton1Up, &QToolButton::clicked, this, [this] { SpinButton1Click(true); });
    connect(ui->SpinButton1Down, &QToolButton::clicked, this, [this] { SpinButton1Click(false); });
    connect(ui->HeuteButton, &QPushButton::clicked, this, &TKalenderForm::HeuteButtonClick);
    connect(ui->MonthCalendar1, &QCalendarWidget::selectionChanged, this,
            &TKalenderForm::VorauswahlAktualisieren);
    // Activating a day takes it over at once, unless the Übern. button is hidden.
    connect(ui->MonthCalendar1, &QCalendarWidget::activated, this, [this] {
        VorauswahlAktualisieren();
        Uebernehmen();
    });
    connect(ui->UebernehmenButton, &QPushButton::clicked, this, &TKalenderForm::Uebernehmen);
    connect(ui->SchliessenButton, &QPushButton::clicked, this, [this] {
        uebernommen_ = false;
        reject();
    });

    // The size is fixed first, so the screen check sees the final size.
    adjustSize();
    // Minimum height 768, width 1024, in the order the parameters take them.
    BildschirmaufloesungPruefen(this, 768, 1024);
}

TKalenderForm::~TKalenderForm() = default;

void TKalenderForm::setUebernehmenSichtbar(bool sichtbar)
{
    ui->UebernehmenButton->setVisible(sichtbar);
}

void TKalenderForm::showEvent(QShowEvent* ereignis)
{
    // Each opening starts from the stored date, so a date chosen but not taken over last time does
    // not carry over.
    ui->MonthCalendar1->setSelectedDate(datum_);
    ui->MonthCalendar1->setCurrentPage(datum_.year(), datum_.month());
    VorauswahlAktualisieren();
    uebernommen_ = false;
    ui->MonthCalendar1->setFocus();
    QDialog::showEvent(ereignis);
}

void TKalenderForm::hideEvent(QHideEvent* ereignis)
{
    // The button hidden for one opening shows again on hiding, so the next opening offers it
    // unless the caller hides it again.
    ui->UebernehmenButton->setVisible(true);
    QDialog::hideEvent(ereignis);
}

void TKalenderForm::VorauswahlAktualisieren()
{
    const QDate d = ui->MonthCalendar1->selectedDate();
    // Without the blockers, these changes would fire VorauswahlChange and write back into the
    // calendar.
    const QSignalBlocker b1(ui->MonatComboBox);
    const QSignalBlocker b2(ui->JahrEdit);
    // Index 0 is January, so month 3 goes to index 2.
    ui->MonatComboBox->setCurrentIndex(d.month() - 1);
    ui->JahrEdit->setText(ZahlZuText(d.year()));
}

// The field is rewritten only when its text differs from ZahlZuText of the parsed number.
int TKalenderForm::JahrNormalisieren()
{
    const int jahr = TextZuZahl(ui->JahrEdit->text());
    const QString text = ZahlZuText(jahr);
    if (ui->JahrEdit->text() != text) {
        const QSignalBlocker b(ui->JahrEdit);
        ui->JahrEdit->setText(text);
    }
    return jahr;
}

void TKalenderForm::VorauswahlChange()
{
    const int jahr = JahrNormalisieren();
    QCalendarWidget* kalender = ui->MonthCalendar1;
    // The selected day is kept, so the 31st with April gives an invalid date, which is handled
    // below.
    const QDate neu(jahr, ui->MonatComboBox->currentIndex() + 1, kalender->selectedDate().day());
    if (neu.isValid() && neu >= kalender->minimumDate() && neu <= kalender->maximumDate()) {
        kalender->setSelectedDate(neu);
        kalender->setCurrentPage(neu.year(), neu.month());
    } else {
        // No such day (31 and "Februar") or a year the calendar cannot show:
        // the date stays, and the pre-selection shows it again.
        VorauswahlAktualisieren();
    }
    kalender->setFocus();
}

// Steps the normalised year by one, then applies it like a typed change. At the edge of the range,
// for example above 9999, the date stays and the field shows the old year again.
void TKalenderForm::SpinButton1Click(bool hoch)
{
    const int jahr = JahrNormalisieren();
    {
        const QSignalBlocker b(ui->JahrEdit);
        ui->JahrEdit->setText(ZahlZuText(hoch ? jahr + 1 : jahr - 1));
    }
    VorauswahlChange();
}

void TKalenderForm::HeuteButtonClick()
{
    // Today only becomes the selection; the stored date changes only through Uebernehmen.
    ui->MonthCalendar1->setSelectedDate(QDate::currentDate());
    ui->MonthCalendar1->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
    VorauswahlAktualisieren();
}

void TKalenderForm::Uebernehmen()
{
    // When the button is hidden for a view-only opening, activating a day takes nothing over.
    if (ui->UebernehmenButton->isHidden() || !ui->UebernehmenButton->isEnabled())
        return;
    uebernommen_ = true;
    datum_ = ui->MonthCalendar1->selectedDate();
    accept();
}

} // namespace tamu
