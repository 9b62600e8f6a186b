/*
 * Turns the time spent on an island into materials, fragments and prizes, and puts the result into
 * words. The kind of island selects one of two formulas: pet and equipment islands pay by time
 * alone, while ticket and voucher islands also look at what the player has taken today. The text
 * is built from the same calculation, so the words and the amounts agree for equal input.
 */
#include "player/formulas/Islands.h"

#include "cfg/daoyu_D.h"
#include "public/cfg/Tables.h"
#include "public/define/ServerKeys.h"
#include "public/define/TaskKeys.h"
#include "public/text/Concat.h"

namespace lair::formulas {

namespace {

// One day in seconds.
constexpr Int kLongestStay = 86400;
/// With so many taken in a day an island gives no more, whatever the limit of its kind.
constexpr Int kMostPrizesTaken = 20;

// Only full intervals pay, because the whole-number division comes first: 250 seconds with a
// `ration` of 10 give 2 * 40 = 80 materials. Fragments stop growing after 45,000 seconds and
// prizes after 18,000, but materials go on for the whole day.
IslandYield materialYield(const cfg::Tables& tables, const islandInfo& island, Int seconds) {
    return {.materials = seconds / 100 * (30 + tables.rowOrBlank<cfg::daoyu_D>(island.cfgID).ration),
            .redFragments = std::min<Int>(seconds / 900, 50),
            .prizes = std::min<Int>(seconds / 1800, 10)};
}

// The day's count is kept by kind, so all islands of one kind draw on the same limit. With a limit
// of 5 and 4 taken, 3000 seconds are enough for 2 prizes but give 1.
IslandYield limitedYield(const Player& player, IslandKind kind, Int dailyLimit, Int seconds) {
    const Int taken = player.dailyCount(g_TaskStatisticsType::Daily_DaoyuReward, static_cast<Int>(kind));
    return {.prizes = taken >= kMostPrizesTaken ? 0 : std::min(seconds / 1200, dailyLimit - taken)};
}

}  // namespace

Int islandCapacity(const cfg::Tables& tables, const islandInfo& island) {
    // `resMaxTimeRation` is a percentage: 7200 seconds at 150 make 10,800. Multiplying before
    // dividing keeps the fraction from being lost early.
    return tables.rowOrBlank<cfg::daoyu_D>(island.cfgID).resMaxTime * island.resMaxTimeRation / 100;
}

IslandYield islandYield(const Subject& who, const islandInfo& island, Int seconds) {
    // A negative stay, as from clocks that disagree, counts as none. The island's own capacity is
    // not applied here, so a caller that wants it has to limit the seconds first.
    const Int stay = std::clamp<Int>(seconds, 0, kLongestStay);
    switch (const IslandKind kind = island.kind()) {
        case IslandKind::pets:
        case IslandKind::equipment: return materialYield(who.tables, island, stay);
        case IslandKind::skipTickets: return limitedYield(who.player, kind, tbGameConst::daoyumaxNumTT, stay);
        case IslandKind::vouchers: return limitedYield(who.player, kind, tbGameConst::daoyumaxNumDj, stay);
    }
    // An unknown kind of island yields nothing.
    return {};
}

std::string islandYieldText(const Subject& who, const islandInfo& island, Int seconds) {
    const IslandYield yield = islandYield(who, island, seconds);
    const std::string materials = concat("材料", yield.materials, "|红色碎片", yield.redFragments);
    switch (island.kind()) {
        case IslandKind::pets: return concat(materials, "|宠物", yield.prizes);
        case IslandKind::equipment: return concat(materials, "|装备", yield.prizes);
        case IslandKind::skipTickets: return concat("跳过卷", yield.prizes);
        case IslandKind::vouchers: return concat("代金卷", yield.prizes);
    }
    return {};
}

}  // namespace lair::formulas
