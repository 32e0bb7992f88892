#include "text/fachbegriffe.h"

#include "data/ttable.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

QString KDTH(const QString& stammdatenVerzeichnis, const QString& schluessel)
{
    QString ergebnis = schluessel;
    TTable tabelle(stammdatenVerzeichnis, QString::fromUtf16(FachbegriffeTabelle));
    if (tabelle.Open() && tabelle.Locate(u"Komponente"_s, schluessel, true))
        ergebnis = tabelle.AlsText(u"TextImAusdruck"_s);
    tabelle.Close();
    return ergebnis;
}

} // namespace tamu
