#include "platform/render/GlyphAtlas.h"

#include <fmt/format.h>

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/render/Fonts.h"

namespace lair::render {
namespace {

constexpr int kPageSide = GlyphAtlas::kPageSide;
constexpr std::size_t kPagePixels = std::size_t{kPageSide} * kPageSide;
constexpr std::size_t kMaxPages = 16;
constexpr int kShelfStep = 4;
/// A clear pixel around each patch keeps its neighbours from bleeding in when it is stretched.
constexpr int kGutter = 1;
constexpr int kBlock = Alphas::kBlock;
/// Characters unseen for this long are mostly the names and texts of windows that the player has left.
constexpr double kForgottenSeconds = 5 * 60;
/// How often to look for those.
constexpr double kSweepSeconds = 10;

float outlineRadius(float pixelSize) {
    return std::clamp(pixelSize / 15, 0.9F, 6.0F);
}

/// Raises each alpha of a row to that of the ink, scaled by the reach out of 256, where the ink's is greater. The
/// count is a whole number of blocks.
void reachOut(const std::uint8_t* ink, std::uint8_t* row, int count, int reach) {
#ifdef __SSE2__
    const __m128i none = _mm_setzero_si128();
    const __m128i scale = _mm_set1_epi16(static_cast<short>(reach));
    for (int x = 0; x < count; x += kBlock) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ink + x));
        const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(from, none), scale), 8);
        const __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(from, none), scale), 8);
        auto* const to = reinterpret_cast<__m128i*>(row + x);
        _mm_storeu_si128(to, _mm_max_epu8(_mm_loadu_si128(to), _mm_packus_epi16(low, high)));
    }
#else
    for (int x = 0; x < count; ++x) row[x] = std::max(row[x], static_cast<std::uint8_t>(ink[x] * reach / 256));
#endif
}

/// The glyph's shape grown by the radius, with `margin` more pixels on each side.
Alphas grown(const Alphas& glyph, float radius, int margin) {
    // The outline's rows are as long as the ink's, which leave room for both margins, so that each way of moving the
    // ink raises the whole outline in one pass. What that carries past the end of a row and into the next is the
    // ink's clear padding, and clear ink raises nothing.
    Alphas wider;
    if (glyph.stride < glyph.width + 2 * margin) {
        wider = Alphas::ofGlyph(glyph.width + 2 * margin, glyph.height);
        wider.width = glyph.width;
        for (int y = 0; y < glyph.height; ++y)
            std::memcpy(wider.row(y), glyph.row(y), static_cast<std::size_t>(glyph.width));
    }
    const Alphas& ink = wider.values.empty() ? glyph : wider;
    Alphas outline{{}, ink.width + 2 * margin, ink.height + 2 * margin, ink.stride};
    // The last pass ends the margins' width beyond the last row.
    outline.values.resize(static_cast<std::size_t>(outline.stride) * static_cast<std::size_t>(outline.height) +
                          static_cast<std::size_t>(2 * margin));
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            const auto reach = static_cast<int>(256 * std::min(1.0F, radius + 1 - Vec2(dx, dy).length()));
            if (reach <= 0) continue;
            reachOut(ink.values.data(), outline.row(margin + dy) + margin + dx, ink.height * ink.stride, reach);
        }
    }
    return outline;
}

}  // namespace

const Glyph& GlyphAtlas::glyph(char32_t character, bool bold, float pixelSize) {
    const auto quarters = static_cast<std::uint64_t>(std::lround(pixelSize * 4));
    const std::uint64_t key = quarters << 33 | std::uint64_t{bold} << 32 | character;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        found->second.lastDrawn = now_;
        return found->second.glyph;
    }

    Glyph glyph{{}, {}, fonts_.advance(character, bold), false};
    GlyphShapes drawn;
    if (const auto kept = this->kept(character, bold, pixelSize, drawn)) {
        place(glyph, kept->body, kept->outline, true);
    } else {
        place(glyph, GlyphView::of(drawn.body), GlyphView::of(drawn.outline), false);
    }
    return (glyphs_[key] = {glyph, now_}).glyph;
}

std::optional<KeptShapes> GlyphAtlas::kept(char32_t character, bool bold, float pixelSize, GlyphShapes& drawn) {
    if (!store_) {
        drawn = this->drawn(character, bold, pixelSize);
        return std::nullopt;
    }
    // Under the store's own extension, so that its budget covers the sheet and those of earlier builds go in time.
    if (!sheet_) sheet_.emplace(store_->fileFor(fmt::format("glyph sheet\n{}", fonts_.identity()), ".raster"));
    if (auto kept = sheet_->find(character, bold, pixelSize)) return kept;
    drawn = this->drawn(character, bold, pixelSize);
    sheet_->keep(character, bold, pixelSize, drawn);
    // Numbers change all the time, and a digit of a size not kept yet would cost a later start the opening of its
    // face. While the face is open, the other digits of that size are drawn and kept too.
    if (character >= U'0' && character <= U'9' && sheet_->holds(character, bold, pixelSize)) {
        for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
            if (!sheet_->holds(digit, bold, pixelSize))
                sheet_->keep(digit, bold, pixelSize, this->drawn(digit, bold, pixelSize));
        }
    }
    return sheet_->find(character, bold, pixelSize);
}

GlyphShapes GlyphAtlas::drawn(char32_t character, bool bold, float pixelSize) {
    GlyphShapes shapes{fonts_.glyph(character, bold, pixelSize), {}};
    const GlyphImage& body = shapes.body;
    if (body.coloured || body.empty()) return shapes;
    const float radius = outlineRadius(pixelSize);
    const auto margin = static_cast<int>(std::ceil(radius));
    shapes.outline = {{}, grown(body.alphas, radius, margin), body.left - margin, body.top - margin, false};
    return shapes;
}

void GlyphAtlas::endFrame() {
    if (pages_.size() > kMaxPages) return clear();
    if (now_ - swept_ < kSweepSeconds) return;
    swept_ = now_;
    if (pages_.size() > 1 && mostlyForgotten()) clear();
}

bool GlyphAtlas::mostlyForgotten() const {
    const auto forgotten = std::ranges::count_if(
        glyphs_, [this](const auto& item) { return now_ - item.second.lastDrawn > kForgottenSeconds; });
    return static_cast<std::size_t>(forgotten) * 2 > glyphs_.size();
}

void GlyphAtlas::clear() {
    ++clears_;
    glyphs_.clear();
    shelves_.clear();
    pages_.clear();
    coverage_.clear();
}

Stamp GlyphAtlas::reserve(int width, int height, int left, int top) {
    const int framedWidth = width + 2 * kGutter;
    const int framedHeight = height + 2 * kGutter;
    if (width <= 0 || height <= 0 || std::max(framedWidth, framedHeight) > kPageSide) return {};
    Shelf& shelf = shelfFor(framedWidth, framedHeight);
    const int x = std::exchange(shelf.used, shelf.used + framedWidth);
    return {shelf.page, {x + kGutter, shelf.top + kGutter, width, height}, left, top};
}

SDL_Texture* GlyphAtlas::pageTexture(std::size_t page) {
    if (!pages_[page]) pages_[page] = createTexture(renderer_, kPageSide, kPageSide);
    return pages_[page].get();
}

Stamp GlyphAtlas::place(const Bitmap& bitmap, int left, int top) {
    const Stamp stamp = reserve(bitmap.width, bitmap.height, left, top);
    const SDL_Rect& source = stamp.source;
    if (!stamp.blank()) uploadFramed(bitmap, pageTexture(stamp.page), source.x - kGutter, source.y - kGutter, kGutter);
    return stamp;
}

void GlyphAtlas::place(Glyph& glyph, const GlyphView& body, const GlyphView& outline, bool lasting) {
    glyph.coloured = body.coloured;
    if (body.coloured) {
        glyph.body = place(body.bitmap(), body.left, body.top);
        return;
    }
    if (body.empty()) return;
    glyph.body = place(body, lasting);
    if (!glyph.body.blank() && !outline.empty()) glyph.outline = place(outline, lasting);
}

Stamp GlyphAtlas::place(const GlyphView& white, bool lasting) {
    Stamp stamp = reserve(white.width, white.height, white.left, white.top);
    if (stamp.blank()) return stamp;
    const auto stride = static_cast<int>(white.stride);
    if (!keepCoverage_) {
        uploadWhiteFramed(white.pixels, stride, pageTexture(stamp.page), stamp.source, kGutter);
        return stamp;
    }
    stamp.inPage = false;
    if (lasting) {
        stamp.coverage = white.pixels;
        stamp.coverageStride = stride;
        return stamp;
    }
    std::uint8_t* const corner = &coverage_[stamp.page][static_cast<std::size_t>(stamp.source.y) * kPageSide +
                                                        static_cast<std::size_t>(stamp.source.x)];
    for (int y = 0; y < white.height; ++y) {
        std::memcpy(corner + std::ptrdiff_t{y} * kPageSide, white.row(y), static_cast<std::size_t>(white.width));
    }
    stamp.coverage = corner;
    stamp.coverageStride = kPageSide;
    return stamp;
}

SDL_Texture* GlyphAtlas::texture(const Stamp& stamp) {
    SDL_Texture* const page = pageTexture(stamp.page);
    if (!stamp.inPage) {
        uploadWhiteFramed(stamp.coverage, stamp.coverageStride, page, stamp.source, kGutter);
        stamp.inPage = true;
    }
    return page;
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.used + width <= kPageSide) return shelf;
    }
    int top = shelves_.empty() ? kPageSide : shelves_.back().top + shelves_.back().height;
    if (top + shelfHeight > kPageSide) {
        pages_.push_back(keepCoverage_ ? nullptr : createTexture(renderer_, kPageSide, kPageSide));
        // Left unfilled: only the patches are ever read, so the pages of memory between them are never touched.
        if (keepCoverage_) coverage_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(kPagePixels));
        top = 0;
    }
    return shelves_.emplace_back(Shelf{pages_.size() - 1, top, shelfHeight, 0});
}

}  // namespace lair::render
