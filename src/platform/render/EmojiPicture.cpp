/*
 * Draws an emoji glyph from the shared fonts as a picture of any requested size. The glyph is
 * fetched at the font's own size, scaled to fit, tinted, given its badge and centred on a
 * transparent bitmap. Nothing is kept between calls, so each rasterising repeats all of this.
 */
#include "platform/render/Fonts.h"
#include "platform/render/PictureSource.h"

namespace lair::render {
namespace {

constexpr Size kNaturalSize{96, 96};
constexpr float kBadgeShare = 0.44F;

/// The largest copy that fits the box, undistorted.
Bitmap fitted(const Bitmap& bitmap, int width, int height) {
    // Also keeps the divisions below from dividing by zero.
    if (bitmap.empty()) return {};
    // A 136 by 128 glyph in a 96 by 96 box: 102 is clamped to 96 wide, and 96 * 128 / 136 gives 90
    // high. The lower bound keeps a very thin glyph from vanishing.
    return bitmap.resampled(std::clamp(height * bitmap.width / bitmap.height, 1, width),
                            std::clamp(width * bitmap.height / bitmap.width, 1, height));
}

void recolour(Bitmap& bitmap, const std::string& tint) {
    if (tint.starts_with('#')) {
        const Color dye = Color::rgb(static_cast<std::uint32_t>(std::strtoul(tint.c_str() + 1, nullptr, 16)));
        for (Color& color : bitmap.pixels) color = dyed(color, dye);
    } else if (const float degrees = std::strtof(tint.c_str(), nullptr); degrees != 0) {
        for (Color& color : bitmap.pixels) color = hueTurned(color, degrees);
    }
}

/// A glyph of the colour emoji font, standing in for a creature or an item.
class EmojiPicture final : public PictureSource {
public:
    EmojiPicture(std::shared_ptr<Fonts> fonts, EmojiLook look)
        : PictureSource(kNaturalSize), fonts_(std::move(fonts)), look_(std::move(look)) {}

    Bitmap rasterise(int width, int height) const override {
        Bitmap figure = fitted(fonts_->emoji(look_.emoji), width, height);
        recolour(figure, look_.tint);
        // After the tint, so that the badge keeps its own colours.
        if (!look_.badge.empty() && !figure.empty()) addBadge(figure);
        Bitmap result(width, height);
        result.overlay(figure, (width - figure.width) / 2, (height - figure.height) / 2);
        return result;
    }

    // Names everything besides the size that decides the pixels, font files included.
    std::string identity() const override {
        return "emoji " + fonts_->identity() + "\n" + look_.emoji + "\n" + look_.tint + "\n" + look_.badge;
    }

private:
    void addBadge(Bitmap& figure) const {
        // A figure of 96 by 90 gets a badge box of 39, in its bottom right corner.
        const auto side = static_cast<int>(static_cast<float>(std::min(figure.width, figure.height)) * kBadgeShare);
        const Bitmap badge = fitted(fonts_->emoji(look_.badge), std::max(side, 1), std::max(side, 1));
        figure.overlay(badge, figure.width - badge.width, figure.height - badge.height);
    }

    std::shared_ptr<Fonts> fonts_;
    EmojiLook look_;
};

}  // namespace

PictureSourceRef emojiPicture(std::shared_ptr<Fonts> fonts, EmojiLook look) {
    return std::make_shared<EmojiPicture>(std::move(fonts), std::move(look));
}

}  // namespace lair::render
