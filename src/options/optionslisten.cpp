#include "options/optionslisten.h"

#include "core/pfade.h"

#include <QFileInfo>
#include <QFontDatabase>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

QString Komma(int zehntel)
{
    return u"%1,%2"_s.arg(zehntel / 10).arg(zehntel % 10);
}

} // namespace

QStringList SchriftGroessen(GroessenArt art)
{
    QStringList liste;
    for (int z = art == GroessenArt::Absender ? 15 : 20; z <= 60; ++z)
        liste << Komma(z);
    for (int z : {62, 64, 66, 68, 70, 75, 80})
        liste << Komma(z);
    if (art == GroessenArt::Titel) {
        for (int z : {85, 90, 95, 100})
            liste << Komma(z);
    }
    return liste;
}

QStringList StandardVorlagen(const QString& programmVerzeichnis)
{
    QStringList liste;
    for (int i = 1; i <= 20; ++i) {
        if (DateiVorhanden(programmVerzeichnis, u"Vorlage%1.do_"_s.arg(i)))
            liste << u"Vorlage%1.doc"_s.arg(i);
    }
    return liste;
}

QStringList DruckerSchriftarten()
{
    QStringList namen = QFontDatabase::families();
    namen.removeDuplicates();
    namen.sort(Qt::CaseInsensitive);
    return namen;
}

QString FarbeAlsText(quint32 farbe)
{
    return QString::number(farbe);
}

} // namespace tamu
