#include "blocks/memotexte.h"

#include "core/routinen.h"
#include "data/tbatchmove.h"
#include "data/tquery.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// Only a to z: "ä" stays apart from "Ä", as the search always did.
QString Gross(const QString& text)
{
    QString ergebnis = text;
    for (QChar& z : ergebnis) {
        if (z >= u'a' && z <= u'z')
            z = QChar(z.unicode() - (u'a' - u'A'));
    }
    return ergebnis;
}

bool Enthaelt(const QString& text, const QString& begriff)
{
    return !begriff.isEmpty() && text.contains(begriff);
}

// The characters Trimmen removes, for SQL's trim().
QString LeerUndSteuerzeichen()
{
    QString zeichen;
    for (char16_t z = 1; z <= 0x20; ++z)
        zeichen += QChar(z);
    return zeichen;
}

bool Ausfuehren(const QString& verzeichnis, const QStringList& sql)
{
    TQuery q(verzeichnis);
    q.SQL() = sql;
    return q.ExecSQL();
}

} // namespace

QChar SuchModusBuchstabe(SuchModus modus)
{
    switch (modus) {
    case SuchModus::EinBegriff:
        return u'B';
    case SuchModus::Exakt:
        return u'E';
    case SuchModus::AlleBegriffe:
        break;
    }
    return u'A';
}

SuchModus SuchModusAusBuchstabe(const QString& buchstabe)
{
    if (buchstabe == u"B"_s)
        return SuchModus::EinBegriff;
    if (buchstabe == u"E"_s)
        return SuchModus::Exakt;
    return SuchModus::AlleBegriffe;
}

QString MemoTextKurz(const QString& text)
{
    const QString t = Trimmen(text);
    return t.left(200) + t.right(55);
}

QStringList SuchStringInStringListUmwandeln(const QString& suche)
{
    const QString getrimmt = Trimmen(suche);
    if (getrimmt.isEmpty())
        return {u" "_s};
    QStringList begriffe;
    QString rest = getrimmt + u' ';
    while (!rest.isEmpty()) {
        const qsizetype blank = rest.indexOf(u' ');
        begriffe << Trimmen(rest.left(blank));
        rest = rest.mid(blank + 1);
    }
    return begriffe;
}

bool SuchstringInMemoText(const QString& memoText, const QString& suche, SuchModus modus)
{
    if (memoText.isEmpty())
        return false;
    const QString text = Gross(memoText);
    if (modus == SuchModus::Exakt)
        return Enthaelt(text, Gross(suche));
    const QStringList begriffe = SuchStringInStringListUmwandeln(Gross(suche));
    if (modus == SuchModus::AlleBegriffe) {
        for (const QString& b : begriffe) {
            if (!Enthaelt(text, b))
                return false;
        }
        return true;
    }
    for (const QString& b : begriffe) {
        if (Enthaelt(text, b))
            return true;
    }
    return false;
}

bool MemoTabellenAufbauen(const QString& tempVerzeichnis, const QString& stammdatenVerzeichnis,
                          const QString& memo)
{
    Ausfuehren(tempVerzeichnis, {u"drop table \"MemoTemp.db\""_s});
    Ausfuehren(tempVerzeichnis, {u"drop table \"MemoTemp2.db\""_s});
    for (const QString& tabelle : {u"MemoTemp.db"_s, u"MemoTemp2.db"_s}) {
        if (!Ausfuehren(tempVerzeichnis, {u"create table \""_s + tabelle + u"\" ("_s,
                                          u"Beschreibung Character(100),"_s, u"MemoText Blob(3),"_s,
                                          u"MemoTextKurz Character(255) )"_s}))
            return false;
    }

    // One row per stored report whose memo holds more than blanks, with its
    // sort key. Only these columns are read: a report has some two hundred.
    const QString getrimmt = u"trim("_s + memo + u", :leer)"_s;
    TQuery befunde(stammdatenVerzeichnis);
    befunde.SQL() = {u"select Beschreibung, "_s + memo + u" as MemoText,"_s,
                     u"substr("_s + getrimmt + u", 1, 200) || substr("_s + getrimmt +
                         u", -55) as MemoTextKurz"_s,
                     u"from \"Befunde.db\" where trim(coalesce("_s + memo +
                         u", ''), :leer) <> ''"_s};
    befunde.setParameter(u"leer"_s, LeerUndSteuerzeichen());
    if (!befunde.Open())
        return false;
    TBatchMove anhaengen;
    anhaengen.setQuelle(&befunde);
    anhaengen.setZiel(tempVerzeichnis, u"MemoTemp.db"_s);
    anhaengen.Mappings() = {u"Beschreibung=Beschreibung"_s, u"MemoText=MemoText"_s,
                            u"MemoTextKurz=MemoTextKurz"_s};
    if (!anhaengen.Execute())
        return false;
    befunde.Close();

    // Sorted by the key; a text equal to the one before it (trimmed, with
    // case) keeps its row but loses its key, so that the filtered list shows
    // it once. In one statement, as tens of thousands of reports would
    // otherwise take a post each.
    TQuery sortiert(tempVerzeichnis);
    sortiert.SQL() = {
        u"Select Beschreibung, MemoText, MemoTextKurz as Sortierung,"_s,
        u"case when trim(MemoText, :leer) = lag(trim(MemoText, :leer)) over (order by "
        "MemoTextKurz) then '' else MemoTextKurz end as Schluessel"_s,
        u"from \"MemoTemp.db\" order by Sortierung"_s};
    sortiert.setParameter(u"leer"_s, LeerUndSteuerzeichen());
    if (!sortiert.Open())
        return false;
    TBatchMove sortieren;
    sortieren.setQuelle(&sortiert);
    sortieren.setZiel(tempVerzeichnis, u"MemoTemp2.db"_s);
    sortieren.Mappings() = {u"Beschreibung=Beschreibung"_s, u"MemoText=MemoText"_s,
                            u"MemoTextKurz=Schluessel"_s};
    return sortieren.Execute();
}

} // namespace tamu
