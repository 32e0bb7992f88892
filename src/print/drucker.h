#pragma once

#include <QString>
#include <QtGlobal>

namespace tamu {

// A printer font. The height is the cell height (ascent + descent) in
// 0.1 mm, so a setting of "4,0" mm is 40; colours are Windows colour values
// (0x00BBGGRR), as the settings keep them.
struct DruckSchrift {
    QString name = QStringLiteral("Arial");
    int hoehe = 40;
    bool fett = false;
    bool unterstrichen = false;
    quint32 farbe = 0;
};

// The printer operations every print of the program uses, whatever it
// prints on (a printer, a PDF file, the print preview, a recording for
// tests).
//
// Units: 0.1 mm. The origin is the top-left corner of the printable area,
// x grows to the right and y grows UPWARDS, so a point p mm below the top
// has y = -p * 10. Text is drawn with the top-left corner of its cell at
// the given point, without clipping or wrapping. The mapping holds from
// DokumentBeginnen on and again after every NeueSeite; callers set nothing.
//
//     QtDrucker d(printer);              // or AufzeichnungsDrucker
//     if (!d.DokumentBeginnen()) ...;    // page 1
//     d.SchriftSetzen({u"Arial"_s, 40}); // 4 mm cell height
//     d.TextAusgeben(200, -300, u"Text"_s);
//     d.NeueSeite();
//     if (!d.DokumentBeenden()) ...;     // false: the output is not complete
//
// Fonts, widths and the page size may be asked before the job begins.
class Drucker {
public:
    virtual ~Drucker() = default;

    // One print job. DokumentBeginnen fails when the output cannot be
    // opened; DokumentBeenden fails when the output was not written whole.
    virtual bool DokumentBeginnen() = 0;
    virtual bool DokumentBeenden() = 0;
    virtual bool NeueSeite() = 0;
    // 1-based number of the page being drawn.
    virtual int Seitennummer() const = 0;

    // Width and height of the printable area in whole millimetres
    // (HORZSIZE, VERTSIZE).
    virtual int DruckbreiteMm() const = 0;
    virtual int DruckhoeheMm() const = 0;

    virtual void SchriftSetzen(const DruckSchrift& schrift) = 0;
    virtual DruckSchrift Schrift() const = 0;
    // Width of text in the current font, in 0.1 mm.
    virtual double TextBreite(const QString& text) = 0;
    virtual void TextAusgeben(int x, int y, const QString& text) = 0;

    // Width 0 is one device pixel. Rectangles are outlines, never filled.
    virtual void StiftSetzen(int breite, quint32 farbe) = 0;
    virtual void Rechteck(int x1, int y1, int x2, int y2) = 0;
    virtual void Linie(int x1, int y1, int x2, int y2) = 0;
};

} // namespace tamu
