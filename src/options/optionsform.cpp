/*
 * An options dialog that maps named widgets to keys of the parameter file through the binding
 * tables below. On each show that is not spontaneous, ParameterLaden fills every bound widget from
 * the file. During loading, laden_ keeps the change signals connected in Verbinden from counting
 * as edits, so only later edits enable OK through Geaendert. Speichern first checks the
 * directories and template files, then writes every binding back through one Parameterdatei, saves
 * it, and lets the main window re-read its parameters through the context. The start page comes
 * from the file in setKontext or from SeiteZeigen, and showEvent applies it.
 */
#include "options/optionsform.h"

#include "core/dialogservice.h"
#include "core/parameterdatei.h"
#include "core/pfade.h"
#include "core/routinen.h"
#include "core/verzeichnis.h"
#include "options/optionslisten.h"
#include "print/briefbausteine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// Pairs a widget's object name with the parameter key it stores. The char16_t literals keep the
// tables constexpr, and S turns them into QString.
struct Bindung {
    const char16_t* control;
    const char16_t* key;
};

// Edits (and the editable salutation box) holding a key's text as it is.
constexpr Bindung texte[] = {
    {u"PraxisNameEdit", u"PraxisName"},
    {u"LogopaedeNameEdit", u"Logopaede"},
    {u"PraxisStrasseEdit", u"PraxisStrasse"},
    {u"PraxisOrtEdit", u"PraxisOrt"},
    {u"PraxisLandEdit", u"PraxisLand"},
    {u"AbsenderImAdressfensterEdit", u"AbsenderImAdressfensterText"},
    {u"StDatenVerzEdit", u"StDatenVerz"},
    {u"StandardLandEdit", u"StandardLand"},
    {u"EigeneVorlagenDateiEdit", u"EigeneVorlagenDatei"},
    {u"WordVerzEdit", u"WordVerz"},
    {u"SeitenrandLinksEdit", u"SeitenrandLinks"},
    {u"SeitenrandRechtsEdit", u"SeitenrandRechts"},
    {u"SeitenrandObenEdit", u"SeitenrandOben"},
    {u"SeitenrandUntenEdit", u"SeitenrandUnten"},
    {u"AbstandAdressfensterEdit", u"AbstandAdressfensterOben"},
    {u"TitelEdit", u"BefundberichtTitelDruckText"},
    {u"F14SeitenrandLinksEdit", u"F14SeitenrandLinks"},
    {u"F14SeitenrandRechtsEdit", u"F14SeitenrandRechts"},
    {u"F14SeitenrandObenEdit", u"F14SeitenrandOben"},
    {u"F14SeitenrandUntenEdit", u"F14SeitenrandUnten"},
    {u"F14AbstandAdressfensterEdit", u"F14AbstandAdressfensterOben"},
    {u"F14TitelEdit", u"F14BefundberichtTitelDruckText"},
    {u"NichtDruckBarLinksEdit", u"NichtDruckBarRandLinks"},
    {u"NichtDruckBarRechtsEdit", u"NichtDruckBarRandRechts"},
    {u"NichtDruckBarObenEdit", u"NichtDruckBarRandOben"},
    {u"NichtDruckBarUntenEdit", u"NichtDruckBarRandUnten"},
    {u"SaveCopyVerzEdit", u"SavecopyVerz"},
    {u"SaveCopyIntervallEdit", u"SavecopyIntervall"},
};

// Multi-line texts: the file stores them with CRLF line ends, the editors hold them with LF.
constexpr Bindung memos[] = {
    {u"BriefanredeMemo", u"BriefanredeText"},
    {u"VerabschiedungMemo", u"VerabschiedungText"},
    {u"F14BriefanredeMemo", u"F14BriefanredeText"},
    {u"F14VerabschiedungMemo", u"F14VerabschiedungText"},
};

// Check boxes stored as "1" or "0"; only an exact "1" reads as checked.
constexpr Bindung schalter[] = {
    {u"AdresseLogopaedieDruckenCB", u"AdresseLogopPraxisDrucken"},
    {u"AbsenderImAdressfensterDruckenCB", u"AbsenderImAdressfensterDrucken"},
    {u"AdresseArztDruckenCB", u"AdresseArztDrucken"},
    {u"BriefanredeDruckenCB", u"BriefanredeDrucken"},
    {u"VerabschiedungDruckenCB", u"VerabschiedungDrucken"},
    {u"BefundNrDruckenCB", u"BefundNummerDrucken"},
    {u"TitelDruckenCB", u"BefundberichtTitelDrucken"},
    {u"F14AdresseLogopaedieDruckenCB", u"F14AdresseLogopPraxisDrucken"},
    {u"F14AbsenderImAdressfensterDruckenCB", u"F14AbsenderImAdressfensterDrucken"},
    {u"F14AdresseArztDruckenCB", u"F14AdresseArztDrucken"},
    {u"F14BriefanredeDruckenCB", u"F14BriefanredeDrucken"},
    {u"F14VerabschiedungDruckenCB", u"F14VerabschiedungDrucken"},
    {u"F14AllesDruckenCB", u"F14GenerierenAlles"},
    {u"F14TitelDruckenCB", u"F14BefundberichtTitelDrucken"},
    {u"F14PatientdatenDruckenCB", u"F14PatientdatenDrucken"},
    {u"F14BefundNrDruckenCB", u"F14BefundNummerDrucken"},
    {u"F14StempelfeldDruckenCB", u"F14StempelfeldDrucken"},
    {u"AutoSaveCopyCheckBox", u"AutoSavecopy"},
};

// Drop-down lists whose item is the key's value.
constexpr Bindung listen[] = {
    {u"SchriftArtComboBox1", u"Schriftart"},
    {u"SchriftGroesseComboBox", u"Schriftgroesse"},
    {u"SchriftGroesseTitelComboBox", u"SchriftgroesseTitel"},
    {u"SchriftGroesseAbsComboBox", u"SchriftgroesseAbs"},
    {u"F14SchriftArtComboBox1", u"F14VordruckSchriftart"},
    {u"F14SchriftGroesseComboBox1", u"F14VordruckSchriftgroesse"},
    {u"F14SchriftArtComboBox2", u"F14GenerierenSchriftart"},
    {u"F14SchriftGroesseComboBox2", u"F14GenerierenSchriftgroesse"},
    {u"F14SchriftGroesseComboBox2b", u"F14GenerierenAbsenderzeileSchriftgroesse"},
    {u"F14SchriftArtComboBox3", u"F14GenerierenVordruckSchriftart"},
    {u"F14SchriftGroesseComboBox3", u"F14GenerierenVordruckSchriftgroesse"},
    {u"F14SchriftGroesseComboBox3b", u"F14GenerierenVordruckTitelSchriftgroesse"},
};

// Font-name boxes whose items are replaced by the available fonts before the stored values of
// listen are selected, since that selection searches these items.
constexpr const char16_t* schriftListen[] = {u"SchriftArtComboBox1", u"F14SchriftArtComboBox1",
                                             u"F14SchriftArtComboBox2", u"F14SchriftArtComboBox3"};

// Colour panels with their keys; a colour is stored as a number from 0 to 0xFFFFFF.
constexpr Bindung farbFelder[] = {
    {u"ColorPanel1", u"Schriftfarbe"},
    {u"F14ColorPanel1", u"F14VordruckSchriftfarbe"},
    {u"F14ColorPanel2", u"F14GenerierenSchriftfarbe"},
    {u"F14ColorPanel3", u"F14GenerierenVordruckSchriftfarbe"},
};

// Margins fall back to 20 mm, the printer's non-printable margins to 5 mm.
constexpr const char16_t* randFelder[] = {
    u"SeitenrandLinksEdit",        u"SeitenrandRechtsEdit",     u"SeitenrandObenEdit",
    u"SeitenrandUntenEdit",        u"AbstandAdressfensterEdit", u"F14SeitenrandLinksEdit",
    u"F14SeitenrandRechtsEdit",    u"F14SeitenrandObenEdit",    u"F14SeitenrandUntenEdit",
    u"F14AbstandAdressfensterEdit"};
constexpr const char16_t* nichtDruckbarFelder[] = {
    u"NichtDruckBarLinksEdit", u"NichtDruckBarRechtsEdit", u"NichtDruckBarObenEdit",
    u"NichtDruckBarUntenEdit"};

// Directory edits; Speichern checks three of them with VerzeichnisAusEditPruefen, and all get the
// dialog as event filter.
constexpr const char16_t* verzeichnisFelder[] = {u"StDatenVerzEdit", u"WordVerzEdit",
                                                 u"SaveCopyVerzEdit"};

QString S(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// A missing key reads as an empty string and therefore as false, like any value other than "1".
bool Flag(const Parameterdatei& ini, const char16_t* key)
{
    return ini.lesen(S(key)).value_or(QString()) == u"1"_s;
}

QString FlagText(bool an)
{
    return an ? u"1"_s : u"0"_s;
}

// A missing, hidden or disabled widget is not checked; the check functions report success for it,
// so a field the user cannot reach does not block saving.
bool Ueberspringen(const QWidget* w)
{
    return !w || w->isHidden() || !w->isEnabled();
}

} // namespace

TOptionsForm::TOptionsForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"OptionsForm"_s);
    setModal(true);
    // Verbinden searches the dialog's children, so it reaches only the widgets that exist when it
    // runs; that is why it comes after Aufbauen.
    Aufbauen();
    Verbinden();
    // The inner tab pages start on their first page; the outer page is chosen by setKontext and
    // showEvent.
    el<QTabWidget>(u"PageControl2"_s)->setCurrentIndex(0);
    el<QTabWidget>(u"PageControl3"_s)->setCurrentIndex(0);
    resize(960, 640);
}

TOptionsForm::~TOptionsForm() = default;

QString TOptionsForm::prgDaten() const
{
    return kontext_.verzeichnisse ? kontext_.verzeichnisse->PrgDatenVerzeichnis : QString();
}

QString TOptionsForm::parameterDatei() const
{
    return kontext_.verzeichnisse ? kontext_.verzeichnisse->ParameterDatei : QString();
}

void TOptionsForm::setKontext(OptionsKontext kontext)
{
    kontext_ = std::move(kontext);
    // The last page is read from the new context's parameter file, so the context must be set
    // before the dialog is shown. A stored index outside the page range selects page 0.
    const int seite =
        TextZuZahl(ParameterLesen(parameterDatei(), u"LetztesOptionsTabsheet"_s).value_or(u"0"_s));
    PageControl1->setCurrentIndex(seite >= 0 && seite < PageControl1->count() ? seite : 0);
}

void TOptionsForm::SeiteZeigen(int seite)
{
    // Stored for showEvent, which applies it once and then clears it; a dialog that is already
    // visible switches at once.
    startSeite_ = seite;
    if (isVisible() && seite >= 0 && seite < PageControl1->count())
        PageControl1->setCurrentIndex(seite);
}

void TOptionsForm::Verbinden()
{
    const auto geaendert = [this] { Geaendert(); };
    // Only line edits whose object name is in elemente_ mark the dialog as changed.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        if (elemente_.contains(e->objectName()))
            connect(e, &QLineEdit::textChanged, this, geaendert);
    }
    for (QPlainTextEdit* m : findChildren<QPlainTextEdit*>())
        connect(m, &QPlainTextEdit::textChanged, this, geaendert);
    for (QComboBox* c : findChildren<QComboBox*>()) {
        connect(c, &QComboBox::currentIndexChanged, this, geaendert);
        if (c->isEditable())
            connect(c, &QComboBox::editTextChanged, this, geaendert);
    }
    // clicked fires on user clicks but not on setChecked, so loading check and radio states never
    // calls Geaendert. Text and index signals do fire during loading, and laden_ guards against
    // those.
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            connect(b, &QAbstractButton::clicked, this, geaendert);
    }
    // activated comes only from a user's choice, so a picked template is checked for existence
    // right away.
    connect(el<QComboBox>(u"StandardVorlagenDateiComboBox"_s), &QComboBox::activated, this,
            [this] { DateiAusComboBoxPruefen(el<QComboBox>(u"StandardVorlagenDateiComboBox"_s)); });

    for (const auto* feld : randFelder)
        el<QLineEdit>(S(feld))->installEventFilter(this);
    for (const auto* feld : nichtDruckbarFelder)
        el<QLineEdit>(S(feld))->installEventFilter(this);
    for (const auto* feld : verzeichnisFelder)
        el<QLineEdit>(S(feld))->installEventFilter(this);
    el<QLineEdit>(u"EigeneVorlagenDateiEdit"_s)->installEventFilter(this);
    el<QLineEdit>(u"AbsenderImAdressfensterEdit"_s)->installEventFilter(this);

    const std::pair<const char16_t*, const char16_t*> waehler[] = {
        {u"SpeedButton3", u"StDatenVerzEdit"},
        {u"SpeedButton2", u"WordVerzEdit"},
        {u"SpeedButton4", u"SaveCopyVerzEdit"}};
    // Each button captures its own edit, so one slot serves all three directory choosers.
    for (const auto& [knopf, edit] : waehler) {
        QLineEdit* e = el<QLineEdit>(S(edit));
        connect(el<QToolButton>(S(knopf)), &QToolButton::clicked, this,
                [this, e] { VerzeichnisWaehlenClick(e); });
    }
    connect(el<QToolButton>(u"SpeedButton1"_s), &QToolButton::clicked, this,
            &TOptionsForm::VorlageWaehlenClick);
    connect(el<QToolButton>(u"FachbegriffeSpeedButton"_s), &QToolButton::clicked, this,
            &TOptionsForm::FachbegriffeSpeedButtonClick);
    connect(el<QToolButton>(u"F14FelderPositionierenSpeedButton"_s), &QToolButton::clicked, this,
            &TOptionsForm::F14FelderPositionierenSpeedButtonClick);
    connect(el<QPushButton>(u"BearbeitenButton"_s), &QPushButton::clicked, this,
            &TOptionsForm::BearbeitenButtonClick);
    connect(el<QPushButton>(u"WiederherstellenButton"_s), &QPushButton::clicked, this,
            &TOptionsForm::WiederherstellenButtonClick);
    // OK closes the dialog only when saving succeeds; otherwise the dialog stays open with the
    // input intact.
    connect(OKButton, &QPushButton::clicked, this, [this] {
        if (Speichern())
            accept();
    });
    connect(AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TOptionsForm::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    if (ereignis->spontaneous())
        return;
    // The page stays as it was left or as a caller chose it (the print
    // warning, the backup).
    if (startSeite_ >= 0 && startSeite_ < PageControl1->count())
        PageControl1->setCurrentIndex(startSeite_);
    // A requested page applies to one show only; later shows keep the page the user left.
    startSeite_ = -1;
    // Loaded when the window opens, not when it becomes active again after
    // one of its own dialogs: that would throw away what was typed.
    ParameterLaden();
    // Focus is set only after the values have been loaded.
    ErstesFeldFokussieren();
}

void TOptionsForm::ErstesFeldFokussieren()
{
    // What the user types goes into the page's first field, not to the tabs.
    QWidget* seite = PageControl1->currentWidget();
    if (!seite)
        return;
    // Walks the focus chain from the page itself until it comes back round to the page. It takes
    // the first child that is enabled, visible within the page and accepts tab focus.
    for (QWidget* w = seite->nextInFocusChain(); w && w != seite; w = w->nextInFocusChain()) {
        if (seite->isAncestorOf(w) && w->isVisibleTo(seite) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TOptionsForm::ParameterLaden()
{
    // Set for the whole load, so the change signals fired by setText and setCurrentIndex do not
    // enable OK.
    laden_ = true;
    const QString datei = parameterDatei();
    Parameterdatei ini(datei);
    for (const Bindung& b : texte)
        el<QLineEdit>(S(b.control))->setText(ini.lesen(S(b.key)).value_or(QString()));
    el<QComboBox>(u"StandardBriefanredeCB"_s)
        ->setEditText(ini.lesen(u"StandardBriefanrede"_s).value_or(QString()));
    for (const Bindung& b : memos) {
        QString text = ini.lesen(S(b.key)).value_or(QString());
        // Stored CRLF line ends become LF for the editor; Speichern converts them back.
        text.replace(u"\r\n"_s, u"\n"_s);
        el<QPlainTextEdit>(S(b.control))->setPlainText(text);
    }

    auto* absender = el<QLineEdit>(u"AbsenderImAdressfensterEdit"_s);
    // An empty sender line is derived with AbsenderZeileFestlegen and written to the file at once
    // with ParameterSchreiben, whether or not OK is pressed later.
    if (absender->text().isEmpty()) {
        absender->setText(AbsenderZeileFestlegen(ini));
        ParameterSchreiben(datei, u"AbsenderImAdressfensterText"_s, absender->text());
    }

    // For each radio pair, the file chooses which button is checked. A missing MitWordDrucken or
    // StandardVorlagenDateiBenutzen selects the second button, the print module or the own
    // template. For the form, only an exact "0" selects generating, so a missing key selects the
    // pre-printed form.
    for (const Bindung& b : schalter)
        el<QCheckBox>(S(b.control))->setChecked(Flag(ini, b.key));
    (Flag(ini, u"MitWordDrucken") ? el<QRadioButton>(u"WordBenutzenRB"_s)
                                  : el<QRadioButton>(u"DruckModulBenutzen"_s))
        ->setChecked(true);
    (Flag(ini, u"StandardVorlagenDateiBenutzen") ? el<QRadioButton>(u"StandardVorlagenDateiRB"_s)
                                                 : el<QRadioButton>(u"EigeneVorlagenDateiRB"_s))
        ->setChecked(true);
    (ini.lesen(u"F14VordruckBenutzen"_s).value_or(QString()) == u"0"_s
         ? el<QRadioButton>(u"F14GenerierenRB"_s)
         : el<QRadioButton>(u"F14VordruckBenutzenRB"_s))
        ->setChecked(true);

    auto* vorlagen = el<QComboBox>(u"StandardVorlagenDateiComboBox"_s);
    vorlagen->clear();
    vorlagen->addItems(StandardVorlagen(
        kontext_.verzeichnisse ? kontext_.verzeichnisse->ProgrammVerzeichnis : QString()));
    // A stored full path is reduced to its file name only when that file exists. The name is then
    // matched against the items ignoring case; item 0 is the fallback, and an empty list gets -1.
    QString vorlage = ini.lesen(u"WordVorlagenDatei"_s).value_or(QString());
    if (QFileInfo(vorlage).isFile())
        vorlage = QFileInfo(vorlage).fileName();
    int gefunden = 0;
    for (int i = 0; i < vorlagen->count(); ++i) {
        if (vorlagen->itemText(i).compare(vorlage, Qt::CaseInsensitive) == 0) {
            gefunden = i;
            break;
        }
    }
    vorlagen->setCurrentIndex(vorlagen->count() > 0 ? gefunden : -1);

    // The context can supply the font list; otherwise DruckerSchriftarten is asked.
    const QStringList schriften =
        kontext_.schriftarten ? kontext_.schriftarten() : DruckerSchriftarten();
    for (const auto* name : schriftListen) {
        auto* c = el<QComboBox>(S(name));
        c->clear();
        c->addItems(schriften);
    }
    QStringList fehlen;
    for (const Bindung& b : listen) {
        auto* c = el<QComboBox>(S(b.control));
        const QString wert = ini.lesen(S(b.key)).value_or(QString());
        const int i = c->findText(wert, Qt::MatchExactly);
        // A value that is not in the list selects the last item. Example: a stored Schriftgroesse
        // of "13" that is missing from the sizes picks the last size and is reported as
        // Schriftgroesse ("13"). An empty value picks the last item without a note.
        c->setCurrentIndex(i >= 0 ? i : c->count() - 1);
        if (i < 0 && !wert.isEmpty())
            fehlen << u"%1 (\"%2\")"_s.arg(S(b.key), wert);
    }

    QStringList unbrauchbar;
    for (const Bindung& b : farbFelder) {
        // A missing colour key reads as "0", which is valid black. A value such as "-1", or one
        // that is not a number, is reported and shown as 0.
        const QString wert = ini.lesen(S(b.key)).value_or(u"0"_s);
        bool ok = false;
        const qlonglong farbe = wert.trimmed().toLongLong(&ok);
        const bool gueltig = ok && farbe >= 0 && farbe <= 0xFFFFFF;
        if (!gueltig)
            unbrauchbar << u"%1 (\"%2\")"_s.arg(S(b.key), wert);
        FarbeSetzen(S(b.control), gueltig ? quint32(farbe) : 0);
    }

    KomponentenPruefen();
    // Loading counts as no change: OK stays disabled until the user edits something.
    OKButton->setEnabled(false);
    AbbrechenButton->setText(u"Abbrechen"_s);
    // Cleared before the note, because the note opens its own dialog while nothing is being
    // loaded.
    laden_ = false;
    // Saving would store what is shown instead, so the user must know.
    QStringList hinweise;
    if (!fehlen.isEmpty())
        hinweise
            << u"Diese gespeicherten Schriftarten oder Schriftgrößen stehen nicht zur Auswahl; "
               "gewählt und beim Speichern übernommen wird jeweils der letzte Eintrag der "
               "Liste: "_s +
                   fehlen.join(u", "_s) + u'.';
    if (!unbrauchbar.isEmpty())
        hinweise << u"Diese gespeicherten Farben sind keine gültigen Farbwerte und werden als "
                    "Schwarz angezeigt: "_s +
                        unbrauchbar.join(u", "_s) + u'.';
    if (!hinweise.isEmpty())
        InfoMeldung(hinweise.join(u"\n\n"_s));
}

void TOptionsForm::Geaendert()
{
    if (laden_)
        return;
    KomponentenPruefen();
    OKButton->setEnabled(true);
}

bool TOptionsForm::Speichern()
{
    // The checks run in this order and stop at the first failure, whose check has already shown
    // its message; nothing is written in that case.
    if (!VerzeichnisAusEditPruefen(el<QLineEdit>(u"StDatenVerzEdit"_s)) ||
        !VerzeichnisAusEditPruefen(el<QLineEdit>(u"WordVerzEdit"_s)) ||
        !DateiAusEditPruefen(el<QLineEdit>(u"EigeneVorlagenDateiEdit"_s)) ||
        !DateiAusComboBoxPruefen(el<QComboBox>(u"StandardVorlagenDateiComboBox"_s)) ||
        !VerzeichnisAusEditPruefen(el<QLineEdit>(u"SaveCopyVerzEdit"_s)))
        return false;

    Parameterdatei ini(parameterDatei());
    for (const Bindung& b : texte)
        ini.schreiben(S(b.key), el<QLineEdit>(S(b.control))->text());
    auto* absender = el<QLineEdit>(u"AbsenderImAdressfensterEdit"_s);
    if (absender->text().isEmpty()) {
        // The previous laden_ value is restored afterwards, and setting the generated text does
        // not run Geaendert.
        const bool war = laden_;
        laden_ = true;
        absender->setText(AbsenderZeileFestlegen(ini));
        laden_ = war;
        ini.schreiben(u"AbsenderImAdressfensterText"_s, absender->text());
    }
#ifdef Q_OS_WIN
    // Must follow the texte loop, which has already written the unconverted text under the same
    // key; on Windows the upper-case form replaces it.
    ini.schreiben(u"SavecopyVerz"_s, el<QLineEdit>(u"SaveCopyVerzEdit"_s)->text().toUpper());
#endif
    ini.schreiben(u"StandardBriefanrede"_s,
                  el<QComboBox>(u"StandardBriefanredeCB"_s)->currentText());
    for (const Bindung& b : memos) {
        QString text = el<QPlainTextEdit>(S(b.control))->toPlainText();
        // The text is normalised to LF first, so existing CRLF does not turn into CR CR LF:
        // "a\r\nb" becomes "a\nb" and then "a\r\nb" again.
        text.replace(u"\r\n"_s, u"\n"_s);
        text.replace(u"\n"_s, u"\r\n"_s);
        ini.schreiben(S(b.key), text);
    }
    for (const Bindung& b : schalter)
        ini.schreiben(S(b.key), FlagText(el<QCheckBox>(S(b.control))->isChecked()));
    ini.schreiben(u"MitWordDrucken"_s,
                  FlagText(el<QRadioButton>(u"WordBenutzenRB"_s)->isChecked()));
    ini.schreiben(u"StandardVorlagenDateiBenutzen"_s,
                  FlagText(el<QRadioButton>(u"StandardVorlagenDateiRB"_s)->isChecked()));
    // Inverted relative to the radio button: "0" means generate, the same reading ParameterLaden
    // uses.
    ini.schreiben(u"F14VordruckBenutzen"_s,
                  FlagText(!el<QRadioButton>(u"F14GenerierenRB"_s)->isChecked()));
    const QString vorlage =
        prgDaten() + Trimmen(el<QComboBox>(u"StandardVorlagenDateiComboBox"_s)->currentText());
    // The template path is written only when the file exists; otherwise the stored value is kept.
    if (QFileInfo(vorlage).isFile())
        ini.schreiben(u"WordVorlagenDatei"_s, vorlage);
    for (const Bindung& b : listen)
        ini.schreiben(S(b.key), el<QComboBox>(S(b.control))->currentText());
    for (const Bindung& b : farbFelder)
        ini.schreiben(S(b.key), FarbeAlsText(farben_.value(S(b.control))));
    // All keys are saved together; on failure the dialog stays open with OK still enabled.
    if (!ini.speichern()) {
        FehlerMeldung(u"Die Einstellungen konnten nicht gespeichert werden. Bitte prüfen Sie, ob "
                      "die Datei \""_s +
                      QDir::toNativeSeparators(parameterDatei()) + u"\" beschreibbar ist."_s);
        return false;
    }
    // Lets the main window re-read the saved values.
    if (kontext_.parameterNeuLesen)
        kontext_.parameterNeuLesen();
    OKButton->setEnabled(false);
    return true;
}

bool TOptionsForm::VerzeichnisAusEditPruefen(QLineEdit* edit)
{
    if (Ueberspringen(edit))
        return true;
    // The text is normalised with MitTrenner and written back into the edit, which also fires
    // textChanged.
    const QString pfad = MitTrenner(edit->text());
    if (pfad != edit->text())
        edit->setText(pfad);
    if (pfad.isEmpty()) {
        FehlerMeldung(u"Bitte geben Sie ein Verzeichnis an."_s);
        return false;
    }
    // A true result from VerzeichnisSicherstellen counts as a failure here.
    return !VerzeichnisSicherstellen(pfad, u"Deutsch"_s, false);
}

bool TOptionsForm::DateiAusEditPruefen(QLineEdit* edit)
{
    if (Ueberspringen(edit))
        return true;
    // The trimmed text is written back, so the saved value matches the one that was checked.
    const QString pfad = Trimmen(edit->text());
    if (pfad != edit->text())
        edit->setText(pfad);
    if (QFileInfo(pfad).isFile())
        return true;
    FehlerMeldung(u"Die Datei \""_s + pfad + u"\" wurde nicht gefunden."_s);
    return false;
}

bool TOptionsForm::DateiAusComboBoxPruefen(QComboBox* combo)
{
    if (Ueberspringen(combo))
        return true;
    // The chosen name is looked up under prgDaten, the same path Speichern stores for
    // WordVorlagenDatei.
    const QString pfad = prgDaten() + Trimmen(combo->currentText());
    if (QFileInfo(pfad).isFile())
        return true;
    FehlerMeldung(u"Die Datei \""_s + pfad + u"\" wurde nicht gefunden."_s);
    return false;
}

} // namespace tamu
