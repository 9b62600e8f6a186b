#pragma once

#include "app/control/Rules.h"
#include "player/Player.h"
#include "proto/fwd.h"
#include "public/define/TaskKeys.h"

namespace lair {

/// The counters in which the server records what the player has done, and the task rewards already taken.
class taskConTrol {
public:
    explicit taskConTrol(const Rules& context) : app(context) {}

    /// Takes in the full state, or a push of changed counters.
    void taskInfo(const proto::response_taskInfo& answer);
    void taskReward(const proto::response_taskReward& answer);

    /// A daily counter; nothing while the server has not sent it.
    std::optional<Int> getTaskFinishNum(Int counter, Int level = 0) const {
        return copyIn(app.player->counters, dailyCounterKey(counter, level));
    }
    Int getAchivementFinishNum(Int counter, Int level = 1) const { return app.player->lifetimeCount(counter, level); }
    static Int GetAchivementId(Int counter, Int level = 0) { return lifetimeCounterKey(counter, level); }
    /// Changes only the client's copy, which the next full answer replaces. Gives the new count.
    Int addTaskFinishNum(Int key, Int amount) { return app.player->counters[key] += amount; }

    bool rewardTaken(Int kind, Int taskId) const { return tbTaskInfo_.contains({kind, taskId}); }

private:
    void replaceTasks(const proto::taskBlob& tasks);

    const Rules& app;
    bool hasFullState_ = false;
    /// The `g_TaskType` and id of every task whose reward is taken.
    std::set<std::pair<Int, Int>> tbTaskInfo_;
};

}  // namespace lair
