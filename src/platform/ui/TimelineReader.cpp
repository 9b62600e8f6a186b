/*
 * Builds a Timeline from the attributes of a transition and its tweens. The constructor reads the
 * transition itself, then addTween takes the tweens in the order written, since one without a
 * start follows on from the one before, and finish sorts them and hands the timeline over. Values
 * become up to three numbers, whatever the property.
 */
#include "platform/ui/TimelineReader.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/ui/Values.h"

namespace lair::ui {

namespace {

using enum Tween::Property;

scene::Easing easingNamed(std::string_view name) {
    using namespace scene::ease;
    return values::choice<scene::Easing>(name, {{"linear", linear},
                                                {"in", in},
                                                {"out", out},
                                                {"inOut", inOut},
                                                {"sine", sineInOut},
                                                {"back", backOut},
                                                {"bounce", bounceOut}});
}

Tween::Property propertyNamed(std::string_view name) {
    return values::choice<Tween::Property>(name, {{"offset", offset},
                                                  {"scale", scale},
                                                  {"rotation", rotation},
                                                  {"opacity", opacity},
                                                  {"tint", tint},
                                                  {"visible", visible}});
}

}  // namespace

TimelineReader::TimelineReader(const std::vector<Attribute>& transition, const Theme& theme) : theme_(theme) {
    for (const auto& [name, value] : transition) {
        if (name == "name") {
            timeline_.name = value;
        } else if (name == "repeat") {
            // An empty count means without end; without the attribute, the timeline keeps its
            // single run.
            timeline_.runs = value == "forever" ? std::nullopt : std::optional(values::count(value, 1));
        } else if (name == "auto") {
            timeline_.playsAtOnce = values::flag(value);
        } else {
            values::refuse(name, "an attribute of a transition");
        }
    }
    if (timeline_.name.empty()) throw Slip("a transition needs a name");
}

Tween::Value TimelineReader::valueOf(Tween::Property property, std::string_view text) const {
    if (property == offset || property == scale) {
        const Vec2 both = values::pair(text);
        // Numbers that the property does not use stay 0.
        return {both.x, both.y};
    }
    const std::string_view word = values::words(text, 1)[0];
    if (property == visible) return {values::flag(word) ? 1.0F : 0.0F};
    if (property != tint) return {values::number(word)};
    const Color color = theme_.color(word);
    return {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)};
}

void TimelineReader::addTween(const std::vector<Attribute>& attributes) {
    Tween tween{.start = previousEnd_};
    // Held back until the loop is over, since a time or an ease may be written after the property
    // it applies to.
    std::vector<Attribute> changes;
    for (const auto& [name, value] : attributes) {
        if (name == "target") {
            tween.target = value;
        } else if (name == "start") {
            tween.start = values::seconds(value);
        } else if (name == "time") {
            tween.seconds = values::seconds(value);
        } else if (name == "ease") {
            tween.easing = easingNamed(value);
        } else {
            changes.push_back({name, value});
        }
    }
    // One element can change several properties; each becomes a tween with the same target, times
    // and easing.
    for (const auto& [name, value] : changes) {
        const auto ends = values::split(value, '>');
        if (ends.size() > 2) values::refuse(value, "a value or \"from > to\"");
        tween.property = propertyNamed(name);
        // The same tween is reused for the next change, so a value without ">" must clear what an
        // earlier one left in from.
        tween.from = ends.size() == 2 ? std::optional(valueOf(tween.property, ends.front())) : std::nullopt;
        tween.to = valueOf(tween.property, ends.back());
        timeline_.tweens.push_back(tween);
    }
    // Counts even without changes, so an element with only a time acts as a pause. After a tween
    // from 0 to 0.3, one from 0.1 to 0.2 makes the next start at 0.2, while the whole length stays
    // 0.3.
    previousEnd_ = tween.start + tween.seconds;
    timeline_.seconds = std::max(timeline_.seconds, previousEnd_);
}

Timeline TimelineReader::finish() {
    // Stable, so tweens that start together keep the order in which they were written.
    std::ranges::stable_sort(timeline_.tweens, {}, &Tween::start);
    for (const Tween& tween : timeline_.tweens) {
        if (!tween.target.empty() && std::ranges::count(timeline_.targets, tween.target) == 0) {
            timeline_.targets.push_back(tween.target);
        }
    }
    // Leaves timeline_ moved from, so this is the last call on a reader.
    return std::move(timeline_);
}

}  // namespace lair::ui
