#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace lair::render {

/// Pixels in memory, row by row from the top. Colours are not multiplied by their alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Bitmap() = default;
    /// A fully transparent one.
    Bitmap(int columns, int rows);

    bool empty() const { return pixels.empty(); }
    const Color* row(int y) const { return pixels.data() + std::ptrdiff_t{y} * width; }
    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(std::ptrdiff_t{y} * width + x)]; }
    Color at(int x, int y) const { return row(y)[x]; }

    /// A sharp, alias-free copy of another size.
    Bitmap resampled(int columns, int rows) const;
    Bitmap cropped(int left, int top, int columns, int rows) const;
    /// Lays another bitmap over this one. It must fit.
    void overlay(const Bitmap& other, int left, int top);
    bool opaqueIn(int left, int top, int columns, int rows) const;
};

/// Whether every pixel of four bytes, its alpha last as in a bitmap or a texture, is opaque in `rows` rows of
/// `columns` from `first`, the rows `pitch` bytes apart.
bool opaqueRows(const std::byte* first, std::ptrdiff_t pitch, int columns, int rows);

/// The dim grey that stands for the colour on something disabled.
Color greyed(Color color);
Color hueTurned(Color color, float degrees);
/// The colour's light and shade in the hue of the dye.
Color dyed(Color color, Color dye);
Color multiplied(Color color, Color tint);

}  // namespace lair::render
