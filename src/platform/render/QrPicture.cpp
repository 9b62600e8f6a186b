/*
 * Turns text into a QR code whose pixels are worked out afresh for each size asked, and writes
 * pictures to PNG files by rasterising them at the wanted size.
 */
#include "platform/render/QrPicture.h"

#include <qrcodegen.hpp>

#include "platform/render/PictureSource.h"
#include "platform/render/Sdl.h"

namespace lair::render {
namespace {

constexpr Size kNaturalSize{256, 256};
constexpr int kQuietModules = 4;

/// A QR code, drawn module by module at whatever size is asked for.
class QrPicture final : public PictureSource {
public:
    explicit QrPicture(qrcodegen::QrCode code) : PictureSource(kNaturalSize), code_(std::move(code)) {}

    Bitmap rasterise(int width, int height) const override {
        const int modules = code_.getSize() + 2 * kQuietModules;
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Multiplying before dividing spreads the modules evenly over any width. A code of
                // 21 modules makes 29 with its margins, so at 256 pixels x = 35 gives module -1
                // and x = 36 gives 0. Outside the code getModule answers false, which keeps the
                // margin white.
                const bool dark =
                    code_.getModule(x * modules / width - kQuietModules, y * modules / height - kQuietModules);
                bitmap.at(x, y) = Color::rgb(dark ? 0x000000 : 0xffffff);
            }
        }
        return bitmap;
    }

private:
    qrcodegen::QrCode code_;
};

}  // namespace

PictureRef qrPicture(std::string_view text) {
    try {
        return std::make_shared<QrPicture>(
            qrcodegen::QrCode::encodeBinary({text.begin(), text.end()}, qrcodegen::QrCode::Ecc::MEDIUM));
    } catch (const qrcodegen::data_too_long&) {
        return nullptr;
    }
}

bool savePng(const Picture& picture, Size pixels, const std::string& path) {
    // The casts below drop fractions, so a side under one would become zero pixels.
    if (pixels.width < 1 || pixels.height < 1) return false;
    const auto& source = static_cast<const PictureSource&>(picture);
    return writePng(source.rasterise(static_cast<int>(pixels.width), static_cast<int>(pixels.height)), path);
}

}  // namespace lair::render
