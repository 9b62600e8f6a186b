/*
 * Resolves the names that a package's attributes use. A colour is looked up by name first and then
 * read as hexadecimal; a style is unfolded into its attributes, in the order in which the names
 * are given.
 */
#include "platform/ui/Theme.h"

#include <algorithm>

#include "platform/ui/TextLayout.h"
#include "platform/ui/Values.h"

namespace lair::ui {

Color Theme::color(std::string_view text) const {
    if (const auto named = colors.find(text); named != colors.end()) return named->second;
    const auto color = parseColor(text);
    if (!color) values::refuse(text, "a colour");
    return *color;
}

std::vector<Attribute> Theme::expand(std::vector<Attribute> attributes, MadeTexts& made) const {
    constexpr std::string_view kStyle = "style";
    const auto isStyle = [&](const Attribute& given) { return given.name == kStyle || given.name.ends_with(".style"); };
    if (std::ranges::none_of(attributes, isStyle)) return attributes;

    std::vector<Attribute> expanded;
    // Room for what a style or two usually stand for, so that the list seldom grows as it is filled.
    expanded.reserve(attributes.size() + 8);
    for (const Attribute& given : attributes) {
        if (!isStyle(given)) continue;
        const std::string_view childPath = given.name.substr(0, given.name.size() - kStyle.size());
        for (const std::string_view name : values::words(given.value)) {
            const auto style = styles.find(name);
            if (style == styles.end()) values::refuse(name, "a style");
            for (const Attribute& part : style->second) {
                if (childPath.empty()) {
                    expanded.push_back(part);
                } else {
                    // For "icon.style", a part "width" becomes "icon.width". The view of the new
                    // name stays valid because a forward_list does not move its elements as it
                    // grows, so made must outlive the result.
                    expanded.push_back({made.emplace_front(std::string(childPath).append(part.name)), part.value});
                }
            }
        }
    }
    std::erase_if(attributes, isStyle);
    // The element's own attributes come last, so a reader that goes in order lets them override
    // the styles.
    std::ranges::move(attributes, std::back_inserter(expanded));
    return expanded;
}

}  // namespace lair::ui
