#pragma once

// The keys and constants that the client and the game server agree on. Saved games hold these numbers: add, never
// renumber.

#include "platform/core/Int.h"
#include "public/define/CfgIds.h"
#include "public/define/Numbered.h"

namespace lair {

/// Ids of the whole numbers that the server stores for a player.
namespace otherDBMsgID {
inline constexpr Int GuideID = 1;  ///< 1 turns the guide off
inline constexpr Int mapType = 2;  ///< the chosen dungeon
inline constexpr Int leaveGameTime = 3;
inline constexpr Int loginDate = 4;  ///< days logged in
inline constexpr Int bagBuyBum = 5;  ///< bag extensions bought
inline constexpr Int petMaxBuy = 6;  ///< pet list extensions bought
inline constexpr Int addCLXY = 7;    ///< extra materials, as the client reports it
inline constexpr Int addCoinXY = 8;  ///< extra coins, likewise
inline constexpr Int tongshuai = 9;  ///< command, likewise
inline constexpr Int baokuKillValue1 = 10;
inline constexpr Int chengjiuLev = 11;        ///< achievement chapter
inline constexpr Int daliyExp = 12;           ///< daily task experience
inline constexpr Int curRoleSkilGWlLev = 13;  ///< comprehension level
inline constexpr Int lastGetXSTime = 14;      ///< when knowledge was last collected
inline constexpr Int curTianfuID = 15;        ///< position of the talent in research
inline constexpr Int curTianfuIDStarTime = 16;
inline constexpr Int tianfReloadNum = 17;  ///< talent re-rolls used
inline constexpr Int daoyukey = 18;        ///< the player's island
inline constexpr Int daoyuStarTime = 19;
inline constexpr Int daoyuEndTime = 20;
inline constexpr Int xinshouLib = 21;  ///< 1 once the newcomer pack is bought
inline constexpr Int yuekaNum = 22;    ///< monthly cards held
inline constexpr Int yuekaGetTimes = 23;
inline constexpr Int yuekaTXZNum = 24;
inline constexpr Int yuekaTXZGetTimes = 25;
inline constexpr Int maxMapID = 26;
inline constexpr Int batMaxMapID = 27;
inline constexpr Int jlBatNuyNum = 28;
inline constexpr Int adsHDTime = 29;
inline constexpr Int adsHDNum = 30;
inline constexpr Int zskOpenTime0 = 100;  ///< the first of ten in a row
inline constexpr Int zskGetTime0 = 110;   ///< the first of ten in a row
}  // namespace otherDBMsgID

/// Ids of the texts that the server stores for a player. The three treasuries must keep the lowest.
namespace otherStrDBMsgID {
inline constexpr Int baokuValue1 = 1;
inline constexpr Int baokuValue2 = 2;
inline constexpr Int baokuValue3 = 3;
}  // namespace otherStrDBMsgID

/// Ids of the lists of whole numbers that the server stores for a player.
namespace tbIntegerKEy {
inline constexpr Int BatPetMsg = 1;    ///< by battle slot: -1 locked, 0 empty, else the pet's id
inline constexpr Int baokulev = 2;     ///< the treasury level is the first entry
inline constexpr Int fubenCurLev = 3;  ///< current floor by dungeon
inline constexpr Int fubenMaxLev = 4;  ///< best floor by dungeon
inline constexpr Int equFj = 5;        ///< by quality: 1 decomposes such equipment as it drops
inline constexpr Int cwFj = 6;         ///< by quality: 1 releases such pets as they are caught
inline constexpr Int baozID = 7;
inline constexpr Int changeEquFlash = 8;  ///< the saved set of equipment
}  // namespace tbIntegerKEy

/// Ids of the role's base info.
namespace tbRoleBaseID {
inline constexpr Int BOSSID = 1;        ///< the role's row of `role_D`
inline constexpr Int BOSSIDBianyi = 2;  ///< 1 for a variant
inline constexpr Int NewPetID = 11;
}  // namespace tbRoleBaseID

/// What a rewarded video is watched for.
namespace g_tbAdsReward {
inline constexpr Int QianDuoNum = 1;    ///< more island grabs
inline constexpr Int LoginNum = 2;      ///< today's sign-in
inline constexpr Int LoginNumBU = 3;    ///< a missed sign-in
inline constexpr Int bzDouble = 4;      ///< a treasure doubled
inline constexpr Int chongzhiAds = 5;   ///< a free offer of the voucher shop
inline constexpr Int lilianDel = 6;     ///< a daily task swapped
inline constexpr Int lilianAdsDel = 7;  ///< a daily task swapped, and the swap counter zeroed
inline constexpr Int shopFree = 8;      ///< a free shop row
inline constexpr Int adsHDNum = 9;
inline constexpr Int adsHDNumBZ = 10;
inline constexpr Int ysAdsBoss = 11;
}  // namespace g_tbAdsReward

/// So many of one kind of goods.
struct GoodsAmount {
    Int id = 0;
    Int amount = 0;
};

/// The prices and limits that the client shows and the server enforces. Prices are in diamonds unless they say
/// otherwise.
namespace tbGameConst {
// The role's growth.
inline constexpr Int addMaxLev = 20;     ///< levels that each evolution allows
inline constexpr Int baseMaxJinjie = 4;  ///< evolutions before the first rebirth
inline constexpr Int addJinjie = 3;      ///< further evolutions for each rebirth
inline constexpr Int addzizhi = 1;       ///< aptitude for each evolution
inline constexpr Int chongzhu = 100;     ///< herbs for a recast, before rebirths
inline constexpr Int chongzhuZs = 50;    ///< price of new recast offers

// Role skills.
inline constexpr Int SkillMaxNum = 6;
inline constexpr Int baseSkillMaxLev = 20;
inline constexpr Int skillMaxLev = 10;     ///< further skill levels for each rebirth
inline constexpr Int ganwuSpeed = 10;      ///< seconds between two gains of knowledge
inline constexpr Int MaxXSTimeOff = 7200;  ///< seconds for which knowledge gathers uncollected

// Talents.
inline constexpr Int initTianfuNum = 3;
inline constexpr Int baseTianfuNum = 10;  ///< most points before the first rebirth
inline constexpr Int addTianfuNum = 5;    ///< further points for each rebirth
inline constexpr Int tfReloadZs = 100;    ///< price of a reset

// Bag and pets.
inline constexpr Int BagBaseNum = 50;
inline constexpr Int BagBuyaddNum = 5;
inline constexpr Int BagBuyZs = 20;
inline constexpr Int basePetNum = 30;
inline constexpr Int petBagBuyaddNum = 5;
inline constexpr Int petBagBuyZs = 20;
inline constexpr Int maxPetStarLev = 36;
inline constexpr Int petSkillType = 30;     ///< families of pet skills
inline constexpr Int needNumTL = 10;        ///< alchemy stones to refine a pet whose best skill has grade 1
inline constexpr Int needNumTLRation = 15;  ///< further stones for each higher grade

// Dungeons.
inline constexpr Int batEnemyNum = 5;
/// The rebirths that open each dungeon. The client holds this number against the dungeon's own best floor, so the
/// server opens one by raising that floor to it.
inline constexpr Numbered<Int, 3> mapOpenNeed{{0, 2, 4}};

// Daily limits and the shop.
inline constexpr Int maxDQNum = 10;       ///< island grabs
inline constexpr Int daoyumaxNumTT = 20;  ///< skip tickets from islands
inline constexpr Int daoyumaxNumDj = 20;  ///< vouchers from islands
inline constexpr Int bzShuangNum = 5;     ///< treasure doublings
inline constexpr Int reloadShopNum = 5;   ///< shop refreshes
inline constexpr Int reloadShop = 20;     ///< price of a shop refresh
inline constexpr Int dalitMaxLev = 40;    ///< further daily task levels for each rebirth
inline constexpr Int maxVip = 15;

/// The share of its level that a piece or a pet hands on in an inheritance, by its quality.
inline constexpr Numbered<double, 8, 0> jichengRation{{0.5, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 1}};

/// What an inheritance costs, by the hundreds of levels gained.
inline constexpr auto jichengCL = [] {
    Numbered<GoodsAmount, 20> costs{};
    Int amount = 0;
    for (GoodsAmount& cost : costs.entries) cost = {GoodsId::alchemyStone, amount += 50};
    return costs;
}();
}  // namespace tbGameConst

inline constexpr Int g_MAXZhuanShenglev = 10;  ///< most rebirths
inline constexpr Int g_MAXDalitlev = 500;      ///< highest daily task level
inline constexpr Int g_MAXEquQH = 12;          ///< highest enhancement of a hero's equipment
inline constexpr Int maxHeroLev = 200;

}  // namespace lair
