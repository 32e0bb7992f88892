// Saves new reports through the main window, one after the other, until it
// is killed. Prints "bereit" once the windows stand and the number of every
// report whose save was acknowledged. Usage: befundschreiber ARBEITSBASIS ERSTE
#include "app/anwendungsfenster.h"
#include "app/mainform.h"
#include "masterdata/auswahlzeile.h"
#include "report/befundformular.h"

#include "absturzbericht.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString basis = QString::fromLocal8Bit(argv[1]);
    const int erste = std::atoi(argv[2]);
    const auto fenster = tamu::FensterAnlegen(QApplication::applicationDirPath(), basis);
    tamu::TMainForm& form = *fenster->MainForm;
    form.setDatenSichern([](const QString&, const QString&) { return false; });
    form.show();
    form.PatientenComboBoxBefuellen();
    form.AerzteComboBoxBefuellen();
    auto* bemerkungen = form.formular()->steuerelement<QPlainTextEdit>(u"BemerkungenMemo"_s);
    auto* sonstige = form.formular()->steuerelement<QPlainTextEdit>(u"SonstigeSymptomeMemo"_s);
    std::puts("bereit");
    std::fflush(stdout);
    for (int i = erste;; ++i) {
        form.BefundSpeichernAction->setEnabled(false);
        form.BefundNeuActionExecute();
        form.aerzteAuswahl()->NummerSetzen(u"1"_s);
        form.patientenAuswahl()->NummerSetzen(u"1"_s);
        bemerkungen->setPlainText(tamu::test::AbsturzText(i));
        sonstige->setPlainText(tamu::test::AbsturzText(i));
        if (!form.FormularSpeichernOderLaden(tamu::test::AbsturzName(i), u"<<autom.>>"_s, false,
                                             true))
            return 1;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}
