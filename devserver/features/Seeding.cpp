// What an account starts with: the role, its belongings and its progress. Offers, tasks, mail and islands are added by
// their own features, whose observers run after this one.

#include <algorithm>
#include <array>

#include "cfg/goods_D.h"
#include "cfg/role_D.h"
#include "cfg/rune_D.h"
#include "cfg/tianfu_D.h"
#include "cfg/zhuangbei_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Gifts.h"
#include "devserver/rules/Makers.h"
#include "player/formulas/Equipment.h"
#include "player/formulas/Pets.h"
#include "player/formulas/RoleSkills.h"
#include "player/formulas/Spirit.h"
#include "player/formulas/Talents.h"
#include "public/define/RoleAttMsg.h"
#include "public/number/Whole.h"

namespace lair::devserver {
namespace {

/// How far a seasoned account has come. The rest follows from this.
struct Standing {
    // The defaults are the lowest standing. The weakest bot relies on them for rebirths, quality
    // and pets.
    Int level = 1;
    Int rebirths = 0;
    Int floor = 1;    ///< the best in the first dungeon
    Int gear = 1;     ///< the floor on which its equipment dropped, and that equipment's level
    Int quality = 1;  ///< of what it fights with
    Int pets = 0;     ///< deployed
};

/// So far up that raiders stand long enough to be watched, and leaders are a fight.
constexpr Standing kVeteran{.level = 205, .rebirths = 8, .floor = 228, .gear = 128, .quality = 6, .pets = 5};
// This and the strongest bot are the two ends between which standingOfBot places the others.
constexpr Standing kWeakestBot{.level = 3, .floor = 2, .gear = 2};
constexpr Standing kStrongestBot{
    .level = 320, .rebirths = 9, .floor = 450, .gear = 300, .quality = 7, .pets = kBattleSlots};

constexpr Int kStartingDiamonds = 100;
// The veteran has exactly 8. A bot's rebirths round to 8 from a strength of about 0.941, where 9
// times its cube reaches 7.5.
constexpr Int kRebirthsForSpirits = 8;
constexpr Int kDungeons = std::ssize(tbGameConst::mapOpenNeed.entries);

// Indexed by the bot's id less kFirstBotId, so the order of names is the order of ids. With fewer
// names than kBotCount the array would still compile and end in null pointers.
constexpr std::array<const char*, kBotCount> kBotNames{
    "刚出新手村", "一只小史莱姆", "摸鱼的骷髅", "今天也想躺平", "洞口晒太阳", "别打我宝库", "夜半磨刀",   "糖醋哥布林",
    "北山老妖",   "不掉装备",     "青灯引魂",   "团灭发动机",   "雾里看花妖", "铁甲小兽",   "熔岩泡温泉", "月下狼嚎",
    "深渊看门人", "白骨书生",     "九幽散人",   "霜天一剑",     "万兽之主",   "焚天老祖",   "永夜君王",   "高处不胜寒"};

/// Many bots are within a newcomer's reach, and the last few are beyond the veteran.
Standing standingOfBot(double strength) {
    // Adding 0.5 before the floor rounds to the nearest whole number, so a share of 1 lands
    // exactly on high.
    const auto between = [](Int low, Int high, double share) { return low + floorToInt((high - low) * share + 0.5); };
    // Squaring keeps the middle of the field low. Strength 0.5 gives steep 0.25: level 3 + 79 = 82
    // and gear 2 + 75 = 77, while quality follows strength itself and is 4. Rebirths use the cube,
    // 0.125, and come to 1.
    const double steep = strength * strength;
    return {.level = between(kWeakestBot.level, kStrongestBot.level, steep),
            .rebirths = between(kWeakestBot.rebirths, kStrongestBot.rebirths, steep * strength),
            .floor = between(kWeakestBot.floor, kStrongestBot.floor, steep),
            .gear = between(kWeakestBot.gear, kStrongestBot.gear, steep),
            .quality = between(kWeakestBot.quality, kStrongestBot.quality, strength),
            .pets = between(kWeakestBot.pets, kStrongestBot.pets, strength)};
}

// Derives the floor in each dungeon from the one in the first: whatever exceeds a dungeon's
// opening need has been climbed there. With 228 and a need of 100 that is floor 128. Dungeons not
// yet reached stand on floor 1, and the current and best floors are set alike.
void standOnFloor(Player& player, Int firstDungeonFloor) {
    for (Int dungeon = 1; dungeon <= kDungeons; ++dungeon) {
        const Int floor = std::max<Int>(firstDungeonFloor - tbGameConst::mapOpenNeed[dungeon], 1);
        player.lists[tbIntegerKEy::fubenCurLev].set(dungeon, floor);
        player.lists[tbIntegerKEy::fubenMaxLev].set(dungeon, floor);
    }
}

// The state of a newcomer, laid under veterans and bots too. What season does later replaces parts
// of it, so anything season leaves out keeps the value given here.
void startOut(Call& call) {
    Player& player = call.player;
    player.roleTbMsg = {{RoleAttMsg::level, 1}, {RoleAttMsg::jinhua, 0}, {RoleAttMsg::zhuansheng, 0}};
    player.roleBaseInfoTbMsg = {{tbRoleBaseID::BOSSID, kFirstRoleId}, {tbRoleBaseID::BOSSIDBianyi, 0}};
    player.resources = {{g_resCfgId::diamond, kStartingDiamonds},
                        {g_resCfgId::coin, 0},
                        {g_resCfgId::jifen, 0},
                        {g_resCfgId::xueshi, 0},
                        {g_resCfgId::shuijin, 0}};
    player.values[otherDBMsgID::mapType] = 1;
    player.values[otherDBMsgID::curRoleSkilGWlLev] = 1;
    // collectKnowledge counts from this moment, so a new account starts with nothing gathered.
    player.values[otherDBMsgID::lastGetXSTime] = call.now;
    player.lists[tbIntegerKEy::baokulev] = {1};
    standOnFloor(player, 1);
    for (Int slot = 1; slot <= kBattleSlots; ++slot) {
        // Slot 1 can take a pet at once; deployPets opens more for seasoned accounts.
        player.lists[tbIntegerKEy::BatPetMsg].set(slot, slot == 1 ? kEmptySlot : kLockedSlot);
    }
    // learnTalents later walks this tree and only sets levels in it, so it has to exist by then.
    player.talents = makeTalentTree(call);
    // The first slot of each race needs no activating.
    for (Int race = 1; race <= kRaces; ++race) {
        const Int id = spiritSlotId(race, 1);
        player.spiritSlots[id] = makeSpiritSlot(call, id);
    }
}

// Replaces the newcomer's attributes with those of the standing. The later steps of season read
// the player for talent points and limits, so this has to come first.
void growRole(Player& player, const Standing& standing) {
    player.roleTbMsg = {{RoleAttMsg::level, standing.level},
                        {RoleAttMsg::jinhua, (standing.level - 1) / tbGameConst::addMaxLev},
                        {RoleAttMsg::zhuansheng, standing.rebirths}};
    player.values[otherDBMsgID::GuideID] = 1;
    // Level 205 gives 1 + 20 = 21.
    player.values[otherDBMsgID::curRoleSkilGWlLev] = 1 + standing.level / 10;
    player.lists[tbIntegerKEy::baokulev] = {1 + standing.floor / 8};
    standOnFloor(player, standing.floor);
    for (Int index = 1; index <= tbGameConst::SkillMaxNum; ++index) {
        // Each skill trails the one before by 5 levels. At level 205 the first would be 51, the
        // second 46 and the eleventh 1, before the cap; from there on the result is negative and
        // nothing is stored.
        const Int level = std::min(standing.level / 4 - 5 * (index - 1), formulas::maxRoleSkillLevel(player));
        if (level > 0) player.skillLevels[index] = level;
    }
}

/// Two points in each talent open one tier after the other. A quarter of the points stay free.
void learnTalents(Call& call) {
    // Whole division rounds the share down: of 10 points owned, 7 are spent.
    Int points = formulas::talentPointsOwned({call.player, call.tables}) * 3 / 4;
    for (auto& [position, talent] : call.player.talents) {
        // The least of 2, the points left and the talent's own limit. Seven points over talents
        // that allow 2 go 2, 2, 2, 1, and the rest get 0.
        talent.lev = std::min({Int{2}, points, call.tables.rowOrBlank<cfg::tianfu_D>(talent.cfgID).maxLev});
        points -= talent.lev;
    }
}

std::vector<Int> runesOfLevel(const cfg::Tables& tables, Int level) {
    std::vector<Int> runes;
    for (const auto& row : tables.getCfgMsg<cfg::rune_D>()) {
        if (row.lev == level) runes.push_back(row.key);
    }
    return runes;
}

// Puts one piece into every worn slot for which the first dungeon drops something by the floor in
// gear. A slot with no such kind stays bare.
void dress(Call& call, const Standing& standing) {
    for (Int slot = 1; slot <= kWornSlots; ++slot) {
        auto kinds = equipmentFoundOn(call.tables, 1, standing.gear);
        std::erase_if(kinds, [&](Int kind) { return formulas::equipmentRow(call.tables, kind).nType != slot; });
        if (kinds.empty()) continue;
        // The last kind in the list is taken, so the kind is not left to chance.
        equInfo piece = makeEquipment(call, kinds.back(), standing.quality, standing.gear);
        piece.inRole = 1;
        // Each line is raised by 0 to quality - 1, and QHLev has to grow by the same amounts, as
        // it holds their total.
        for (Int line = 1; line <= piece.QHAttLev.size(); ++line) {
            piece.QHAttLev.set(line, call.random.between(0, standing.quality - 1));
            piece.QHLev += piece.QHAttLev[line];
        }
        // Stops before runeNum, so the last socket stays empty: a piece with 3 gets runes in
        // sockets 1 and 2.
        for (Int socket = 1; socket < piece.runeNum; ++socket) {
            // Rune levels follow quality by halves: quality 1 gives 1, 6 gives 3 and 7 gives 4.
            piece.runeMsg.set(socket, pickOne(call.random, runesOfLevel(call.tables, (standing.quality + 1) / 2)));
        }
        // The worn slot names the piece by id, while inRole marks the piece itself. Both have to
        // agree.
        call.player.tbZbID.set(slot, piece.id);
        giveEquipment(call, piece);
    }
}

// Makes a pet of a kind found in the first dungeon, with its growth rolled around the role's
// level. For level 205 that is pet level 52 to 103 and 0 to 10 stars.
petInfo raisedPet(Call& call, const Standing& standing, Int quality) {
    petInfo pet = makePet(call, pickOne(call.random, petsFoundIn(call.tables, 1, standing.level)), quality);
    pet.Level = call.random.between(1 + standing.level / 4, 1 + standing.level / 2);
    pet.starLev = call.random.between(0, standing.level / 20);
    // At most one point short of what the next star asks for, so no pet starts with a star already
    // due.
    pet.nExp = call.random.between(0, formulas::starExperience(call.tables, pet.starLev + 1) - 1);
    return pet;
}

void deployPets(Call& call, const Standing& standing) {
    Slots& slots = call.player.lists[tbIntegerKEy::BatPetMsg];
    for (Int slot = 1; slot <= standing.pets; ++slot) {
        // Varies the quality by slot but never below 1. Quality 6 gives 5, 4, 6, 5, 4 in slots 1
        // to 5.
        petInfo pet = raisedPet(call, standing, std::max<Int>(standing.quality - slot % 3, 1));
        pet.batIndex = slot;
        // The slot number serves as the skill's family, so no two deployed pets get the same one
        // here.
        pet.skillMsg.set(2, petSkillId(slot, (standing.quality + 1) / 2));
        slots.set(slot, pet.id);
        givePet(call, pet);
    }
    // One free slot after the last pet, unless all are taken. The slots beyond it keep the lock
    // from startOut.
    if (standing.pets < kBattleSlots) slots.set(standing.pets + 1, kEmptySlot);
}

/// Leaves half of the slots to activate.
void wakeSpirits(Call& call) {
    for (Int race = 1; race <= kRaces; ++race) {
        for (Int slot = 1; slot <= kSpiritSlotsPerRace / 2; ++slot) {
            // For slot 1 this replaces the spirit that startOut put there.
            spiritSlotInfo spirit = makeSpiritSlot(call, spiritSlotId(race, slot));
            spirit.nExp = call.random.between(0, 12'000);
            call.player.spiritSlots[spirit.id] = spirit;
        }
    }
}

// Turns a newcomer into an account of the given standing. growRole goes first, because talent
// points are worked out from the player it fills.
void season(Call& call, const Standing& standing) {
    growRole(call.player, standing);
    learnTalents(call);
    dress(call, standing);
    deployPets(call, standing);
    if (standing.rebirths >= kRebirthsForSpirits) wakeSpirits(call);
}

/// Enough of everything to try every button many times.
void fillPurse(Call& call) {
    // More than 32 bits can hold, so amounts have to stay 64-bit all the way through the grant.
    call.grant(g_resCfgId::coin, 8'600'000'000);
    call.grant(g_resCfgId::diamond, 50'000);
    call.grant(g_resCfgId::xueshi, 5'000'000);
    call.grant(g_resCfgId::shuijin, 860);
    call.grant(g_resCfgId::jifen, 2'500);
    for (const Int material :
         {GoodsId::refinedIron, GoodsId::blackIron, GoodsId::evolutionMaterial, GoodsId::rebirthMaterial,
          GoodsId::recastHerb, GoodsId::beastFruit, GoodsId::alchemyStone}) {
        call.grant(material, 500'000);
    }
    call.grant(GoodsId::voucher, 2'000);
    call.grant(GoodsId::runeHammer, 30);
    for (Int sockets = 0; sockets < kRuneSockets; ++sockets) call.grant(GoodsId::socketKit(sockets), 3);
    call.grant(GoodsId::adSkipTicket, 20);
    for (const auto& goods : call.tables.getCfgMsg<cfg::goods_D>()) {
        // The two tests are independent, so goods that meet both are granted twice, 205 in all.
        if (goods.pack > 0) call.grant(goods.key, 5);
        if (goods.starExp > 0) call.grant(goods.key, 200);
    }
}

/// Stops a little short of full, so that the battle still drops things.
void fillBag(Call& call) {
    const auto kinds = equipmentFoundOn(call.tables, 1, kVeteran.gear);
    for (Int count = 0; count < tbGameConst::BagBaseNum - 5; ++count) {
        // Between 64 and 128 with the veteran's gear of 128.
        const Int level = call.random.between(kVeteran.gear / 2, kVeteran.gear);
        // The remainder cycles through the qualities from 1 to kTopQuality, so each turns up about
        // equally often.
        equInfo piece = makeEquipment(call, pickOne(call.random, kinds), 1 + count % kTopQuality, level);
        piece.isClock = piece.yanse == kTopQuality;
        giveEquipment(call, piece);
    }
    for (Int count = 0; count < tbGameConst::basePetNum - 10; ++count) {
        petInfo pet = raisedPet(call, kVeteran, 1 + count % kTopQuality);
        pet.isClock = pet.yanse == kTopQuality;
        givePet(call, pet);
    }
    for (const auto& rune : call.tables.getCfgMsg<cfg::rune_D>()) {
        // Higher runes are rarer: 11, 8, 5 and 2 for levels 1 to 4. Level 5 would come to -1,
        // which is why the condition stops at 4.
        if (rune.lev <= 4) give(call, rune.key, 14 - 3 * rune.lev);
    }
    for (Int family = 1; family <= tbGameConst::petSkillType; ++family)
        give(call, petSkillId(family, 1 + family % 5), 3);
}

void seedVeteran(Call& call) {
    call.account.nickname = "黑石塔老魔";
    season(call, kVeteran);
    fillPurse(call);
    fillBag(call);
    call.player.values[otherDBMsgID::daliyExp] = 300;
    // Moves the clock set by startOut back by half of MaxXSTimeOff, so knowledge is already
    // waiting to be collected.
    call.player.values[otherDBMsgID::lastGetXSTime] = call.now - tbGameConst::MaxXSTimeOff / 2;
    call.player.strings[otherStrDBMsgID::baokuValue1] = "1284300";
}

void seedBot(Call& call, const Standing& standing) {
    std::vector<Int> roles;
    for (const auto& row : call.tables.getCfgMsg<cfg::role_D>()) {
        // The same choice of roles as for a recast, but measured against the standing: the player
        // still has 0 rebirths here, since season has not run yet.
        if (row.openType == 0 && row.openTypeValue <= standing.rebirths) roles.push_back(row.key);
    }
    // at throws for an id outside the range of names instead of reading past the array.
    call.account.nickname = kBotNames.at(static_cast<std::size_t>(call.account.id - kFirstBotId));
    call.player.roleBaseInfoTbMsg[tbRoleBaseID::BOSSID] = pickOne(call.random, roles);
    season(call, standing);
}

// Lays the kind's progress over the common start. Any kind other than these two remains a
// newcomer. collectRole waits until the end because seedBot may have changed the role.
void seed(Call& call, const Seeding& seeding) {
    startOut(call);
    if (seeding.kind == Seeding::Kind::Veteran) seedVeteran(call);
    if (seeding.kind == Seeding::Kind::Bot) seedBot(call, standingOfBot(seeding.strength));
    collectRole(call);
}

}  // namespace

void addSeeding(Features& features) {
    features.observe(seed, Order::First);
}

}  // namespace lair::devserver
