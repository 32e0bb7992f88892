/*
 * Holds the fixed table that pairs each report memo with its entry-menu slot. It is built once, on
 * the first call, and handed out by reference, so every caller sees the same list in the same
 * order.
 */
#include "blocks/memoslots.h"

using namespace Qt::Literals::StringLiterals;

namespace tamu {

const QList<MemoSlot>& MemoSlots()
{
    // Function-local static: initialised once, thread-safely, on the first call.
    static const QList<MemoSlot> liste = {
        {u"F14StandDerTherapieMemo"_s, u"F14_1"_s},   {u"F14AngewVerfahrenMemo"_s, u"F14_2"_s},
        {u"F14PrognoseMemo"_s, u"F14_3"_s},           {u"F14BegrAenderungMemo"_s, u"F14_4"_s},
        {u"F14BegrAbbruchMemo"_s, u"F14_5"_s},        {u"DyslalieBemerkungMemo"_s, u"Allg_1"_s},
        {u"MundmotorikBemerkungMemo"_s, u"Allg_2"_s}, {u"MyoBemerkungMemo"_s, u"Allg_3"_s},
        {u"WortschatzBemerkungMemo"_s, u"Allg_4"_s},  {u"SatzbauBemerkungMemo"_s, u"Allg_5"_s},
        {u"SprachverstBemerkungMemo"_s, u"Allg_6"_s}, {u"NachsprBemerkungMemo"_s, u"Allg_7"_s},
        {u"LautdiffBemerkungMemo"_s, u"Allg_8"_s},    {u"WahrnehmungsBemerkungMemo"_s, u"Allg_9"_s},
        {u"SonstigeSymptomeMemo"_s, u"Allg_10"_s},    {u"BemerkungenMemo"_s, u"Allg_11"_s},
    };
    return liste;
}

} // namespace tamu
