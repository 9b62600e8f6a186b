#pragma once

#include "platform/ui/Theme.h"
#include "platform/ui/Timeline.h"

namespace lair::ui {

/// Builds a timeline from the attributes of a `<transition>` and its `<tween>` elements. Throws `Slip` for a bad one.
class TimelineReader {
public:
    TimelineReader(const std::vector<Attribute>& transition, const Theme& theme);

    void addTween(const std::vector<Attribute>& attributes);
    Timeline finish();

private:
    Tween::Value valueOf(Tween::Property property, std::string_view text) const;

    const Theme& theme_;
    Timeline timeline_;
    double previousEnd_ = 0;
};

}  // namespace lair::ui
