/*
 * Shows one guide step at a time. `openWnd` clears the last step, builds the window, fills gaps in
 * the new step from its row, finds the point and then shows the talk and the hand. `tbMsg_` holds
 * the step on show and is empty when there is none. `removeStep` ends a step alone, while
 * `closeWnd` also runs the callbacks that wait in `afterGuide_`.
 */
#include "app/views/guide/newGuideWnd.h"

#include "app/common/cfgMsg.h"
#include "app/common/gArmature.h"
#include "app/control/iconConTrol.h"
#include "app/control/newGuide.h"
#include "app/views/guide/ControlPath.h"
#include "cfg/new_tip_D.h"

namespace lair {
namespace {

namespace act = scene::act;

constexpr Int kLastOpeningGroup = 6;
constexpr Int kTalkPage = 1;
constexpr float kScreenHeight = 1440;
/// A row's `posY` counts down from here, not from the top of the screen.
constexpr double kPosYOrigin = 710;
constexpr Size kDefaultTapArea{120, 120};
constexpr double kGlideSeconds = 0.5;
constexpr int kGlideTag = 1009;

bool meansNoPoint(double posX) {
    return posX >= -6 && posX <= -1;
}

bool hasPointer(const cfg::new_tip_D& row) {
    return row.wndType == GuideStepType::pointer || row.wndType == GuideStepType::plainPointer;
}

/// Between the screen's coordinates and those with y upward, either way.
Vec2 flipped(Vec2 point) {
    return {point.x, kScreenHeight - point.y};
}

}  // namespace

void newGuideWnd::openWnd(guideStepInfo step) {
    removeStep();
    build();
    const auto& row = app.g_cfgMsg->rowOrBlank<cfg::new_tip_D>(step.GuideID);
    // What the caller put into the step wins over the row.
    if (!step.talk && !row.des.empty()) step.talk = row.des;
    if (!step.icon && !row.icon.empty()) step.icon = row.icon;
    tbMsg_ = std::move(step);
    if (!locate(row)) return;
    showTalk(row);
    if (hasPointer(row) && tbMsg_->pos) pointAt(*tbMsg_->pos, tbMsg_->size.value_or(kDefaultTapArea));
}

void newGuideWnd::closeWnd() {
    removeStep();
    // The list is emptied before the first callback runs, so one that calls `afterGuide` again
    // adds to a fresh list and does not disturb this loop.
    for (const Callback& then : std::exchange(afterGuide_, {})) then();
}

void newGuideWnd::afterGuide(Callback then) {
    if (!shown()) return then();
    afterGuide_.push_back(std::move(then));
}

void newGuideWnd::removeStep() {
    tbMsg_.reset();
    // The base class's close, not the one above, as the waiting callbacks must not run between two
    // steps.
    Popup::closeWnd();
}

void newGuideWnd::continueGuide() const {
    // A copy, since the next step takes this one's place.
    if (const Callback func = tbMsg_ ? tbMsg_->func : nullptr) func();
}

void newGuideWnd::finishNewGuide() {
    if (!tbMsg_) return;
    const Int shown = app.g_cfgMsg->rowOrBlank<cfg::new_tip_D>(tbMsg_->GuideID).nType;
    // A step of group 3 finishes groups 1 to 6 together, while one of group 9 finishes group 9
    // alone.
    const auto [first, last] =
        shown <= kLastOpeningGroup ? std::pair(Int{1}, kLastOpeningGroup) : std::pair(shown, shown);
    for (Int group = first; group <= last; ++group) app.g_newGuide->finishGroup(group);
    closeWnd();
}

void newGuideWnd::build() {
    show({.package = "A_main", .component = "new_guide", .backdrop = std::nullopt});
    onPress("n19", &newGuideWnd::finishNewGuide, Guide::exempt);
    onPress(
        "guide_talkPanle", [this] { tbMsg_ && tbMsg_->func ? continueGuide() : closeWnd(); }, Guide::exempt);
}

bool newGuideWnd::locate(const cfg::new_tip_D& row) {
    guideStepInfo& step = *tbMsg_;
    // A point given by the caller stays, and a row without `posX` needs none.
    if (step.pos || !row.posX) return true;
    if (row.item.empty()) {
        // A `posY` of 100 gives y 610, counted upward. A `posX` from -6 to -1 leaves the step
        // without a point, so it has talk but no hand.
        if (!meansNoPoint(*row.posX)) step.pos = Vec2{*row.posX, kPosYOrigin - row.posY};
        return true;
    }
    // The step's icon text doubles as the positions for the "child" elements of the path.
    const auto [control, lostOnTheWay] = followControlPath(app, row.item, step.icon.value_or(""));
    if (!control) {
        // Finishing resets `tbMsg_`, to which `step` refers, so nothing may use `step` afterwards,
        // and the false result stops `openWnd`. A path lost earlier does not finish the group.
        if (!lostOnTheWay) finishNewGuide();
        return false;
    }
    const Rect bounds = control->worldBounds();
    step.pos = flipped(bounds.centre());
    // The control's own size serves unless the step brought one.
    if (!step.size) step.size = bounds.size();
    return true;
}

void newGuideWnd::showTalk(const cfg::new_tip_D& row) const {
    // Without talk the row's own type is the page.
    if (tbMsg_->talk.value_or("").empty()) return setPage("guide", row.wndType);
    setPage("guide", kTalkPage);
    showTextActionUI(child("panle.dec"), *tbMsg_->talk);
    if (tbMsg_->icon) child("panle.icon").setIcon(iconConTrol::getcGuideIcon(*tbMsg_->icon));
}

void newGuideWnd::pointAt(Vec2 target, Size size) {
    for (const std::string_view name : {"touch", "spotlight"}) {
        child(name).setSize(size);
        // The target has y upward, so it is turned for these two children, while the hand below
        // takes it as it is.
        child(name).setPosition(flipped(target));
    }
    child("spotlight").setVisible(true);
    // The tap area appears when the hand has arrived, half a second after it sets out.
    const scene::Action glide = act::sequence({act::moveTo(kGlideSeconds, target, scene::ease::inOut),
                                               act::call([&tapArea = child("touch")] { tapArea.setVisible(true); })});
    // The hand starts where the last step pointed, and the new target is stored for the next
    // glide.
    const ArmaturePlay play{.position = std::exchange(lastPoint_, target), .loop = true};
    if (auto* hand = app.g_gArmature->showArmature("OnTouchGuide", rootLayout(), play)) {
        hand->setZOrder(1);
        hand->runAction(glide, kGlideTag);
    }
}

}  // namespace lair
