#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/Geometry.h"

namespace lair::render {

/// The source of a picture (an SVG, a PNG or an emoji). It is turned into pixels only when drawn, at the size at
/// which it reaches the screen.
class Picture {
public:
    virtual ~Picture() = default;

    /// The natural size in design units.
    virtual Size size() const = 0;
};
using PictureRef = std::shared_ptr<const Picture>;

/// A size of text in design units, and its weight.
struct Font {
    float size = 24;
    bool bold = false;

    bool operator==(const Font&) const = default;
};

/// Finds pictures and measures text. It needs no window, so layout also works where nothing is drawn.
class Resources {
public:
    virtual ~Resources() = default;

    /// The picture named "ui://package/name" or by a path; null when there is none.
    virtual PictureRef picture(std::string_view url) = 0;
    virtual float advance(char32_t character, Font font) = 0;
    virtual float lineHeight(Font font) = 0;
    /// Forgets what was found so far, so that downloaded art takes over. Pictures in use stay good.
    virtual void refresh() = 0;
};

enum class Blend : std::uint8_t { normal, add };

/// What a node inherits from its ancestors when it is drawn.
struct Paint {
    Transform transform;  ///< From the node's own box to the design screen.
    Color tint;           ///< Multiplies every colour; its alpha is the opacity.
    bool greyed = false;
    Blend blend = Blend::normal;
};

/// The surface that nodes draw on, in their own coordinates.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void fill(const Paint& paint, Rect area, Color color) = 0;
    /// Stretches the picture over the area. One that declares nine-slice borders keeps its corners.
    virtual void picture(const Paint& paint, const Picture& picture, Rect area) = 0;
    /// One line of text in one colour.
    virtual void text(const Paint& paint, std::string_view line, Vec2 topLeft, Font font, Color color,
                      std::optional<Color> outline) = 0;
    /// Confines drawing to the area, within the clips already pushed, until the matching `popClip`.
    virtual void pushClip(const Paint& paint, Rect area) = 0;
    virtual void popClip() = 0;
};

}  // namespace lair::render
