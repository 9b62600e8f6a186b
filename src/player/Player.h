#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "player/Entries.h"
#include "player/Keyed.h"
#include "public/number/BigNum.h"

namespace lair {

/// The role's attribute values. An attribute's own id is its plain key, under which the server's values stand; three
/// more keys hold what the recomputation adds to it.
using Attributes = Keyed<BigNum>;

constexpr Int getAttBaseKey(Int attribute) {
    return attribute * 1000 + 1;
}
constexpr Int getAttADDKey(Int attribute) {
    return attribute * 1000 + 2;
}
constexpr Int getAttPctKey(Int attribute) {
    return attribute * 1000 + 3;
}
/// The attribute that a key belongs to.
constexpr Int getAttKey(Int key) {
    return key < 1000 ? key : key / 1000;
}

/// The key of a daily counter. Those from `Daily_mathlev` on are kept by level.
Int dailyCounterKey(Int counter, Int level = 0);
/// The key of a counter that never starts anew.
constexpr Int lifetimeCounterKey(Int counter, Int level = 1) {
    return counter * 1'000'000 + level;
}

/// Everything that is known about one player, as plain data. The client keeps one for the player and one for the
/// duel's opponent, the development server one for each account, and the same formulas read them all.
struct Player {
    Keyed<BigNum> resources;     ///< by `g_resCfgId`
    Keyed<Int> values;           ///< by `otherDBMsgID`
    Keyed<std::string> strings;  ///< by `otherStrDBMsgID`
    Keyed<Slots> lists;          ///< by `tbIntegerKEy`

    // The role.
    Attributes roleTbMsg;
    Keyed<Int> roleBaseInfoTbMsg;  ///< by `tbRoleBaseID`
    Slots tbZbID;                  ///< equipment ids by worn slot, 0 for an empty one
    Keyed<Int> skillLevels;        ///< by the skill's place in the role's row
    Keyed<talentInfo> talents;

    // Belongings.
    Keyed<equInfo> equipment;  ///< worn or not
    std::set<Int> euqTbMsg;    ///< ids of the equipment in the bag
    Keyed<Int> goodsTbMsg;     ///< counts by row of `goods_D`
    Keyed<Int> runeTbMsg;      ///< counts by row of `rune_D`
    Keyed<Int> petSkillTbMsg;  ///< counts of skill books by row of `petSkill_D`
    Keyed<petInfo> pets;
    Keyed<collectInfo> collection;
    Keyed<spiritSlotInfo> spiritSlots;

    // Tasks and offers.
    Keyed<Int> counters;  ///< by `dailyCounterKey` and `lifetimeCounterKey`
    Keyed<lilianInfo> dailyTasks;
    Keyed<achieveInfo> achievements;
    Keyed<mailInfo> mail;
    Keyed<shopItemInfo> shop;
    Keyed<qiandaoDayInfo> signInDays;
    Keyed<treasureInfo> treasures;
    Keyed<recastInfo> recastOffers;  ///< by position, from 1

    // What the client derives; never sent or saved.
    Keyed<double> tbPetAddAttMsg;  ///< the pet aura: bonuses for every pet, by the `isCwu` key of `att_D`
    Keyed<Int> tbTaozMsg;          ///< worn pieces by set type
    std::optional<Int> addCoinXY;  ///< the coin bonus of a kill, once the ticker has set it

    // Short cuts, with the value that stands for what the server never sent.

    BigNum resource(Int id) const { return valueIn(resources, id); }
    Int value(Int id, Int fallback = 0) const { return copyIn(values, id).value_or(fallback); }
    /// Empty when there is no such list.
    const Slots& list(Int id) const;
    Int dailyCount(Int counter, Int level = 0) const { return valueIn(counters, dailyCounterKey(counter, level)); }
    Int lifetimeCount(Int counter, Int level = 1) const {
        return valueIn(counters, lifetimeCounterKey(counter, level));
    }

    Int level() const;
    Int evolution() const;
    Int rebirths() const;
    /// The role's row of `role_D`.
    Int roleId() const;
    bool isVariant() const;
    double vipPoints() const;
    Int comprehension() const;
    Int treasuryLevel() const;

    /// The chosen dungeon, from 1.
    Int dungeon() const;
    Int floor(Int dungeon) const;
    Int bestFloor(Int dungeon) const;
    /// The current floor of the chosen dungeon.
    Int floor() const { return floor(dungeon()); }

    /// `kLockedSlot`, `kEmptySlot` or the id of the pet that stands there.
    Int battleSlot(Int slot) const;
};

}  // namespace lair
