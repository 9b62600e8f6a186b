#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace lair::ui {

struct TextStyle {
    render::Font font;
    Color color = Color::rgb(0xf4ead5);
    std::optional<Color> outline = Color::rgb(0x140f22);
    Align align = Align::start;
    Align verticalAlign = Align::centre;
    float lineGap = 0;
    bool wraps = false;
    /// Whether "[color=#RRGGBB]" and "[/color]" are obeyed.
    bool markup = true;
    /// When set, each character is drawn as the picture whose address is this followed by the character.
    std::string pictureFont;
};

/// A text broken into lines, and these into runs of one colour.
struct TextLayout {
    struct Run {
        std::string text;
        float x = 0;
        std::optional<Color> color;
        render::PictureRef picture;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0;
    };

    std::vector<Line> lines;
    render::Font font;
    float lineHeight = 0;
    Size size;
};

/// Wraps the text if its style says so, and takes a smaller font if that is what it takes to fit the constraint.
TextLayout layOutText(const Services& services, std::string_view text, const TextStyle& style, Constraint constraint);

std::string withoutMarkup(std::string_view text);

/// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parseColor(std::string_view text);

}  // namespace lair::ui
