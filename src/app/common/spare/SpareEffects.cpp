/*
 * Animates nodes, labels and progress bars that the caller passes in. Most functions build a chain
 * of steps from scene::act and start it on the node, many of them through `play`, so they return
 * before the motion is over and report by callbacks placed in the chain. Effects that share a tag
 * cut each other short. Countdowns and number counts run on scheduled ticks instead, with their
 * progress in a shared counter that the tick's callback keeps alive. Where an effect returns to a
 * home place or scale, it uses the one read at the call.
 */
#include "app/common/spare/SpareEffects.h"

#include "app/common/_action.h"
#include "app/common/scheduleTime.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "public/number/BigNum.h"
#include "public/text/TimeText.h"

namespace lair::effects {
namespace {

using namespace scene::act;
using scene::Action;
using scene::Easing;
using scene::ease::bounceOut;
using scene::ease::inOut;
using scene::ease::linear;

/// An effect replaces the one that runs under its tag.
enum Tag {
    kBreath = 10,
    kFlash = 11,
    kFlight = _action::kFlightTag,
    kPulse = 18,
    kSlide = 22,
    kJolt = 50,
    kLunge = 51,
    kEntrance = 52,
    kBounce = 56,
    kNoticePop = 88,
    kTapWobble = 102,
    kTumble = 103,
    kLift = 115,
    kWobble = 1009,
};

// Without a tag the sequence replaces no running effect.
void play(Node& node, std::vector<Action> steps, int tag = Node::kUntagged) {
    node.runAction(sequence(std::move(steps)), tag);
}

// The move is relative, so a negative height sinks. The easing applies to the move alone; the fade
// keeps its own default.
Action riseAndFade(double seconds, float height, float opacity, Easing easing = inOut) {
    return parallel({moveBy(seconds, {0, height}, easing), fadeTo(seconds, opacity)});
}

/// One step for each value, one after the other.
template <class MakeStep>
Action through(std::initializer_list<float> values, MakeStep step) {
    std::vector<Action> steps;
    for (const float value : values) steps.push_back(step(value));
    return sequence(std::move(steps));
}

Action dialogPop(float target, double wait, Callback onEnd) {
    const auto step = [target](float share) { return scaleTo(0.1, target * share); };
    return sequence({through({1.07F, 0.94F, 1.05F, 0.97F, 1}, step), after(wait, std::move(onEnd))});
}

// Centres the node by the design size and hides it first, so that the rise also fades it in. The
// node removes itself after 1 s plus the wait.
void floatNotice(Node& node, float height, double wait) {
    node.setEnginePosition({scene::kDesignSize.width / 2, scene::kDesignSize.height / 2});
    node.setOpacity(0);
    play(node, {riseAndFade(0.5, height, 1), delay(wait), fadeTo(0.5, 0), removeSelf()});
}

std::string timeText(Int seconds, TimeFormat format) {
    if (format == TimeFormat::words) return getStrTimeByS(static_cast<double>(seconds));
    if (format == TimeFormat::twoUnits) return getStrTimeByS4(static_cast<double>(seconds));
    // Hours are not wrapped into days: 3661 gives 01:01:01 and 90000 gives 25:00:00.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

// Texts and bars.

void countdownAction(ui::Widget& label, Int seconds, TimeFormat format, Callback onZero) {
    // Shared, because the tick outlives this call. A negative start counts as 0, and `onZero` then
    // comes at the first tick, not from within this call.
    const auto left = std::make_shared<Int>(std::max<Int>(seconds, 0));
    label.setText(timeText(*left, format));
    scheduleTime::scheduleForever(label, 1, [&label, left, format, onZero] {
        if (*left > 0) label.setText(timeText(--*left, format));
        if (*left > 0) return;
        // Stops before calling back, so that a new countdown which `onZero` starts on this label
        // is not stopped by the old one.
        scheduleTime::stopScheduleForever(label);
        if (onZero) onZero();
    });
}

void textAddAction(ui::Widget& label, double from, double to, Callback onEnd) {
    constexpr int kSteps = 20;
    const auto step = std::make_shared<int>(0);
    scheduleTime::scheduleByTimes(label, 0.02, kSteps, [&label, from, to, step, onEnd] {
        const bool last = ++*step == kSteps;
        // Steps on the way are rounded down, but the last shows `to` itself, so no rounding is
        // left over. From 0 to 50 the first step gives 2.5 and shows 2.
        label.setText(getBigIntByStr(last ? to : std::floor(from + (to - from) * *step / kSteps)).shortText);
        if (last && onEnd) onEnd();
    });
}

void showTextAction(ui::Label& label, std::string text, Callback onEnd) {
    label.setSize({525, label.size().height});
    showTextActionUI(label, std::move(text), 0.1, std::move(onEnd));
}

// Each leg takes the full `seconds`, so the whole lasts fills + 1 times as long. From 30 to 50
// with two fills the bar runs from 30 to its maximum, from 0 to its maximum, then from 0 to 50.
// `onFill` comes after each full leg and `onEnd` once, after the last.
void LoadingBarAction(ui::ProgressBar& bar, double from, double to, double seconds, int fills, Callback onFill,
                      Callback onEnd) {
    bar.setValue(from);
    if (fills <= 0) return bar.tweenTo(to, seconds, std::move(onEnd));
    bar.tweenTo(bar.max(), seconds, [&bar, to, seconds, fills, onFill, onEnd] {
        if (onFill) onFill();
        LoadingBarAction(bar, 0, to, seconds, fills - 1, onFill, onEnd);
    });
}

// In place.

void roleActionBlink(Node& node, std::optional<Color> meanwhile) {
    // Hidden and shown for a sixteenth of a second each, 16 times over, which makes 2 s and ends
    // with the node shown.
    constexpr double kHalfBlink = 1.0 / 16;
    std::vector steps{repeat(16, sequence({hide(), delay(kHalfBlink), show(), delay(kHalfBlink)}))};
    if (meanwhile) {
        node.setTint(*meanwhile);
        // Steps of no length that run after the blinking. They set the default colour and full
        // opacity, not the values the node had before.
        steps.push_back(parallel({tintTo(0, Color()), fadeTo(0, 1)}));
    }
    play(node, std::move(steps));
}

// Flattening keeps the present height scale; the other case sets both scales to 0.8, whatever they
// were.
void roleActionScale(Node& node, bool flatten) {
    node.runAction(scaleTo(0.1, flatten ? Vec2(0, node.scale().y) : Vec2(0.8, 0.8)));
}

void actionScaleOne(Node& node) {
    play(node, {scaleTo(0.8, 1.3F), scaleTo(0.8, 1)}, kPulse);
}

// Has no end of its own. The tag keeps a second call from adding another breath on top of the
// first.
void actionScale(Node& node) {
    node.runAction(forever(sequence({scaleTo(1.5, 1.1F), scaleTo(1.5, 1)})), kBreath);
}

void actionRotate(Node& node) {
    node.runAction(forever(rotateBy(1, 360)));
}

void actionRotateTo(Node& node, float degrees, double seconds) {
    node.runAction(rotateTo(seconds, degrees));
}

void actionRotateBy(Node& node, float degrees, double seconds) {
    node.runAction(rotateBy(seconds, degrees));
}

// The factor multiplies the scale at the call. The node stays in the tree, fully transparent.
void ActionScaleAndFade(Node& node, float factor, Callback onEnd) {
    play(node, {parallel({scaleTo(0.5, node.scale() * factor, inOut), fadeTo(0.5, 0)}), call(std::move(onEnd))});
}

void ActionBtnScale(Node& node, Callback onEnd) {
    play(node, {scaleTo(0.1, 1.2F, inOut), scaleTo(0.1, 1, inOut), call(std::move(onEnd))});
}

void ActionDuiHuangKuang(Node& node, float target, double wait, Callback onEnd) {
    node.runAction(dialogPop(target, wait, std::move(onEnd)));
}

// The same pop as `ActionDuiHuangKuang`, but tagged, so that a new notice replaces the pop still
// running.
void ActionTiShiKuang(Node& node, float target, double wait, Callback onEnd) {
    node.runAction(dialogPop(target, wait, std::move(onEnd)), kNoticePop);
}

// Changes the height only, about a pivot on one edge, in six steps of 0.15 s. The first step goes
// to `start`; with a target of 1 the rest are 1.01, 0.994, 1.003, 0.999 and 1.
void ActionJieMian(Node& node, float start, float target) {
    node.setPivot({0.5, 1});
    const auto step = [width = node.scale().x](float height) { return scaleTo(0.15, Vec2(width, height)); };
    node.runAction(through({start, target + 0.01F, target - 0.006F, target + 0.003F, target - 0.001F, target}, step));
}

// `fadeIn` serves as the final opacity, 1 or 0. The tag is shared with `getShowKuangActionByGD`,
// so either one replaces the other.
void getShowKuangActionByGD2(Node& node, float scale, bool fadeIn, Callback onEnd) {
    play(node, {parallel({scaleTo(0.5, scale, bounceOut), fadeTo(0.5, fadeIn)}), call(std::move(onEnd))}, kBounce);
}

void admageHurtAction(Node& node, Callback onEnd) {
    play(node, {fadeTo(0.03, 1), fadeTo(0.5, 0), call(std::move(onEnd))}, kFlash);
}

// Each lean is measured from the home place and not from the last lean, so the endless loop cannot
// drift. A round takes 1 s and ends upright at home.
void itemShakeAction(Node& node) {
    const auto lean = [home = node.enginePosition()](float degrees, Vec2 corner) {
        return parallel({rotateTo(0.2, degrees), moveTo(0.2, home + corner)});
    };
    const auto round = {lean(6, {2, 2}), lean(-4.2F, {-2, -2}), lean(4.2F, {2, -2}), lean(-6, {-2, 2}), lean(0, {})};
    node.runAction(forever(sequence(round)), kWobble);
}

void touchDanAction(Node& node) {
    node.runAction(through({8, -6, 4, -2, 0}, [](float degrees) { return rotateTo(0.04, degrees); }), kTapWobble);
}

// Units.

void setHurtAction(Node& node, Callback onEnd) {
    const auto step = [home = node.enginePosition()](float y) { return moveTo(0.02, home + Vec2(0, y)); };
    play(node, {delay(0.5), through({8, -8, 5, -5, 2, -2, 0}, step), after(2, std::move(onEnd))}, kJolt);
}

void setShowAction(Node& node, Callback onLanded, Callback onEnd) {
    // Both are read before the node is lifted and stretched, since the fall has to end at them.
    const Vec2 home = node.enginePosition();
    const Vec2 scale = node.scale();
    node.setEnginePosition(home + Vec2(0, 300));
    // Starts at a fifth of the width and five times the height, and regains its shape as it drops
    // 300 units.
    node.setScale({scale.x * 0.2F, scale.y * 5});
    const Action fall = parallel({moveTo(0.21, home), scaleTo(0.21, scale)});
    play(node, {fall, call(std::move(onLanded)), after(1, std::move(onEnd))}, kEntrance);
}

void setAttacAction(Node& node) {
    const Vec2 home = node.enginePosition();
    play(node, {moveTo(0.06, home + Vec2(0, 20)), moveTo(0.06, home)}, kLunge);
}

// Floating texts.

void ts_vorn_antion2(Node& node, double wait, Callback onEnd) {
    play(node, {riseAndFade(0.8, 70, 1), delay(wait), riseAndFade(1, 20, 0), call(std::move(onEnd)), removeSelf()});
}

void dropPiaoziAction1(Node& node) {
    node.runAction(moveBy(1, {0, 40}));
}

void dropPiaoziAction2(Node& node) {
    node.runAction(riseAndFade(0.5, 40, 0, linear));
}

// Climbs 130 units in 1.3 s, fading only over the last 50, and then removes itself, which
// `dropPiaoziAction2` does not.
void dropExpAction(Node& node) {
    play(node, {moveBy(0.5, {0, 80}, inOut), riseAndFade(0.8, 50, 0), removeSelf()});
}

void tishiPiaoziAction(Node& node, double wait) {
    floatNotice(node, 80, wait);
}

void tishiPiaoziAction2(Node& node) {
    floatNotice(node, 80, 1);
}

// Tinted dark red, and sinks by 100 where the other two notices rise by 80.
void tishiPiaoziAction3(Node& node, double wait) {
    node.setTint(Color::rgb(0x8B0000));
    floatNotice(node, -100, wait);
}

void admageAction(Node& node) {
    play(node, {moveBy(0.3, {0, 10}, inOut), riseAndFade(0.8, 40, 0), removeSelf()});
}

// Grows to twice the scale at the call, so a node already scaled to 1.5 reaches 3.
void admageCritAction(Node& node) {
    const Action swell = parallel({moveBy(0.2, {0, 30}, inOut), scaleTo(0.2, node.scale() * 2)});
    play(node, {swell, riseAndFade(0.5, 40, 0), removeSelf()});
}

void sbloodAction(Node& node) {
    play(node, {riseAndFade(0.8, -40, 0), removeSelf()});
}

// Flights.

void moveToAction(Node& node, Vec2 point, Callback onArrival, double seconds) {
    play(node, {moveTo(seconds, point), call(std::move(onArrival))}, kFlight);
}

void attackMoveToAction(Node& node, Vec2 point, Callback onArrival) {
    moveToAction(node, point, std::move(onArrival));
}

void attackMoveToBackction(Node& node, Vec2 point, Callback onArrival, Callback onReturn) {
    // The way back leads to the place at the call. It starts only after `onArrival` has been
    // called.
    const Action back = moveTo(0.15, node.enginePosition());
    play(node, {moveTo(0.3, point), call(std::move(onArrival)), back, call(std::move(onReturn))}, kFlight);
}

void attackCritAction(Node& node, Vec2 point, Callback onArrival, Callback onReturn) {
    attackMoveToBackction(node, point, std::move(onArrival), std::move(onReturn));
}

// The node ends at scale 0 but stays in the tree; removing or restoring it is left to the caller.
void moveToScaleAction(Node& node, Vec2 point, Callback onArrival) {
    play(node, {parallel({moveTo(2, point), scaleTo(2, 0.0F)}), call(std::move(onArrival))}, kFlight);
}

// `point` is a destination and not an offset, and that holds for the default of {0, 100} too.
void tishiUpAction(Node& node, Vec2 point) {
    node.runAction(moveTo(1, point), kLift);
}

void pannelMoveAction(Node& node, Vec2 point, Callback onArrival) {
    play(node, {moveTo(0.5, point, inOut), call(std::move(onArrival))}, kSlide);
}

void ActionMoveAndFadeIn(Node& node, Vec2 point, bool fadeIn, Callback onArrival, double seconds) {
    play(node, {parallel({moveTo(seconds, point, inOut), fadeTo(seconds, fadeIn)}), call(std::move(onArrival))});
}

void getShowKuangActionByGD(Node& node, Vec2 point, bool fadeIn, Callback onArrival) {
    play(node, {parallel({moveTo(0.2, point, bounceOut), fadeTo(0.2, fadeIn)}), call(std::move(onArrival))}, kBounce);
}

// Ends hidden as well as transparent, before `onArrival` runs. To use the node again, show it and
// restore its scale and opacity.
void ActionBezierTo(Node& node, Vec2 control1, Vec2 control2, Vec2 point, float scale, Callback onArrival) {
    const Action flight = parallel({curveTo(0.2, control1, control2, point), scaleTo(0.2, scale), fadeTo(0.2, 0)});
    play(node, {flight, hide(), call(std::move(onArrival))});
}

void starAction(Node& node, Vec2 control1, Vec2 control2, Vec2 point) {
    const Action flight = sequence({curveTo(2, control1, control2, point), fadeTo(0.5, 0)});
    // The turn lasts 2.5 s to match the 2 s flight and the 0.5 s fade that follows it.
    node.runAction(parallel({flight, rotateBy(2.5, 360)}), kTumble);
}

// `bounce` changes the easing of the move alone. The tag is shared with `starAction`, so one
// replaces the other.
void btnAction(Node& node, Vec2 point, bool fadeIn, bool bounce, Callback onArrival) {
    const Action flight = parallel(
        {moveTo(2, point, bounce ? bounceOut : linear), rotateBy(2, 360), scaleTo(2, 0.5F), fadeTo(2, fadeIn)});
    play(node, {flight, call(std::move(onArrival))}, kTumble);
}

}  // namespace lair::effects
