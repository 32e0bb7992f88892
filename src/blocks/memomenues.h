#pragma once

#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace tamu {

class TBefundFormular;

// What the entry menus of the memos need of the main window.
struct MemoMenueAnbindung {
    TBefundFormular* formular = nullptr;
    // Owns the two actions of every slot; the main window.
    QWidget* besitzer = nullptr;
    // The shared editing actions of the "&Bearbeiten" submenu in menu order;
    // nullptr stands for a separator.
    QList<QAction*> bearbeiten;
    std::function<QString()> stammdatenVerzeichnis;
    // Shows the entry dialog for the memo's column.
    std::function<void(const QString& memo)> eintraegeFestlegen;
    // Takes over a text from a stored report into the memo.
    std::function<void(QPlainTextEdit* memo)> textUebernehmen;
};

// Gives each of the sixteen memo menus its fixed items and makes it rebuild
// its entries whenever it opens; creates the slots' actions on the owner.
void MemoMenuesEinrichten(const MemoMenueAnbindung& anbindung);

// Replaces every item from position n on by the memo's entries in
// Eintraege.DB, a separator when there are any, and the definition action.
// When the table cannot be read the menu stays as it is.
bool MenueNeuDefinieren(QPlainTextEdit* memo, QMenu* menu, QAction* festlegenAktion, int n,
                        const QString& stammdatenVerzeichnis);

// The click of an entry item: its text replaces the selection of the memo
// the item belongs to.
void EintragInBemerkungsfeldEinsetzen(QAction* eintrag, const TBefundFormular& formular);

// Appends a text on a line of its own (no leading line break in an empty
// memo); a text of blanks only changes nothing.
void MemoTextAnhaengen(QPlainTextEdit* memo, const QString& text);

} // namespace tamu
