/*
 * Applies the server's keyed numbers, texts and lists to the player, and calls the hooks that
 * redraw a screen for some of the keys. Bulk setters replace a section without calling a hook. For
 * a single text, storing and announcing are separate steps: store it first, then call
 * `saveToOtherStr`.
 */
#include "app/gData/tbMsg/baseMsg.h"

#include "app/gData/tbMsg/RecordHooks.h"
#include "player/Wire.h"
#include "proto/intTable.h"
#include "proto/intTable_Str.h"
#include "proto/tbInteger.h"

namespace lair {

baseMsg::baseMsg(const Records& context) : Store(context) {
    // Gives these three an entry from the start, so `getResOfID` returns 0 for them rather than
    // nothing.
    for (const Int id : {g_resCfgId::coin, g_resCfgId::diamond, g_resCfgId::nExp}) setResOfID(id, 0);
}

void baseMsg::setOther(const WireMap<proto::intTable>& values) {
    if (!values) return;
    player().values.clear();
    for (const auto& [id, entry] : *values) {
        // An entry without a value is left out, so `getOther` reports it as absent rather than as
        // 0.
        if (entry.value) player().values[id] = kAmounts.nearest(*entry.value);
    }
}

void baseMsg::setOtherValue(std::optional<Int> id, std::optional<Int> value) {
    if (!id) return;
    if (!value) {
        player().values.erase(*id);
        // A removal ends here, before the hook, so it redraws nothing.
        return;
    }
    player().values[*id] = kAmounts.nearest(*value);
    saveToOther(*id);
}

void baseMsg::saveToOther(Int id) const {
    if (id == otherDBMsgID::xinshouLib) app.recordHooks->redrawNewcomerPack();
}

void baseMsg::setOtherStr(const WireMap<proto::intTable_Str>& texts) {
    replaceIfSent(player().strings, texts);
}

void baseMsg::saveToOtherStr(Int id) const {
    // The test is a range: each id up to and including `baokuValue3` reloads the treasury.
    if (id <= otherStrDBMsgID::baokuValue3) app.recordHooks->reloadTreasury();
}

void baseMsg::setTbInteger(const WireMap<proto::tbInteger>& lists) {
    replaceIfSent(player().lists, lists);
}

}  // namespace lair
