/*
 * Builds letter salutations and updates them from a salutation, a title and a name. The update
 * functions look in the text for the name or title remembered in a BriefanredeVorher, replace it
 * or insert the new value, and then store the new value there. Callers must therefore pass the
 * same BriefanredeVorher to successive calls for one record.
 */
#include "masterdata/briefanrede.h"

#include "core/routinen.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

BriefanredeVorher BriefanredeMarken()
{
    return {u"xyzterfgojhnaöUnsinn"_s, u"xyzterfgojhnaö222Unsinn"_s};
}

const QStringList& StandardBriefanreden()
{
    // Built once, on the first call; the returned reference stays valid after that.
    static const QStringList anreden{
        u"Sehr geehrter Herr "_s,   u"Sehr geehrte Frau "_s,           u"Sehr geehrter Kollege "_s,
        u"Sehr geehrte Kollegin"_s, u"Sehr geehrte(r) Kollege(in) "_s, u"Lieber Kollege "_s,
        u"Liebe Kollegin "_s};
    return anreden;
}

QString BriefanredeZusammensetzen(const QString& anrede, const QString& titel, const QString& name)
{
    // Trimming at each join keeps exactly one blank between parts and none where a part is empty.
    // Example: a salutation with a trailing blank, an empty title and the name Meier give the
    // salutation, one blank and Meier.
    return Trimmen(Trimmen(Trimmen(anrede) + u' ' + titel) + u' ' + name);
}

QStringList BriefanredeListe(const QString& titel, const QString& name)
{
    QStringList liste;
    for (const QString& anrede : StandardBriefanreden())
        liste << BriefanredeZusammensetzen(anrede, titel, name);
    return liste;
}

QString BriefanredeNachName(const QString& anrede, BriefanredeVorher& vorher, const QString& name,
                            const QString& titel, const QString& standardAnrede)
{
    QString s = anrede;
    const QString vorherName = Trimmen(vorher.name);
    const QString getrimmt = Trimmen(s);
    // The cases are tried in this order. First, the previous name is replaced where it stands.
    // Second, an empty or default salutation is rebuilt from the default, so a default of Sehr
    // geehrter Herr with title Dr. and name Meier gives Sehr geehrter Herr Dr. Meier. Third, a
    // bare standard salutation gets title and name appended. Any other text is kept unchanged.
    if (!vorherName.isEmpty() && s.contains(vorherName)) {
        TextErsetzen(s, vorherName, name, false);
    } else if (getrimmt.isEmpty() || getrimmt == Trimmen(standardAnrede)) {
        s = BriefanredeZusammensetzen(standardAnrede, titel, name);
    } else {
        for (const QString& standard : StandardBriefanreden()) {
            if (getrimmt == Trimmen(standard)) {
                s = Trimmen(getrimmt + u' ' + titel) + u' ' + name;
                break;
            }
        }
    }
    // The salutation now carries the current name; a second run must find
    // that one, not the old one (which may be part of the new name).
    vorher.name = Trimmen(name);
    return s;
}

QString BriefanredeNachTitel(const QString& anrede, BriefanredeVorher& vorher, const QString& titel,
                             const QString& name)
{
    QString s = anrede;
    const QString vorherTitel = Trimmen(vorher.titel);
    if (!vorherTitel.isEmpty() && s.contains(vorherTitel)) {
        const qsizetype p = s.indexOf(vorherTitel);
        TextErsetzen(s, vorherTitel, titel, false);
        // A title taken out leaves no double blank behind.
        if (Trimmen(titel).isEmpty()) {
            s.remove(p, titel.size());
            // Removes blanks at p while a blank also stands before it. Example: Herr followed by
            // two blanks and Meier becomes Herr Meier.
            while (p > 0 && p < s.size() && s[p - 1] == u' ' && s[p] == u' ')
                s.remove(p, 1);
        }
    } else if (const qsizetype p = name.isEmpty() ? -1 : s.indexOf(name); p >= 0) {
        const QString titelGetrimmt = Trimmen(titel);
        const bool schonDa =
            !titelGetrimmt.isEmpty() && s.contains(titelGetrimmt + u' ' + Trimmen(name));
        if (!schonDa)
            s = Trimmen(Trimmen(Trimmen(s.left(p)) + u' ' + titel) + u' ' + s.mid(p));
    }
    // The title is stored untrimmed, unlike the name; it is trimmed when read on the next call.
    vorher.titel = titel;
    return s;
}

} // namespace tamu
