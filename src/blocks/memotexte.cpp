#include "blocks/memotexte.h"

#include "core/routinen.h"
#include "data/tbatchmove.h"
#include "data/tquery.h"
#include "data/ttable.h"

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

bool Ausfuehren(const QString& verzeichnis, const QStringList& sql, bool mitLeerzeichen = false)
{
    TQuery q(verzeichnis);
    q.SQL() = sql;
    if (mitLeerzeichen)
        q.setParameter(u"leer"_s, LeerUndSteuerzeichen());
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

    // One row per stored report. Only the two columns are read: a report
    // has some two hundred.
    TQuery befunde(stammdatenVerzeichnis);
    befunde.setSQL(u"select Beschreibung, "_s + memo + u" from \"Befunde.db\""_s);
    if (!befunde.Open())
        return false;
    TBatchMove anhaengen;
    anhaengen.setQuelle(&befunde);
    anhaengen.setZiel(tempVerzeichnis, u"MemoTemp.db"_s);
    anhaengen.Mappings() = {u"Beschreibung=Beschreibung"_s, u"MemoText="_s + memo};
    if (!anhaengen.Execute())
        return false;
    befunde.Close();

    // Empty texts go, every other row gets its key; as two statements, so
    // that tens of thousands of reports do not take a post each.
    if (!Ausfuehren(
            tempVerzeichnis,
            {u"delete from \"MemoTemp.db\" where trim(coalesce(MemoText, ''), :leer) = ''"_s},
            true) ||
        !Ausfuehren(tempVerzeichnis,
                    {u"update \"MemoTemp.db\" set MemoTextKurz = substr(trim(MemoText, :leer), 1, "
                     "200) || substr(trim(MemoText, :leer), -55)"_s},
                    true))
        return false;

    TQuery sortiert(tempVerzeichnis);
    sortiert.setSQL(u"Select * from \"MemoTemp.db\" order by MemoTextKurz"_s);
    if (!sortiert.Open())
        return false;
    TBatchMove sortieren;
    sortieren.setQuelle(&sortiert);
    sortieren.setZiel(tempVerzeichnis, u"MemoTemp2.db"_s);
    if (!sortieren.Execute())
        return false;

    // A text equal to the one before it (after trimming, with case) keeps
    // its row but loses its key, so the filtered list shows it once.
    if (sortiert.RecordCount() > 1) {
        TTable memoTemp2(tempVerzeichnis, u"MemoTemp2.db"_s);
        if (memoTemp2.Open() && memoTemp2.StartTransaction()) {
            QString vorher;
            for (bool weiter = memoTemp2.First(); weiter; weiter = memoTemp2.Next()) {
                const QString text = Trimmen(memoTemp2.AlsText(u"MemoText"_s));
                if (text == vorher) {
                    if (memoTemp2.Edit() && memoTemp2.SetzeText(u"MemoTextKurz"_s, QString()))
                        memoTemp2.Post();
                    memoTemp2.Cancel();
                } else {
                    vorher = text;
                }
            }
            memoTemp2.Commit();
        }
    }
    return true;
}

} // namespace tamu
