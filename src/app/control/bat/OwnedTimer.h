#pragma once

#include <optional>
#include <utility>

#include "app/common/CTimer.h"
#include "platform/core/Lifetime.h"

namespace lair {

/// One timer of the timer service that ends with its holder. Starting it again replaces what was running.
class OwnedTimer {
public:
    explicit OwnedTimer(CTimer& service) : service_(service) {}
    OwnedTimer(const OwnedTimer&) = delete;
    OwnedTimer& operator=(const OwnedTimer&) = delete;
    ~OwnedTimer() { stop(); }

    void once(double seconds, Callback callback) {
        stop();
        id_ = service_.pushTimer(seconds, std::move(callback));
    }
    void repeat(double seconds, Callback callback) {
        stop();
        id_ = service_.pushLoopTimer(seconds, std::move(callback));
    }
    void stop() { service_.destroyTimerByID(std::exchange(id_, std::nullopt)); }

private:
    CTimer& service_;
    std::optional<Int> id_;
};

}  // namespace lair
