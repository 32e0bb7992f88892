#pragma once

#include <QString>
#include <QStringList>

namespace tamu {

// What the details dialog remembers of name and title when the user enters
// these fields; on every showing the markers, which never occur in a
// salutation.
struct BriefanredeVorher {
    QString name;
    QString titel;
};
BriefanredeVorher BriefanredeMarken();

// The standard salutations of the options dialog, trailing blanks as there.
const QStringList& StandardBriefanreden();

// Salutation, title and name joined by single blanks, each part trimmed at
// the joins.
QString BriefanredeZusammensetzen(const QString& anrede, const QString& titel, const QString& name);

// The choice offered: every standard salutation with title and name.
QStringList BriefanredeListe(const QString& titel, const QString& name);

// The salutation after leaving the name field. The previous name then
// becomes the current one, so running the step again changes nothing.
QString BriefanredeNachName(const QString& anrede, BriefanredeVorher& vorher, const QString& name,
                            const QString& titel, const QString& standardAnrede);

// The salutation after leaving the title field; the same for the previous
// title. A title that already stands before the name is not added again.
QString BriefanredeNachTitel(const QString& anrede, BriefanredeVorher& vorher, const QString& titel,
                             const QString& name);

} // namespace tamu
