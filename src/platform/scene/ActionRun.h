#pragma once

#include <memory>

#include "platform/core/Errors.h"
#include "platform/scene/Action.h"

namespace lair::scene {

/// One frame's time on its way through an action. Each step takes what it needs and leaves the rest.
struct Tick {
    Node& node;
    ErrorTrap& errors;
    const bool& stopped;  ///< Turns true when a callback stops the action that it belongs to.
    double secondsLeft;
};

/// One run of an action step on one node.
class ActionRun {
public:
    virtual ~ActionRun() = default;

    /// True once the step is over.
    virtual bool advance(Tick& tick) = 0;
};

class Action::Step {
public:
    virtual ~Step() = default;

    virtual std::unique_ptr<ActionRun> start() const = 0;
};

/// An action that a node has started, shared between the node, which may stop it, and the stage, which advances it.
struct RunningAction {
    Node* node;
    int tag;
    Action recipe;
    std::unique_ptr<ActionRun> run;
    bool stopped = false;
    bool scheduled = false;
};

}  // namespace lair::scene
