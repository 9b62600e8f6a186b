#pragma once

#include "app/gData/tbMsg/Store.h"
#include "player/formulas/Spirit.h"

namespace lair {

/// The spirit domain: eight slots for each race, under their `spiritSlotId`, which strengthen the pets of that race.
class lyInfoMsg : public Store {
public:
    using Store::Store;

    const Keyed<spiritSlotInfo>& getTbMsg() const { return player().spiritSlots; }
    const spiritSlotInfo* getTbMsg(Int slotId) const { return findIn(player().spiritSlots, slotId); }
    void setTbMsg(const spiritSlotInfo& slot) { player().spiritSlots[slot.id] = slot; }
    /// A list that did not come changes nothing.
    void setTbMsgAll(const WireMap<proto::spiritSlotInfo>& slots);

    formulas::SpiritLevel mathExpAndlev(Int slotId) const {
        return formulas::spiritLevel(tables(), valueIn(player().spiritSlots, slotId).nExp);
    }
    double mathAttValue(Int kind, Int level, Int quality) const {
        return formulas::spiritSlotValue(tables(), kind, level, quality);
    }
    double mathZhongzhuValueAtt(Int race, Int kind) const { return formulas::raceBonus(self(), race, kind); }
    GoodsAmount mathCLValue(Int slot) const { return formulas::devourCost(tables(), slot); }

    /// The fit of a group of slots. Groups count from 0, races from 1.
    double mathQiheValue(Int group) const { return formulas::raceFit(self(), group + 1); }
    static Int mathZhongzhuYanse(double fit) { return formulas::fitGrade(fit); }
    double mathZhongzhuValue(Int race, Int grade) const { return formulas::raceValue(tables(), race, grade); }
    double mathZhongzhuValue2(Int race) const { return formulas::raceValue(self(), race); }
};

}  // namespace lair
