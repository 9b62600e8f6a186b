#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/Widget.h"

// The canned animations that no screen plays at present. Points are engine positions, with y upward.

namespace lair::ui {
class Label;
class ProgressBar;
}  // namespace lair::ui

namespace lair::effects {

using scene::Node;

// Texts and bars.

enum class TimeFormat { words, twoUnits, clock };
void countdownAction(ui::Widget& label, Int seconds, TimeFormat format, Callback onZero = {});
/// Counts from one number to another in twenty steps.
void textAddAction(ui::Widget& label, double from, double to, Callback onEnd = {});
/// Types slowly into an area 525 wide.
void showTextAction(ui::Label& label, std::string text, Callback onEnd = {});
/// Fills the bar completely `fills` times on the way from one value to the other.
void LoadingBarAction(ui::ProgressBar& bar, double from, double to, double seconds, int fills = 0, Callback onFill = {},
                      Callback onEnd = {});

// In place.

void roleActionBlink(Node& node, std::optional<Color> meanwhile = {});
/// Flattens the node to no width, or else shrinks it a little.
void roleActionScale(Node& node, bool flatten);
void actionScaleOne(Node& node);
void actionScale(Node& node);
void actionRotate(Node& node);
void actionRotateTo(Node& node, float degrees, double seconds = 1);
void actionRotateBy(Node& node, float degrees, double seconds = 1);
void ActionScaleAndFade(Node& node, float factor, Callback onEnd = {});
void ActionBtnScale(Node& node, Callback onEnd = {});
void ActionDuiHuangKuang(Node& node, float target = 1.2F, double wait = 0, Callback onEnd = {});
void ActionTiShiKuang(Node& node, float target = 1.2F, double wait = 0, Callback onEnd = {});
void ActionJieMian(Node& node, float start, float target = 1);
void getShowKuangActionByGD2(Node& node, float scale, bool fadeIn, Callback onEnd = {});
void admageHurtAction(Node& node, Callback onEnd = {});
void itemShakeAction(Node& node);
void touchDanAction(Node& node);

// Units.

void setHurtAction(Node& node, Callback onEnd = {});
void setShowAction(Node& node, Callback onLanded = {}, Callback onEnd = {});
void setAttacAction(Node& node);

// Floating texts.

/// The toast's rise, wait and fade on a node of the caller's, which is then removed.
void ts_vorn_antion2(Node& node, double wait = 0.5, Callback onEnd = {});
void dropPiaoziAction1(Node& node);
void dropPiaoziAction2(Node& node);
void dropExpAction(Node& node);
void tishiPiaoziAction(Node& node, double wait = 0.5);
void tishiPiaoziAction2(Node& node);
void tishiPiaoziAction3(Node& node, double wait = 0.5);
void admageAction(Node& node);
void admageCritAction(Node& node);
void sbloodAction(Node& node);

// Flights.

void moveToAction(Node& node, Vec2 point, Callback onArrival = {}, double seconds = 0.3);
void attackMoveToAction(Node& node, Vec2 point, Callback onArrival = {});
void attackMoveToBackction(Node& node, Vec2 point, Callback onArrival = {}, Callback onReturn = {});
void attackCritAction(Node& node, Vec2 point, Callback onArrival = {}, Callback onReturn = {});
void moveToScaleAction(Node& node, Vec2 point, Callback onArrival = {});
void tishiUpAction(Node& node, Vec2 point = {0, 100});
void pannelMoveAction(Node& node, Vec2 point, Callback onArrival = {});
void ActionMoveAndFadeIn(Node& node, Vec2 point, bool fadeIn, Callback onArrival = {}, double seconds = 0.5);
void getShowKuangActionByGD(Node& node, Vec2 point, bool fadeIn, Callback onArrival = {});
void ActionBezierTo(Node& node, Vec2 control1, Vec2 control2, Vec2 point, float scale, Callback onArrival = {});
void starAction(Node& node, Vec2 control1, Vec2 control2, Vec2 point);
void btnAction(Node& node, Vec2 point, bool fadeIn, bool bounce = false, Callback onArrival = {});

}  // namespace lair::effects
