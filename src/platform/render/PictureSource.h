#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Canvas.h"

namespace lair::render {

class Fonts;

/// The margins of a nine-slice picture that keep their size when it is stretched, in design units.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool horizontal() const { return left > 0 || right > 0; }
    bool vertical() const { return top > 0 || bottom > 0; }
};

/// What every picture really is: something that can give its pixels at any size.
class PictureSource : public Picture, public std::enable_shared_from_this<PictureSource> {
public:
    explicit PictureSource(Size size, Borders borders = {}) : size_(size), borders_(borders) {}

    Size size() const final { return size_; }
    const Borders& borders() const { return borders_; }
    virtual Bitmap rasterise(int width, int height) const = 0;
    /// All that decides its pixels, so that a raster kept on disk by it can serve a later run. Empty for a picture
    /// that is quicker to rasterise than to read.
    virtual std::string identity() const { return {}; }

private:
    Size size_;
    Borders borders_;
};
using PictureSourceRef = std::shared_ptr<const PictureSource>;

/// A drawing's file, read and checked once however many colourings are made of it.
class DrawingFile {
public:
    /// Throws `Slip` for a broken file.
    explicit DrawingFile(const std::filesystem::path& file);
    ~DrawingFile();

    /// `colours` stand in for currentColor, currentColor2 and so on.
    PictureSourceRef picture(const std::vector<std::string>& colours = {}) const;

    /// What is read from the file, known only to the drawing's own code.
    struct Parsed;

private:
    std::shared_ptr<Parsed> parsed_;  ///< Shared with its pictures, which write it out only when they are rasterised.
};

/// `colours` stand in for currentColor, currentColor2 and so on. Throws `Slip` for a broken file.
PictureSourceRef svgPicture(const std::filesystem::path& file, const std::vector<std::string>& colours = {});
/// The text that a drawing's picture gives the rasteriser for a raster of that size; empty for any other picture.
std::string drawingText(const PictureSource& picture, int width, int height);

/// A PNG that replaces a drawing takes over its size and borders, whatever its own resolution. Null when the file
/// cannot be read.
PictureSourceRef pngPicture(const std::filesystem::path& file, const PictureSource* replaced = nullptr);

/// The emoji that stands for a picture, and how it is coloured and badged.
struct EmojiLook {
    std::string emoji;
    std::string tint;   ///< Empty, degrees to turn the hue by, or a dye as "#rrggbb".
    std::string badge;  ///< Empty, or a second emoji for the corner.
};

/// An emoji keeps its proportions and sits in the middle of whatever area it is given.
PictureSourceRef emojiPicture(std::shared_ptr<Fonts> fonts, EmojiLook look);

}  // namespace lair::render
