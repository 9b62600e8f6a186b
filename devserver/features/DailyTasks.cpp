// The daily tasks: dealt each day, no two of a kind, and advanced by the deeds that the other features record.

#include <algorithm>

#include "cfg/lilianReward_D.h"
#include "cfg/lilian_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Deeds.h"
#include "devserver/rules/Gifts.h"
#include "devserver/rules/Makers.h"
#include "devserver/rules/Videos.h"
#include "player/formulas/Rewards.h"
#include "proto/request_geDaliyMsg.h"
#include "proto/response_geDaliyMsg.h"
#include "public/define/RequestCodes.h"

namespace lair::devserver {
namespace {

using namespace g_TaskStatisticsType;

constexpr Int kTasksPerDay = 8;

struct Deal {
    static constexpr const char* kName = "dailyTasks";

    // Stays 0 until the first deal, then holds the day of the latest one.
    Int day = 0;
};

void send(Call& call, Int nType, const Keyed<lilianInfo>& tasks) {
    call.answer(proto::response_geDaliyMsg{Status::ok, nType, toWire(tasks)});
}

/// Of a kind that the player does not hold.
lilianInfo drawTask(Call& call, Int id) {
    // The kinds still free. In a swap the old task is still in the map, so its own kind is left
    // out as well and never comes straight back. With 8 tasks held, a swap therefore needs a ninth
    // kind in the table.
    std::vector<const cfg::lilian_D*> kinds;
    for (const auto& row : call.tables.getCfgMsg<cfg::lilian_D>()) {
        const auto isOfKind = [&](const auto& entry) { return entry.second.cfgID == row.key; };
        if (std::ranges::none_of(call.player.dailyTasks, isOfKind)) kinds.push_back(&row);
    }
    std::vector<Int> rewards;
    for (const auto& row : call.tables.getCfgMsg<cfg::lilianReward_D>()) rewards.push_back(row.key);

    const cfg::lilian_D& kind = *pickOne(call.random, kinds);
    lilianInfo task{.id = id, .cfgID = kind.key, .reward = pickOne(call.random, rewards), .maxCount = kind.maxCount};
    // This kind follows the player's level instead of adding up deeds. It starts at the present
    // level with a maxCount at least one above it, so it is not finished when dealt: at level 30,
    // a maxCount of 20 becomes 31.
    if (task.cfgID == kReachLevelTask) {
        task.count = call.player.level();
        task.maxCount = std::max(task.maxCount, task.count + 1);
    }
    return task;
}

void deal(Call& call) {
    call.state<Deal>().day = call.today();
    // Yesterday's tasks go first, or their kinds would be barred from today's draw.
    call.player.dailyTasks.clear();
    // Each task is stored before the next is drawn, which is what keeps the kinds apart.
    for (Int id = 1; id <= kTasksPerDay; ++id) call.player.dailyTasks.emplace(id, drawTask(call, id));
}

// Works out the new count without storing it. An unchanged count means that the deed does not
// concern the task. The level task ignores which deed it was, so any deed brings it up to date.
Int countAfter(const Player& player, const lilianInfo& task, const Done& done) {
    if (task.cfgID == kReachLevelTask) return player.level();
    if (task.cfgID != static_cast<Int>(done.deed)) return task.count;
    // For these tasks maxCount is the lowest quality that counts, not a number of deeds: with a
    // maxCount of 4, a deed of quality 3 changes nothing.
    if (formulas::asksForQuality(task) && done.quality < task.maxCount) return task.count;
    return task.count + done.times;
}

void advance(Call& call, const Done& done) {
    Keyed<lilianInfo> moved;
    for (auto& [id, task] : call.player.dailyTasks) {
        // The count stops at the target: with a target of 5, a count of 4 and 3 more deeds give 5,
        // not 7. A task at its target cannot rise again, so it is counted as finished once.
        const Int count = std::min(countAfter(call.player, task, done), formulas::taskTarget(task));
        if (count <= task.count) continue;
        task.count = count;
        moved[id] = task;
        if (formulas::isClaimable(task)) call.countDaily(Daily_rwFinishNum);
    }
    if (!moved.empty()) send(call, DailyTaskAnswer::progress, moved);
}

// Gives the stored task itself, so what the callers change in it is kept.
lilianInfo& openTask(Call& call, const proto::request_geDaliyMsg& request) {
    lilianInfo& task = existing(findIn(call.player.dailyTasks, request.id.value_or(0)), "任务不存在");
    require(task.status != kTaskClaimed, "奖励已经领取");
    return task;
}

void list(Call& call, const proto::request_geDaliyMsg&) {
    send(call, DailyTaskAnswer::all, call.player.dailyTasks);
}

void claim(Call& call, const proto::request_geDaliyMsg& request) {
    lilianInfo& task = openTask(call, request);
    require(formulas::isClaimable(task), "任务还没有完成");
    const auto& reward = existing(call.tables.getCfgMsg<cfg::lilianReward_D>(task.reward), "奖励不存在");
    task.status = kTaskClaimed;
    give(call, reward.value3, reward.value4);
    call.player.values[otherDBMsgID::daliyExp] += reward.exp;
    call.countDaily(Daily_getFinishNum);
    // The client gives a swap back for each claim, and both must agree on when the limit is reached.
    call.countDaily(Daily_lilianAdsNum, 0, -1);
    // The claim is a deed too, and can move another task whose kind asks for it.
    record(call, Deed::taskClaimed);
    send(call, DailyTaskAnswer::claimed, {{task.id, task}});
}

void swapTask(Call& call, const proto::request_geDaliyMsg& request) {
    lilianInfo& task = openTask(call, request);
    // The limit is checked before the permit is asked for, so a swap refused here leaves the
    // permit untouched.
    require(!formulas::mustWatchToSwap(call.player), "今日更换次数已满");
    require(takePermit(call, g_tbAdsReward::lilianDel), "请先观看广告");
    call.countDaily(Daily_lilianAdsNum);
    task = drawTask(call, task.id);
    send(call, DailyTaskAnswer::swapped, {{task.id, task}});
}

// A watched video has to do both: the counter at 0 lifts the limit, and the permit is what
// swapTask takes.
void forgiveSwaps(Call& call, std::optional<Int>) {
    call.player.counters[Daily_lilianAdsNum] = 0;
    leavePermit(call, g_tbAdsReward::lilianDel);
}

void dealAnew(Call& call, const NewDay&) {
    // A second call on the same day keeps the tasks and their progress. The veteran's seeded tasks
    // are kept likewise, since deal has noted the day.
    if (call.state<Deal>().day == call.today()) return;
    deal(call);
    send(call, DailyTaskAnswer::all, call.player.dailyTasks);
}

/// The veteran has finished every third task and is halfway through the others.
void seed(Call& call, const Seeding& seeding) {
    if (seeding.kind != Seeding::Kind::Veteran) return;
    deal(call);
    for (auto& [id, task] : call.player.dailyTasks) {
        const Int target = formulas::taskTarget(task);
        // Tasks 1, 4 and 7 are finished, and a target of 5 puts the others at 2. The larger count
        // wins so that the level task does not fall below the player's level.
        task.count = std::max(task.count, id % 3 == 1 ? target : target / 2);
    }
}

}  // namespace

void addDailyTasks(Features& features) {
    features.on(DailyTaskRequest::all, list);
    features.on(DailyTaskRequest::claim, claim);
    features.on(DailyTaskRequest::swap, swapTask);
    features.on(g_tbAdsReward::lilianAdsDel, video<forgiveSwaps>);
    features.observe(advance);
    features.observe(dealAnew);
    features.observe(seed);
}

}  // namespace lair::devserver
