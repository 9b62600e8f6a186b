#pragma once

#include "platform/core/Int.h"

namespace lair {

/// The device's wall clock.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since 1970, with their fraction.
    virtual double now() const = 0;
    Int seconds() const { return static_cast<Int>(now()); }
};

class SystemClock final : public Clock {
public:
    double now() const override;
};

/// A clock that moves only when told to, for playing on virtual time.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double start) : now_(start) {}

    double now() const override { return now_; }
    void advance(double elapsed) { now_ += elapsed; }

private:
    double now_;
};

}  // namespace lair
