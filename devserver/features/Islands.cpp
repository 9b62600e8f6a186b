// Grabbing islands, attaching to them and collecting their yield. The client fights the duel and reports its result.

#include "devserver/Feature.h"
#include "devserver/rules/Deeds.h"
#include "devserver/rules/Sea.h"
#include "devserver/rules/Standing.h"
#include "devserver/rules/Videos.h"
#include "proto/request_daoyuInfo.h"
#include "proto/response_daoyuInfo.h"

namespace lair::devserver {
namespace {

// The value of `value1` in a duel report that counts as a victory. Any other value, or none, is
// taken as a defeat. `takeOver` sends the same number back with the result.
constexpr Int kWon = 1;
/// Of what the beaten occupant had gathered, on top of what they keep.
constexpr Int kLootPercent = 20;
// The most entries that `addToLog` keeps for one resident.
constexpr Int kLogLength = 30;

// Kept per player between requests: `grab` notes the pending duel here and `duelResult` settles
// it, while the log is filled by what visitors do.
struct Islander {
    static constexpr const char* kName = "islands";

    // The grab whose duel has not been reported yet.
    Int grabbedIsland = 0;
    // The occupant when the grab began. `duelResult` compares it with the current one, as the
    // island may change hands during the duel.
    Int grabbedFrom = 0;
    Keyed<islandLogInfo> log;
};

// Callers that move the player read this before the move, so that their answer can show the island
// left behind as well as the new one.
Int ownIsland(const Call& call) {
    return call.player.value(otherDBMsgID::daoyukey);
}

/// An answer that carries these islands, as far as they exist.
proto::response_daoyuInfo about(Call& call, Int code, const std::vector<Int>& ids = {}) {
    Keyed<islandInfo> shown;
    for (const Int id : ids) {
        // Callers may pass a former home that names no island. Such an id is left out of the
        // answer instead of failing it.
        if (islands(call).contains(id)) shown[id] = shownIsland(call, id);
    }
    return {.status = Status::ok, .nType = code, .daoyuInfo = toWire(shown)};
}

// Writes into the resident's log, with the visitor's standing as it is now, and returns a copy of
// the new entry.
islandLogInfo addToLog(Call& resident, const Account& visitor, Int result, Int when) {
    Keyed<islandLogInfo>& log = resident.state<Islander>().log;
    // Ids continue from the highest one present, so they keep rising after old entries have gone.
    const Int id = log.empty() ? 1 : log.rbegin()->first + 1;
    // Entry 31 removes entry 1 and leaves 2 to 31, which is 30 entries. For the first 30 ids there
    // is nothing to remove.
    log.erase(id - kLogLength);
    return log[id] = {.id = id, .nTime = when, .result = result, .tbUserMsg = standingOf(visitor)};
}

/// Tells one of an island's residents what the player has just done there.
void report(Call& call, Int residentId, Int islandId, Int result) {
    // From here on, state and answers belong to the resident, while the standing in the entry is
    // that of the acting player.
    Call& resident = call.other(residentId);
    const islandLogInfo entry = addToLog(resident, call.account, result, call.now);
    proto::response_daoyuInfo news = about(call, IslandAnswer::visited, {islandId});
    news.daoyuOldInfo = {{{entry.id, toWire(entry)}}};
    // A repelled attack leaves `value` unset; the other results are passed on in it.
    if (result != islandLogInfo::kRepelled) news.value = result;
    resident.answer(news);
    resident.answer(about(call, IslandAnswer::ownYield));
}

// The checks that `grab` and `attach` share. The result refers to the island itself, so what the
// callers change there lasts.
islandInfo& openIsland(Call& call, const proto::request_daoyuInfo& request) {
    islandInfo& island = islandAt(call, request.id.value_or(0));
    require(!island.resting(), "岛上资源已被开采完毕");
    require(island.userID != call.account.id, "你已经是这座岛的岛主");
    return island;
}

// Reached from `grab` when the island is free and from `duelResult` after a victory. The former
// occupant is paid and remembered first, then the island changes hands, and only then are the
// residents and the player told.
void takeOver(Call& call, islandInfo& island) {
    // A copy, because `occupy` changes the island while the report further down still needs the
    // former occupant.
    const islandInfo before = island;
    const Int formerHome = ownIsland(call);
    // A free island has nobody to pay, so `payYield` is not called for it. The time is counted
    // from the old `nTime`, which is why this comes before `occupy`.
    const bool looted =
        before.occupied() && payYield(call, island, secondsGathered(call, island, island.nTime), kLootPercent);
    occupy(call, island);
    record(call, Deed::islandGrabbed);

    if (before.occupied()) report(call, before.userID, island.id, islandLogInfo::kTaken);
    for (const Int attached : island.tbYifu) report(call, attached, island.id, islandLogInfo::kOccupantBeaten);
    proto::response_daoyuInfo result = about(call, IslandAnswer::grabResult, {formerHome, island.id});
    result.value = kWon;
    // Zero when the island was free or `payYield` had nothing to report, otherwise 20.
    result.value1 = looted ? kLootPercent : 0;
    call.answer(result);
    call.answer(about(call, IslandAnswer::ownYield));
}

void all(Call& call, const proto::request_daoyuInfo&) {
    std::vector<Int> ids;
    for (const auto& [id, island] : islands(call)) ids.push_back(id);
    call.answer(about(call, IslandAnswer::all, ids));
}

/// The request names the island that the screen has chosen, which after a loss need not be the player's.
void collect(Call& call, const proto::request_daoyuInfo&) {
    // Read before the settling, so that the answer shows the island the player had when the
    // request came in.
    const Int home = ownIsland(call);
    require(settleStay(call), "还没有可以领取的资源");
    call.answer(about(call, IslandAnswer::collected, {home}));
}

void grab(Call& call, const proto::request_daoyuInfo& request) {
    islandInfo& island = openIsland(call, request);
    // The count includes this attempt: with a limit of 5 the fifth passes and the sixth is
    // refused. A grab is counted when it starts, whether the island is free or the duel is lost
    // later.
    require(call.countDaily(g_TaskStatisticsType::Daily_DaoyuGetNum) <= tbGameConst::maxDQNum, "今日抢夺次数已用完");
    Islander& islander = call.state<Islander>();
    // Zero for a free island, which needs no duel. It also replaces any earlier grab, so only the
    // latest one can be reported.
    islander.grabbedIsland = island.occupied() ? island.id : 0;
    islander.grabbedFrom = island.userID;
    if (!island.occupied()) return takeOver(call, island);
    // The island stays with its occupant until `duelResult` hears of a victory. The status carries
    // the island's id here, not a status code.
    call.answer(proto::response_daoyuInfo{.status = island.id, .nType = IslandAnswer::grabAccepted});
}

void duelResult(Call& call, const proto::request_daoyuInfo& request) {
    Islander& islander = call.state<Islander>();
    // Taking the id out while reading it lets each grab be settled once: a repeated report finds 0
    // and is refused.
    const Int grabbed = std::exchange(islander.grabbedIsland, 0);
    require(grabbed > 0 && request.id == grabbed, "没有进行中的抢夺");
    islandInfo& island = islandAt(call, grabbed);
    // A victory over the earlier occupant gives no claim against whoever holds the island now.
    require(island.userID == islander.grabbedFrom, "岛主已经变更");
    if (request.value1 == kWon) return takeOver(call, island);

    // After a defeat the island is unchanged. Only its occupant hears of it, not those attached.
    report(call, island.userID, island.id, islandLogInfo::kRepelled);
    call.answer(about(call, IslandAnswer::grabResult, {island.id}));
}

void attach(Call& call, const proto::request_daoyuInfo& request) {
    islandInfo& island = openIsland(call, request);
    // Attaching needs an occupant. A free island is taken with `grab` instead.
    require(island.occupied(), "这座岛还没有岛主,可以直接抢夺");
    require(!island.hasAttached(call.account.id), "你已经依附在这座岛");
    require(island.tbYifu.size() < islandInfo::kMostAttached, "依附人数已满");
    // Has to precede `attachTo`, so that the answer covers both the island left and the one
    // joined.
    const Int formerHome = ownIsland(call);
    attachTo(call, island);
    report(call, island.userID, island.id, islandLogInfo::kAttached);
    call.answer(about(call, IslandAnswer::attached, {formerHome, island.id}));
    call.answer(about(call, IslandAnswer::ownYield));
}

void battleLog(Call& call, const proto::request_daoyuInfo&) {
    call.answer(proto::response_daoyuInfo{
        .status = Status::ok, .nType = IslandAnswer::battleLog, .daoyuOldInfo = toWire(call.state<Islander>().log)});
}

void refillGrabs(Call& call, std::optional<Int>) {
    // The first video of the day brings the count to 1 and passes; a second brings 2 and is
    // refused.
    require(call.countDaily(g_TaskStatisticsType::Daily_DaoyuGetAdsNum) == 1, "今日已使用过");
    // Sets the count of grabs back to zero, so the full daily number is available again.
    call.player.counters[dailyCounterKey(g_TaskStatisticsType::Daily_DaoyuGetNum)] = 0;
}

/// The bots take the islands of each kind in turn, the stronger the richer, and leave some free. The second round of
/// them attaches to the last instead.
void settleBots(Call& call) {
    constexpr Int kKinds = 4;
    // One entry for each round of four bots, one bot per kind. Zero is no place but marks the
    // round that attaches.
    constexpr Int kPlaces[] = {1, 0, 3, 5, 6, 8};
    const auto islandOf = [&](Int bot, Int place) -> islandInfo& {
        // Bot 21 is in the last round: 21 % 4 + 1 gives kind 2, and its place is 8.
        return islandAt(call, (bot % kKinds + 1) * islandInfo::kIdsPerKind + place);
    };
    // Runs from the last bot to the first, because the attaching round needs its hosts seated. Bot
    // 21 occupies place 8 of kind 2 before bot 5 attaches there. At most 24 bots take part.
    for (Int bot = std::min<Int>(kBotCount, kKinds * std::ssize(kPlaces)) - 1; bot >= 0; --bot) {
        Call& resident = call.other(kFirstBotId + bot);
        const Int place = kPlaces[bot / kKinds];
        if (place == 0) {
            attachTo(resident, islandOf(bot, std::end(kPlaces)[-1]));
            continue;
        }
        islandInfo& island = islandOf(bot, place);
        occupy(resident, island);
        // Starts the island with up to 75 percent of its capacity on the count, set after `occupy`
        // so that it applies to the new stay.
        island.countResTime = formulas::islandCapacity(call.tables, island) * call.random.between(0, 75) / 100;
        // Moves the bot's own start back by between half an hour and four hours and gives the
        // island the same moment, so the two agree.
        island.nTime = resident.player.values[otherDBMsgID::daoyuStarTime] -= call.random.between(1800, Int{4} * 3600);
    }
}

void openSea(Call& veteran, const WorldOpening&) {
    settleBots(veteran);
    // A past for the veteran, so that the records have something to show.
    constexpr std::pair<Int, Int> kMinutesAgo[] = {{islandLogInfo::kOccupantBeaten, 3000},
                                                   {islandLogInfo::kAttached, 400},
                                                   {islandLogInfo::kRepelled, 130},
                                                   {islandLogInfo::kTaken, 25}};
    // Listed from oldest to newest, so that the log ids rise with time. The visitors are the bots
    // 5, 10, 15 and 20 places after the first.
    for (Int visitor = kFirstBotId; const auto& [result, minutes] : kMinutesAgo) {
        // Goes straight to the log instead of through `report`, so no answers are sent for these
        // invented visits.
        addToLog(veteran, veteran.accounts().at(visitor += 5), result, veteran.now - 60 * minutes);
    }
}

}  // namespace

void addIslands(Features& features) {
    features.on(IslandRequest::all, all);
    features.on(IslandRequest::collect, collect);
    features.on(IslandRequest::grab, grab);
    features.on(IslandRequest::duelResult, duelResult);
    features.on(IslandRequest::battleLog, battleLog);
    features.on(IslandRequest::attach, attach);
    features.on(g_tbAdsReward::QianDuoNum, video<refillGrabs>);
    features.observe(openSea);
}

}  // namespace lair::devserver
