#pragma once

#include "app/views/leftover/Views.h"
#include "player/Keyed.h"
#include "public/define/ServerKeys.h"

namespace lair::leftover {

/// Counters of videos, which are saved nowhere, and the times of ten timed entries, which the server keeps.
class adsMsg {
public:
    explicit adsMsg(Context& context) : app(context.app) {}

    void setAdsGetTimes(Int count) { gains_ = count; }
    Int getAdsGetTimes() const { return std::min(gains_, kMostGains); }
    void setAdsTime(Int id, Int time) { times_[id] = time; }
    Int getAdsTime(Int id) const { return valueIn(times_, id); }

    Int getZskOpenTime(Int id, Number index = {}) const {
        return storedValue(app, otherDBMsgID::zskOpenTime0 + index.value_or(id % 10));
    }
    Int getZskGetTime(Int id) const { return storedValue(app, otherDBMsgID::zskGetTime0 + id % 10); }
    // Only the server changes these.
    static Int setZskOpenTime(Int /*id*/, Int time) { return time; }
    static void setZskGetTime(Int /*id*/, Int /*time*/) {}

private:
    static constexpr Int kMostGains = 1000;

    const App& app;
    Int gains_ = 0;
    Keyed<Int> times_;
};

}  // namespace lair::leftover
