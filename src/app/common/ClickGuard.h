#pragma once

#include <optional>

#include "platform/core/Int.h"

namespace lair {

struct Frame;

/// Lets one click a second through, over all the buttons that ask it.
class ClickGuard {
public:
    explicit ClickGuard(Frame& app) : app(app) {}

    /// True when the click is to be ignored; the player has then been told so.
    bool CheckLoginClick() { return refuses(lastAccepted_, 1); }
    /// The same rule for a caller that keeps its own time of the last accepted click.
    bool refuses(std::optional<Int>& lastAccepted, Int pauseSeconds);

private:
    Frame& app;
    std::optional<Int> lastAccepted_;
};

}  // namespace lair
