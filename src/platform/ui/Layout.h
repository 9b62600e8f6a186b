#pragma once

#include <cstdint>
#include <optional>

namespace lair::ui {

/// A distance in design units plus a fraction of the parent's room.
struct Length {
    float units = 0;
    float fraction = 0;
    /// As a size: shares what is left of a row or a column. As a position: centres the widget.
    bool flexible = false;

    constexpr float within(float room) const { return units + fraction * room; }
};

/// Where a widget lies along one axis of its parent. A start and an end together stretch it.
struct Span {
    std::optional<Length> start;
    std::optional<Length> end;
    std::optional<Length> size;
    /// Without a size, keeps to its content even where it would be stretched.
    bool hugs = false;
};

struct Placement {
    Span horizontal;
    Span vertical;
    /// Ignores the parent's padding and stays out of its row, column or grid.
    bool free = false;
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

enum class Align : std::uint8_t { start, centre, end, spread };

/// How much of the spare room goes before something so aligned.
constexpr float aligned(Align align, float spare) {
    return align == Align::centre ? spare / 2 : align == Align::end ? spare : 0;
}

/// How a box lines up its children.
struct Flow {
    enum class Kind : std::uint8_t { none, row, column, grid };

    Kind kind = Kind::none;
    Insets padding;
    float gapX = 0;
    float gapY = 0;
    int columns = 1;
    Align justify = Align::start;  ///< Along the row or column.
    std::optional<Align> items;    ///< Across it. Unless set, a row centres its children and a column starts them.
    bool keepsHidden = false;      ///< Whether a hidden child keeps its room.
};

/// The size that a widget takes when it is given none.
enum class Sizing : std::uint8_t {
    content,
    group,   ///< Its parent's, so that its children count from the same corner; in a row or column, its content's.
    greedy,  ///< All the room there is.
};

/// The width and the height that a parent imposes; the widget chooses what is absent.
struct Constraint {
    std::optional<float> width;
    std::optional<float> height;

    bool operator==(const Constraint&) const = default;
    Constraint inside(const Insets& padding) const {
        Constraint room = *this;
        if (width) *room.width -= padding.left + padding.right;
        if (height) *room.height -= padding.top + padding.bottom;
        return room;
    }
};

}  // namespace lair::ui
