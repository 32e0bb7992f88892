/*
 * Checks BildschirmaufloesungPruefen against a main window of 1000x700 with an 800x600 minimum and
 * a 10-point font. A large screen leaves the window untouched. A screen smaller than the window
 * only shows the warning in the status bar. A screen the size of the minimum also scales the font,
 * size, minimum and child geometry. Each test builds a fresh Fenster, so no state passes between
 * tests.
 */
#include "dialogs/bildschirm.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

const QString warnung = u"Die Bildschirmauflösung ist für das Programm nur bedingt geeignet!"_s;

// Owns the window by value; the label and the toolbar are parented to it, so they are deleted with
// it. The label's geometry of 100,200,300,40 is what the scaling test reads back.
struct Fenster {
    Fenster()
    {
        w.resize(1000, 700);
        w.setMinimumSize(800, 600);
        QFont f = w.font();
        f.setPointSize(10);
        w.setFont(f);
        w.setStatusBar(new QStatusBar(&w));
        frei = new QLabel(u"frei"_s, &w);
        frei->setGeometry(100, 200, 300, 40);
        leiste = new QToolBar(&w);
        leiste->setGeometry(0, 0, 500, 30);
    }
    QMainWindow w;
    QLabel* frei;
    QToolBar* leiste;
};

TEST(Bildschirmaufloesung, GrossGenugAendertNichts)
{
    Fenster f;
    // The 1280x1024 screen exceeds the 1000x700 window, so neither a message nor a size change is
    // expected.
    BildschirmaufloesungPruefen(&f.w, 768, 1024, QSize(1280, 1024));
    EXPECT_TRUE(f.w.statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(f.w.size(), QSize(1000, 700));
}

TEST(Bildschirmaufloesung, KleinerAlsDasFensterWarnt)
{
    Fenster f;
    BildschirmaufloesungPruefen(&f.w, 600, 800, QSize(900, 650));
    EXPECT_EQ(f.w.statusBar()->currentMessage(), warnung);
    EXPECT_EQ(f.w.size(), QSize(1000, 700)); // above the minimum: not scaled
}

TEST(Bildschirmaufloesung, KleinerAlsDasMinimumSkaliert)
{
    Fenster f;
    BildschirmaufloesungPruefen(&f.w, 768, 1024, QSize(800, 600));
    // The scale factors are the screen size over the third and second arguments: 800/1024 and
    // 600/768 both give 0.78125. The window is then expected at 781x547, the minimum width at 625
    // and the label at 78,156,234,31.
    const double fx = 800.0 / 1024;
    const double fy = 600.0 / 768;
    EXPECT_EQ(f.w.statusBar()->currentMessage(), warnung);
    EXPECT_EQ(f.w.font().pointSize(), 8); // round(10 * fx)
    EXPECT_EQ(f.w.width(), qRound(1000 * fx));
    EXPECT_EQ(f.w.height(), qRound(700 * fy));
    EXPECT_EQ(f.w.minimumWidth(), qRound(800 * fx));
    EXPECT_EQ(f.frei->geometry(),
              QRect(qRound(100 * fx), qRound(200 * fy), qRound(300 * fx), qRound(40 * fy)));
}

} // namespace
} // namespace tamu
