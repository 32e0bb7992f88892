/*
 * Looks up the print wording of a key in the technical-terms table; when the lookup yields no
 * value, the key itself is returned.
 */
#include "text/fachbegriffe.h"

#include "data/nachschlagen.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

QString KDTH(const QString& stammdatenVerzeichnis, const QString& schluessel)
{
    return WertNachschlagen(stammdatenVerzeichnis, QString::fromUtf16(FachbegriffeTabelle),
                            u"Komponente"_s, schluessel, u"TextImAusdruck"_s)
        .value_or(schluessel);
}

} // namespace tamu
