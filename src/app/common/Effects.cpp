/*
 * Builds each node effect as a list of scene actions that the node then runs, with the caller's
 * callback as one of the steps. The jelly, flight and shake effects run under a tag, the hop and
 * the fade-in without one. Typed text works differently: a repeating schedule on the label
 * lengthens the text at each tick.
 */
#include "app/common/_action.h"
#include "app/common/scheduleTime.h"
#include "platform/core/Utf8.h"

namespace lair {
namespace {

namespace act = scene::act;
using scene::ease::inOut;

constexpr int kJellyTag = 12;
constexpr int kShakeTag = 360;

}  // namespace

void _action::guodongAction(scene::Node& node, const JellyPulse& pulse) {
    constexpr double kRest = 1.5;
    if (pulse.curScale) node.setScale(*pulse.curScale);
    // With `nScale` 1 and `offScale` 0.2 the node goes to 1.2, 0.9 and 1, then rests. The callback
    // belongs to the cycle, so it comes with each repeat.
    const auto cycle = act::sequence({
        act::scaleTo(pulse.nTime, pulse.nScale + pulse.offScale),
        act::scaleTo(pulse.nTime, pulse.nScale - pulse.offScale / 2),
        act::scaleTo(pulse.nTime, pulse.nScale),
        act::after(kRest, pulse.callBack),
    });
    node.runAction(act::repeat(pulse.number, cycle), kJellyTag);
}

void _action::moveByAction(scene::Node& node, std::optional<Vec2> atPos, Vec2 offset, Callback callBack, double nTime) {
    if (atPos) node.setEnginePosition(*atPos);
    node.runAction(act::sequence({act::moveBy(nTime, offset), act::call(std::move(callBack))}), kFlightTag);
}

void _action::dropAction(scene::Node& node, const CoinHop& hop) {
    constexpr double kSlideSeconds = 0.5;
    std::vector steps{act::jumpBy(hop.ntime, hop.pos, hop.height, inOut)};
    // One jump for 1, two for 2, and three for any other value, 0 included. A hop of 40 across and
    // 80 high is followed by 20 and 40, then 10 and 20; `pos.y` counts only in the first.
    if (hop.jumpTimes != 1) steps.push_back(act::jumpBy(hop.ntime, {hop.pos.x / 2, 0}, hop.height / 2, inOut));
    if (hop.jumpTimes != 1 && hop.jumpTimes != 2) {
        steps.push_back(act::jumpBy(hop.ntime, {hop.pos.x / 4, 0}, hop.height / 4, inOut));
    }
    if (hop.toPos) steps.push_back(act::moveTo(kSlideSeconds, *hop.toPos));
    steps.push_back(act::call(hop.callBack));
    // Hides after the callback, which therefore still finds the node as it was.
    if (!hop.show) steps.push_back(act::hide());
    node.runAction(act::sequence(std::move(steps)));
}

void _action::shakeAction(scene::Node& node, float offY, Callback endCallBack) {
    constexpr float kDamping = -0.8F;
    std::vector<scene::Action> steps;
    for (const double seconds : {0.02, 0.02, 0.016, 0.016, 0.016}) {
        steps.push_back(act::moveBy(seconds, {0, offY}));
        offY *= kDamping;
    }
    // The moves do not cancel out: an `offY` of 10 gives 10, -8, 6.4, -5.12 and 4.096, about 7.4
    // in sum. This sets the position to zero, so the node must be one that rests there.
    steps.push_back(act::call([&node] { node.setPosition({}); }));
    steps.push_back(act::call(std::move(endCallBack)));
    node.runAction(act::sequence(std::move(steps)), kShakeTag);
}

void _action::ActionScaleAndFadeIn(scene::Node& node, float scaleBy, Callback callBack, double ntime,
                                   double nDelayTime) {
    // Takes the present scale as the final one, so the node must be at its full size when this is
    // called. Opacity is not set here; the fade starts from what the node has.
    const Vec2 rest = node.scale();
    node.setScale(rest * scaleBy);
    node.runAction(act::sequence({
        act::parallel({act::scaleTo(ntime, rest, inOut), act::fadeTo(ntime, 1)}),
        act::after(nDelayTime, std::move(callBack)),
    }));
}

void showTextActionUI(ui::Widget& label, std::string text, double nTime, Callback endCallBack) {
    label.setText("");
    const auto typed = std::make_shared<std::size_t>(0);
    scheduleTime::scheduleForever(label, nTime, [&label, text = std::move(text), typed, endCallBack] {
        const std::string_view whole = text;
        // `typed` counts bytes but grows by a whole UTF-8 character, so no character is cut. Three
        // characters take three ticks, and a fourth ends the schedule and calls back; an empty
        // text ends at the first tick.
        if (*typed < whole.size()) {
            *typed += utf8::firstCharacter(whole.substr(*typed)).size();
            return label.setText(whole.substr(0, *typed));
        }
        scheduleTime::stopScheduleForever(label);
        if (endCallBack) endCallBack();
    });
}

}  // namespace lair
