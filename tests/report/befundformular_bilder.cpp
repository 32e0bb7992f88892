// Saves a picture of every page of the report form at 1280x800, for a look
// at the layout: befundformular_bilder <directory>
#include "report/befundformular.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFont schrift(u"Arial"_s);
    schrift.setPointSize(9);
    QApplication::setFont(schrift);
    const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s;
    QDir().mkpath(ziel);

    tamu::TBefundFormular form;
    form.resize(1280, 800);
    form.show();
    // One box of each kind checked, so that enabled controls show as well.
    for (const QString& name : {u"DyslalieCheckBox"_s, u"SigmatismusCheckBox"_s, u"KVSCheckBox"_s,
                                u"MundmotorikCheckBox"_s, u"SatzbauCheckBox"_s,
                                u"SprachverstCheckBox"_s, u"SonstigeStCheckBox"_s})
        form.steuerelement<QCheckBox>(name)->click();

    int fehler = 0;
    const auto bild = [&](const QString& datei) {
        QApplication::processEvents();
        if (!form.grab().save(ziel + u"/"_s + datei))
            ++fehler;
    };
    form.F14PageControl()->setCurrentIndex(0);
    bild(u"therapiebericht.png"_s);
    form.F14PageControl()->setCurrentIndex(1);
    for (int i = 0; i < form.DiagnoseBerichtSymptomePageControl()->count(); ++i) {
        form.DiagnoseBerichtSymptomePageControl()->setCurrentIndex(i);
        bild(u"befundbericht%1.png"_s.arg(i + 1));
    }
    return fehler == 0 ? 0 : 1;
}
