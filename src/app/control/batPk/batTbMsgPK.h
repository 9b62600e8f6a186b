#pragma once

#include "app/control/batPk/DuelSides.h"
#include "app/control/combat/batUnitInfo.h"

namespace lair {

/// The units of the island duel, by id.
class batTbMsgPK {
public:
    Keyed<batUnitInfo>& getBatRoleMsg() { return units_; }
    /// Null for an id without a unit.
    batUnitInfo* getBatInfo(Int id) { return findIn(units_, id); }
    /// A side's role.
    batUnitInfo* getBatInfo(duel::Side side) { return getBatInfo(duel::roleOf(side)); }
    void setBatInfo(batUnitInfo unit) { units_.insert_or_assign(unit.index, std::move(unit)); }
    void delBatRoleMsg(Int id) { units_.erase(id); }

    // A unit's dodge, crit and accuracy, which no effect changes. The unit must exist.
    double getFbRoleDuoshanValue(Int id) const { return units_.at(id).sb; }
    double getFbRoleBaojiValue(Int id) const { return units_.at(id).bj; }
    double getFbRoleJingzhunValue(Int id) const { return units_.at(id).jz; }

    /// In the order of their ids.
    Targets living(duel::Side side) const {
        Targets ids;
        for (const auto& [id, unit] : units_) {
            if (unit.alive() && duel::getNtype(id) == side) ids.push_back(id);
        }
        return ids;
    }

private:
    Keyed<batUnitInfo> units_;
};

}  // namespace lair
