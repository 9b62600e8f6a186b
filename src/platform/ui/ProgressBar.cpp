/*
 * Keeps value and maximum as given and limits them only for display. Every change of them ends in
 * showValue, which sizes the child "bar" and, when there is a format, fills the variables of the
 * title.
 */
#include "platform/ui/ProgressBar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/Label.h"

namespace lair::ui {

namespace {

/// Clear of the tags that game code gives its own actions.
constexpr int kTweenTag = -2;

}  // namespace

void ProgressBar::setValue(double value) {
    set(value, max_);
}

void ProgressBar::setMax(double max) {
    if (std::exchange(max_, max) != max) showValue();
}

void ProgressBar::set(double value, double max) {
    // Comes before the comparison, so that setting the value a tween has just reached still stops
    // it.
    stopAction(kTweenTag);
    if (value == value_ && max == max_) return;
    value_ = value;
    max_ = max;
    showValue();
}

double ProgressBar::fraction() const {
    return max_ > 0 && value_ > 0 ? std::min(1.0, value_ / max_) : 0;
}

void ProgressBar::tweenTo(double value, double seconds, Callback onEnd) {
    namespace act = scene::act;
    // Writes the field directly, as set would stop the very tween that is running.
    const auto move = [this, from = value_, value](Node&, float progress) {
        value_ = std::lerp(from, value, static_cast<double>(progress));
        showValue();
    };
    runAction(act::sequence({act::tween(seconds, move), act::call(std::move(onEnd))}), kTweenTag);
}

void ProgressBar::setFormat(std::string format) {
    format_ = std::move(format);
    if (!format_.empty()) child<Label>("title").setTemplate(format_);
    showValue();
}

void ProgressBar::setVertical(bool vertical) {
    vertical_ = vertical;
    showValue();
}

void ProgressBar::showValue() {
    if (Widget* bar = find("bar")) {
        Placement placement = bar->placement();
        // Replaces the child's own placement: full width, and held to the bottom edge, so that the
        // size set next grows upwards.
        if (vertical_) placement = {{.size = Length{.fraction = 1}}, {.end = Length{}}};
        (vertical_ ? placement.vertical : placement.horizontal).size =
            Length{.fraction = static_cast<float>(fraction())};
        bar->setPlacement(placement);
    }
    if (format_.empty()) return;
    // Rounded down first, as the format alone would show 99.7 as 100.
    setVar("value", fmt::format("{:.0f}", std::floor(value_)));
    setVar("max", fmt::format("{:.0f}", std::floor(max_)));
    // Multiplying first keeps 29 of 100 from coming out as 28 per cent.
    setVar("percent", fmt::format("{:.0f}", fraction() > 0 ? std::floor(std::min(100.0, value_ * 100 / max_)) : 0));
}

}  // namespace lair::ui
