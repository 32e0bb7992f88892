/*
 * Holds the manual's fixed page list and maps window object names to pages. HilfeText reads a
 * built-in page and strips its HTML, and HilfeSuchen runs that over each page in list order to
 * keep those that contain every search word. HilfeAdresse gives the browser URL of the same
 * resource that HilfeText opens as a file path.
 */
#include "app/hilfeseiten.h"

#include <QFile>
#include <QHash>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

const QList<HilfeSeite>& HilfeSeiten()
{
    // Built once on the first call; the first entry is the fallback page of HilfeSeiteZuFenster
    // and the page that the contents command opens.
    static const QList<HilfeSeite> seiten = {
        {u"index.html"_s, u"Willkommen"_s},
        {u"erste-schritte.html"_s, u"Erste Schritte"_s},
        {u"hauptfenster.html"_s, u"Das Hauptfenster"_s},
        {u"befund-schreiben.html"_s, u"Einen Befund schreiben"_s},
        {u"befund-oeffnen.html"_s, u"Befunde öffnen, speichern und löschen"_s},
        {u"patienten-aerzte.html"_s, u"Patienten und Ärzte"_s},
        {u"dokument-drucken.html"_s, u"Das Dokument und der Ausdruck"_s},
        {u"formular14.html"_s, u"Formular 14"_s},
        {u"textbausteine.html"_s, u"Textbausteine und Fachbegriffe"_s},
        {u"stammdaten-austausch.html"_s, u"Stammdaten austauschen und alte Daten übernehmen"_s},
        {u"sicherung.html"_s, u"Sicherung und Wiederherstellung"_s},
        {u"einstellungen.html"_s, u"Voreinstellungen"_s},
        {u"kalender.html"_s, u"Kalender und Datumsfelder"_s},
        {u"tastatur.html"_s, u"Tastenkürzel"_s},
        {u"fragen.html"_s, u"Fragen und Anregungen, Info"_s},
    };
    return seiten;
}

QString HilfeAdresse(const QString& datei)
{
    return u"qrc:/hilfe/"_s + datei;
}

QString HilfeSeiteZuFenster(const QString& objektName)
{
    static const QHash<QString, QString> seiten = {
        {u"MainForm"_s, u"hauptfenster.html"_s},
        {u"BefundOeffnenForm"_s, u"befund-oeffnen.html"_s},
        {u"BefundSpeichernForm"_s, u"befund-oeffnen.html"_s},
        {u"PatientOderArztBearbForm"_s, u"patienten-aerzte.html"_s},
        {u"PatientOderArztDetailsForm"_s, u"patienten-aerzte.html"_s},
        {u"KalenderForm"_s, u"kalender.html"_s},
        {u"OptionsForm"_s, u"einstellungen.html"_s},
        {u"RenkoForm"_s, u"fragen.html"_s},
        {u"FragenAnregungenForm"_s, u"fragen.html"_s},
        {u"GespMemoTexteForm"_s, u"textbausteine.html"_s},
        {u"FachBegriffeBearbeitenForm"_s, u"textbausteine.html"_s},
        {u"F14EintraegeAuswahlForm"_s, u"textbausteine.html"_s},
        {u"PositionenInFormular14Form"_s, u"formular14.html"_s},
        {u"MemoZeilenAnzahlForm"_s, u"formular14.html"_s},
        {u"F14DruckWarnungForm"_s, u"formular14.html"_s},
        {u"StDatenExportForm"_s, u"stammdaten-austausch.html"_s},
    };
    // A name not in the table gets the first page; several dialogs share one page.
    return seiten.value(objektName, HilfeSeiten().constFirst().datei);
}

QString HilfeText(const QString& datei)
{
    QFile f(u":/hilfe/"_s + datei);
    // A missing page yields an empty text, which holds no search word, so HilfeSuchen never lists
    // it.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QTextDocument dokument;
    // Reading through QTextDocument drops the tags and decodes entities, so a search matches only
    // the visible words.
    dokument.setHtml(QString::fromUtf8(f.readAll()));
    return dokument.toPlainText();
}

QStringList HilfeSuchen(const QString& begriff)
{
    // simplified() turns runs of whitespace into single spaces, so "  Formular   14 " becomes the
    // two words Formular and 14; input of only whitespace returns no pages.
    const QStringList woerter = begriff.simplified().split(u' ', Qt::SkipEmptyParts);
    QStringList treffer;
    if (woerter.isEmpty())
        return treffer;
    for (const HilfeSeite& seite : HilfeSeiten()) {
        // Each search reads and converts every page again; nothing is cached.
        const QString text = HilfeText(seite.datei);
        bool alle = true;
        for (const QString& wort : woerter)
            alle = alle && text.contains(wort, Qt::CaseInsensitive);
        if (alle)
            treffer << seite.datei;
    }
    return treffer;
}

} // namespace tamu
