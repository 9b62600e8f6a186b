#include "platform/render/PictureLibrary.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

namespace lair::render::pictures {
namespace {

/// Its name as the system's loader knows it, major version included.
constexpr const char* kLibraryName = "libSDL2_image-2.0.so.0";

/// SDL2_image, opened when the first picture is decoded: a start that finds all its pictures in the disk store decodes
/// none, and loading the library with the six decoders it stands on cost every start a millisecond or more.
class Library {
public:
    Library() : handle_(SDL_LoadObject(kLibraryName)) {
        if (!handle_) throw std::runtime_error(fmt::format("Cannot open {}: {}", kLibraryName, SDL_GetError()));
        load = function<decltype(&IMG_Load)>("IMG_Load");
        loadDrawing = function<decltype(&IMG_LoadSVG_RW)>("IMG_LoadSVG_RW");
        savePng = function<decltype(&IMG_SavePNG)>("IMG_SavePNG");
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    // Left open to the end of the process, as a linked library would be.

    decltype(&IMG_Load) load = nullptr;
    decltype(&IMG_LoadSVG_RW) loadDrawing = nullptr;
    decltype(&IMG_SavePNG) savePng = nullptr;

private:
    template <class Function>
    Function function(const char* name) const {
        void* const found = SDL_LoadFunction(handle_, name);
        if (!found) throw std::runtime_error(fmt::format("Cannot use {}: {}", kLibraryName, SDL_GetError()));
        return reinterpret_cast<Function>(found);
    }

    void* handle_;
};

/// One for the process, like the library itself; a failed opening is tried again at the next call.
const Library& library() {
    static const Library opened;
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
