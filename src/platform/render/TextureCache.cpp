#include "platform/render/TextureCache.h"

namespace lair::render {
namespace {

constexpr std::size_t kBudgetBytes = 28 << 20;
/// Trimming well below the budget keeps it from happening on every frame.
constexpr std::size_t kTrimmedBytes = kBudgetBytes * 3 / 4;
/// A raster unseen for this long belongs to a window, a floor or a piece of equipment that the player has moved on
/// from. Drawing it again costs a few milliseconds.
constexpr double kForgottenSeconds = 5 * 60;
/// How often to look for those.
constexpr double kSweepSeconds = 10;
/// What the store keeps with a raster that is opaque throughout.
constexpr std::int32_t kOpaque = 1;

/// Where the stretched part starts along one side of a raster, and how long it is: a pixel at the least.
std::pair<int, int> middleSpan(float before, float after, float natural, int pixels) {
    const float scale = static_cast<float>(pixels) / natural;
    const int start = std::clamp(static_cast<int>(std::lround(before * scale)), 0, pixels - 1);
    return {start, std::max(1, pixels - start - static_cast<int>(std::lround(after * scale)))};
}

}  // namespace

Raster& TextureCache::raster(const PictureSource& picture, int width, int height, RasterLook look) {
    const Key key{&picture, width, height, look};
    Entry* entry = find(key);
    if (!entry) {
        entry = &entries_.emplace(key, Entry{picture.shared_from_this(), rasterise(key), frame_, now_}).first->second;
        bytes_ += key.bytes();
    }
    entry->lastFrame = frame_;
    entry->lastDrawn = now_;
    return entry->raster;
}

TextureCache::Entry* TextureCache::find(const Key& key) {
    if (const auto found = entries_.find(key); found != entries_.end()) return &found->second;
    // Unless it is in an opaque texture, the raster for a copy is the same as for any other way of drawing.
    Key twin = key;
    twin.look.copied = !key.look.copied;
    const auto found = entries_.find(twin);
    return found != entries_.end() && !found->second.raster.copyOnly ? &found->second : nullptr;
}

void TextureCache::endFrame() {
    const std::uint64_t ended = frame_++;
    if (now_ - swept_ >= kSweepSeconds) {
        swept_ = now_;
        std::erase_if(entries_, [this](const auto& item) {
            const auto& [key, entry] = item;
            const bool forgotten = now_ - entry.lastDrawn > kForgottenSeconds;
            if (forgotten) {
                bytes_ -= key.bytes();
                ++dropped_;
            }
            return forgotten;
        });
    }
    if (bytes_ <= kBudgetBytes) return;
    std::vector<std::pair<std::uint64_t, Key>> unused;
    for (const auto& [key, entry] : entries_) {
        if (entry.lastFrame != ended) unused.emplace_back(entry.lastFrame, key);
    }
    std::ranges::sort(unused, {}, &std::pair<std::uint64_t, Key>::first);
    for (const auto& [lastFrame, key] : unused) {
        if (bytes_ <= kTrimmedBytes) break;
        entries_.erase(key);
        bytes_ -= key.bytes();
        ++dropped_;
    }
}

void TextureCache::clear() {
    dropped_ += entries_.size();
    entries_.clear();
    bytes_ = 0;
}

Raster TextureCache::rasterise(const Key& key) const {
    const Borders& borders = key.picture->borders();
    const Size natural = key.picture->size();
    const auto [x, width] = middleSpan(borders.left, borders.right, natural.width, key.width);
    const auto [y, height] = middleSpan(borders.top, borders.bottom, natural.height, key.height);
    const SDL_Rect middle{x, y, width, height};
    // Without borders the middle is the whole raster.
    const bool mayBeOpaque = opaqueTextures_ && key.look.copied && !borders.horizontal() && !borders.vertical();
    const auto made = [&](Pixels pixels, bool opaque) {
        const bool opaqueMiddle =
            opaque || opaqueRows(pixels.data() + middle.y * pixels.pitch() + std::ptrdiff_t{middle.x} * 4,
                                 pixels.pitch(), middle.w, middle.h);
        if (key.look.grey) pixels = changed(pixels, greyed);
        return Raster{std::move(pixels), nullptr, middle, opaqueMiddle, mayBeOpaque && opaque, key.look.filtered};
    };

    // The store keeps a raster as the canvas holds it, its channels in the texture's order, and whether it is opaque
    // throughout.
    const std::string identity = store_ ? key.picture->identity() : std::string();
    if (auto kept = identity.empty() ? std::nullopt : store_->open(identity, key.width, key.height)) {
        return made(kept->take(), kept->numbers()[0] == kOpaque);
    }

    const Bitmap bitmap = key.picture->rasterise(key.width, key.height);
    // Were the picture to give fewer pixels, the rest of the raster would be clear.
    const bool whole = bitmap.width == key.width && bitmap.height == key.height;
    const bool opaque = whole && bitmap.opaqueIn(0, 0, bitmap.width, bitmap.height);
    Pixels pixels = inTextureOrder(bitmap, key.width, key.height);
    if (whole && !identity.empty()) {
        store_->save(identity, key.width, key.height, pixels.data(), pixels.pitch(), {opaque ? kOpaque : 0});
    }
    return made(std::move(pixels), opaque);
}

SDL_Texture* TextureCache::texture(Raster& raster) const {
    if (raster.texture) return raster.texture.get();
    raster.texture = createTexture(renderer_, raster.pixels.width(), raster.pixels.height(), raster.copyOnly);
    if (!raster.filtered) SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeNearest);
    SDL_UpdateTexture(raster.texture.get(), nullptr, raster.pixels.data(), static_cast<int>(raster.pixels.pitch()));
    raster.pixels = {};
    return raster.texture.get();
}

}  // namespace lair::render
