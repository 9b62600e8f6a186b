#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Canvas.h"

namespace lair::storage {
class Files;
}

namespace lair::render {

class Fonts;

/// The real pictures and the installed fonts. "ui://package/name" and "package/name.png" both mean the first of:
/// art/package/name.png, art/package/name.svg, a row of art/variants.csv, a row of art/glyphs.csv. A path to an
/// existing PNG or SVG file means that file.
class ResourceLibrary final : public Resources {
public:
    explicit ResourceLibrary(const storage::Files& files);
    ~ResourceLibrary() override;

    PictureRef picture(std::string_view url) override;
    float advance(char32_t character, Font font) override;
    float lineHeight(Font font) override;
    void refresh() override;

    Fonts& fonts();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace lair::render
