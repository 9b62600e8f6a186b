#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Int.h"

namespace lair {

class ErrorTrap;

/// The timers that belong to no node, such as the dungeon battle's loop. A timer fires at most once a frame and drops
/// the time beyond its interval, so it never catches up.
class CTimer {
public:
    /// A timer's callback. It takes `(double frameSeconds, bool last)` or nothing, and may return true to end its
    /// timer.
    class Func {
    public:
        template <class Function>
        requires(!std::same_as<Function, Func>) Func(Function function)
            : call_([function = std::move(function)]([[maybe_unused]] double dt, [[maybe_unused]] bool last) mutable {
                  if constexpr (std::invocable<Function&, double, bool>) {
                      return asksToEnd(function, dt, last);
                  } else {
                      return asksToEnd(function);
                  }
              }) {}

        bool operator()(double dt, bool last) const { return call_(dt, last); }

    private:
        template <class Function, class... Arguments>
        static bool asksToEnd(Function& function, Arguments... arguments) {
            if constexpr (std::same_as<std::invoke_result_t<Function&, Arguments...>, bool>) {
                return function(arguments...);
            } else {
                function(arguments...);
                return false;
            }
        }

        std::function<bool(double, bool)> call_;
    };

    /// With neither `nCount` nor `nTime` it loops until it is ended.
    struct Timer {
        double fInterval = 0;
        Func func;
        std::optional<Int> nCount;    ///< Firings left.
        std::optional<double> nTime;  ///< Seconds left.
        double nCurInterval = 0;
        Int nID = 0;
    };

    /// A window or panel, by identity, or null. An owned timer ends with its owner's release, never by its result.
    using Owner = const void*;

    explicit CTimer(ErrorTrap& errors) : errors_(errors) {}

    // Each returns the new timer's id. Ids are never used twice.
    Int createLoopTimer(double interval, Owner owner, Func func);
    Int createTimer(double interval, Owner owner, Func func);
    Int createLimtCountTimer(Int count, double interval, Owner owner, Func func);
    Int createLimtTimeTimer(double totalTime, double interval, Owner owner, Func func);
    Int pushLoopTimer(double interval, Func func);
    Int pushTimer(double interval, Func func);
    Int pushLimtCountTimer(Int count, double interval, Func func);
    Int pushLimtTimeTimer(double totalTime, double interval, Func func);

    void destroyTimerByID(std::optional<Int> id);
    const Timer* getTimerByID(std::optional<Int> id) const;

    void setTimerAutoRelease(Int id, Owner owner);
    void setCurTimerAutoRelease(Owner owner) { setTimerAutoRelease(lastId_, owner); }
    void onPanelClose(Owner owner);
    void releasePanelAllTime(Owner owner) { onPanelClose(owner); }
    void clearAllTimer();
    void destroy() { clearAllTimer(); }

    void Update(double dt);

private:
    Int add(Timer timer, Owner owner);
    bool advance(Timer& timer, double dt);

    ErrorTrap& errors_;
    /// Shared, so that a timer outlives being destroyed from its own callback.
    std::map<Int, std::shared_ptr<Timer>> tbTimer_;
    std::map<Owner, std::vector<Int>> tbAutoReleasePanelID_;
    Int lastId_ = 0;
};

}  // namespace lair
