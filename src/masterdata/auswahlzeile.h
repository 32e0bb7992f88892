#pragma once

#include "masterdata/stammdatenauswahl.h"

#include <QObject>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QPushButton;

namespace tamu {

// One row of the selection strip above the report: the number box, the
// description box and the button of a kind, with the lists that keep the
// two boxes in step. The choice is the text of the number box.
class AuswahlZeile : public QObject {
    Q_OBJECT

public:
    // The details dialog: new record or key of an existing one; gives the
    // key of the saved record, nothing when nothing was saved.
    using DetailsDialog = std::function<std::optional<QString>(Stammart, bool neu, const QString&)>;
    // The list dialog: true when records were added, changed, deleted or
    // taken over.
    using ListenDialog = std::function<bool(Stammart)>;

    AuswahlZeile(Stammart art, QComboBox* nummernBox, QComboBox* anzeigeBox, QPushButton* knopf,
                 QAction* hinzufuegen, QAction* details, QAction* befundSpeichern, QObject* parent);

    void setStammdatenVerzeichnis(const QString& verzeichnis) { verzeichnis_ = verzeichnis; }
    void setDialoge(DetailsDialog details, ListenDialog liste);

    Stammart art() const { return art_; }
    const AuswahlListen& listen() const { return listen_; }

    bool Befuellen();
    // Refills and keeps the choice.
    void Aktualisieren();
    // Refills and shows the same choice again without announcing a change.
    void StillAktualisieren();
    void NummerChange();
    void AnzeigeChange();
    void ButtonCaptionPruefen();

    QString NummerZuID(const QString& nummer) const;
    QString IDZuNummer(const QString& id) const;
    // The key of the number now shown.
    QString gewaehlteID() const;
    // Shows the number and lets the description follow, as typing would.
    void NummerSetzen(const QString& nummer);

    void HinzufuegenActionExecute();
    void DetailsActionExecute();
    void VerwaltenActionExecute();

Q_SIGNALS:
    // The choice changed: the report has unsaved changes that concern its
    // document.
    void geaendert();

private:
    QString auswahlText() const;
    void speichernWieVorher(bool vorher, const QString& textVorher);

    Stammart art_;
    QComboBox* nummernBox_;
    QComboBox* anzeigeBox_;
    QPushButton* knopf_;
    QAction* hinzufuegen_;
    QAction* details_;
    QAction* befundSpeichern_;
    QString verzeichnis_;
    AuswahlListen listen_;
    DetailsDialog detailsDialog_;
    ListenDialog listenDialog_;
};

} // namespace tamu
