#pragma once

#include "print/drucker.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <optional>

class QPrinter;

namespace tamu {

// The printer operations over a QPrinter: a real printer, a PDF file or the
// printer of a print preview. The printer must outlive this object; a job
// still running when it is destroyed is ended, and the printer's page
// layout is restored either way.
class QtDrucker final : public Drucker {
public:
    explicit QtDrucker(QPrinter& printer);
    ~QtDrucker() override;
    QtDrucker(const QtDrucker&) = delete;
    QtDrucker& operator=(const QtDrucker&) = delete;

    bool DokumentBeginnen() override;
    bool DokumentBeenden() override;
    bool NeueSeite() override;
    int Seitennummer() const override { return seite_; }

    int DruckbreiteMm() const override;
    int DruckhoeheMm() const override;

    void SchriftSetzen(const DruckSchrift& schrift) override;
    DruckSchrift Schrift() const override { return schrift_; }
    double TextBreite(const QString& text) override;
    void TextAusgeben(int x, int y, const QString& text) override;

    void StiftSetzen(int breite, quint32 farbe) override;
    void Rechteck(int x1, int y1, int x2, int y2) override;
    void Linie(int x1, int y1, int x2, int y2) override;

private:
    QRectF druckbereichMm() const;
    void AbbildungSetzen();
    void LayoutWiederherstellen();

    QPrinter& printer_;
    QPainter painter_;
    bool aktiv_ = false;
    bool layoutGeaendert_ = false;
    QPageLayout gespeichertesLayout_;
    bool gespeicherteGanzeSeite_ = false;
    QRectF druckbereich_; // taken when the job begins
    int seite_ = 0;
    DruckSchrift schrift_;
    QFont feineSchrift_;                 // schrift_ in the drawing space of text
    std::optional<QFontMetricsF> masse_; // widths, at a small size
    double breitenfaktor_ = 0;
    double aufstieg_ = 0;
    QPen stift_;
};

} // namespace tamu
