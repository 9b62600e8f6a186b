/*
 * Reads single facts about a player out of its keyed tables, with a default wherever an entry is
 * missing. Levels and floors go through kProgress as they are read, since fromWire bounds neither
 * the lists nor the BigNum values. Nothing here changes the player.
 */
#include "player/Player.h"

#include <algorithm>

#include "player/Wire.h"
#include "public/define/RoleAttMsg.h"
#include "public/define/ServerKeys.h"
#include "public/define/TaskKeys.h"
#include "public/number/Whole.h"

namespace lair {

namespace {

Int progress(const Player& player, Int attribute) {
    const auto furthest = static_cast<double>(kProgress.furthest);
    return floorToInt(std::clamp(valueIn(player.roleTbMsg, attribute).toDouble(), -furthest, furthest));
}

}  // namespace

Int dailyCounterKey(Int counter, Int level) {
    // Levels have to stay below 100: level 100 of one counter would share its key with level 0 of
    // the next. Counters before Daily_mathlev ignore the level.
    return counter < g_TaskStatisticsType::Daily_mathlev ? counter : counter * 100 + level;
}

const Slots& Player::list(Int id) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const Slots none;
    const Slots* found = findIn(lists, id);
    return found ? *found : none;
}

Int Player::level() const {
    return progress(*this, RoleAttMsg::level);
}

Int Player::evolution() const {
    return progress(*this, RoleAttMsg::jinhua);
}

Int Player::rebirths() const {
    return progress(*this, RoleAttMsg::zhuansheng);
}

Int Player::roleId() const {
    return copyIn(roleBaseInfoTbMsg, tbRoleBaseID::BOSSID).value_or(kFirstRoleId);
}

bool Player::isVariant() const {
    return valueIn(roleBaseInfoTbMsg, tbRoleBaseID::BOSSIDBianyi) == 1;
}

double Player::vipPoints() const {
    return resource(g_resCfgId::jifen).toDouble();
}

Int Player::comprehension() const {
    return value(otherDBMsgID::curRoleSkilGWlLev, 1);
}

Int Player::treasuryLevel() const {
    return kProgress.nearest(list(tbIntegerKEy::baokulev).valueOr(1, 1));
}

Int Player::dungeon() const {
    return value(otherDBMsgID::mapType, 1);
}

Int Player::floor(Int dungeon) const {
    return kProgress.nearest(list(tbIntegerKEy::fubenCurLev).valueOr(dungeon, 1));
}

Int Player::bestFloor(Int dungeon) const {
    return kProgress.nearest(list(tbIntegerKEy::fubenMaxLev).valueOr(dungeon, 1));
}

Int Player::battleSlot(Int slot) const {
    // With no list at all, slot 1 is open and empty. Once a list exists, slots past its end are
    // locked: a list of one entry locks slot 2.
    if (!lists.contains(tbIntegerKEy::BatPetMsg)) return slot == 1 ? kEmptySlot : kLockedSlot;
    return list(tbIntegerKEy::BatPetMsg).valueOr(slot, kLockedSlot);
}

}  // namespace lair
