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
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        found = entries_.emplace(key, Entry{picture.shared_from_this(), rasterise(key), frame_, now_}).first;
        bytes_ += key.bytes();
    }
    found->second.lastFrame = frame_;
    found->second.lastDrawn = now_;
    return found->second.raster;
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

Bitmap TextureCache::pixels(const Key& key) const {
    const std::string identity = store_ ? key.picture->identity() : std::string();
    if (identity.empty()) return key.picture->rasterise(key.width, key.height);
    if (auto kept = store_->load(identity, key.width, key.height)) return std::move(*kept);
    Bitmap bitmap = key.picture->rasterise(key.width, key.height);
    if (bitmap.width == key.width && bitmap.height == key.height) store_->save(identity, bitmap);
    return bitmap;
}

Raster TextureCache::rasterise(const Key& key) const {
    Bitmap bitmap = pixels(key);
    if (key.look.grey) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), greyed);
    auto texture = createTexture(renderer_, key.width, key.height);
    if (!key.look.filtered) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    upload(bitmap, texture.get(), 0, 0);

    const Borders& borders = key.picture->borders();
    const Size natural = key.picture->size();
    const auto [x, width] = middleSpan(borders.left, borders.right, natural.width, key.width);
    const auto [y, height] = middleSpan(borders.top, borders.bottom, natural.height, key.height);
    return {std::move(texture), {x, y, width, height}, bitmap.opaqueIn(x, y, width, height)};
}

}  // namespace lair::render
