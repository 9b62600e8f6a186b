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

/// Where the stretched part starts along one side of a raster, and how long it is: a pixel at the least.
std::pair<int, int> middleSpan(float before, float after, float natural, int pixels) {
    const float scale = static_cast<float>(pixels) / natural;
    const int start = std::clamp(static_cast<int>(std::lround(before * scale)), 0, pixels - 1);
    return {start, std::max(1, pixels - start - static_cast<int>(std::lround(after * scale)))};
}

}  // namespace

const Raster& TextureCache::raster(const PictureSource& picture, int width, int height, RasterLook look) {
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
            if (forgotten) bytes_ -= key.bytes();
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
    }
}

void TextureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

Raster TextureCache::rasterise(const Key& key) const {
    const Borders& borders = key.picture->borders();
    const Size natural = key.picture->size();
    const auto [x, width] = middleSpan(borders.left, borders.right, natural.width, key.width);
    const auto [y, height] = middleSpan(borders.top, borders.bottom, natural.height, key.height);
    Raster raster{nullptr, {x, y, width, height}, true};
    // Without borders the middle is the whole raster.
    const bool mayBeOpaque = opaqueTextures_ && key.look.copied && !borders.horizontal() && !borders.vertical();

    // What comes from the store goes to the texture band by band, with no copy of it whole in memory. The first band
    // decides whether the texture is opaque; should a later one have clear pixels, the raster is made again.
    bool misfit = false;
    const auto fill = [&](Bitmap& pixels, int top) {
        if (key.look.grey) std::ranges::transform(pixels.pixels, pixels.pixels.begin(), greyed);
        const int from = std::max(y, top);
        const int to = std::min(y + height, top + pixels.height);
        if (from < to) raster.opaqueMiddle = raster.opaqueMiddle && pixels.opaqueIn(x, from - top, width, to - from);
        if (!raster.texture) {
            raster.copyOnly = mayBeOpaque && raster.opaqueMiddle;
            raster.texture = texture(key, raster.copyOnly);
        }
        misfit = misfit || (raster.copyOnly && !raster.opaqueMiddle);
        if (!misfit) upload(pixels, raster.texture.get(), 0, top);
    };
    const std::string identity = store_ ? key.picture->identity() : std::string();
    if (!identity.empty() && store_->load(identity, key.width, key.height, fill)) {
        if (!misfit) return raster;
        Key blended = key;
        blended.look.copied = false;
        return rasterise(blended);
    }

    Bitmap bitmap = key.picture->rasterise(key.width, key.height);
    if (!identity.empty() && bitmap.width == key.width && bitmap.height == key.height) store_->save(identity, bitmap);
    // Were the picture to give fewer pixels, the rest of the texture would be clear.
    raster.opaqueMiddle = bitmap.width == key.width && bitmap.height == key.height;
    raster.texture.reset();
    misfit = false;
    fill(bitmap, 0);
    if (!raster.texture) raster.texture = texture(key, false);
    return raster;
}

Owned<SDL_Texture> TextureCache::texture(const Key& key, bool opaque) const {
    auto texture = createTexture(renderer_, key.width, key.height, opaque);
    if (!key.look.filtered) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    return texture;
}

}  // namespace lair::render
