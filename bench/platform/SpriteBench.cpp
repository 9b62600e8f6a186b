/*
 * Draws one picture in two ways and compares the cost: StageScene through widgets and the stage,
 * BareScene through direct SDL calls. Both take positions and texts from spriteAt, numberAt and
 * numberText, so equal frame numbers give the same layout. Each scene counts its own frames and
 * paints to its own offscreen target, while both use the same rig. What can be prepared for the
 * bare scene is made in its constructor, outside the timing.
 */
#include "Bench.h"
#include "Rig.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Offscreen.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace lair::bench {
namespace {

constexpr int kSprites = 200;
constexpr int kNumbers = 50;
constexpr int kSide = 64;
constexpr float kFontSize = 24;
constexpr std::array kPictures{"ui://fx/coin", "ui://fx/flame", "ui://fx/skull", "ui://fx/shield"};

// Spreads the sprites and moves each by one pixel across and two down per frame, wrapping at the
// edges: sprite 7 starts at 39, 107.
SDL_Point spriteAt(int sprite, int frame) {
    return {(sprite * 97 + frame) % 640, (sprite * 211 + 2 * frame) % 1370};
}

// Five columns and ten rows: number 7 stands in the third column of the second row, at 292, 180.
SDL_Point numberAt(int number) {
    return {20 + number % 5 * 136, 40 + number / 5 * 140};
}

std::string numberText(int number, int frame) {
    // The remainder is below 900,000, so the text always has six digits and each frame draws the
    // same number of glyphs.
    return std::to_string(100000 + (number * 7919 + frame * 131) % 900000);
}

/// The picture as widgets on the stage.
class StageScene {
public:
    explicit StageScene(Rig& rig) : rig_(rig), screen_(rig.resources) {
        // The sprites join the scene before the numbers, the order in which BareScene draws them
        // too.
        for (std::size_t i = 0; i < kSprites; ++i) {
            auto& sprite = rig.stage.scene().addChild(std::make_shared<ui::Image>(rig.packages.services()));
            sprite.setIcon(kPictures[i % kPictures.size()]);
            sprite.setSize({kSide, kSide});
            sprites_.push_back(&sprite);
        }
        for (int i = 0; i < kNumbers; ++i) {
            auto& number = rig.stage.scene().addChild(std::make_shared<ui::Label>(rig.packages.services()));
            number.setPosition({numberAt(i).x, numberAt(i).y});
            numbers_.push_back(&number);
        }
    }

    void frame() {
        ++frame_;
        for (int i = 0; auto* sprite : sprites_) {
            const SDL_Point at = spriteAt(i++, frame_);
            sprite->setPosition({at.x, at.y});
        }
        for (int i = 0; auto* number : numbers_) number->setText(numberText(i++, frame_));
        // Comes after all the changes, so that the frame drawn next includes them.
        rig_.stage.update(kFrame);
        screen_.draw(rig_.stage);
    }

private:
    Rig& rig_;
    render::Offscreen screen_;
    std::vector<ui::Image*> sprites_;
    std::vector<ui::Label*> numbers_;
    int frame_ = 0;
};

/// The same picture as nothing but SDL calls on textures made beforehand.
class BareScene {
public:
    explicit BareScene(Rig& rig)
        : screen_(rig.resources), textures_(screen_.renderer()), atlas_(screen_.renderer(), rig.resources.fonts()) {
        for (const char* url : kPictures) {
            // The cast is unchecked, so the addresses in kPictures must lead to pictures of this
            // type.
            const auto& source = static_cast<const render::PictureSource&>(*rig.resources.picture(url));
            // Rasterised at the size it is drawn, so the copies in a frame need no scaling. The
            // pointer is borrowed from the cache, which must live as long as it is used.
            SDL_Texture* const texture = textures_.raster(source, kSide, kSide).texture.get();
            SDL_SetTextureBlendMode(sprites_.emplace_back(texture), SDL_BLENDMODE_BLEND);
        }
        // Stored in order from 0 to 9, so that print can find a digit by subtracting the character
        // 0.
        for (char32_t digit = U'0'; digit <= U'9'; ++digit) digits_.push_back(atlas_.glyph(digit, false, kFontSize));
        SDL_SetTextureBlendMode(atlas_.texture(digits_[0].body), SDL_BLENDMODE_BLEND);
    }

    void frame() {
        ++frame_;
        SDL_RenderClear(screen_.renderer());
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect target{spriteAt(i, frame_).x, spriteAt(i, frame_).y, kSide, kSide};
            SDL_RenderCopy(screen_.renderer(), sprites_[static_cast<std::size_t>(i) % sprites_.size()], nullptr,
                           &target);
        }
        for (int i = 0; i < kNumbers; ++i) {
            const std::string text = numberText(i, frame_);
            // The outline goes first, so that the body lies on top of it.
            print(text, numberAt(i), &render::Glyph::outline, Color::rgb(0x140e20));
            print(text, numberAt(i), &render::Glyph::body, Color::rgb(0xf4ead5));
        }
        // SDL may queue drawing commands; flushing carries them out within the frame being timed.
        SDL_RenderFlush(screen_.renderer());
    }

private:
    // The member pointer picks the outline or the body of each glyph. The pen is a copy, so both
    // passes start at the same place.
    void print(const std::string& text, SDL_Point pen, render::Stamp render::Glyph::*layer, Color color) {
        // Tints one texture for the whole text, which relies on all digits lying in the same atlas
        // texture.
        SDL_SetTextureColorMod(atlas_.texture(digits_[0].body), color.r, color.g, color.b);
        for (const char digit : text) {
            const render::Glyph& glyph = digits_[static_cast<std::size_t>(digit - '0')];
            const render::Stamp& stamp = glyph.*layer;
            const SDL_Rect target{pen.x + stamp.left, pen.y + stamp.top, stamp.source.w, stamp.source.h};
            SDL_RenderCopy(screen_.renderer(), atlas_.texture(stamp), &stamp.source, &target);
            // The advance is a fraction of the font size, cut to whole pixels: 0.55 would move the
            // pen by 13.
            pen.x += static_cast<int>(glyph.advance * kFontSize);
        }
    }

    // Declared before the two caches because they are built with its renderer; it is also
    // destroyed after them.
    render::Offscreen screen_;
    render::TextureCache textures_;
    render::GlyphAtlas atlas_;
    std::vector<SDL_Texture*> sprites_;
    std::vector<render::Glyph> digits_;
    int frame_ = 0;
};

}  // namespace
}  // namespace lair::bench

int main() {
    using namespace lair::bench;
    Rig rig;
    StageScene ours(rig);
    BareScene bare(rig);
    const Comparison cost = compare([&] { ours.frame(); }, [&] { bare.frame(); });

    heading("200 moving sprites and 50 changing numbers, drawn in software");
    note("a frame", cost.ours * 1e3, "ms");
    atMost("against the bare SDL calls for the same picture", cost.ratio(), 1.3, "times");
}
