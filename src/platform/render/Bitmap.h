#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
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

/// Rows of pixels of four bytes, one right after another, in memory of their own: from the heap, or mapped from a
/// file, in which case they can only be read.
class Pixels {
public:
    Pixels() = default;
    /// From the heap, not cleared.
    Pixels(int width, int height);
    /// The pixels that follow a header at the start of an open file, which must be that long: read into the heap in
    /// one go with the header, or, when large, mapped from the file, and the header copied from there. Nothing when
    /// the system cannot. A mapping outlives the descriptor, and holds what the file held as long as the file is
    /// replaced rather than written over.
    static std::optional<Pixels> fromFile(int descriptor, std::span<std::byte> header, int width, int height);
    /// Pixels that lie `offset` bytes into a mapping that others may share, which stays for as long as any of them do.
    static Pixels within(std::shared_ptr<const void> mapping, std::size_t offset, int width, int height);
    /// A read-only mapping of that many bytes, to be unmapped when the last one to hold it lets go.
    static std::shared_ptr<const void> sharedMapping(void* mapping, std::size_t bytes);

    bool empty() const { return data() == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::ptrdiff_t pitch() const { return std::ptrdiff_t{width_} * 4; }
    std::size_t bytes() const { return static_cast<std::size_t>(pitch()) * static_cast<std::size_t>(height_); }
    const std::byte* data() const {
        return heap_ ? heap_.get() : mapping_ ? static_cast<const std::byte*>(mapping_.get()) + offset_ : nullptr;
    }
    /// Those from the heap only.
    std::byte* writable() { return heap_.get(); }

private:
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<std::byte[]> heap_;
    std::shared_ptr<const void> mapping_;
    std::size_t offset_ = 0;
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
