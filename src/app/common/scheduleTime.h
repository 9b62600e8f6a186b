#pragma once

#include "platform/core/Int.h"
#include "platform/scene/Node.h"

namespace lair {

/// Timers that run as actions of a node, and so end with it. A node holds one timer of each kind: starting another
/// replaces it. Only the timer without a node needs an instance.
class scheduleTime {
public:
    explicit scheduleTime(scene::Stage& stage) : stage_(stage) {}

    /// Calls back `count` times, once every interval.
    static void scheduleByTimes(scene::Node& node, double interval, Int count, Callback callback);
    /// The same on a node of its own, which leaves the scene after the last call.
    void scheduleByTimes(const Lifetime& owner, double interval, Int count, Callback callback) const;
    static void stopScheduleByTimes(scene::Node& node);

    static void scheduleForever(scene::Node& node, double interval, Callback callback);
    static void stopScheduleForever(scene::Node& node);
    static bool isScheduleForever(const scene::Node& node);

    /// Calls back once every interval until the total time is used up.
    static void scheduleByOverallTime(scene::Node& node, double interval, double total, Callback callback);
    static void stopScheduleByTime(scene::Node& node);

private:
    scene::Stage& stage_;
};

}  // namespace lair
