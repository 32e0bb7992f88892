/*
 * Builds the fixed item lists the options dialog fills its boxes with: font sizes as decimal-comma
 * strings made from tenths, the standard templates whose pristine copy exists, and the printer
 * font names. The font list merges the installed families with the common Windows fonts that the
 * system serves through a family of the same widths, which is checked against the ersatzSchriften
 * table. Colours become their decimal settings text.
 */
#include "options/optionslisten.h"

#include "core/pfade.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

QString Komma(int zehntel)
{
    // Tenths become a decimal-comma text: 15 gives "1,5", 60 gives "6,0".
    return u"%1,%2"_s.arg(zehntel / 10).arg(zehntel % 10);
}

// The usual fonts of settings made on Windows and the families drawn to their
// very widths, which fontconfig puts in their place.
struct Ersatz {
    const char16_t* schrift;
    // A row with fewer than three families leaves the remaining slots null, and
    // SchriftMetrischErsetzt skips them.
    const char16_t* familien[3];
};
constexpr Ersatz ersatzSchriften[] = {
    {u"Arial", {u"Liberation Sans", u"Arimo", u"Albany AMT"}},
    {u"Arial Narrow", {u"Liberation Sans Narrow"}},
    {u"Times New Roman", {u"Liberation Serif", u"Tinos", u"Thorndale AMT"}},
    {u"Courier New", {u"Liberation Mono", u"Cousine", u"Cumberland AMT"}},
    {u"Calibri", {u"Carlito"}},
    {u"Cambria", {u"Caladea"}},
    {u"Georgia", {u"Gelasio"}},
};

} // namespace

QStringList SchriftGroessen(GroessenArt art)
{
    QStringList liste;
    // Sender sizes start at 15 and the others at 20, in steps of one tenth up to 60, then in
    // coarser steps. Text has 41 + 7 = 48 items, titles add four more up to 100, and sender lines
    // have 46 + 7 = 53.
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
        // The check looks for the ".do_" copy but lists the ".doc" name. Numbers without a copy
        // are skipped, so the list can have gaps, e.g. Vorlage1 and Vorlage3 only.
        if (DateiVorhanden(programmVerzeichnis, u"Vorlage%1.do_"_s.arg(i)))
            liste << u"Vorlage%1.doc"_s.arg(i);
    }
    return liste;
}

bool SchriftMetrischErsetzt(const QString& name)
{
    // QFontInfo reports the family actually matched for the request, which is where a substitution
    // shows.
    QString gefunden = QFontInfo(QFont(name)).family();
    // A family installed by several foundries is named "Family [foundry]".
    if (const qsizetype klammer = gefunden.indexOf(u" ["_s); klammer > 0)
        gefunden.truncate(klammer);
    for (const Ersatz& e : ersatzSchriften) {
        if (name.compare(QString::fromUtf16(e.schrift), Qt::CaseInsensitive) != 0)
            continue;
        for (const char16_t* familie : e.familien) {
            if (familie && gefunden.compare(QString::fromUtf16(familie), Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

QStringList DruckerSchriftarten()
{
    QStringList namen = QFontDatabase::families();
    for (const Ersatz& e : ersatzSchriften) {
        const QString name = QString::fromUtf16(e.schrift);
        // Only names missing from the database, ignoring case, and served by a family of the same
        // widths are added; duplicates are then removed and the list is sorted ignoring case.
        if (!namen.contains(name, Qt::CaseInsensitive) && SchriftMetrischErsetzt(name))
            namen << name;
    }
    namen.removeDuplicates();
    namen.sort(Qt::CaseInsensitive);
    return namen;
}

QString FarbeAlsText(quint32 farbe)
{
    // The value is written in decimal, e.g. 0x000000FF gives "255".
    return QString::number(farbe);
}

} // namespace tamu
