// The date fields of the report form: normalising, the begin/end checks,
// the spin buttons, today's date and the calendar.
#include "report/befundformular.h"

#include "core/datum.h"
#include "core/dialogservice.h"
#include "core/routinen.h"
#include "dialogs/kalenderform.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// The text of a date edit as the program keeps it: empty or a full date.
void TextSetzen(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

// Normalises one date edit and then enforces the begin/end rules; it returns false and moves focus
// to the offending field when a date cannot be parsed. The inDatumEditExit_ flag makes any nested
// call return true at once, so the focus change and the message box cannot start a second check.
bool TBefundFormular::DatumEditExit(QLineEdit* edit)
{
    if (inDatumEditExit_)
        return true;
    inDatumEditExit_ = true;
    // The message names the field that holds the wrong date, once for each
    // wrong entry: the other fields' checks come across it too.
    const auto zurueck = [this](QLineEdit* falsch) {
        // A message appears only when the field or its text differs from the last one reported, so
        // the same wrong entry is reported once and not again by later checks.
        if (datumGemeldet_ != falsch || datumGemeldetText_ != falsch->text()) {
            datumGemeldet_ = falsch;
            datumGemeldetText_ = falsch->text();
            FehlerMeldung(u"Bitte Datum prüfen."_s);
            falsch->setFocus(Qt::OtherFocusReason);
        }
        inDatumEditExit_ = false;
        return false;
    };

    // Blank or whitespace-only text counts as no date and is cleared to an empty string.
    if (Trimmen(edit->text()).isEmpty()) {
        TextSetzen(edit, QString());
    } else {
        const std::optional<QDate> datum = TextZuDatum(edit->text());
        if (!datum)
            return zurueck(edit);
        // A parseable entry is rewritten in the program's canonical date form.
        TextSetzen(edit, DatumZuText(*datum));
    }

    QLineEdit* beginn = el<QLineEdit>(u"F14TherapieBeginnEdit");
    QLineEdit* therapieBeginn = el<QLineEdit>(u"TherapieBeginnEdit");
    // The two begin fields mirror each other. A change on the findings page is copied to the
    // therapy field and marks the Word file as affected. A change on the therapy page is only
    // copied back.
    if (edit == beginn && beginn->text() != therapieBeginn->text()) {
        therapieBeginn->setText(beginn->text());
        aenderungBetrifftWordDatei_ = true;
    } else if (edit == therapieBeginn) {
        TextSetzen(beginn, therapieBeginn->text());
    }

    QLineEdit* falsch = nullptr;
    // An empty begin or later date passes. If either text does not parse, the check fails and
    // falsch names the unparsable field, with the begin field taking precedence. A later date
    // before the begin is reported and replaced by the begin date, and still passes. For example,
    // an end three days before the begin becomes the begin date.
    const auto nichtVorBeginn = [&](QLineEdit* spaeter, const QString& wasLiegtVor) {
        if (beginn->text().isEmpty() || spaeter->text().isEmpty())
            return true;
        const std::optional<QDate> b = TextZuDatum(beginn->text());
        const std::optional<QDate> s = TextZuDatum(spaeter->text());
        if (!b || !s) {
            falsch = b ? spaeter : beginn;
            return false;
        }
        if (*s < *b) {
            FehlerMeldung(wasLiegtVor + spaeter->text() + u") liegt vor dem Therapiebeginn ("_s +
                          beginn->text() +
                          u"). Es wird auf das Datum des Therapiebeginns gesetzt."_s);
            spaeter->setText(beginn->text());
        }
        return true;
    };
    // The end date is checked before the abort date, and the first failure stops both checks.
    if (!nichtVorBeginn(el<QLineEdit>(u"F14TherapieEndeEdit"), u"Das Therapieende ("_s))
        return zurueck(falsch);
    if (!nichtVorBeginn(el<QLineEdit>(u"F14TherapieAbbruchEdit"),
                        u"Das Datum des Therapieabbruchs ("_s))
        return zurueck(falsch);
    inDatumEditExit_ = false;
    return true;
}

bool TBefundFormular::OnExitEreignisseAusfuehren()
{
    // Nothing is checked while the save action exists but is disabled.
    if (aktionen_.BefundSpeichernAction && !aktionen_.BefundSpeichernAction->isEnabled())
        return true;
    // The field being typed in goes first: otherwise a therapy begin typed
    // on the therapy page would be overwritten from the findings page's
    // older one before it is copied there.
    QList<QLineEdit*> edits = datumEdits();
    // The widget focused before the last change of focus is preferred, because the live focus may
    // already have moved.
    QWidget* fokus = fokusVorWechsel_ ? fokusVorWechsel_.data() : QApplication::focusWidget();
    // i > 0 moves the field only when it was found and is not already first.
    if (const qsizetype i = edits.indexOf(fokus); i > 0)
        edits.move(i, 0);
    bool alleGut = true;
    for (QLineEdit* edit : edits)
        alleGut = DatumEditExit(edit) && alleGut;
    SonstigeStComboBoxExit();
    return alleGut;
}

void TBefundFormular::DatumEditUpAndDown(QLineEdit* edit, bool hoch)
{
    const QString text = Trimmen(edit->text());
    // An empty field starts at today. Otherwise the date moves one day up or down, and an
    // unparsable text leaves the field unchanged.
    if (text.isEmpty()) {
        edit->setText(DatumZuText(QDate::currentDate()));
    } else {
        const std::optional<QDate> datum = TextZuDatum(text);
        if (!datum) {
            FehlerMeldung(u"'"_s + text + u"' ist kein gültiges Datum."_s);
            return;
        }
        edit->setText(DatumZuText(datum->addDays(hoch ? 1 : -1)));
    }
    edit->setFocus(Qt::OtherFocusReason);
}

void TBefundFormular::HeuteDatumEinsetzenActionExecute()
{
    const QString heute = DatumZuText(QDate::currentDate());
    QWidget* fokus = QApplication::focusWidget();
    for (const char16_t* name :
         {u"BefundDatumEdit", u"TherapieBeginnEdit", u"ErstverordnungEdit"}) {
        // In these three fields today's date replaces the whole text. In any other editable widget
        // it is inserted at the cursor.
        if (fokus == el<QLineEdit>(name)) {
            el<QLineEdit>(name)->setText(heute);
            return;
        }
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(fokus); memo && !memo->isReadOnly()) {
        memo->insertPlainText(heute);
    } else if (auto* edit = qobject_cast<QLineEdit*>(fokus); edit && !edit->isReadOnly()) {
        edit->insert(heute);
    } else if (auto* combo = qobject_cast<QComboBox*>(fokus); combo && combo->lineEdit()) {
        combo->lineEdit()->insert(heute);
    } else {
        FehlerMeldung(u"Die Aktion ist bei dieser Komponente nicht möglich."_s);
    }
}

void TBefundFormular::KalenderActionExecute()
{
    QWidget* fokus = QApplication::focusWidget();
    // When a date edit has focus, the calendar opens for it and can take over a date. Otherwise it
    // only displays today, with the take-over button hidden.
    for (QLineEdit* edit : datumEdits()) {
        if (fokus == edit) {
            KalenderAufrufen(edit);
            return;
        }
    }
    TKalenderForm* kalender = kalenderHolen();
    kalender->setDatum(QDate::currentDate());
    kalender->setUebernehmenSichtbar(false);
    kalender->exec();
}

void TBefundFormular::KalenderAufrufen(QLineEdit* edit)
{
    TKalenderForm* kalender = kalenderHolen();
    // Empty or unparsable text opens the calendar at today. The field is written only when a date
    // was taken over.
    kalender->setDatum(TextZuDatum(edit->text()).value_or(QDate::currentDate()));
    kalender->exec();
    if (kalender->uebernommen())
        edit->setText(DatumZuText(kalender->datum()));
}

TKalenderForm* TBefundFormular::kalenderHolen()
{
    // Created once on first use, parented to the window, and reused for every later call.
    if (!kalender_)
        kalender_ = new TKalenderForm(window());
    return kalender_;
}

} // namespace tamu
