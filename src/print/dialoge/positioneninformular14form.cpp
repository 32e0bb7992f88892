/*
 * Draws sheet 2 of form 14 to scale and puts one line edit per position key on or beside the
 * drawing. Each field's object name is its key in the positions file. showEvent loads the fields
 * from that file, so setDatei must come first. OK saves them, and a cancel saves them only after
 * the user confirms. The OK button's enabled state is the only record of unsaved edits: a user
 * edit enables it, and every load or save disables it again. That is also how reject decides
 * whether to ask.
 */
#include "print/dialoge/positioneninformular14form.h"

#include "core/dialogservice.h"
#include "core/parameterdatei.h"
#include "core/routinen.h"
#include "print/dialoge/fenstersuche.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// The drawing: 2.6 pixels per millimetre of the sheet, which is shown from
// 38 mm below its top edge down to 280 mm.
constexpr double massstab = 2.6;
// Millimetres of the sheet above this line are not drawn; blattHoehe therefore covers the 242 mm
// from here down to 280 mm.
constexpr double blattOben = 38;
constexpr int blattBreite = int(210 * massstab);
constexpr int blattHoehe = int((280 - blattOben) * massstab);
constexpr int feldBreite = 72;
constexpr int feldHoehe = 20;

// Only scales, with no offset, so it serves for x positions and for every width and height; X(54)
// = qRound(140.4) = 140.
int X(double mm)
{
    return qRound(mm * massstab);
}

// Shifts by the hidden top strip before scaling: Y(62) = qRound(24 * 2.6) = qRound(62.4) = 62.
// Points above 38 mm come out negative.
int Y(double mm)
{
    return qRound((mm - blattOben) * massstab);
}

// The size goes through X, not Y, because a width or height has no offset to remove.
void Kasten(QWidget* blatt, double x, double y, double w, double h)
{
    auto* f = new QFrame(blatt);
    f->setFrameShape(QFrame::Box);
    // The extra pixel lets the box reach the pixel of the far edge as well as the start pixel.
    f->setGeometry(X(x), Y(y), X(w) + 1, X(h) + 1);
}

// Six boxes of a date, standing on base line y.
void Datum(QWidget* blatt, double x, double y)
{
    // Adjacent 5 mm boxes, so a date takes 30 mm; each box's top is 5 mm above y, so its bottom
    // stands on the base line.
    for (int i = 0; i < 6; ++i)
        Kasten(blatt, x + 5 * i, y - 5, 5, 5);
}

// The ruled lines of a text block.
void Linien(QWidget* blatt, double y, int anzahl, double abstand)
{
    for (int i = 0; i < anzahl; ++i) {
        auto* f = new QFrame(blatt);
        f->setFrameShape(QFrame::HLine);
        // The rule always runs from 22 mm for 170 mm. The 3 px tall frame is moved up one pixel so
        // that its middle lies on the line.
        f->setGeometry(X(22), Y(y + i * abstand) - 1, X(170), 3);
    }
}

void Beschriftung(QWidget* blatt, double x, double y, const QString& text)
{
    auto* l = new QLabel(text, blatt);
    l->setStyleSheet(u"color: #c05050; font-size: 8pt;"_s);
    // adjustSize must run before the move, because the move uses the label's final height.
    l->adjustSize();
    // Lifted by its own height so that the text's bottom stands on base line y, like the boxes of
    // Datum.
    l->move(X(x), Y(y) - l->height());
}

} // namespace

TPositionenInFormular14Form::TPositionenInFormular14Form(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"PositionenInFormular14Form"_s);
    setWindowTitle(u"Positionen der Eingabefelder im Formular 14, Blatt 2"_s);

    auto* zeichnung = new QWidget(this);
    zeichnung->setObjectName(u"Zeichnung"_s);
    // 2 * 72 + 24 leaves room for both field columns and three 8 px gaps: after the sheet, between
    // the columns and at the right end.
    zeichnung->setFixedSize(blattBreite + 2 * feldBreite + 24, blattHoehe);
    auto* blatt = new QFrame(zeichnung);
    blatt->setObjectName(u"Blatt"_s);
    blatt->setFrameShape(QFrame::Box);
    blatt->setAutoFillBackground(true);
    blatt->setStyleSheet(u"#Blatt { background: white; }"_s);
    blatt->setGeometry(0, 0, blattBreite, blattHoehe);
    // The sheet is drawn before the fields are created; later siblings are stacked above earlier
    // ones, so the fields lie over the drawing.
    BlattZeichnen(blatt);

    // One field per key: absolute positions beside the sheet in the first
    // column, heights and distances in the second, the horizontal ones on
    // the sheet above what they measure.
    const int spalteA = blattBreite + 8;
    const int spalteB = spalteA + feldBreite + 8;
    struct Platz {
        const char16_t* name;
        int x;
        int y;
    };
    // Centres a field vertically on the given millimetre.
    const auto mitte = [](double mm) { return Y(mm) - feldHoehe / 2; };
    // The order of this list fixes the order of felder_. showEvent relies on it: index 15, after
    // v1 to v15, is h11.
    const Platz plaetze[] = {
        {u"v1", spalteA, mitte(62)},
        {u"v2", spalteA, mitte(72)},
        {u"v3", spalteA, mitte(88)},
        {u"v4", spalteB, mitte(100)},
        {u"v5", spalteB, mitte(119)},
        {u"v6", spalteB, mitte(129)},
        {u"v7", spalteB, mitte(139)},
        {u"v8", spalteB, mitte(152)},
        {u"v9", spalteB, mitte(165)},
        {u"v10", spalteA, mitte(170)},
        {u"v11", spalteB, mitte(186)},
        {u"v12", spalteA, mitte(200)},
        {u"v13", spalteB, mitte(200)},
        {u"v14", spalteB, mitte(220)},
        {u"v15", spalteA, mitte(270)},
        {u"h11", X(54), Y(49)},
        {u"h12", X(80), Y(49)},
        {u"h13", X(106), Y(49)},
        {u"h21", X(122), Y(64)},
        {u"h22", X(157), Y(64)},
        {u"h31", X(66), Y(158)},
        {u"h32", X(104), Y(158)},
        {u"h33", X(139), Y(158)},
        {u"h41", X(44), Y(186)},
        {u"h42", X(80), Y(186)},
        {u"h43", X(122), Y(194)},
        {u"h51", X(110), Y(77)},
        {u"h52", X(136), Y(77)},
        {u"h61", X(75), Y(270) - feldHoehe},
    };
    for (const Platz& p : plaetze) {
        // Placeholder only; showEvent replaces it from the file.
        auto* feld = new QLineEdit(u"- - -"_s, zeichnung);
        feld->setObjectName(QStringView(p.name).toString());
        feld->setToolTip(QStringView(p.name).toString());
        feld->setAlignment(Qt::AlignRight);
        feld->setGeometry(p.x, p.y, feldBreite, feldHoehe);
        // Leaving a field reformats its text at once, so what is shown is what will be saved.
        connect(feld, &QLineEdit::editingFinished, this, [this, feld] { FeldVerlassen(feld); });
        // textEdited fires only on user input, not on setText, so loading the fields does not
        // enable OK.
        connect(feld, &QLineEdit::textEdited, this, [this] { ok_->setEnabled(true); });
        felder_.append(feld);
    }

    ok_ = new QPushButton(u"OK"_s, this);
    ok_->setObjectName(u"OKButton"_s);
    // With neither button auto-default, Enter in a field does not press OK or Abbrechen.
    ok_->setAutoDefault(false);
    abbrechen_ = new QPushButton(u"Abbrechen"_s, this);
    abbrechen_->setObjectName(u"AbbrechenButton"_s);
    abbrechen_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &TPositionenInFormular14Form::OKButtonClick);
    connect(abbrechen_, &QPushButton::clicked, this, &TPositionenInFormular14Form::reject);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(abbrechen_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(zeichnung);
    layout->addLayout(knoepfe);
    // The dialog takes the fixed size of the drawing and the buttons and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok_->setEnabled(false);
}

void TPositionenInFormular14Form::BlattZeichnen(QWidget* blatt)
{
    auto* titel = new QLabel(u"Mitteilung des Therapeuten an den verordnenden Arzt"_s, blatt);
    titel->setStyleSheet(u"color: #c05050; font-weight: bold;"_s);
    titel->adjustSize();
    titel->move(X(20), Y(40));

    Beschriftung(blatt, 20, 62, u"Behandlung vom"_s);
    Datum(blatt, 60, 62);
    Beschriftung(blatt, 97, 62, u"bis"_s);
    Datum(blatt, 115, 62);
    Beschriftung(blatt, 20, 72, u"Behandlung gemäß Verordnung"_s);
    Kasten(blatt, 150, 68, 4, 4);
    Beschriftung(blatt, 20, 83, u"Stand der Therapie:"_s);
    Linien(blatt, 88, 5, 6);
    Beschriftung(blatt, 20, 121, u"Angewandte Therapieverfahren:"_s);
    Linien(blatt, 126, 2, 6);
    Beschriftung(blatt, 20, 141, u"Prognostische Einschätzung:"_s);
    Linien(blatt, 146, 3, 6);
    Beschriftung(blatt, 20, 170, u"Änderung der"_s);
    // Three 4 mm boxes, 35 mm apart, each with its label 6 mm to its right on the same base line.
    for (const auto& [x, text] : {std::pair{95.0, u"Frequenz"_s}, std::pair{130.0, u"Einzel"_s},
                                  std::pair{165.0, u"Gruppe"_s}}) {
        Kasten(blatt, x, 166, 4, 4);
        Beschriftung(blatt, x + 6, 170, text);
    }
    Linien(blatt, 180, 3, 6);
    Beschriftung(blatt, 20, 200, u"Abbruch am"_s);
    Datum(blatt, 50, 200);
    Kasten(blatt, 105, 195, 15, 5);
    Beschriftung(blatt, 122, 200, u"Sitzungen"_s);
    Linien(blatt, 208, 5, 6);
    Beschriftung(blatt, 58, 270, u"Datum"_s);
    Datum(blatt, 25, 270);
}

void TPositionenInFormular14Form::showEvent(QShowEvent* ereignis)
{
    // Loading runs before the base showEvent, so the fields already hold the file's values when
    // the dialog appears.
    ParameterLadenSpeichern(true);
    QDialog::showEvent(ereignis);
    felder_.value(15)->setFocus(); // h11
}

void TPositionenInFormular14Form::FeldVerlassen(QLineEdit* feld)
{
    // Rounds the number to one decimal as GleitkommaZuText writes it and adds the unit. Saving
    // applies the same conversion without the unit.
    feld->setText(GleitkommaZuText(TextZuGleitkomma(feld->text()), 1) + u" mm"_s);
}

void TPositionenInFormular14Form::ParameterLadenSpeichern(bool laden)
{
    // Moving the focus completes an entry being typed.
    if (auto* h11 = findChild<QLineEdit*>(u"h11"_s))
        h11->setFocus();
    if (auto* h12 = findChild<QLineEdit*>(u"h12"_s))
        h12->setFocus();
    if (laden) {
        const Parameterdatei datei(datei_);
        for (QLineEdit* feld : felder_) {
            // A missing key gives empty text, which FeldVerlassen then turns into a number.
            feld->setText(datei.lesen(feld->objectName()).value_or(QString()));
            FeldVerlassen(feld);
        }
    } else {
        Parameterdatei datei(datei_);
        for (QLineEdit* feld : felder_)
            datei.schreiben(feld->objectName(),
                            GleitkommaZuText(TextZuGleitkomma(feld->text()), 1));
        datei.speichern(); // a failure to write is not reported
    }
    // Runs after both loading and saving, so reject will not ask again about values that are
    // already in the file.
    ok_->setEnabled(false);
}

void TPositionenInFormular14Form::OKButtonClick()
{
    ParameterLadenSpeichern(false);
    // After a save, the options dialog's cancel button is relabelled, since the change is already
    // written.
    if (QDialog* optionen = DialogSuchen(u"OptionsForm"_s))
        if (auto* knopf = optionen->findChild<QAbstractButton*>(u"AbbrechenButton"_s))
            knopf->setText(u"Schließen"_s);
    accept();
}

void TPositionenInFormular14Form::reject()
{
    // An enabled OK means the fields were edited after the last load or save.
    if (ok_->isEnabled()) {
        switch (Frage(u"Änderungen speichern?"_s, Knoepfe::JaNeinAbbrechen)) {
        case Antwort::Ja:
            ParameterLadenSpeichern(false);
            break;
        case Antwort::Nein:
            break;
        // Abbrechen, or closing the question, keeps this dialog open with its edits.
        default:
            return;
        }
    }
    QDialog::reject();
}

} // namespace tamu
