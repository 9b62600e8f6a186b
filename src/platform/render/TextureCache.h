#pragma once

#include <unordered_map>

#include "platform/render/PictureSource.h"
#include "platform/render/RasterStore.h"
#include "platform/render/Sdl.h"

namespace lair::render {

/// A picture as pixels of one size: in memory of its own, which the canvas draws from itself, until the renderer is
/// to draw it, and from then on in a texture.
struct Raster {
    Pixels pixels;  ///< In the texture's order of the channels. None once they are in the texture.
    Owned<SDL_Texture> texture;
    SDL_Rect middle;        ///< What lies inside the nine-slice borders: all of it, when there are none.
    bool opaqueMiddle;      ///< Such a part can be copied instead of blended, which is far quicker without a GPU.
    bool copyOnly = false;  ///< Opaque throughout, with its alpha unread, which only a plain copy draws the same.
    bool filtered = true;   ///< When stretched; otherwise its pixels are just repeated.

    Texels texels() const {
        return {pixels.data(), pixels.pitch(), pixels.width(), pixels.height(), copyOnly, filtered};
    }
};

/// How a raster differs from the plain picture, apart from its size.
struct RasterLook {
    bool grey = false;
    bool filtered = true;  ///< When stretched; otherwise its pixels are just repeated.
    /// Drawn one to one, as it is, with nothing mirrored or tinted: then a raster without borders or clear pixels
    /// may be kept in an opaque texture.
    bool copied = false;

    bool operator==(const RasterLook&) const = default;
};

/// Keeps the rasters drawn in the last few minutes, within a budget of memory.
class TextureCache {
public:
    /// Reads from the store, when given, what it keeps, and keeps there what it rasterises anew. Opaque textures are
    /// for a target in their format, which copies them quicker than any other.
    explicit TextureCache(SDL_Renderer* renderer, RasterStore* store = nullptr, bool opaqueTextures = false)
        : renderer_(renderer), store_(store), opaqueTextures_(opaqueTextures) {}

    /// `now` is the running time of the scene, in seconds.
    void beginFrame(double now) { now_ = now; }
    /// Good until the frame ends.
    Raster& raster(const PictureSource& picture, int width, int height, RasterLook look = {});
    /// The raster's texture, made from its pixels the first time, which then go.
    SDL_Texture* texture(Raster& raster) const;
    /// Drops the rasters that no frame has drawn for minutes, then the longest unused that exceed the budget, but
    /// none that this frame drew.
    void endFrame();
    void clear();
    /// How many rasters have gone so far, after which another may have the address of one that went.
    std::uint64_t dropped() const { return dropped_; }

private:
    struct Key {
        const PictureSource* picture;
        int width;
        int height;
        RasterLook look;

        bool operator==(const Key&) const = default;
        std::size_t bytes() const { return static_cast<std::size_t>(width * height) * sizeof(Color); }
    };
    struct Hash {
        std::size_t operator()(const Key& key) const noexcept {
            return std::hash<const void*>()(key.picture) ^ static_cast<std::size_t>(key.width << 14 | key.height);
        }
    };
    struct Entry {
        PictureSourceRef picture;  ///< Held so that no other picture can get the address in the key.
        Raster raster;
        std::uint64_t lastFrame;
        double lastDrawn;
    };

    Entry* find(const Key& key);
    Raster rasterise(const Key& key) const;

    SDL_Renderer* renderer_;
    RasterStore* store_;
    bool opaqueTextures_;
    std::unordered_map<Key, Entry, Hash> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t dropped_ = 0;
    std::uint64_t frame_ = 0;
    double now_ = 0;
    double swept_ = 0;
};

}  // namespace lair::render
