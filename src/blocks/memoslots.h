#pragma once

#include <QList>
#include <QString>

namespace tamu {

// One of the sixteen memos of the report form with an entry menu. The menu,
// speed button, panel and actions are named after the slot ("F14_1",
// "Allg_11"); the memo's name is also its column in Eintraege.DB.
struct MemoSlot {
    QString memo;
    QString slot;
};

const QList<MemoSlot>& MemoSlots();

// Items at the top of every entry menu that are not rebuilt: the editing
// submenu, a separator, the take-over command and a separator.
constexpr int FesteMenueEintraege = 4;

// Marks the end of the memo's name in the object name of an entry item.
inline QString EintragsNamenTrenner()
{
    return QStringLiteral("x1y2zz1");
}

} // namespace tamu
