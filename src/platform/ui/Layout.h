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

/// The width and the height that a parent imposes; the widget chooses what is absent.
struct Constraint {
    std::optional<float> width;
    std::optional<float> height;
};

}  // namespace lair::ui
