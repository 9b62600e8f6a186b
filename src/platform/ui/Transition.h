#pragma once

#include <memory>
#include <string>

#include "platform/core/Lifetime.h"

namespace lair::ui {

class Widget;
struct Timeline;

/// A named animation of a component's children. It runs as an action of the component.
class Transition {
public:
    Transition(Widget& owner, std::shared_ptr<const Timeline> timeline, int actionTag);

    const std::string& name() const;
    /// The length of one run in seconds.
    double duration() const;

    /// Starts from the beginning. `onEnd` is dropped if the transition is stopped, restarted or removed first.
    void play(Callback onEnd = {});
    void stop();
    bool playing() const;

private:
    Widget& owner_;
    std::shared_ptr<const Timeline> timeline_;
    int actionTag_;
};

}  // namespace lair::ui
