/*
 * Applies the server's task answers to the player's counters and to the set of rewards already
 * taken. A full answer replaces both, while a push of changed counters is merged by key and leaves
 * the rewards alone. Pushes are dropped until a full answer has come, because there is no base to
 * merge them into.
 */
#include "app/control/taskConTrol.h"

#include "app/common/_action.h"
#include "player/Wire.h"
#include "proto/response_taskInfo.h"
#include "proto/response_taskReward.h"
#include "public/define/Palette.h"

namespace lair {

namespace {

/// The `itype` of an answer that carries only the counters that have changed.
constexpr Int kChangedCounters = 100;
constexpr Int kNoticeRow = 2;

}  // namespace

void taskConTrol::taskInfo(const proto::response_taskInfo& answer) {
    if (answer.str) {
        app.g_action->ts_vorn_antion(*answer.str, {.colorID = COLOR::WHITE, .testIndex = kNoticeRow, .addCount = true});
    }
    Keyed<Int> counters;
    if (answer.taskStatisticsInfo) counters = fromWire(answer.taskStatisticsInfo->taskStatisticsInfo);

    if (answer.itype != kChangedCounters) {
        hasFullState_ = true;
        app.player->counters = std::move(counters);
        replaceTasks(answer.taskBlob.value_or(proto::taskBlob{}));
    } else if (hasFullState_) {
        // A pushed figure is the new total, not an increment: a counter at 3 that is pushed as 5
        // becomes 5. Counters that the push does not name keep their values.
        for (const auto& [key, count] : counters) app.player->counters[key] = count;
    }
}

void taskConTrol::replaceTasks(const proto::taskBlob& tasks) {
    // Keeps just the kind and id of a task whose reward is taken; a record without the flag counts
    // as not taken.
    const auto keepTaken = [this](Int kind, const WireMap<proto::taskInfo>& records) {
        for (const auto& [id, task] : proto::entries(records)) {
            if (task.reward.value_or(false)) tbTaskInfo_.emplace(kind, id);
        }
    };
    tbTaskInfo_.clear();
    keepTaken(g_TaskType::Daily, tasks.dailyTaskInfo);
    keepTaken(g_TaskType::Achivement, tasks.achivementTaskInfo);
    keepTaken(g_TaskType::Level, tasks.levelTaskInfo);
}

void taskConTrol::taskReward(const proto::response_taskReward& answer) {
    const Int kind = answer.itype.value_or(0);
    // The same three kinds that a full answer fills in. An answer of another kind, or without a
    // task id, changes nothing.
    const bool isKept = kind == g_TaskType::Daily || kind == g_TaskType::Achivement || kind == g_TaskType::Level;
    if (isKept && answer.taskid) tbTaskInfo_.emplace(kind, *answer.taskid);
}

}  // namespace lair
