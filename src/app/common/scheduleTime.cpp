/*
 * Builds repeating timers out of node actions, telling the kinds apart by a tag. The timed kinds
 * turn into a count of ticks, and the stop calls work by tag alone. A timer tied to an owner
 * instead of a node runs on a carrier node added to the scene.
 */
#include "app/common/scheduleTime.h"

#include <algorithm>
#include <limits>

#include "platform/scene/Stage.h"
#include "public/number/Whole.h"

namespace lair {
namespace {

namespace act = scene::act;

constexpr int kByTimes = 100;
constexpr int kByOverallTime = 101;
constexpr int kForever = 102;

// The count is capped before the cast, since a larger value would not fit the `int` that `repeat`
// is given.
scene::Action ticks(Int count, double interval, Callback callback) {
    return act::repeat(static_cast<int>(std::min<Int>(count, std::numeric_limits<int>::max())),
                       act::after(interval, std::move(callback)));
}

}  // namespace

void scheduleTime::scheduleByTimes(scene::Node& node, double interval, Int count, Callback callback) {
    // A count of 0 or less starts nothing and leaves a running timer alone, unlike
    // `scheduleByOverallTime`, which stops it.
    if (count > 0) node.runAction(ticks(count, interval, std::move(callback)), kByTimes);
}

void scheduleTime::scheduleByTimes(const Lifetime& owner, double interval, Int count, Callback callback) const {
    if (count <= 0) return;
    auto& carrier = stage_.scene().addChild(std::make_shared<scene::Node>());
    carrier.runAction(act::sequence({ticks(count, interval, owner.guard(std::move(callback))), act::removeSelf()}),
                      kByTimes);
}

void scheduleTime::stopScheduleByTimes(scene::Node& node) {
    node.stopAction(kByTimes);
}

void scheduleTime::scheduleForever(scene::Node& node, double interval, Callback callback) {
    node.runAction(act::forever(act::after(interval, std::move(callback))), kForever);
}

void scheduleTime::stopScheduleForever(scene::Node& node) {
    node.stopAction(kForever);
}

bool scheduleTime::isScheduleForever(const scene::Node& node) {
    return node.isRunning(kForever);
}

void scheduleTime::scheduleByOverallTime(scene::Node& node, double interval, double total, Callback callback) {
    // 0.3 / 0.1 comes out a hair below 3.
    constexpr double kSlack = 1e-9;
    // With the slack, 0.3 over 0.1 gives 3 ticks; 0.25 over 0.1 gives 2, and the rest is dropped.
    // The test on the interval avoids dividing by zero.
    const Int count = interval > 0 ? floorToInt(total / interval + kSlack) : 0;
    if (count <= 0) return stopScheduleByTime(node);
    node.runAction(ticks(count, interval, std::move(callback)), kByOverallTime);
}

void scheduleTime::stopScheduleByTime(scene::Node& node) {
    node.stopAction(kByOverallTime);
}

}  // namespace lair
