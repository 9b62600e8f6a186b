#include "platform/render/PictureLibrary.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/core/SharedLibrary.h"

namespace lair::render::pictures {
namespace {

/// The functions of SDL2_image, opened when the first picture is decoded: a start that finds all its pictures in the
/// disk store decodes none, and loading the library with the six decoders it stands on cost every start a millisecond
/// or more.
struct Functions {
    SharedLibrary library{"libSDL2_image-2.0.so.0"};
    decltype(&IMG_Load) load = library.function<decltype(&IMG_Load)>("IMG_Load");
    decltype(&IMG_LoadSVG_RW) loadDrawing = library.function<decltype(&IMG_LoadSVG_RW)>("IMG_LoadSVG_RW");
    decltype(&IMG_SavePNG) savePng = library.function<decltype(&IMG_SavePNG)>("IMG_SavePNG");
};

/// One for the process, like the library itself; a failed opening is tried again at the next call.
const Functions& library() {
    static const Functions opened;
    return opened;
}

}  // namespace

SDL_Surface* load(const char* file) {
    return library().load(file);
}

SDL_Surface* loadDrawing(SDL_RWops* source) {
    return library().loadDrawing(source);
}

int savePng(SDL_Surface* surface, const char* file) {
    return library().savePng(surface, file);
}

std::string version() {
    return fmt::format("{}.{}.{}", SDL_IMAGE_MAJOR_VERSION, SDL_IMAGE_MINOR_VERSION, SDL_IMAGE_PATCHLEVEL);
}

}  // namespace lair::render::pictures
