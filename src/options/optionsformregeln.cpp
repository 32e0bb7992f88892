// The enable rules, the leave-field rules, the choosers and the closing of
// the options dialog.
#include "options/optionsform.h"

#include "core/dialogservice.h"
#include "core/parameterdatei.h"
#include "core/routinen.h"
#include "core/verzeichnis.h"
#include "print/briefbausteine.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// A radio button's caption with or without the closing colon.
void DoppelpunktSetzen(QAbstractButton* knopf, bool mit)
{
    QString text = Trimmen(knopf->text());
    if (text.endsWith(u':'))
        text.chop(1);
    knopf->setText(mit ? text + u':' : text);
}

} // namespace

void TOptionsForm::KomponenteDeAktivieren(QWidget* komponente, bool an)
{
    komponente->setEnabled(an);
    QPalette p = komponente->palette();
    p.setColor(QPalette::Base, an ? QApplication::palette().color(QPalette::Base)
                                  : QApplication::palette().color(QPalette::Button));
    komponente->setPalette(p);
}

// Derives the enabled, coloured and visible state of the dependent controls only from the checked
// state of buttons, so it can run again at any time and gives the same result for the same
// buttons.
void TOptionsForm::KomponentenPruefen()
{
    // When el finds no button for the name, the lambda yields false, so whatever depends on that
    // button is disabled.
    const auto an = [this](const QString& name) {
        auto* b = el<QAbstractButton>(name);
        return b && b->isChecked();
    };
    const bool word = an(u"WordBenutzenRB"_s);
    const bool modul = an(u"DruckModulBenutzen"_s);
    const bool vordruck = an(u"F14VordruckBenutzenRB"_s);
    const bool komplett = an(u"F14GenerierenRB"_s);
    const bool standard = an(u"StandardVorlagenDateiRB"_s);
    const bool eigene = an(u"EigeneVorlagenDateiRB"_s);

    // Edits, memos and boxes change their colour with their state.
    const auto feld = [this](const QString& name, bool ein) {
        // A name that is not in elemente_ gives a null widget from value() and is skipped
        // silently; the same holds in sonst and sichtbar.
        if (QWidget* w = elemente_.value(name))
            KomponenteDeAktivieren(w, ein);
    };
    const auto sonst = [this](const QString& name, bool ein) {
        if (QWidget* w = elemente_.value(name))
            w->setEnabled(ein);
    };
    const auto sichtbar = [this](const QString& name, bool ja) {
        if (QWidget* w = elemente_.value(name))
            w->setVisible(ja);
    };

    // The interval for save copies can be typed only while automatic save copies are switched on.
    feld(u"SaveCopyIntervallEdit"_s, an(u"AutoSaveCopyCheckBox"_s));
    // The whole choice of a template applies only when Word is used.
    for (const QString& n :
         {u"StandardVorlagenDateiRB"_s, u"EigeneVorlagenDateiRB"_s, u"Label6"_s, u"SpeedButton2"_s})
        sonst(n, word);
    feld(u"WordVerzEdit"_s, word);
    feld(u"StandardVorlagenDateiComboBox"_s, word);
    // The standard combo box stays enabled with Word but is shown only while its radio button is
    // on; the own-file edit and its chooser button below are shown only for the other radio
    // button, so the two share the place.
    sichtbar(u"StandardVorlagenDateiComboBox"_s, standard);
    // Edit and restore act on the chosen standard template, so they need Word and the standard
    // radio button together; they are hidden otherwise.
    for (const QString& n : {u"BearbeitenButton"_s, u"WiederherstellenButton"_s}) {
        sonst(n, word && standard);
        sichtbar(n, standard);
    }
    feld(u"EigeneVorlagenDateiEdit"_s, word);
    sichtbar(u"EigeneVorlagenDateiEdit"_s, eigene);
    sonst(u"SpeedButton1"_s, word && eigene);
    sichtbar(u"SpeedButton1"_s, eigene);

    // The letter of the own print module.
    for (const QString& n :
         {u"SchriftArtComboBox1"_s, u"SchriftGroesseComboBox"_s, u"SchriftGroesseTitelComboBox"_s,
          u"SchriftGroesseAbsComboBox"_s, u"SeitenrandLinksEdit"_s, u"SeitenrandRechtsEdit"_s,
          u"SeitenrandObenEdit"_s, u"SeitenrandUntenEdit"_s})
        feld(n, modul);
    // Captions only change their enabled state, not their colour.
    for (QWidget* l : std::as_const(modulLabels_))
        l->setEnabled(modul);
    for (const QString& n :
         {u"AdresseLogopaedieDruckenCB"_s, u"AdresseArztDruckenCB"_s,
          u"AbsenderImAdressfensterDruckenCB"_s, u"BriefanredeDruckenCB"_s,
          u"VerabschiedungDruckenCB"_s, u"BefundNrDruckenCB"_s, u"TitelDruckenCB"_s})
        sonst(n, modul);
    sonst(u"ColorPanel1"_s, modul);
    sichtbar(u"ColorPanel1"_s, modul);
    // The distance to the address window matters only when something is printed into the window:
    // the doctor's address or the sender line.
    feld(u"AbstandAdressfensterEdit"_s,
         modul && (an(u"AdresseArztDruckenCB"_s) || an(u"AbsenderImAdressfensterDruckenCB"_s)));
    // Each text field needs its own print check box as well as the print module.
    feld(u"BriefanredeMemo"_s, modul && an(u"BriefanredeDruckenCB"_s));
    feld(u"VerabschiedungMemo"_s, modul && an(u"VerabschiedungDruckenCB"_s));
    feld(u"TitelEdit"_s, modul && an(u"TitelDruckenCB"_s));

    // The overlay onto the pre-printed form 14.
    feld(u"F14SchriftArtComboBox1"_s, vordruck);
    feld(u"F14SchriftGroesseComboBox1"_s, vordruck);
    sonst(u"F14FelderPositionierenSpeedButton"_s, vordruck);
    // The captions of this group are held in vordruckLabels_ and follow the overlay radio button.
    for (QWidget* l : std::as_const(vordruckLabels_))
        l->setEnabled(vordruck);
    sonst(u"F14ColorPanel1"_s, vordruck);
    sichtbar(u"F14ColorPanel1"_s, vordruck);

    // The complete form 14.
    for (const QString& n : {u"F14SchriftArtComboBox2"_s, u"F14SchriftGroesseComboBox2"_s,
                             u"F14SchriftGroesseComboBox2b"_s, u"F14SchriftArtComboBox3"_s,
                             u"F14SchriftGroesseComboBox3"_s, u"F14SchriftGroesseComboBox3b"_s,
                             u"F14SeitenrandLinksEdit"_s, u"F14SeitenrandRechtsEdit"_s,
                             u"F14SeitenrandObenEdit"_s, u"F14SeitenrandUntenEdit"_s})
        feld(n, komplett);
    for (QWidget* l : std::as_const(komplettLabels_))
        l->setEnabled(komplett);
    for (const QString& n :
         {u"F14AdresseLogopaedieDruckenCB"_s, u"F14AdresseArztDruckenCB"_s,
          u"F14AbsenderImAdressfensterDruckenCB"_s, u"F14BriefanredeDruckenCB"_s,
          u"F14VerabschiedungDruckenCB"_s, u"F14PatientdatenDruckenCB"_s, u"F14BefundNrDruckenCB"_s,
          u"F14TitelDruckenCB"_s, u"F14AllesDruckenCB"_s, u"F14StempelfeldDruckenCB"_s})
        sonst(n, komplett);
    // The colour panels are hidden as well as disabled, unlike the check boxes above, which stay
    // visible.
    for (const QString& n : {u"F14ColorPanel2"_s, u"F14ColorPanel3"_s}) {
        sonst(n, komplett);
        sichtbar(n, komplett);
    }
    feld(u"F14AbstandAdressfensterEdit"_s,
         komplett &&
             (an(u"F14AdresseArztDruckenCB"_s) || an(u"F14AbsenderImAdressfensterDruckenCB"_s)));
    feld(u"F14BriefanredeMemo"_s, komplett && an(u"F14BriefanredeDruckenCB"_s));
    feld(u"F14VerabschiedungMemo"_s, komplett && an(u"F14VerabschiedungDruckenCB"_s));
    feld(u"F14TitelEdit"_s, komplett && an(u"F14TitelDruckenCB"_s));

    // The selected radio button gets a trailing colon, the other loses it, e.g. with the standard
    // template chosen "StandardVorlagenDateiRB" reads with a colon.
    DoppelpunktSetzen(el<QRadioButton>(u"StandardVorlagenDateiRB"_s), standard);
    DoppelpunktSetzen(el<QRadioButton>(u"EigeneVorlagenDateiRB"_s), eigene);
}

// Picks the check by the edit's object name: numeric fields are normalised, the own template file
// and the directory edits are checked by their helpers, and any other edit is left as it is.
void TOptionsForm::FeldVerlassen(QLineEdit* edit)
{
    const QString name = edit->objectName();
    // Names starting with "NichtDruckBar", or containing "Seitenrand" or "AbstandAdressfenster",
    // are numeric fields.
    const bool nichtDruckbar = name.startsWith(u"NichtDruckBar"_s);
    if (nichtDruckbar || name.contains(u"Seitenrand"_s) ||
        name.contains(u"AbstandAdressfenster"_s)) {
        // The text is parsed and written back as a plain number, and values outside 0..150 fall
        // back to a default: " 12" becomes "12", and "200" becomes "5" in a non-printable margin
        // and "20" in any other numeric field.
        const int wert = TextZuZahl(edit->text());
        QString text = QString::number(wert);
        if (wert < 0 || wert > 150)
            text = nichtDruckbar ? u"5"_s : u"20"_s;
        // The text is set only when it differs, so an unchanged field causes no text change.
        if (text != edit->text())
            edit->setText(text);
    } else if (name == u"EigeneVorlagenDateiEdit"_s) {
        DateiAusEditPruefen(edit);
    } else if (name.endsWith(u"VerzEdit"_s)) {
        VerzeichnisAusEditPruefen(edit);
    }
}

// The sender line is built only while the edit is empty, so text the user typed is never replaced.
void TOptionsForm::AbsenderFeldBetreten()
{
    auto* absender = el<QLineEdit>(u"AbsenderImAdressfensterEdit"_s);
    if (!absender->text().isEmpty())
        return;
    // The practice data just typed must be in the settings first.
    Speichern();
    // The parameter file is opened after saving, so the line is built from the practice data that
    // were just written.
    Parameterdatei ini(parameterDatei());
    absender->setText(AbsenderZeileFestlegen(ini));
    ParameterSchreiben(parameterDatei(), u"AbsenderImAdressfensterText"_s, absender->text());
    // Enabling OK makes done() ask whether to save.
    OKButton->setEnabled(true);
}

bool TOptionsForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A frame counts as a colour panel only when farben_ holds an entry under its object name,
    // which FarbeSetzen creates.
    if (auto* panel = qobject_cast<QFrame*>(objekt);
        panel && farben_.contains(panel->objectName())) {
        switch (ereignis->type()) {
        case QEvent::Enter:
            ColorPanelHervorheben(panel, true);
            break;
        case QEvent::Leave:
            ColorPanelHervorheben(panel, false);
            break;
        // The release is consumed even on a disabled panel; only an enabled one opens the colour
        // choice.
        case QEvent::MouseButtonRelease:
            if (panel->isEnabled())
                FarbeWaehlen(panel);
            return true;
        default:
            break;
        }
        return QDialog::eventFilter(objekt, ereignis);
    }
    // Any other object that is not a line edit passes through unchanged.
    auto* edit = qobject_cast<QLineEdit*>(objekt);
    if (!edit)
        return QDialog::eventFilter(objekt, ereignis);
    const QString name = edit->objectName();
    switch (ereignis->type()) {
    case QEvent::FocusOut: {
        // Only a move to another control leaves the field: a question or
        // message on top, another program or a menu takes the focus only for
        // a while, and closing without saving must not create a typed
        // directory. A message shown by a check takes the focus too.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason)
            break;
        // laden_ suppresses the checks while the dialog fills its fields. imVerlassen_ makes a
        // FocusOut that arrives while a check is still running do nothing, and it is cleared again
        // afterwards.
        if (!laden_ && !imVerlassen_) {
            imVerlassen_ = true;
            FeldVerlassen(edit);
            imVerlassen_ = false;
        }
        break;
    }
    case QEvent::FocusIn: {
        // The focus coming back after a message is no entering: a failed
        // save there would show its message again and again.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        // The same two focus reasons that FocusOut ignores keep the sender field from being
        // filled.
        if (name == u"AbsenderImAdressfensterEdit"_s && grund != Qt::ActiveWindowFocusReason &&
            grund != Qt::PopupFocusReason)
            AbsenderFeldBetreten();
        break;
    }
    // Returning true after opening a chooser keeps the edit from handling the double click itself.
    case QEvent::MouseButtonDblClick:
        if (name == u"EigeneVorlagenDateiEdit"_s) {
            VorlageWaehlenClick();
            return true;
        }
        if (name.endsWith(u"VerzEdit"_s)) {
            VerzeichnisWaehlenClick(edit);
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TOptionsForm::VerzeichnisWaehlenClick(QLineEdit* edit)
{
    // The current text goes into VerzeichnisWaehlen and pfad is read back afterwards.
    QString pfad = edit->text();
    VerzeichnisWaehlen(u"Verzeichnis wählen"_s, pfad);
    pfad = Trimmen(pfad);
    // An empty result, or the same path as before with surrounding spaces ignored, leaves the edit
    // alone.
    if (pfad.isEmpty() || pfad == Trimmen(edit->text()))
        return;
    if (!VerzeichnisSicherstellen(pfad, u"Deutsch"_s, false))
        edit->setText(pfad);
}

void TOptionsForm::VorlageWaehlenClick()
{
    auto* edit = el<QLineEdit>(u"EigeneVorlagenDateiEdit"_s);
    // Only a chosen file changes the edit, written with the platform's native separators.
    if (const auto datei = dialogService().dateiOeffnen(u"Vorlagendatei wählen"_s, edit->text(),
                                                        u"MS Word (*.doc)"_s))
        edit->setText(QDir::toNativeSeparators(*datei));
}

// Stores the value under the panel's name, which also makes eventFilter treat that frame as a
// colour panel. The value is stored even when no frame has that name.
void TOptionsForm::FarbeSetzen(const QString& name, quint32 farbe)
{
    farben_.insert(name, farbe);
    if (auto* panel = el<QFrame>(name)) {
        QPalette p = panel->palette();
        // The value is laid out as 0x00BBGGRR: the low byte is red, then green, then blue, so
        // 0x00FF0000 paints the panel pure blue.
        p.setColor(QPalette::Window,
                   QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF));
        panel->setPalette(p);
    }
}

void TOptionsForm::FarbeWaehlen(QFrame* panel)
{
    // The chooser starts from the panel's stored colour; only when a colour is returned is it
    // stored and the dialog marked as changed.
    if (const auto farbe = dialogService().farbeWaehlen(farben_.value(panel->objectName()))) {
        FarbeSetzen(panel->objectName(), *farbe);
        Geaendert();
    }
}

void TOptionsForm::ColorPanelHervorheben(QFrame* panel, bool hervorgehoben)
{
    // A hovered panel gets a raised panel frame two pixels wide; otherwise it has no frame and a
    // line width of 0.
    panel->setFrameShape(hervorgehoben ? QFrame::Panel : QFrame::NoFrame);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(hervorgehoben ? 2 : 0);
}

void TOptionsForm::FachbegriffeSpeedButtonClick()
{
    // An unset callback leaves the button without effect and the cancel caption unchanged.
    if (!kontext_.fachbegriffeBearbeiten)
        return;
    kontext_.fachbegriffeBearbeiten();
    AbbrechenButton->setText(u"Schließen"_s);
}

void TOptionsForm::F14FelderPositionierenSpeedButtonClick()
{
    // The cancel button is renamed only when the callback exists and returns true.
    if (kontext_.positionenBearbeiten && kontext_.positionenBearbeiten())
        AbbrechenButton->setText(u"Schließen"_s);
}

void TOptionsForm::BearbeitenButtonClick()
{
    const QString eintrag = el<QComboBox>(u"StandardVorlagenDateiComboBox"_s)->currentText();
    // The combo box text is appended directly to prgDaten(), so that path must already end with a
    // separator.
    const QString datei = prgDaten() + eintrag;
    if (!QFileInfo(datei).isFile()) {
        // A missing file gives an error that names the caption of the restore button, and the
        // callback is not called.
        FehlerMeldung(u"Die Vorlagendatei \""_s + eintrag +
                      u"\" wurde nicht gefunden. Klicken Sie auf <"_s +
                      el<QPushButton>(u"WiederherstellenButton"_s)->text() +
                      u">, um die Datei wieder herzustellen."_s);
        return;
    }
    if (kontext_.vorlageOeffnen)
        kontext_.vorlageOeffnen(datei);
}

void TOptionsForm::WiederherstellenButtonClick()
{
    // Any answer but Ja leaves the file untouched; the path is built the same way as in
    // BearbeitenButtonClick.
    if (Frage(u"Soll die Vorlagendatei wirklich wieder auf die Standardversion zurückgesetzt "
              "werden? (Eventuelle Änderungen, die Sie an der Befund-Vorlagendatei vorgenommen "
              "haben, gehen damit verloren.)"_s,
              Knoepfe::JaNein) != Antwort::Ja)
        return;
    if (kontext_.vorlageWiederherstellen)
        kontext_.vorlageWiederherstellen(
            prgDaten() + el<QComboBox>(u"StandardVorlagenDateiComboBox"_s)->currentText());
}

void TOptionsForm::done(int ergebnis)
{
    // An enabled OK button stands for unsaved changes. Ja saves, and a failed save keeps the
    // dialog open; Nein closes without saving; any other answer keeps the dialog open.
    if (OKButton->isEnabled()) {
        switch (Frage(u"Sollen die geänderten Parameter gespeichert werden?"_s,
                      Knoepfe::JaNeinAbbrechen)) {
        case Antwort::Ja:
            if (!Speichern())
                return;
            break;
        case Antwort::Nein:
            break;
        default:
            return;
        }
    }
    // Every close that goes through stores the current tab index, whether the dialog was accepted
    // or rejected.
    ParameterSchreiben(parameterDatei(), u"LetztesOptionsTabsheet"_s,
                       QString::number(PageControl1->currentIndex()));
    QDialog::done(ergebnis);
}

} // namespace tamu
