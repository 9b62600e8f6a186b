/*
 * Keeps the timers in a map ordered by id and moves them on once per `Update`. The create and push
 * forms all end in `add`, which gives out the next id and notes it under the owner, if there is
 * one. An owner's list may still name timers that have ended; erasing those again does nothing,
 * since ids are not reused.
 */
#include "app/common/CTimer.h"

#include "platform/core/Errors.h"

namespace lair {

Int CTimer::createLoopTimer(double interval, Owner owner, Func func) {
    return add({.fInterval = interval, .func = std::move(func)}, owner);
}

Int CTimer::createTimer(double interval, Owner owner, Func func) {
    return createLimtCountTimer(1, interval, owner, std::move(func));
}

Int CTimer::createLimtCountTimer(Int count, double interval, Owner owner, Func func) {
    return add({.fInterval = interval, .func = std::move(func), .nCount = count}, owner);
}

Int CTimer::createLimtTimeTimer(double totalTime, double interval, Owner owner, Func func) {
    return add({.fInterval = interval, .func = std::move(func), .nTime = totalTime}, owner);
}

Int CTimer::pushLoopTimer(double interval, Func func) {
    return createLoopTimer(interval, nullptr, std::move(func));
}

Int CTimer::pushTimer(double interval, Func func) {
    return createTimer(interval, nullptr, std::move(func));
}

Int CTimer::pushLimtCountTimer(Int count, double interval, Func func) {
    return createLimtCountTimer(count, interval, nullptr, std::move(func));
}

Int CTimer::pushLimtTimeTimer(double totalTime, double interval, Func func) {
    return createLimtTimeTimer(totalTime, interval, nullptr, std::move(func));
}

Int CTimer::add(Timer timer, Owner owner) {
    // The wrapper returns nothing, which `Func` reads as false, so the callback's own result is
    // dropped.
    if (owner) timer.func = [func = timer.func](double dt, bool last) { func(dt, last); };
    timer.nID = ++lastId_;
    tbTimer_[lastId_] = std::make_shared<Timer>(std::move(timer));
    // Works on `lastId_`, so it must come after the id is given out.
    setCurTimerAutoRelease(owner);
    return lastId_;
}

void CTimer::destroyTimerByID(std::optional<Int> id) {
    if (id) tbTimer_.erase(*id);
}

const CTimer::Timer* CTimer::getTimerByID(std::optional<Int> id) const {
    const auto found = id ? tbTimer_.find(*id) : tbTimer_.end();
    return found == tbTimer_.end() ? nullptr : found->second.get();
}

void CTimer::setTimerAutoRelease(Int id, Owner owner) {
    if (owner) tbAutoReleasePanelID_[owner].push_back(id);
}

void CTimer::onPanelClose(Owner owner) {
    const auto owned = tbAutoReleasePanelID_.extract(owner);
    if (!owned) return;
    for (const Int id : owned.mapped()) destroyTimerByID(id);
}

void CTimer::clearAllTimer() {
    tbTimer_.clear();
    tbAutoReleasePanelID_.clear();
}

void CTimer::Update(double dt) {
    // Each timer is looked up afresh, since a callback may add and remove any. Those added wait for the next frame.
    const Int newest = lastId_;
    for (auto next = tbTimer_.begin(); next != tbTimer_.end() && next->first <= newest;) {
        // This copy keeps the timer, and the `nID` read below, alive if the callback destroys it.
        const std::shared_ptr<Timer> timer = next->second;
        if (advance(*timer, dt)) tbTimer_.erase(timer->nID);
        // Searches by id, because the callback may have erased the entry that `next` pointed to.
        next = tbTimer_.upper_bound(timer->nID);
    }
}

/// Tells whether the timer has ended.
bool CTimer::advance(Timer& timer, double dt) {
    timer.nCurInterval += dt;
    // The total runs down every frame and its end fires at once, even in mid-interval. With 1
    // second in total, an interval of 0.6 and frames of 0.25, it fires at 0.75 and, as the last
    // time, at 1.0.
    bool last = timer.nTime && (*timer.nTime -= dt) <= 0;
    if (!last && timer.nCurInterval < timer.fInterval) return false;

    timer.nCurInterval = 0;
    // A count of 3 gives `last` as false, false, true. A count of 0 or less still fires once.
    if (timer.nCount) last = --*timer.nCount <= 0;
    // Stays false when the callback throws, so an error is not taken as a wish to end.
    bool askedToEnd = false;
    errors_.run([&] { askedToEnd = timer.func(dt, last); });
    return last || askedToEnd;
}

}  // namespace lair
