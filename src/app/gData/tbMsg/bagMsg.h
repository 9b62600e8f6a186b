/*
 * Reads and changes the bag's sections inside the shared `Player`, so a change made here is seen
 * at once by whoever else reads that player. Unworn equipment is a set of ids, while goods, runes
 * and skill books map an id to a count. Single setters touch one entry, and the bulk setters
 * replace a whole section.
 */
#pragma once

#include "app/gData/tbMsg/Store.h"
#include "player/formulas/Equipment.h"
#include "player/formulas/Pets.h"

namespace lair {

/// What lies in the bag: the equipment that is not worn, and the counts of goods, runes and pet skill books. A list
/// that did not come counts as empty.
class bagMsg : public Store {
public:
    using Store::Store;

    const std::set<Int>& getBagEuqTbMsg() const { return player().euqTbMsg; }
    // Adding an id that is already there changes nothing, so a repeated message cannot make the
    // bag look fuller.
    void setBagEuqTbMsg(Int equipmentId) { player().euqTbMsg.insert(equipmentId); }
    // Removes the id from the bag alone; the piece's record in `equipment` stays.
    void delBagEuqTbMsg(Int equipmentId) { player().euqTbMsg.erase(equipmentId); }
    void setBagEuqTbMsgAll(const WireMap<proto::intTable>& pieces);
    // Counts pieces of equipment; goods, runes and books take no part in it.
    Int getcurBagEquNum() const { return std::ssize(player().euqTbMsg); }
    Int getMaxBagNum() const { return formulas::bagCapacity(self()); }

    const Keyed<Int>& getGoodsTbMsg() const { return player().goodsTbMsg; }
    Int getGoodsTbMsg(Int id) const { return valueIn(player().goodsTbMsg, id); }
    // The count is the new total, not an amount to add. A count of 0 leaves the entry in the map,
    // where `delGoodsTbMsg` would remove it.
    void setGoodsTbMsg(Int id, Int count) { player().goodsTbMsg[id] = count; }
    void delGoodsTbMsg(Int id) { player().goodsTbMsg.erase(id); }
    void setGoodsTbMsgAll(const WireMap<proto::goodsinfo>& goods);

    const Keyed<Int>& getRuneTbMsg() const { return player().runeTbMsg; }
    Int getRuneTbMsg(Int id) const { return valueIn(player().runeTbMsg, id); }
    void setRuneTbMsg(Int id, Int count) { player().runeTbMsg[id] = count; }
    void setRuneTbMsgAll(const WireMap<proto::goodsinfo>& runes);

    const Keyed<Int>& getpetSkillTbMsg() const { return player().petSkillTbMsg; }
    Int getpetSkillTbMsg(Int id) const { return valueIn(player().petSkillTbMsg, id); }
    void setpetSkillTbMsg(Int id, Int count) { player().petSkillTbMsg[id] = count; }
    void setpetSkillMsgAll(const WireMap<proto::goodsinfo>& books);

    formulas::SkillFamily getpetSkillTbMsgLev(Int skillId) const { return formulas::petSkillFamily(player(), skillId); }
};

}  // namespace lair
