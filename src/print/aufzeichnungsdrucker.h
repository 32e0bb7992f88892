#pragma once

#include "print/drucker.h"

#include <QList>
#include <functional>

namespace tamu {

// A printer that only records what is drawn, for layout tests. Widths come
// from a plain rule (every character half as wide as the font is high)
// unless a measurement is set, so positions can be worked out by hand.
class AufzeichnungsDrucker final : public Drucker {
public:
    struct Text {
        int seite;
        int x;
        int y;
        QString text;
        DruckSchrift schrift;
    };
    struct Strich { // a line or a rectangle
        int seite;
        int x1, y1, x2, y2;
        int stiftbreite;
        quint32 farbe;
    };
    using BreitenMessung = std::function<double(const DruckSchrift&, const QString&)>;

    AufzeichnungsDrucker(int breiteMm = 200, int hoeheMm = 287)
        : breite_(breiteMm)
        , hoehe_(hoeheMm)
    {}

    void setBreitenMessung(BreitenMessung messung) { messung_ = std::move(messung); }
    // Makes DokumentBeginnen fail, as a printer that cannot be opened.
    void setBeginnenScheitert(bool scheitert) { beginnenScheitert_ = scheitert; }

    bool DokumentBeginnen() override;
    bool DokumentBeenden() override;
    bool NeueSeite() override;
    int Seitennummer() const override { return seite_; }
    int DruckbreiteMm() const override { return breite_; }
    int DruckhoeheMm() const override { return hoehe_; }
    void SchriftSetzen(const DruckSchrift& schrift) override { schrift_ = schrift; }
    DruckSchrift Schrift() const override { return schrift_; }
    double TextBreite(const QString& text) override;
    void TextAusgeben(int x, int y, const QString& text) override;
    void StiftSetzen(int breite, quint32 farbe) override;
    void Rechteck(int x1, int y1, int x2, int y2) override;
    void Linie(int x1, int y1, int x2, int y2) override;

    // What was recorded.
    const QList<Text>& texte() const { return texte_; }
    const QList<Strich>& rechtecke() const { return rechtecke_; }
    const QList<Strich>& linien() const { return linien_; }
    int seiten() const { return seite_; }
    bool begonnen() const { return begonnen_; }
    bool beendet() const { return beendet_; }
    // The recorded texts of one page, in drawing order.
    QList<Text> texteAufSeite(int seite) const;

private:
    int breite_;
    int hoehe_;
    BreitenMessung messung_;
    bool beginnenScheitert_ = false;
    bool begonnen_ = false;
    bool beendet_ = false;
    int seite_ = 0;
    DruckSchrift schrift_;
    int stiftbreite_ = 0;
    quint32 stiftfarbe_ = 0;
    QList<Text> texte_;
    QList<Strich> rechtecke_;
    QList<Strich> linien_;
};

} // namespace tamu
