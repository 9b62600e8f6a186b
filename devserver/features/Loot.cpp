// What raiders leave behind. It goes by the time fought rather than by the kills reported, since the client stops
// counting those when the treasury is full.

#include <algorithm>
#include <span>

#include "cfg/pet_D.h"
#include "cfg/rune_D.h"
#include "cfg/zhuangbeiTao_D.h"
#include "cfg/zhuangbei_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Deeds.h"
#include "devserver/rules/DungeonEvents.h"
#include "devserver/rules/Gifts.h"
#include "devserver/rules/Makers.h"
#include "devserver/rules/Salvage.h"
#include "player/formulas/Dungeon.h"
#include "public/number/Whole.h"

namespace lair::devserver {
namespace {

constexpr Int kSecondsPerRound = 30;
/// However long the client stays silent, one report brings no more than this.
constexpr Int kMostRounds = 6;

// Chances in percent, for each round and each beaten leader.
constexpr Int kEquipmentChance = 40;
constexpr Int kPetChance = 10;
constexpr Int kFragmentChance = 20;
constexpr Int kRuneChance = 10;
constexpr Int kBookChance = 6;
/// Of a piece of equipment, to belong to a set.
constexpr Int kSetChance = 12;

/// The first leaders outfit a newcomer for sure: a piece for each slot in turn, and the second brings a pet.
constexpr Int kOutfittingQuality = 2;
constexpr Int kFirstPetFloor = 2;
/// The leaders of these floors leave a pet and diamonds.
constexpr Int kMilestoneFloors = 10;
constexpr Int kMilestoneDiamonds = 60;

struct Material {
    Int id;
    Int weight;
    double share;  ///< of the floor's usual amount
    Int firstFloor = 1;
};

constexpr Material kMaterials[] = {
    {GoodsId::refinedIron, 20, 2},       {GoodsId::blackIron, 22, 2},         {GoodsId::beastFruit, 22, 2},
    {GoodsId::evolutionMaterial, 22, 1}, {GoodsId::alchemyStone, 5, 0.2, 15}, {GoodsId::rebirthMaterial, 6, 0.15, 30},
    {GoodsId::recastHerb, 3, 0.15, 30},
};

struct LootClock {
    static constexpr const char* kName = "loot";

    Int paidUntil = 0;
};

bool happens(Call& call, Int percent) {
    return call.random.between(1, 100) <= percent;
}

/// One of the rows, as likely as it weighs. Null when none weighs anything.
template <class Row, class Weigh>
const Row* drawRow(Call& call, std::span<const Row> rows, Weigh weigh) {
    const Row* drawn = nullptr;
    Int total = 0;
    for (const Row& row : rows) {
        const Int weight = weigh(row);
        total += weight;
        if (weight > 0 && call.random.between(1, total) <= weight) drawn = &row;
    }
    return drawn;
}

bool foundHere(const Call& call, Int openType) {
    return openType == 0 || openType == call.player.dungeon();
}

/// Each step up is less likely than the one before, and all grow likelier with the floor.
Int drawQuality(Call& call) {
    const Int floor = call.player.floor();
    const Int best = std::min(3 + floor / 25, kTopQuality);
    Int quality = 1;
    while (quality < best && happens(call, std::min<Int>(62 - 8 * quality + floor / 6, 85))) ++quality;
    return quality;
}

/// Runes and skill books drop in their lower grades only; the higher ones are made from those.
Int drawLowGrade(Call& call) {
    return (drawQuality(call) + 1) / 2;
}

void dropMaterial(Call& call) {
    const Int floor = call.player.floor();
    const Material* material = drawRow<Material>(
        call, kMaterials, [&](const Material& each) { return floor >= each.firstFloor ? each.weight : 0; });
    const Int usual = 12 + floor * 3 / 2;
    const Int bonus = std::clamp<Int>(call.player.value(otherDBMsgID::addCLXY), 0, usual);
    call.grant(material->id, ceilToInt((usual + bonus) * material->share * (0.75 + call.random.fraction() / 2)));
}

/// The kinds that began to drop lately far outweigh those of the first floors.
template <class Row>
const cfg::zhuangbei_D* drawEquipmentKind(Call& call, std::optional<Int> slot = {}) {
    const Int floor = call.player.floor();
    return drawRow(call, call.tables.getCfgMsg<Row>(), [&](const Row& row) {
        const bool fits = foundHere(call, row.openType) && row.floor <= floor && row.nType == slot.value_or(row.nType);
        return fits ? std::max<Int>(row.floor, 1) : 0;
    });
}

bool partsWith(const Call& call, Int flags, Int quality) {
    return call.player.list(flags)[quality] == 1;
}

void dropEquipment(Call& call, const cfg::zhuangbei_D* kind, Int quality) {
    if (!kind) return;
    const Int floor = call.player.floor();
    const equInfo piece = makeEquipment(call, kind->key, quality, call.random.between(1 + floor * 2 / 3, floor));
    if (partsWith(call, tbIntegerKEy::equFj, quality)) {
        salvage(call, piece);
        record(call, Deed::equipmentFound, 1, quality);
    } else if (!bagIsFull(call)) {
        giveEquipment(call, piece);
    }
}

void dropAnyEquipment(Call& call) {
    const cfg::zhuangbei_D* ofSet = happens(call, kSetChance) ? drawEquipmentKind<cfg::zhuangbeiTao_D>(call) : nullptr;
    const cfg::zhuangbei_D* kind = ofSet ? ofSet : drawEquipmentKind<cfg::zhuangbei_D>(call);
    dropEquipment(call, kind, drawQuality(call));
}

/// Command attracts the better kinds.
void dropPet(Call& call, Int quality) {
    const Int command = std::max<Int>(call.player.value(otherDBMsgID::tongshuai), 0);
    const auto* kind = drawRow(call, call.tables.getCfgMsg<cfg::pet_D>(), [&](const cfg::pet_D& row) {
        return foundHere(call, row.openType) && row.open <= command ? 10 + row.open : 0;
    });
    if (!kind) return;
    const petInfo pet = makePet(call, kind->key, quality);
    if (partsWith(call, tbIntegerKEy::cwFj, quality)) {
        call.grant(GoodsId::starItem(quality), 1);
        record(call, Deed::petCaught, 1, quality);
    } else if (!petListIsFull(call)) {
        givePet(call, pet);
    }
}

void dropRune(Call& call) {
    const Int level = drawLowGrade(call);
    const auto runes = call.tables.getCfgMsg<cfg::rune_D>();
    if (const auto* rune = drawRow(call, runes, [&](const cfg::rune_D& row) { return row.lev == level; })) {
        give(call, rune->key);
    }
}

void dropBook(Call& call) {
    const Int family = call.random.between(1, tbGameConst::petSkillType);
    give(call, petSkillId(family, drawLowGrade(call)));
}

void dropRound(Call& call) {
    dropMaterial(call);
    dropMaterial(call);
    if (happens(call, kFragmentChance)) call.grant(GoodsId::starItem(drawQuality(call)), 1);
    if (happens(call, kRuneChance)) dropRune(call);
    if (happens(call, kBookChance)) dropBook(call);
    if (happens(call, kEquipmentChance)) dropAnyEquipment(call);
    if (happens(call, kPetChance)) dropPet(call, drawQuality(call));
}

void payForTime(Call& call, const BattleReported&) {
    Int& paidUntil = call.state<LootClock>().paidUntil;
    // To the nearest round, so that a report a moment early is not left empty-handed.
    const Int rounds = (call.now - paidUntil + kSecondsPerRound / 2) / kSecondsPerRound;
    paidUntil += rounds * kSecondsPerRound;
    for (Int round = 0; round < std::min(rounds, kMostRounds); ++round) dropRound(call);
}

void payForLeader(Call& call, const LeaderBeaten& leader) {
    if (leader.dungeon == formulas::kMainDungeon && leader.floor <= kWornSlots) {
        dropEquipment(call, drawEquipmentKind<cfg::zhuangbei_D>(call, leader.floor), kOutfittingQuality);
        if (leader.floor == kFirstPetFloor) dropPet(call, kOutfittingQuality);
        return dropMaterial(call);
    }
    dropRound(call);
    if (leader.floor % kMilestoneFloors != 0) return;
    call.grant(g_resCfgId::diamond, kMilestoneDiamonds);
    dropPet(call, drawQuality(call));
}

void startClock(Call& call, const LoggedIn&) {
    call.state<LootClock>().paidUntil = call.now;
}

}  // namespace

void addLoot(Features& features) {
    features.observe(payForTime);
    features.observe(payForLeader);
    features.observe(startClock);
}

}  // namespace lair::devserver
