#pragma once

#include "app/control/bat/batUnitIndex.h"
#include "app/control/combat/batUnitInfo.h"

namespace lair {

/// What the raiders of a floor, or their leader, are built from.
struct EnemyBaseMsg {
    Int Dps = 0;
    Int Def = 0;
    Int MaxHp = 0;
    double BJ = 0;  ///< crit
    double JZ = 0;  ///< accuracy
    double sb = 0;  ///< dodge
    Int attckNum = 1;
    double speed = 0;  ///< seconds between two actions

    // Who the leader is.
    Int BOSSNameID = 0;  ///< row of `enemyName_D`
    Int BOSSZhiye = 0;   ///< row of `enemy_D`
    Int BOSSSkill = 0;   ///< row of `enemySkill_D`
};

/// The counters that outlast a wave.
struct fbBatMsg {
    Int killEnemyNum = 0;  ///< kills toward the raid leader
    BigNum resMath;        ///< coins a minute, over the last wave
    BigNum dpsMath;        ///< damage a minute, likewise
    BigNum BaokuResMath;   ///< coins in the treasury
};

/// The units and counters of the dungeon battle. A record stays where it is and is changed in place; only a pet's is
/// ever removed.
class batTbMsg {
public:
    batTbMsg() { role_.index = batUnitIndex::role; }

    /// Null for an id that names no unit.
    batUnitInfo* getBatInfo(Int id) {
        if (id == batUnitIndex::role) return &role_;
        return batUnitIndex::isPet(id) ? getFbPetMsg(id) : getFbEnemyMsg(id);
    }

    batUnitInfo& getFbRoleMsg() { return role_; }

    /// By battle slot.
    Keyed<batUnitInfo>& getFbPetMsg() { return pets_; }
    batUnitInfo* getFbPetMsg(Int slot) { return findIn(pets_, slot); }
    /// The slot's record, which is made if need be.
    batUnitInfo& setFbPetMsg(Int slot) { return recordIn(pets_, slot); }
    void delFbPetMsg(Int slot) { pets_.erase(slot); }

    /// With the removed ones of earlier waves.
    Keyed<batUnitInfo>& getFbEnemyMsg() { return enemies_; }
    batUnitInfo* getFbEnemyMsg(Int id) { return findIn(enemies_, id); }
    /// The id's record, which is made if need be.
    batUnitInfo& setFbEnemyMsg(Int id) { return recordIn(enemies_, id); }
    void cleanFbEnemyMsg() {
        for (auto& [id, enemy] : enemies_) enemy.status = ROLESTATUSS::removed;
    }

    EnemyBaseMsg& getFbEnemyBaseMsg() { return raiderBase_; }
    EnemyBaseMsg& getFbEnemyBossBaseMsg() { return leaderBase_; }
    fbBatMsg& getFbBatMsg() { return counters_; }

private:
    static batUnitInfo& recordIn(Keyed<batUnitInfo>& table, Int id) {
        batUnitInfo& unit = table[id];
        unit.index = id;
        return unit;
    }

    batUnitInfo role_;
    Keyed<batUnitInfo> pets_;
    Keyed<batUnitInfo> enemies_;
    EnemyBaseMsg raiderBase_;
    EnemyBaseMsg leaderBase_;
    fbBatMsg counters_;
};

}  // namespace lair
