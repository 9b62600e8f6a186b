#pragma once

#include "platform/ui/Widget.h"

namespace lair::ui {

/// A box whose child "bar" takes the share of its room that the value has of the maximum. Any value may be set;
/// the picture stays between empty and full.
class ProgressBar : public Widget {
public:
    double value() const { return value_; }
    double max() const { return max_; }
    /// Ends a tween.
    void setValue(double value);
    void setMax(double max);
    void set(double value, double max);
    /// From 0 to 1; 0 when the maximum is not above 0.
    double fraction() const;
    /// Moves the value evenly to the target.
    void tweenTo(double value, double seconds, Callback onEnd = {});

    /// A template for the title over "{value}", "{max}" and "{percent}". Without one the title is the caller's.
    void setFormat(std::string format);
    /// A vertical bar fills from the bottom.
    void setVertical(bool vertical);
    /// Brings the children into line with the value.
    virtual void showValue();

private:
    double value_ = 0;
    double max_ = 100;
    std::string format_;
    bool vertical_ = false;
};

}  // namespace lair::ui
