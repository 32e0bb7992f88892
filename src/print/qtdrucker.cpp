#include "print/qtdrucker.h"

#include <QColor>
#include <QFontMetricsF>
#include <QHash>
#include <QPrinter>
#include <QTransform>
#include <cmath>

namespace tamu {

namespace {

// Text is drawn in a space K times finer than 0.1 mm: fonts get a pixel size
// there without rounding to whole logical units, and the y axis points down
// again, so glyphs are not mirrored.
constexpr double K = 100.0;
// Large enough that the measured cell height has no visible rounding.
constexpr int Messgroesse = 1000;
// Widths are measured at a size whose glyph metrics Qt keeps (it loads the
// outline of every glyph again at large sizes) and scaled: without hinting
// advances grow in proportion to the size.
constexpr int Breitengroesse = 48;

QColor Farbe(quint32 farbe)
{
    return QColor(int(farbe & 0xFF), int((farbe >> 8) & 0xFF), int((farbe >> 16) & 0xFF));
}

// Cell height (ascent + descent) per pixel of font size, measured once per
// family and weight.
double ZellenhoeheJePixel(const QFont& basis, QPaintDevice* geraet)
{
    static QHash<QString, double> zwischenspeicher;
    const QString schluessel = basis.family() + (basis.bold() ? u'|' : u'-');
    const auto it = zwischenspeicher.constFind(schluessel);
    if (it != zwischenspeicher.cend())
        return *it;
    QFont f = basis;
    f.setPixelSize(Messgroesse);
    const QFontMetricsF m(f, geraet);
    double verhaeltnis = (m.ascent() + m.descent()) / Messgroesse;
    if (!(verhaeltnis > 0))
        verhaeltnis = 1.0;
    zwischenspeicher.insert(schluessel, verhaeltnis);
    return verhaeltnis;
}

int GanzeMm(double mm)
{
    return static_cast<int>(std::floor(mm + 0.001));
}

} // namespace

QtDrucker::QtDrucker(QPrinter& printer)
    : printer_(printer)
{
    SchriftSetzen(schrift_);
    StiftSetzen(0, 0);
}

QtDrucker::~QtDrucker()
{
    if (aktiv_)
        painter_.end();
    LayoutWiederherstellen();
}

QRectF QtDrucker::druckbereichMm() const
{
    if (aktiv_ || layoutGeaendert_)
        return druckbereich_;
    return printer_.pageLayout().paintRect(QPageLayout::Millimeter);
}

int QtDrucker::DruckbreiteMm() const
{
    return GanzeMm(druckbereichMm().width());
}

int QtDrucker::DruckhoeheMm() const
{
    return GanzeMm(druckbereichMm().height());
}

bool QtDrucker::DokumentBeginnen()
{
    if (aktiv_)
        return false;
    // The PDF engine rounds margins to whole points; taking the paint
    // rectangle now and drawing on the full page keeps the exact offset.
    druckbereich_ = printer_.pageLayout().paintRect(QPageLayout::Millimeter);
    gespeichertesLayout_ = printer_.pageLayout();
    gespeicherteGanzeSeite_ = printer_.fullPage();
    layoutGeaendert_ = true;
    printer_.setFullPage(true);
    if (!painter_.begin(&printer_)) {
        LayoutWiederherstellen();
        return false;
    }
    aktiv_ = true;
    seite_ = 1;
    AbbildungSetzen();
    SchriftSetzen(schrift_);
    return true;
}

bool QtDrucker::DokumentBeenden()
{
    if (!aktiv_)
        return false;
    aktiv_ = false;
    const bool ok = painter_.end();
    LayoutWiederherstellen();
    return ok && printer_.printerState() != QPrinter::Error &&
           printer_.printerState() != QPrinter::Aborted;
}

bool QtDrucker::NeueSeite()
{
    if (!aktiv_ || !printer_.newPage())
        return false;
    ++seite_;
    AbbildungSetzen();
    return true;
}

void QtDrucker::LayoutWiederherstellen()
{
    if (!layoutGeaendert_)
        return;
    layoutGeaendert_ = false;
    printer_.setFullPage(gespeicherteGanzeSeite_);
    printer_.setPageLayout(gespeichertesLayout_);
}

void QtDrucker::AbbildungSetzen()
{
    const double s = printer_.logicalDpiX() / 254.0;
    const double t = printer_.logicalDpiY() / 254.0;
    painter_.setWorldTransform(
        QTransform(s, 0, 0, -t, s * 10 * druckbereich_.left(), t * 10 * druckbereich_.top()));
    painter_.setPen(stift_);
    painter_.setBrush(Qt::NoBrush);
}

void QtDrucker::SchriftSetzen(const DruckSchrift& schrift)
{
    schrift_ = schrift;
    QFont f(schrift.name);
    f.setBold(schrift.fett);
    f.setUnderline(schrift.unterstrichen);
    f.setKerning(true);
    const double jePixel = ZellenhoeheJePixel(f, &printer_);
    f.setPixelSize(std::max(1, int(std::lround(std::max(schrift.hoehe, 0) * K / jePixel))));
    feineSchrift_ = f;
    aufstieg_ = QFontMetricsF(feineSchrift_, &printer_).ascent();
    QFont mess = f;
    mess.setHintingPreference(QFont::PreferNoHinting);
    mess.setPixelSize(Breitengroesse);
    masse_.emplace(mess, &printer_);
    breitenfaktor_ = double(f.pixelSize()) / Breitengroesse / K;
}

double QtDrucker::TextBreite(const QString& text)
{
    return masse_->horizontalAdvance(text) * breitenfaktor_;
}

void QtDrucker::TextAusgeben(int x, int y, const QString& text)
{
    if (!aktiv_)
        return;
    painter_.save();
    painter_.translate(x, y);
    painter_.scale(1.0 / K, -1.0 / K);
    painter_.setFont(feineSchrift_);
    painter_.setPen(Farbe(schrift_.farbe));
    painter_.drawText(QPointF(0, aufstieg_), text);
    painter_.restore();
}

void QtDrucker::StiftSetzen(int breite, quint32 farbe)
{
    stift_ = QPen(Farbe(farbe));
    stift_.setWidthF(std::max(breite, 0));
    stift_.setCosmetic(breite <= 0);
    if (aktiv_)
        painter_.setPen(stift_);
}

void QtDrucker::Rechteck(int x1, int y1, int x2, int y2)
{
    if (!aktiv_)
        return;
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void QtDrucker::Linie(int x1, int y1, int x2, int y2)
{
    if (aktiv_)
        painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

} // namespace tamu
