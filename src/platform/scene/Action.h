#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Lifetime.h"

namespace lair::scene {

class Node;

/// The recipe for a timed change of a node: cheap to copy, and good for any number of runs. Time left over when one
/// step ends goes to the next, so a repeated delay never drifts. Points and offsets are engine positions (y upward).
class Action {
public:
    class Step;

    explicit Action(std::shared_ptr<const Step> step) : step_(std::move(step)) {}
    const Step& step() const { return *step_; }

private:
    std::shared_ptr<const Step> step_;
};

/// Maps the fraction of a step's time to the fraction of its change.
using Easing = float (*)(float);

namespace ease {
float linear(float t);
float in(float t);
float out(float t);
float inOut(float t);
float sineInOut(float t);
float backOut(float t);
float bounceOut(float t);
}  // namespace ease

namespace act {
Action moveTo(double seconds, Vec2 point, Easing easing = ease::linear);
Action moveBy(double seconds, Vec2 offset, Easing easing = ease::linear);
Action jumpBy(double seconds, Vec2 offset, float height, Easing easing = ease::linear);
Action curveTo(double seconds, Vec2 control1, Vec2 control2, Vec2 point, Easing easing = ease::linear);
Action scaleTo(double seconds, Vec2 scale, Easing easing = ease::linear);
Action scaleTo(double seconds, float scale, Easing easing = ease::linear);
Action rotateTo(double seconds, float degrees, Easing easing = ease::linear);
Action rotateBy(double seconds, float degrees, Easing easing = ease::linear);
Action fadeTo(double seconds, float opacity, Easing easing = ease::linear);
Action tintTo(double seconds, Color tint, Easing easing = ease::linear);
/// Calls `apply` with the progress, up to exactly 1.
Action tween(double seconds, std::function<void(Node&, float)> apply, Easing easing = ease::linear);
Action delay(double seconds);
/// An empty callback does nothing.
Action call(Callback callback);
Action show();
Action hide();
Action removeSelf();
Action sequence(std::vector<Action> steps);
Action parallel(std::vector<Action> steps);
Action repeat(int times, Action body);
Action forever(Action body);
/// A delay and then a call.
Action after(double seconds, Callback callback);
}  // namespace act

}  // namespace lair::scene
