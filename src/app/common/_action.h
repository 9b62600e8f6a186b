#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/common/Frame.h"
#include "platform/ui/Widget.h"

namespace lair {

/// How a toast differs from the usual one: `{.colorID = 21, .testIndex = -2}`.
struct tipRequest {
    std::optional<Int> colorID{};    ///< A palette index.
    std::optional<Int> testIndex{};  ///< The row, counted downward with 1 in the middle of the screen.
    bool addCount = false;           ///< Takes the next row of the running stack; `testIndex` starts a new stack.
    scene::Node* parent = nullptr;   ///< The interface root unless given.
    Callback callBack{};             ///< Runs when the toast has faded out.
    std::optional<Vec2> pos{};       ///< Takes the place of the row.
    std::string onlyOne{};           ///< While a toast with this key is in flight, another shows nothing.
    std::optional<double> nTime1{};  ///< Seconds of the rise.
    std::optional<double> nTime2{};  ///< Seconds of the fade-out.
    std::optional<float> scale{};    ///< Of the text.
};

struct JellyPulse {
    float nScale = 1;     ///< The scale at rest.
    double nTime = 0.1;   ///< Seconds of each of the three steps.
    Callback callBack{};  ///< After each pulse and the rest that follows it.
    int number = 1;
    float offScale = 0.5;
    std::optional<float> curScale{};  ///< The scale to start from.
};

struct CoinHop {
    Vec2 pos{0, -30};  ///< The offset of the first hop.
    float height = 50;
    std::optional<Vec2> toPos{};  ///< Where the node slides after hopping.
    Callback callBack{};
    double ntime = 0.2;  ///< Seconds of each hop.
    int jumpTimes = 3;
    bool show = false;  ///< Leaves the node visible at the end.
};

/// The catalogue of canned animations: the toasts, and the effects that screens start on a node with one call.
/// Points and offsets of the effects are engine positions, with y upward.
class _action {
public:
    explicit _action(const Frame& context) : app(context) {}

    // Toasts. Each gives its widget, or null when it shows nothing.

    ui::Widget* ts_vorn_antion(std::string_view text, const tipRequest& request = {});
    /// Announces dropped equipment, with the badge pictures of its two grades; an empty address hides a badge.
    ui::Widget* ts_vorn_antionEqu(std::string_view text, const std::array<std::string, 2>& badges,
                                  const tipRequest& request = {});
    ui::Widget* ts_vorn_antionIcon(std::string_view text, std::string_view icon, const tipRequest& request = {});

    // Effects.

    /// Swells, shrinks and settles, then rests for a second and a half.
    static void guodongAction(scene::Node& node, const JellyPulse& pulse = {});
    /// Flies by an offset at constant speed, from `atPos` when given.
    static void moveByAction(scene::Node& node, std::optional<Vec2> atPos, Vec2 offset, Callback callBack = {},
                             double nTime = 0.3);
    /// Hops like a dropped coin, each hop half the one before.
    static void dropAction(scene::Node& node, const CoinHop& hop = {});
    /// A short damped shake of a node that rests in its parent's top left corner.
    static void shakeAction(scene::Node& node, float offY = -10, Callback endCallBack = {});
    static void ActionScaleAndFadeIn(scene::Node& node, float scaleBy = 1.2F, Callback callBack = {},
                                     double ntime = 0.1, double nDelayTime = 0);

    /// The action tag of every flight, so that a new one replaces the last.
    static constexpr int kFlightTag = 13;

private:
    struct Timing;

    scene::Node* admit(const tipRequest& request);
    Int takeRow(const tipRequest& request);
    void restartStack(Int row);
    void releaseRow();
    ui::Widget* showIllustrated(std::string_view component, std::string_view text, const tipRequest& request);
    void launch(ui::Widget& toast, std::string_view text, const tipRequest& request, Timing timing, Callback dispose);

    const Frame& app;
    std::set<std::string> tbOnlyOne_;
    Int curAddCount_ = -2;      ///< The row of the next stacked toast.
    Int curAddCountTimes_ = 0;  ///< Stacked toasts that still hold their row.
    Lifetime lifetime_;
};

/// Types a text into a widget, one character every `nTime` seconds.
void showTextActionUI(ui::Widget& label, std::string text, double nTime = 0.05, Callback endCallBack = {});

}  // namespace lair
