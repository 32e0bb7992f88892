/*
 * Fills the right-click menus of the report's memos. MemoMenuesEinrichten gives each menu its
 * fixed items and hooks aboutToShow, which calls MenueNeuDefinieren to rebuild the memo's entries
 * from Eintraege.DB on every opening. An entry's object name carries its memo's name, so a click
 * can find that memo again through the report form.
 */
#include "blocks/memomenues.h"

#include "blocks/memoslots.h"
#include "core/routinen.h"
#include "data/tquery.h"
#include "report/befundformular.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// The memo keeps line breaks as "\n"; stored texts may carry CR LF.
QString AlsMemoText(QString text)
{
    // CR LF pairs are replaced before lone CRs, or each pair would become two line breaks.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

bool MenueNeuDefinieren(QPlainTextEdit* memo, QMenu* menu, QAction* festlegenAktion, int n,
                        const QString& stammdatenVerzeichnis)
{
    const QString memoName = memo->objectName();
    TQuery MenueEintraegeQuery(stammdatenVerzeichnis);
    // The memo's object name is the column of Eintraege.DB that marks its entries; if the query
    // cannot open, the menu is left untouched.
    MenueEintraegeQuery.setSQL(u"Select * from \"Eintraege.DB\" where "_s + memoName + u"=True"_s);
    if (!MenueEintraegeQuery.Open())
        return false;

    const QList<QAction*> alt = menu->actions();
    // Only actions the menu owns, its entries and separators, are deleted; the definition action
    // belongs to the owner and is only removed, then added again at the end.
    for (qsizetype i = n; i < alt.size(); ++i) {
        menu->removeAction(alt[i]);
        if (alt[i]->parent() == menu)
            delete alt[i];
    }

    const TBefundFormular* formular = nullptr;
    // The report form is looked up among the memo's ancestors; without one the entries show but a
    // click does nothing.
    for (QObject* o = memo; o && !formular; o = o->parent())
        formular = qobject_cast<const TBefundFormular*>(o);

    int nummer = 0;
    for (bool weiter = MenueEintraegeQuery.First(); weiter; weiter = MenueEintraegeQuery.Next()) {
        const QString eintrag = MenueEintraegeQuery.AlsText(u"Eintrag"_s);
        auto* item = new QAction(menu);
        // Numbers count every entry from 1, separators included; the memo name before
        // EintragsNamenTrenner is what a click reads back.
        item->setObjectName(memoName + EintragsNamenTrenner() + QString::number(++nummer));
        item->setData(eintrag);
        item->setStatusTip(eintrag);
        const QString getrimmt = Trimmen(eintrag);
        // An entry that trims to nothing or to a dash becomes a separator.
        if (getrimmt.isEmpty() || getrimmt == u"-"_s) {
            item->setSeparator(true);
        } else {
            // An ampersand in an entry is text, not a mnemonic.
            item->setText(u"- "_s + QString(eintrag).replace(u'&', u"&&"_s));
        }
        if (formular) {
            // The memo is the connection's context, so clicks stop acting once the memo is gone;
            // the item lives until the next rebuild deletes it.
            QObject::connect(item, &QAction::triggered, memo, [item, formular] {
                EintragInBemerkungsfeldEinsetzen(item, *formular);
            });
        }
        menu->addAction(item);
    }
    if (nummer > 0)
        menu->addSeparator();
    MenueEintraegeQuery.Close();
    menu->addAction(festlegenAktion);
    return true;
}

void EintragInBemerkungsfeldEinsetzen(QAction* eintrag, const TBefundFormular& formular)
{
    const QString name = eintrag->objectName().section(EintragsNamenTrenner(), 0, 0);
    auto* memo = formular.steuerelement<QPlainTextEdit>(name);
    if (!memo || eintrag->isSeparator())
        return;
    QTextCursor cursor = memo->textCursor();
    // Inserting at the cursor replaces any selection; setting the cursor back makes the memo show
    // the new position.
    cursor.insertText(AlsMemoText(eintrag->data().toString()));
    memo->setTextCursor(cursor);
    memo->setFocus();
}

void MemoTextAnhaengen(QPlainTextEdit* memo, const QString& text)
{
    if (Trimmen(text).isEmpty())
        return;
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::End);
    QString neu = AlsMemoText(text);
    // A line break goes first only when the memo already holds non-blank text: memo "abc" and text
    // "x" give "abc", a new line, then "x".
    if (!Trimmen(memo->toPlainText()).isEmpty())
        neu.prepend(u'\n');
    cursor.insertText(neu);
    memo->setTextCursor(cursor);
}

void MemoMenuesEinrichten(const MemoMenueAnbindung& anbindung)
{
    TBefundFormular* formular = anbindung.formular;
    for (const MemoSlot& slot : MemoSlots()) {
        auto* memo = formular->steuerelement<QPlainTextEdit>(slot.memo);
        auto* menu = formular->findChild<QMenu*>(slot.slot + u"PopupMenu"_s);
        if (!memo || !menu)
            continue;

        auto* festlegen = new QAction(u"Menü-Einträge definieren..."_s, anbindung.besitzer);
        festlegen->setObjectName(slot.slot + u"EintraegeFestlegenAction"_s);
        anbindung.besitzer->addAction(festlegen);
        auto* uebernehmen =
            new QAction(u"Text aus früherem Eintrag übernehmen..."_s, anbindung.besitzer);
        uebernehmen->setObjectName(slot.slot + u"TextfeldUebernAction"_s);
        anbindung.besitzer->addAction(uebernehmen);
        // The callbacks are checked when the action fires, so an empty one leaves the action
        // without effect.
        QObject::connect(festlegen, &QAction::triggered, formular,
                         [f = anbindung.eintraegeFestlegen, name = slot.memo] {
                             if (f)
                                 f(name);
                         });
        QObject::connect(uebernehmen, &QAction::triggered, memo,
                         [f = anbindung.textUebernehmen, memo] {
                             if (f)
                                 f(memo);
                         });

        menu->clear();
        QMenu* bearbeiten = menu->addMenu(u"&Bearbeiten"_s);
        for (QAction* a : anbindung.bearbeiten) {
            if (a)
                bearbeiten->addAction(a);
            else
                bearbeiten->addSeparator();
        }
        menu->addSeparator();
        menu->addAction(uebernehmen);
        menu->addSeparator();
        menu->addAction(festlegen);

        // The directory is asked for on every opening; items before position FesteMenueEintraege
        // stay, and the rest is rebuilt.
        QObject::connect(menu, &QMenu::aboutToShow, formular,
                         [memo, menu, festlegen, verzeichnis = anbindung.stammdatenVerzeichnis] {
                             MenueNeuDefinieren(memo, menu, festlegen, FesteMenueEintraege,
                                                verzeichnis ? verzeichnis() : QString());
                         });
    }
}

} // namespace tamu
