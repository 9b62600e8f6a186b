#pragma once

#include "app/gData/tbMsg/Store.h"
#include "player/formulas/DailyLevel.h"

namespace lair {

/// The daily tasks, the level that they earn, and the achievements. A list that did not come changes nothing.
class dalitInfoMsg : public Store {
public:
    using Store::Store;

    const Keyed<lilianInfo>& getdalitInfoTbMsg() const { return player().dailyTasks; }
    const lilianInfo* getdalitInfoTbMsg(Int id) const { return findIn(player().dailyTasks, id); }
    void setdalitInfoTbMsg(const lilianInfo& task) { player().dailyTasks[task.id] = task; }
    void setdalitInfoTbMsgAll(const WireMap<proto::lilianInfo>& tasks);

    const Keyed<achieveInfo>& getchengjiuTbMsg() const { return player().achievements; }
    const achieveInfo* getchengjiuTbMsg(Int id) const { return findIn(player().achievements, id); }
    void setchengjiuTbMsg(const achieveInfo& achievement) { player().achievements[achievement.id] = achievement; }
    void setchengjiuTbMsgAll(const WireMap<proto::achieveInfo>& achievements);

    /// By default for the player's own experience.
    formulas::DailyLevel mathDalitLev(std::optional<Int> experience = {}) const;
    Int mathDalitMaxLev() const { return formulas::maxDailyLevel(player()); }
};

}  // namespace lair
