/*
 * Builds actions out of immutable recipes and the run objects that play them. `makeAction` wraps a
 * recipe in a shared step, and each `start` makes a fresh run, so one action can play on many
 * nodes at once. A frame's time travels through the runs in a `Tick`: a run takes what it needs,
 * leaves the rest for whatever follows and returns true when it is over. Sequences, parallels and
 * repetitions drive other runs in the same way. The functions in `act` only combine these parts.
 */
#include "platform/scene/Action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/ActionRun.h"
#include "platform/scene/Node.h"

namespace lair::scene {

namespace ease {

float linear(float t) {
    return t;
}
float in(float t) {
    return t * t;
}
// `in` played backwards and upside down: fast at first, slow at the end.
float out(float t) {
    return 1 - in(1 - t);
}
// Two half-size copies of `in`, the second one mirrored, which meet at 0.5. At 0.25 the result is
// 0.125, at 0.75 it is 0.875.
float inOut(float t) {
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
float sineInOut(float t) {
    return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
}

// Runs past the target and comes back. At 0.5 it is already at 1.0875, so whoever applies the
// progress must bear values above 1.
float backOut(float t) {
    constexpr float kOvershoot = 1.7F;
    return 1 + in(t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
}

float bounceOut(float t) {
    // A fall and three ever smaller bounces, each a parabola around its own peak.
    const float x = t * 2.75F;
    // Neighbouring parabolas meet at 1, the floor. Half way, `x` is 1.375, which falls in the
    // second piece and gives about 0.766.
    if (x < 1) return in(x);
    if (x < 2) return in(x - 1.5F) + 0.75F;
    if (x < 2.5F) return in(x - 2.25F) + 0.9375F;
    return in(x - 2.625F) + 0.984375F;
}

}  // namespace ease

namespace {

/// Twenty frames of 0.05 s must end a one-second step, whatever their sum rounds to.
constexpr double kRoundingSlack = 1e-9;

/// Turns a recipe and its run class into an action. The run refers to the recipe, which outlives it.
template <class Run, class Recipe>
Action makeAction(Recipe recipe) {
    struct Step final : Action::Step {
        explicit Step(Recipe given) : recipe(std::move(given)) {}
        // The run keeps a reference into this step, so whoever holds the run must hold the action
        // as well, as `RunningAction` does.
        std::unique_ptr<ActionRun> start() const override { return std::make_unique<Run>(recipe); }
        Recipe recipe;
    };
    return Action(std::make_shared<Step>(std::move(recipe)));
}

using Change = std::function<void(Node&, float progress)>;

struct Timed {
    double seconds;
    Easing easing;
    /// Looks at the node when the step begins and gives the change to apply from there. Empty for a delay.
    std::function<Change(const Node&)> begin;
};

class TimedRun final : public ActionRun {
public:
    explicit TimedRun(const Timed& recipe) : recipe_(recipe) {}

    // Takes all the time on offer and hands back the surplus. With 0.98 s of a one-second step
    // behind it, a frame of 0.05 s ends the step and leaves 0.03 s.
    bool advance(Tick& tick) override {
        elapsed_ += tick.secondsLeft;
        const bool over = elapsed_ + kRoundingSlack >= recipe_.seconds;
        // The slack can end a step slightly early, when the difference is below zero, hence the
        // `max`.
        tick.secondsLeft = over ? std::max(0.0, elapsed_ - recipe_.seconds) : 0;
        if (recipe_.begin) {
            // The node is examined at the first advance, not when the run is made, so a step
            // starts from where earlier ones have left the node.
            if (!change_) change_ = recipe_.begin(tick.node);
            // The last call gets exactly 1, whatever the easing rounds to. A step of zero seconds
            // is over at once and so never reaches the division.
            change_(tick.node, over ? 1 : recipe_.easing(static_cast<float>(elapsed_ / recipe_.seconds)));
        }
        return over;
    }

private:
    const Timed& recipe_;
    Change change_;
    double elapsed_ = 0;
};

Action timed(double seconds, Easing easing, std::function<Change(const Node&)> begin) {
    return makeAction<TimedRun>(Timed{seconds, easing, std::move(begin)});
}

/// Moves along a path of offsets. It adds only each frame's share, so several such moves can overlap.
template <class Path>
Action along(double seconds, Easing easing, Path path) {
    return timed(seconds, easing, [path](const Node&) {
        return [path, covered = Vec2{}](Node& node, float progress) mutable {
            const Vec2 offset = path(progress);
            // `covered` remembers the offset applied so far. If a move by 100 goes from progress
            // 0.3 to 0.5, this frame adds 20 to wherever the node is now.
            const Vec2 share = offset - std::exchange(covered, offset);
            // Offsets have y upward and positions have y downward, hence the minus.
            node.setPosition(node.position() + Vec2{share.x, -share.y});
        };
    });
}

template <class Value>
Value mix(Value from, Value to, float progress) {
    // Weighting both ends gives the target itself at progress 1, without a rounding error from a
    // difference.
    return from * (1 - progress) + to * progress;
}

Color mix(Color from, Color to, float progress) {
    const auto channel = [progress](float a, float b) {
        // Adding a half rounds to the nearest value. The clamp is needed because an easing such as
        // `backOut` exceeds 1, and the conversion to a byte would not hold the result.
        return static_cast<std::uint8_t>(std::clamp(mix(a, b, progress) + 0.5F, 0.0F, 255.0F));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// Takes one property of the node from wherever it is to the target.
template <class Value>
Action towards(double seconds, Easing easing, Value (Node::*get)() const, void (Node::*set)(Value), Value target) {
    // Everything is captured by value, because the change lives on after this call. `from` is read
    // anew for each run.
    return timed(seconds, easing, [=](const Node& start) {
        return [=, from = (start.*get)()](Node& node, float progress) { (node.*set)(mix(from, target, progress)); };
    });
}

using Instant = std::function<void(Node&)>;

class InstantRun final : public ActionRun {
public:
    explicit InstantRun(const Instant& recipe) : recipe_(recipe) {}

    // Takes no time: `secondsLeft` stays as it is for the next step.
    bool advance(Tick& tick) override {
        // Trapped here, so that one bad call does not end the timer that made it.
        tick.errors.run([&] { recipe_(tick.node); });
        return true;
    }

private:
    const Instant& recipe_;
};

Action instant(Instant effect) {
    return makeAction<InstantRun>(std::move(effect));
}

class SequenceRun final : public ActionRun {
public:
    explicit SequenceRun(const std::vector<Action>& steps) : steps_(steps) {}

    // Runs as many steps as the frame's time allows. Each step is started only when its turn
    // comes, and an unfinished one is kept in `current_` for the next frame. An empty sequence is
    // over at once.
    bool advance(Tick& tick) override {
        // A callback in the step just finished may have stopped the action, and then no further
        // step may begin.
        for (; next_ < steps_.size() && !tick.stopped; ++next_) {
            if (!current_) current_ = steps_[next_].step().start();
            if (!current_->advance(tick)) return false;
            current_.reset();
        }
        return true;
    }

private:
    const std::vector<Action>& steps_;
    std::size_t next_ = 0;
    std::unique_ptr<ActionRun> current_;
};

class ParallelRun final : public ActionRun {
public:
    explicit ParallelRun(const std::vector<Action>& steps) {
        for (const Action& step : steps) runs_.push_back(step.step().start());
    }

    // Each run gets the whole frame's time, not what its neighbour left. What remains is the
    // smallest remainder: if one run leaves 0.03 s and another 0.01 s, then 0.01 s goes on, as the
    // group lasts as long as its longest member.
    bool advance(Tick& tick) override {
        const double given = tick.secondsLeft;
        for (auto& run : runs_) {
            if (tick.stopped) return true;
            Tick own{tick.node, tick.errors, tick.stopped, given};
            if (run->advance(own)) run.reset();
            tick.secondsLeft = std::min(tick.secondsLeft, own.secondsLeft);
        }
        // Finished runs are only emptied in the loop, since erasing there would upset the
        // iteration.
        std::erase(runs_, nullptr);
        return runs_.empty();
    }

private:
    std::vector<std::unique_ptr<ActionRun>> runs_;
};

struct Repetition {
    Action body;
    std::optional<int> times;  ///< Absent for ever.
};

class RepeatRun final : public ActionRun {
public:
    explicit RepeatRun(const Repetition& recipe) : body_(recipe.body), timesLeft_(recipe.times) {}

    // Starts a new run of the body for each round and carries the surplus over. An endless delay
    // of 0.03 s given 0.1 s completes three rounds and enters the fourth with 0.01 s.
    bool advance(Tick& tick) override {
        // An absent count reads as 1 and so never runs out. A count of zero or less ends at once,
        // without starting the body.
        while (timesLeft_.value_or(1) > 0 && !tick.stopped) {
            // Only for a body started in this pass does unchanged time prove that the whole body
            // took none.
            const bool fresh = !current_;
            const double given = tick.secondsLeft;
            if (fresh) current_ = body_.step().start();
            if (!current_->advance(tick)) return false;
            current_.reset();
            if (timesLeft_) {
                --*timesLeft_;
            } else if (fresh && tick.secondsLeft == given) {
                // An endless body that takes no time runs once a frame.
                tick.secondsLeft = 0;
                return false;
            }
        }
        return true;
    }

private:
    const Action& body_;
    std::optional<int> timesLeft_;
    std::unique_ptr<ActionRun> current_;
};

}  // namespace

namespace act {

Action moveTo(double seconds, Vec2 point, Easing easing) {
    return towards(seconds, easing, &Node::enginePosition, &Node::setEnginePosition, point);
}

Action moveBy(double seconds, Vec2 offset, Easing easing) {
    return along(seconds, easing, [offset](float t) { return offset * t; });
}

// The added arc is zero at both ends and reaches `height` half way. With a height of 40 it stands
// at 30 after a quarter of the progress.
Action jumpBy(double seconds, Vec2 offset, float height, Easing easing) {
    return along(seconds, easing, [=](float t) { return offset * t + Vec2{0, height * 4 * t * (1 - t)}; });
}

// A cubic Bézier curve by repeated mixing. All the points are engine positions, not offsets from
// the start, and the curve sets the position outright, so it does not overlap with other moves as
// `moveBy` does.
Action curveTo(double seconds, Vec2 control1, Vec2 control2, Vec2 point, Easing easing) {
    return timed(seconds, easing, [=](const Node& start) {
        return [=, from = start.enginePosition()](Node& node, float t) {
            const Vec2 middle = mix(control1, control2, t);
            const Vec2 leaving = mix(mix(from, control1, t), middle, t);
            const Vec2 arriving = mix(middle, mix(control2, point, t), t);
            node.setEnginePosition(mix(leaving, arriving, t));
        };
    });
}

Action scaleTo(double seconds, Vec2 scale, Easing easing) {
    // Naming `Vec2` picks the right one of the two `setScale` overloads.
    return towards<Vec2>(seconds, easing, &Node::scale, &Node::setScale, scale);
}

Action scaleTo(double seconds, float scale, Easing easing) {
    return scaleTo(seconds, Vec2{scale, scale}, easing);
}

// Goes straight through the numbers, not the shorter way round: from 350 to 10 degrees turns back
// by 340.
Action rotateTo(double seconds, float degrees, Easing easing) {
    return towards(seconds, easing, &Node::rotation, &Node::setRotation, degrees);
}

// Sets the angle counted from the start, so of two overlapping turns the later write wins.
Action rotateBy(double seconds, float degrees, Easing easing) {
    return timed(seconds, easing, [degrees](const Node& start) {
        return [degrees, from = start.rotation()](Node& node, float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(double seconds, float opacity, Easing easing) {
    return towards(seconds, easing, &Node::opacity, &Node::setOpacity, opacity);
}

Action tintTo(double seconds, Color tint, Easing easing) {
    return towards(seconds, easing, &Node::tint, &Node::setTint, tint);
}

Action tween(double seconds, std::function<void(Node&, float)> apply, Easing easing) {
    // Each run gets its own copy of `apply`, with any state that it captures.
    return timed(seconds, easing, [apply = std::move(apply)](const Node&) { return apply; });
}

Action delay(double seconds) {
    return timed(seconds, ease::linear, nullptr);
}

Action call(Callback callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

// Removal stops all the node's actions, so steps that follow this one in a sequence do not run.
Action removeSelf() {
    return instant(&Node::removeFromParent);
}

Action sequence(std::vector<Action> steps) {
    return makeAction<SequenceRun>(std::move(steps));
}

Action parallel(std::vector<Action> steps) {
    return makeAction<ParallelRun>(std::move(steps));
}

Action repeat(int times, Action body) {
    return makeAction<RepeatRun>(Repetition{std::move(body), times});
}

Action forever(Action body) {
    return makeAction<RepeatRun>(Repetition{std::move(body), std::nullopt});
}

Action after(double seconds, Callback callback) {
    return sequence({delay(seconds), call(std::move(callback))});
}

}  // namespace act
}  // namespace lair::scene
