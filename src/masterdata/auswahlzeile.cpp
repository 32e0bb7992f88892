/*
 * Keeps a number box and a description box of one master-data kind in step, using the parallel
 * number, description and key lists in listen_. It also drives the button and the add and details
 * actions. A change in either box emits geaendert, looks up the matching entry for the other box
 * and updates the button to neu or Det. Lookups only find anything after Befuellen has run with
 * the directory set. Add, details and manage open nothing until setDialoge has supplied the
 * callbacks.
 */
#include "masterdata/auswahlzeile.h"

#include "core/routinen.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

AuswahlZeile::AuswahlZeile(Stammart art, QComboBox* nummernBox, QComboBox* anzeigeBox,
                           QPushButton* knopf, QAction* hinzufuegen, QAction* details,
                           QAction* befundSpeichern, QObject* parent)
    : QObject(parent)
    , art_(art)
    , nummernBox_(nummernBox)
    , anzeigeBox_(anzeigeBox)
    , knopf_(knopf)
    , hinzufuegen_(hinzufuegen)
    , details_(details)
    , befundSpeichern_(befundSpeichern)
{
    connect(nummernBox_, &QComboBox::editTextChanged, this, [this] { NummerChange(); });
    connect(anzeigeBox_, &QComboBox::currentIndexChanged, this, [this] { AnzeigeChange(); });
    // With no description shown the button adds a record; otherwise it opens the shown record's
    // details. Triggering the actions, rather than calling the handlers, keeps one path for menu
    // and button.
    connect(knopf_, &QPushButton::clicked, this, [this] {
        if (Trimmen(anzeigeBox_->currentText()).isEmpty())
            hinzufuegen_->trigger();
        else
            details_->trigger();
    });
    connect(hinzufuegen_, &QAction::triggered, this, [this] { HinzufuegenActionExecute(); });
    connect(details_, &QAction::triggered, this, [this] { DetailsActionExecute(); });
    // Sets caption and tooltip to match the boxes' state when the row is built.
    ButtonCaptionPruefen();
}

void AuswahlZeile::setDialoge(DetailsDialog details, ListenDialog liste)
{
    detailsDialog_ = std::move(details);
    listenDialog_ = std::move(liste);
}

bool AuswahlZeile::Befuellen()
{
    return StammdatenComboBoxBefuellen(art_, verzeichnis_, nummernBox_, anzeigeBox_, listen_);
}

void AuswahlZeile::Aktualisieren()
{
    // The number is read before the refill, because refilling may replace the box contents.
    // NummerSetzen then shows it again and announces it as a change.
    const QString nummer = nummernBox_->currentText();
    Befuellen();
    NummerSetzen(nummer);
}

void AuswahlZeile::StillAktualisieren()
{
    const QString nummer = nummernBox_->currentText();
    // When the refill fails, nothing is restored.
    if (!Befuellen())
        return;
    {
        // Blocked so that restoring the text neither runs NummerChange nor emits geaendert.
        const QSignalBlocker stumm(nummernBox_);
        nummernBox_->setEditText(nummer);
    }
    ComboBoxEintragAufrufen(
        anzeigeBox_, ReferenzImArraySuchen(nummer, listen_.NummerListe, listen_.AnzeigeListe));
    ButtonCaptionPruefen();
}

void AuswahlZeile::NummerChange()
{
    // The change is announced first, then the description box is set from the number's list
    // position.
    Q_EMIT geaendert();
    ComboBoxEintragAufrufen(anzeigeBox_,
                            ReferenzImArraySuchen(nummernBox_->currentText(), listen_.NummerListe,
                                                  listen_.AnzeigeListe));
    ButtonCaptionPruefen();
}

void AuswahlZeile::AnzeigeChange()
{
    Q_EMIT geaendert();
    // The reverse lookup: the chosen description gives the number, which is written into the
    // number box.
    const QString nummer = ReferenzImArraySuchen(anzeigeBox_->currentText(), listen_.AnzeigeListe,
                                                 listen_.NummerListe);
    ComboBoxEintragAufrufen(nummernBox_, nummer);
    ButtonCaptionPruefen();
}

void AuswahlZeile::ButtonCaptionPruefen()
{
    const bool gewaehlt = !Trimmen(anzeigeBox_->currentText()).isEmpty();
    // Caption and tooltip follow the action the button would trigger.
    knopf_->setText(gewaehlt ? u"Det."_s : u"neu"_s);
    knopf_->setToolTip(gewaehlt ? details_->toolTip() : hinzufuegen_->toolTip());
}

QString AuswahlZeile::NummerZuID(const QString& nummer) const
{
    return ReferenzImArraySuchen(nummer, listen_.NummerListe, listen_.IDListe);
}

QString AuswahlZeile::IDZuNummer(const QString& id) const
{
    return ReferenzImArraySuchen(id, listen_.IDListe, listen_.NummerListe);
}

QString AuswahlZeile::gewaehlteID() const
{
    return NummerZuID(nummernBox_->currentText());
}

void AuswahlZeile::NummerSetzen(const QString& nummer)
{
    if (nummernBox_->currentText() == nummer)
        NummerChange(); // setting the same text would not announce a change
    else
        nummernBox_->setEditText(nummer);
}

QString AuswahlZeile::auswahlText() const
{
    return nummernBox_->currentText() + anzeigeBox_->currentText();
}

void AuswahlZeile::speichernWieVorher(bool vorher, const QString& textVorher)
{
    // The save action ends enabled only if it was enabled before or the number plus description
    // text now differs. Whatever the refill's geaendert signal set, showing the same choice again
    // leaves the action as it was.
    befundSpeichern_->setEnabled(vorher || auswahlText() != textVorher);
}

void AuswahlZeile::HinzufuegenActionExecute()
{
    if (detailsDialog_) {
        // Only a saved new record refills the lists and shows the number that belongs to the
        // returned key. Focus goes back to the description box in every case.
        if (const auto id = detailsDialog_(art_, true, QString())) {
            Aktualisieren();
            NummerSetzen(IDZuNummer(*id));
        }
    }
    anzeigeBox_->setFocus();
}

void AuswahlZeile::DetailsActionExecute()
{
    const QString textVorher = auswahlText();
    const bool vorher = befundSpeichern_->isEnabled();
    const QString id = NummerZuID(nummernBox_->currentText());
    if (detailsDialog_) {
        // A number with no matching key, or an empty number, opens the dialog for a new record.
        if (const auto gespeichert = detailsDialog_(art_, Trimmen(id).isEmpty(), id)) {
            Aktualisieren();
            NummerSetzen(IDZuNummer(*gespeichert));
        }
    }
    anzeigeBox_->setFocus();
    speichernWieVorher(vorher, textVorher);
}

void AuswahlZeile::VerwaltenActionExecute()
{
    const QString textVorher = auswahlText();
    const bool vorher = befundSpeichern_->isEnabled();
    // The lists are refilled only when the list dialog reports changes. Without a list dialog,
    // only the save action's state is restored.
    if (listenDialog_ && listenDialog_(art_)) {
        Aktualisieren();
        anzeigeBox_->setFocus();
    }
    speichernWieVorher(vorher, textVorher);
}

} // namespace tamu
