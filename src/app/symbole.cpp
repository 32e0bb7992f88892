/*
 * Draws the tool-bar symbols and the program's window symbol with QPainter instead of loading
 * image files. SymbolIcon wraps a Symbol in a private icon engine, which draws on a 32-unit grid
 * scaled to whatever size is asked, keeps each result per size and mode, and lets the application
 * style derive the disabled and selected looks. ProgrammSymbol instead renders six fixed sizes at
 * once from a 256-unit design. The colour constants and shape helpers are shared by all symbols.
 */
#include "app/symbole.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

namespace tamu {
namespace {

// All symbol coordinates below are in this grid; the engine scales it, so a 16-pixel icon uses
// factor 0.5.
constexpr int groesse = 32;
const QColor tinte(0x30, 0x3a, 0x46);
const QColor papier(0xfc, 0xfc, 0xf8);
const QColor arztFarbe(0x2f, 0x6f, 0xb5);
const QColor patientFarbe(0x3a, 0x8f, 0x4e);

// A sheet with a folded top-right corner whose legs are 30 % of the width; for the 18-wide sheet
// of Neu that is 5.4 units. The two lines at the end draw the fold's edges inside the cut corner.
void blatt(QPainter& p, const QRectF& r)
{
    QPainterPath pfad;
    const qreal ecke = r.width() * 0.3;
    pfad.moveTo(r.topLeft());
    pfad.lineTo(r.right() - ecke, r.top());
    pfad.lineTo(r.right(), r.top() + ecke);
    pfad.lineTo(r.bottomRight());
    pfad.lineTo(r.bottomLeft());
    pfad.closeSubpath();
    p.setPen(QPen(tinte, 1.5));
    p.setBrush(papier);
    p.drawPath(pfad);
    p.drawLine(QPointF(r.right() - ecke, r.top()), QPointF(r.right() - ecke, r.top() + ecke));
    p.drawLine(QPointF(r.right() - ecke, r.top() + ecke), QPointF(r.right(), r.top() + ecke));
}

// A disk shape: rounded body, light strip at the top and grey shutter at the bottom, all as
// fractions of r.
void diskette(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(tinte, 1.5));
    p.setBrush(QColor(0x4a, 0x6f, 0x9c));
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(papier);
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + 1, r.width() * 0.6, r.height() * 0.4));
    p.setBrush(QColor(0xd8, 0xd8, 0xd8));
    p.drawRect(QRectF(r.left() + r.width() * 0.3, r.bottom() - r.height() * 0.35, r.width() * 0.4,
                      r.height() * 0.35));
}

// A figure of size s around mitte: a head of radius 0.22 s raised by 0.35 s and a body arch from
// 0.4 s left to 0.4 s right with its base 0.45 s below. For s = 22 at (14, 15) the head sits at
// (14, 7.3) with radius 4.84 and the base spans x 5.2 to 22.8 at y 24.9.
void person(QPainter& p, const QPointF& mitte, qreal s, const QColor& farbe)
{
    p.setPen(QPen(farbe.darker(140), 1.2));
    p.setBrush(farbe);
    p.drawEllipse(QPointF(mitte.x(), mitte.y() - s * 0.35), s * 0.22, s * 0.22);
    QPainterPath koerper;
    koerper.moveTo(mitte.x() - s * 0.4, mitte.y() + s * 0.45);
    koerper.cubicTo(mitte.x() - s * 0.4, mitte.y() - s * 0.1, mitte.x() + s * 0.4,
                    mitte.y() - s * 0.1, mitte.x() + s * 0.4, mitte.y() + s * 0.45);
    koerper.closeSubpath();
    p.drawPath(koerper);
}

// The small mark in the lower right corner: "+" for add, "i" for details.
// Drawn as strokes: a font would be loaded for three letters at start-up.
void marke(QPainter& p, bool plus)
{
    // Centre (24, 24) and radius 7 keep the badge inside the grid, reaching 31.
    const QPointF mitte(groesse - 8, groesse - 8);
    p.setPen(Qt::NoPen);
    p.setBrush(plus ? QColor(0xd0, 0x7a, 0x1e) : tinte);
    p.drawEllipse(mitte, 7, 7);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    if (plus) {
        p.drawLine(mitte + QPointF(-3.5, 0), mitte + QPointF(3.5, 0));
        p.drawLine(mitte + QPointF(0, -3.5), mitte + QPointF(0, 3.5));
    } else {
        p.drawPoint(mitte + QPointF(0, -3.2));
        p.drawLine(mitte + QPointF(0, -0.5), mitte + QPointF(0, 3.8));
    }
}

// art 0 gives one figure with the i badge, 1 two overlapping figures without badge, any other
// value one figure with the plus badge. In the list the lighter figure is drawn first so the
// full-colour one covers it.
void personSymbol(QPainter& p, const QColor& farbe, int art)
{
    if (art == 1) { // the list: two people
        person(p, QPointF(11, 15), 18, farbe.lighter(130));
        person(p, QPointF(20, 17), 20, farbe);
        return;
    }
    person(p, QPointF(14, 15), 22, farbe);
    marke(p, art != 0);
}

void zeichnen(QPainter& p, Symbol symbol)
{
    // Each Symbol value has a case here; a value without one would leave the pixmap transparent.
    switch (symbol) {
    case Symbol::Neu:
        blatt(p, QRectF(7, 3, 18, 26));
        break;
    case Symbol::Oeffnen: {
        p.setPen(QPen(tinte, 1.5));
        p.setBrush(QColor(0xe8, 0xc0, 0x5a));
        p.drawRect(QRectF(3, 8, 24, 19));
        p.drawRect(QRectF(3, 5, 10, 4));
        // The flap is drawn after the folder body so that it covers its lower part.
        QPainterPath klappe;
        klappe.moveTo(3, 27);
        klappe.lineTo(9, 14);
        klappe.lineTo(30, 14);
        klappe.lineTo(27, 27);
        klappe.closeSubpath();
        p.setBrush(QColor(0xf4, 0xd6, 0x84));
        p.drawPath(klappe);
        break;
    }
    case Symbol::Speichern:
        diskette(p, QRectF(4, 4, 24, 24));
        break;
    case Symbol::SpeichernUnter:
        diskette(p, QRectF(2, 2, 21, 21));
        p.setPen(QPen(QColor(0xd0, 0x7a, 0x1e), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 28), QPointF(29, 15));
        break;
    case Symbol::Word:
        blatt(p, QRectF(7, 3, 18, 26));
        p.setPen(QPen(arztFarbe, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(10, 12), QPointF(12.5, 23), QPointF(16, 15),
                                  QPointF(19.5, 23), QPointF(22, 12)}));
        break;
    case Symbol::Drucken:
        p.setPen(QPen(tinte, 1.5));
        p.setBrush(papier);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(0x9a, 0xa4, 0xae));
        p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        p.setBrush(papier);
        p.drawRect(QRectF(9, 19, 14, 10));
        break;
    case Symbol::Loeschen:
        p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
        break;
    case Symbol::Ausschneiden:
        p.setPen(QPen(tinte, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(10, 24), 4, 4);
        p.drawEllipse(QPointF(22, 24), 4, 4);
        p.drawLine(QPointF(12.5, 21), QPointF(22, 4));
        p.drawLine(QPointF(19.5, 21), QPointF(10, 4));
        break;
    case Symbol::Kopieren:
        blatt(p, QRectF(4, 3, 15, 20));
        blatt(p, QRectF(13, 9, 15, 20));
        break;
    case Symbol::Einfuegen:
        p.setPen(QPen(tinte, 1.5));
        p.setBrush(QColor(0xb0, 0x84, 0x50));
        p.drawRoundedRect(QRectF(5, 5, 20, 24), 2, 2);
        p.setBrush(QColor(0x9a, 0xa4, 0xae));
        p.drawRect(QRectF(10, 3, 10, 5));
        blatt(p, QRectF(13, 12, 15, 18));
        break;
    case Symbol::ArztDetails:
        personSymbol(p, arztFarbe, 0);
        break;
    case Symbol::ArztListe:
        personSymbol(p, arztFarbe, 1);
        break;
    case Symbol::ArztNeu:
        personSymbol(p, arztFarbe, 2);
        break;
    case Symbol::PatientDetails:
        personSymbol(p, patientFarbe, 0);
        break;
    case Symbol::PatientListe:
        personSymbol(p, patientFarbe, 1);
        break;
    case Symbol::PatientNeu:
        personSymbol(p, patientFarbe, 2);
        break;
    case Symbol::Kalender: {
        p.setPen(QPen(tinte, 1.5));
        p.setBrush(papier);
        p.drawRect(QRectF(4, 6, 24, 22));
        p.setBrush(QColor(0xc0, 0x39, 0x2b));
        p.drawRect(QRectF(4, 6, 24, 6));
        p.setPen(QPen(tinte, 1));
        // Four columns and three rows of day squares, 5.5 and 4.2 units apart; the last column
        // ends at x 26, inside the sheet's right edge at 28.
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 3; ++y)
                p.drawRect(QRectF(7 + x * 5.5, 15 + y * 4.2, 2.5, 2.2));
        }
        break;
    }
    case Symbol::Einstellungen: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6b, 0x75, 0x80));
        const QPointF mitte(16, 16);
        // Eight teeth at 45-degree steps, each from radius 8 to 14; save and restore undo each
        // rotation so the next tooth starts unrotated. The body circle of radius 10 then covers
        // their inner ends.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(mitte);
            p.rotate(i * 45.0);
            p.drawRect(QRectF(-2.5, -14, 5, 6));
            p.restore();
        }
        p.drawEllipse(mitte, 10, 10);
        p.setBrush(papier);
        p.drawEllipse(mitte, 4, 4);
        break;
    }
    }
}

// Draws a symbol when a size is first asked for, so that the start pays only
// for the sizes the tool bars show.
class SymbolEngine final : public QIconEngine {
public:
    explicit SymbolEngine(Symbol symbol)
        : symbol_(symbol)
    {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // Width from bit 40, height from bit 16 and the mode in the low bits, so 24x24 in Normal
        // mode gives 24<<40 | 24<<16. The state is not in the key, so on and off share pixmaps.
        const quint64 schluessel =
            quint64(size.width()) << 40 | quint64(size.height()) << 16 | quint64(mode);
        if (const auto it = bilder_.constFind(schluessel); it != bilder_.constEnd())
            return *it;
        QPixmap bild(size);
        // A new QPixmap has undefined content, so it is cleared first.
        bild.fill(Qt::transparent);
        {
            QPainter p(&bild);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(size.width() / qreal(groesse), size.height() / qreal(groesse));
            zeichnen(p, symbol_);
        }
        // Normal and Active use the drawing as is; other modes such as Disabled and Selected get
        // the style's derived look from the current palette.
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            bild = QApplication::style()->generatedIconPixmap(mode, bild, &option);
        }
        bilder_.insert(schluessel, bild);
        return bild;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The pixmap is made at physical pixel size and tagged with the ratio: a 16x16 rect at
        // ratio 2 asks for 32x32 pixels drawn back into the 16x16 area. Without a device the ratio
        // is taken as 1.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap bild = pixmap(rect.size() * dpr, mode, state);
        bild.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, bild);
    }

    // The copy starts with an empty cache and redraws on demand.
    QIconEngine* clone() const override { return new SymbolEngine(symbol_); }

private:
    Symbol symbol_;
    QHash<quint64, QPixmap> bilder_;
};

} // namespace

// QIcon takes ownership of the engine.
QIcon SymbolIcon(Symbol symbol)
{
    return QIcon(new SymbolEngine(symbol));
}

QIcon ProgrammSymbol()
{
    QIcon symbol;
    // Each size is drawn on its own from the 256-unit design, so 16 pixels scale by 0.0625; the
    // painter is ended before addPixmap stores the image.
    for (const int kante : {16, 32, 48, 64, 128, 256}) {
        QPixmap bild(kante, kante);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kante / 256.0, kante / 256.0);
        p.setPen(QPen(QColor(0x2f, 0x5d, 0x8a), 8));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(40, 20, 150, 200), 10, 10);
        p.setPen(QPen(QColor(0x7a, 0x99, 0xb8), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(66, 62, 164, 62);
        p.drawLine(66, 92, 164, 92);
        p.drawLine(66, 122, 134, 122);
        // A rounded bubble plus a tail triangle; simplified() merges them into one outline so no
        // seam is stroked where they meet.
        QPainterPath blase;
        blase.addRoundedRect(QRectF(118, 138, 122, 78), 20, 20);
        blase.moveTo(154, 214);
        blase.lineTo(154, 242);
        blase.lineTo(182, 214);
        blase.closeSubpath();
        p.setPen(QPen(QColor(0x2a, 0x66, 0x40), 6));
        p.setBrush(QColor(0x3c, 0x8d, 0x5a));
        p.drawPath(blase.simplified());
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (const int x : {160, 182, 204})
            p.drawEllipse(QPointF(x, 177), 8, 8);
        p.end();
        symbol.addPixmap(bild);
    }
    return symbol;
}

} // namespace tamu
