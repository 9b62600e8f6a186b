#include "platform/render/PictureLibrary.h"
#include "platform/render/PictureSource.h"
#include "platform/render/Sdl.h"

namespace lair::render {
namespace {

/// A picture file. It is read again for each size, so that only the textures stay in memory.
class PngPicture final : public PictureSource {
public:
    PngPicture(std::filesystem::path file, Size size, Borders borders)
        : PictureSource(size, borders), file_(std::move(file)) {}

    Bitmap rasterise(int width, int height) const override {
        return toBitmap(pictures::load(file_.c_str())).resampled(width, height);
    }

private:
    std::filesystem::path file_;
};

}  // namespace

PictureSourceRef pngPicture(const std::filesystem::path& file, const PictureSource* replaced) {
    const Owned<SDL_Surface> image(pictures::load(file.c_str()));
    if (!image) return nullptr;
    if (replaced) return std::make_shared<PngPicture>(file, replaced->size(), replaced->borders());
    return std::make_shared<PngPicture>(file, Size{static_cast<float>(image->w), static_cast<float>(image->h)},
                                        Borders{});
}

}  // namespace lair::render
