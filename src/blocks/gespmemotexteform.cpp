/*
 * Runs the text-choice dialog. On each show made by the program it rebuilds the memo tables, opens
 * a filtered query on MemoTemp2.db and shows the rows in a grid of eight read-only fields beside a
 * scroll bar. The query's record number is the one current row. ZeileSetzen moves it and Anzeigen
 * redraws the fields' texts, names and colours from it, and searching, keys, clicks and the scroll
 * bar all go through that pair. Uebernehmen stores the current text and accepts, and done saves
 * the search mode and closes the query however the dialog ends.
 */
#include "blocks/gespmemotexteform.h"

#include "blocks/memomenues.h"
#include "core/dialogservice.h"
#include "core/parameterdatei.h"
#include "ui_gespmemotexteform.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// Object name of the field showing the current row; Anzeigen hands it from field to field, and
// MemoFokussieren finds the field by it.
const QString AktuellesMemo = u"DBMemo1"_s;

} // namespace

TGespMemoTexteForm::TGespMemoTexteForm(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TGespMemoTexteForm>())
{
    ui->setupUi(this);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // The grid: eight read-only memos, one per row of the list; the memo of
    // the current row is DBMemo1 and takes the keys.
    auto* zeile = new QHBoxLayout(ui->DBCtrlGrid1);
    zeile->setContentsMargins(2, 2, 2, 2);
    auto* spalte = new QVBoxLayout;
    spalte->setSpacing(2);
    zeile->addLayout(spalte, 1);
    // The filter sits on each field and on its viewport, since mouse events arrive at the viewport
    // while key and focus events arrive at the field.
    for (int i = 0; i < GridZeilen; ++i) {
        auto* feld = new QPlainTextEdit(ui->DBCtrlGrid1);
        feld->setReadOnly(true);
        feld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        feld->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        feld->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        feld->setMinimumHeight(30);
        feld->installEventFilter(this);
        feld->viewport()->installEventFilter(this);
        spalte->addWidget(feld, 1);
        felder_ << feld;
    }
    scrollBar_ = new QScrollBar(Qt::Vertical, ui->DBCtrlGrid1);
    scrollBar_->setObjectName(u"DBCtrlGrid1ScrollBar"_s);
    // A page is the eight visible rows; the value is the current row counted from 0, so the lambda
    // adds 1 to compare it with RecNo.
    scrollBar_->setPageStep(GridZeilen);
    scrollBar_->installEventFilter(this);
    zeile->addWidget(scrollBar_);
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int wert) {
        if (liste_.Active() && wert + 1 != liste_.RecNo())
            ZeileSetzen(wert + 1);
    });

    const auto aktion = [this](const QString& name, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        return a;
    };
    SuchenExaktAction = aktion(u"SuchenExaktAction"_s, u"Exakter Text"_s);
    SuchenAlleBegriffeAction = aktion(u"SuchenAlleBegriffeAction"_s, u"Alle Begriffe"_s);
    SuchenEinBegriffAction = aktion(u"SuchenEinBegriffAction"_s, u"Mindestens ein Begriff"_s);
    SuchenWeiterAction = aktion(u"SuchenWeiterAction"_s, u"Weiter suchen"_s);
    SuchenWeiterAction->setShortcut(Qt::Key_F3);
    // Added to the dialog as well as to the menu so that F3 works while the menu is closed.
    addAction(SuchenWeiterAction);
    // The group makes the three mode actions exclusive; choosing a mode starts a new search from
    // the first row.
    auto* modi = new QActionGroup(this);
    auto* menu = new QMenu(ui->SuchenToolButton);
    menu->setObjectName(u"SuchenPopupMenu"_s);
    for (QAction* a : {SuchenExaktAction, SuchenAlleBegriffeAction, SuchenEinBegriffAction}) {
        a->setCheckable(true);
        modi->addAction(a);
        menu->addAction(a);
        connect(a, &QAction::triggered, this, [this] { SucheInMemos(true); });
    }
    menu->addSeparator();
    menu->addAction(SuchenWeiterAction);
    connect(SuchenWeiterAction, &QAction::triggered, this, [this] { SucheInMemos(false); });
    ui->SuchenToolButton->setMenu(menu);

    // Editing the search text enables the search button only when there is text, and disables
    // Weiter suchen until SucheInMemos runs again.
    connect(ui->SuchenEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        ui->SuchenToolButton->setEnabled(!text.isEmpty());
        SuchenWeiterAction->setEnabled(false);
    });
    ui->SuchenEdit->installEventFilter(this);
    connect(ui->UebernehmenButton, &QPushButton::clicked, this, &TGespMemoTexteForm::Uebernehmen);
    connect(ui->AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);
    ModusSetzen(SuchModus::AlleBegriffe);
    Anzeigen();
}

TGespMemoTexteForm::~TGespMemoTexteForm() = default;

SuchModus TGespMemoTexteForm::suchModus() const
{
    if (SuchenExaktAction->isChecked())
        return SuchModus::Exakt;
    if (SuchenEinBegriffAction->isChecked())
        return SuchModus::EinBegriff;
    return SuchModus::AlleBegriffe;
}

void TGespMemoTexteForm::ModusSetzen(SuchModus modus)
{
    SuchenExaktAction->setChecked(modus == SuchModus::Exakt);
    SuchenAlleBegriffeAction->setChecked(modus == SuchModus::AlleBegriffe);
    SuchenEinBegriffAction->setChecked(modus == SuchModus::EinBegriff);
}

int TGespMemoTexteForm::zeilenAnzahl() const
{
    return liste_.Active() ? liste_.RecordCount() : 0;
}

int TGespMemoTexteForm::aktuelleZeile() const
{
    return liste_.Active() ? liste_.RecNo() : 0;
}

QString TGespMemoTexteForm::zelle(int zeile, const QString& feld) const
{
    return liste_.ZellText(zeile, liste_.feldIndex(feld));
}

QString TGespMemoTexteForm::aktuellerText() const
{
    return aktuelleZeile() > 0 ? zelle(aktuelleZeile() - 1, u"MemoText"_s) : QString();
}

void TGespMemoTexteForm::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Only shows made by the program, such as exec, reload the list; a spontaneous show from the
    // window system keeps the current state.
    if (!ereignis->spontaneous())
        FormActivate();
}

void TGespMemoTexteForm::FormActivate()
{
    // The last choice is cleared first, so a failed load leaves an empty result, and the grid is
    // emptied before the tables are rebuilt.
    gewaehlterText_.clear();
    ui->SuchenToolButton->setEnabled(false);
    SuchenWeiterAction->setEnabled(false);
    liste_.Close();
    Anzeigen();

    ModusSetzen(SuchModusAusBuchstabe(
        ParameterLesen(kontext_.parameterDatei, u"MemoFeldSuchModus"_s).value_or(u"A"_s)));

    const QString stammdaten =
        kontext_.stammdatenVerzeichnis ? kontext_.stammdatenVerzeichnis() : QString();
    if (!MemoTabellenAufbauen(kontext_.tempVerzeichnis, stammdaten, memoName_)) {
        FehlerMeldung(u"Datenfehler"_s);
        return;
    }
    liste_.setVerzeichnis(kontext_.tempVerzeichnis);
    liste_.setSQL(u"select * from \"MemoTemp2.db\""_s);
    liste_.setFilter(u"MemoTextKurz<>''"_s);
    // On failure the query is closed again, so zeilenAnzahl stays 0 and the take-over button stays
    // disabled.
    if (!liste_.setFiltered(true) || !liste_.Open()) {
        liste_.Close();
        FehlerMeldung(u"Datenfehler"_s);
        return;
    }
    ui->SuchenToolButton->setEnabled(!ui->SuchenEdit->text().isEmpty());
    oben_ = 0;
    liste_.First();
    Anzeigen();
    MemoFokussieren();
}

void TGespMemoTexteForm::ZeileSetzen(int zeile)
{
    if (!liste_.Active() || liste_.RecordCount() == 0)
        return;
    // Clamps to the records: with 5 rows, 0 becomes 1 and 9 becomes 5; on an empty or closed list
    // nothing moves.
    liste_.setRecNo(std::clamp(zeile, 1, liste_.RecordCount()));
    Anzeigen();
}

void TGespMemoTexteForm::Anzeigen()
{
    const int anzahl = zeilenAnzahl();
    const int aktuell = aktuelleZeile() - 1;
    // Scrolls the window only as far as needed to show the current row: with oben_ at 0 and row 10
    // (from 0) current, oben_ becomes 10 - 8 + 1 = 3 and the fields show rows 3 to 10.
    if (aktuell >= 0) {
        if (aktuell < oben_)
            oben_ = aktuell;
        else if (aktuell >= oben_ + GridZeilen)
            oben_ = aktuell - GridZeilen + 1;
    } else {
        oben_ = 0;
    }
    // Checked before the names change, because the field that has the focus may stop being the
    // current one.
    const bool hatteFokus = felder_.contains(focusWidget());
    for (int i = 0; i < GridZeilen; ++i) {
        QPlainTextEdit* feld = felder_[i];
        const int zeile = oben_ + i;
        const bool daten = zeile < anzahl;
        const bool istAktuell = zeile == aktuell;
        feld->setPlainText(daten ? zelle(zeile, u"MemoText"_s) : QString());
        feld->setEnabled(daten);
        // Only the current field carries AktuellesMemo and takes Tab focus; the others take focus
        // only by click, which the filter turns into a row change.
        feld->setObjectName(istAktuell ? AktuellesMemo : u"DBCtrlGrid1Feld%1"_s.arg(i + 1));
        feld->setFocusPolicy(istAktuell ? Qt::StrongFocus : Qt::ClickFocus);
        QPalette p = palette();
        if (istAktuell)
            p.setColor(QPalette::Base, p.color(QPalette::Highlight).lighter(185));
        feld->setPalette(p);
    }
    ui->DBText1->setText(aktuell >= 0 ? zelle(aktuell, u"Beschreibung"_s) : QString());
    {
        // Signals are blocked so that setting the bar does not call ZeileSetzen again.
        const QSignalBlocker stumm(scrollBar_);
        scrollBar_->setRange(0, std::max(0, anzahl - 1));
        scrollBar_->setValue(std::max(0, aktuell));
    }
    ui->UebernehmenButton->setEnabled(aktuell >= 0);
    if (hatteFokus)
        MemoFokussieren();
}

void TGespMemoTexteForm::MemoFokussieren()
{
    if (auto* memo = findChild<QPlainTextEdit*>(AktuellesMemo))
        memo->setFocus();
}

void TGespMemoTexteForm::SucheInMemos(bool vonAnfang)
{
    const int anzahl = zeilenAnzahl();
    // A list of fewer than two rows is not searched, and no message is shown.
    if (anzahl < 2)
        return;
    SuchenWeiterAction->setEnabled(true);
    const int gemerkt = aktuelleZeile();
    const QString suche = ui->SuchenEdit->text();
    const SuchModus modus = suchModus();
    const auto passt = [&](int zeile) {
        return SuchstringInMemoText(zelle(zeile - 1, u"MemoText"_s), suche, modus);
    };

    // Weiter suchen starts at the current row and skips it when it already matches; when that row
    // is the last one the search fails at once.
    int zeile = vonAnfang ? 1 : gemerkt;
    bool gescheitert = false;
    if (!vonAnfang && passt(zeile)) {
        if (zeile >= anzahl)
            gescheitert = true;
        else
            ++zeile;
    }
    int gefunden = 0;
    // The scan runs forward to the last row and does not wrap: with 5 rows and row 3 current and
    // matching, only rows 4 and 5 are checked.
    for (; !gescheitert && zeile <= anzahl; ++zeile) {
        if (passt(zeile)) {
            gefunden = zeile;
            break;
        }
    }
    if (gefunden > 0) {
        ZeileSetzen(gefunden);
    } else {
        // Without a hit the row from before the search is made current again.
        ZeileSetzen(gemerkt);
        InfoMeldung(vonAnfang ? u"Kein Textfeld mit diesem Eintrag gefunden."_s
                              : u"Kein weiteres Textfeld mit diesem Eintrag gefunden."_s);
    }
    MemoFokussieren();
}

void TGespMemoTexteForm::Uebernehmen()
{
    // Without a current row nothing is taken and the dialog stays open.
    if (aktuelleZeile() == 0)
        return;
    gewaehlterText_ = aktuellerText();
    accept();
}

bool TGespMemoTexteForm::MemoTaste(int taste)
{
    if (!liste_.Active())
        return false;
    const int zeile = aktuelleZeile();
    const int anzahl = zeilenAnzahl();
    switch (taste) {
    case Qt::Key_Up:
        ZeileSetzen(zeile - 1);
        return true;
    case Qt::Key_Down:
        ZeileSetzen(zeile + 1);
        return true;
    case Qt::Key_PageUp:
        // Page keys move by eight and stop at the ends: with 20 rows, PageDown goes from row 5 to
        // 13, and from row 12 to 20, because 12 < 20 - 8 is false.
        ZeileSetzen(zeile > GridZeilen ? zeile - GridZeilen : 1);
        return true;
    case Qt::Key_PageDown:
        ZeileSetzen(zeile < anzahl - GridZeilen ? zeile + GridZeilen : anzahl);
        return true;
    default:
        return false;
    }
}

bool TGespMemoTexteForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const auto typ = ereignis->type();
    // In the search field Enter searches from the start; the arrow and page keys only hand the
    // focus to the current memo and do not move the row.
    if (objekt == ui->SuchenEdit && typ == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(ereignis)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            SucheInMemos(true);
            return true;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            MemoFokussieren();
            return true;
        default:
            return false;
        }
    }
    // After a key on the scroll bar the focus returns to the memo; the key itself still reaches
    // the bar.
    if (objekt == scrollBar_ && typ == QEvent::KeyRelease) {
        MemoFokussieren();
        return false;
    }

    QPlainTextEdit* feld = nullptr;
    for (QPlainTextEdit* f : std::as_const(felder_)) {
        if (objekt == f || objekt == f->viewport())
            feld = f;
    }
    if (!feld)
        return false;
    // Position among the eight fields; oben_ + position is the row the field shows, from 0.
    const int position = int(felder_.indexOf(feld));
    if (typ == QEvent::MouseButtonPress || typ == QEvent::FocusIn) {
        // A click or the focus on another field makes its row current.
        if (feld->objectName() != AktuellesMemo && oben_ + position < zeilenAnzahl()) {
            // Turned into a record number from 1; the row is already visible, so Anzeigen keeps
            // oben_ and only moves the highlight and the name.
            ZeileSetzen(oben_ + position + 1);
            MemoFokussieren();
        }
        return false;
    }
    if (typ == QEvent::MouseButtonDblClick) {
        Uebernehmen();
        return true;
    }
    if (typ == QEvent::KeyPress || typ == QEvent::KeyRelease) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // Both press and release of Enter are consumed so the field never sees them; only the
        // press takes the text.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            if (typ == QEvent::KeyPress)
                Uebernehmen();
            return true;
        }
        if (taste == Qt::Key_Up || taste == Qt::Key_Down || taste == Qt::Key_PageUp ||
            taste == Qt::Key_PageDown) {
            // The list moves when the key is let go; the memo itself does
            // not scroll on the key.
            if (typ == QEvent::KeyRelease)
                MemoTaste(taste);
            return true;
        }
    }
    return false;
}

void TGespMemoTexteForm::done(int ergebnis)
{
    // Runs on accept and on reject alike: the mode is saved as its letter, and the list is closed
    // and the grid emptied before the dialog ends.
    ParameterSchreiben(kontext_.parameterDatei, u"MemoFeldSuchModus"_s,
                       QString(SuchModusBuchstabe(suchModus())));
    liste_.Close();
    Anzeigen();
    QDialog::done(ergebnis);
}

void MemoFeldAusGespBefundEinsetzen(QPlainTextEdit* memo, TGespMemoTexteForm& dialog)
{
    // The memo's object name chooses whose stored texts are listed.
    dialog.setMemoName(memo->objectName());
    dialog.exec();
    // After a cancel the chosen text is empty, since FormActivate cleared it, and
    // MemoTextAnhaengen ignores blank text, so the memo stays unchanged.
    MemoTextAnhaengen(memo, dialog.gewaehlterText());
}

} // namespace tamu
