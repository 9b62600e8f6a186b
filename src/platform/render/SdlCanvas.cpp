#include "platform/render/SdlCanvas.h"

#include <numbers>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/Utf8.h"
#include "platform/render/Fonts.h"

namespace lair::render {
namespace {

constexpr Color kBarColor = Color::rgb(0x0b0814);
constexpr float kMaxRasterSide = 4096;
constexpr float kMaxStretchedPixels = 2 * kMaxRasterSide * kMaxRasterSide;
/// Of the pictures that a frame hands a software renderer to stretch, turn or mirror, each made whole in memory first:
/// an effect of a few hundred huge copies would otherwise hold every frame for seconds. A real frame hands it a few
/// hundred thousand.
constexpr float kMaxFramePixelsForTheRenderer = kMaxStretchedPixels;
constexpr float kMaxFontPixels = 400;
constexpr float kFarAway = 1e6F;

/// The rung of the ladder (1/2 to 4, in steps of the root of 2) whose raster serves a scale. A raster may be blown
/// up a little, so that a pulse or an overshoot makes do with the one at rest.
float rungFor(float scale) {
    constexpr float kTolerance = 1.15F;
    if (scale <= kTolerance && scale > 0.82F) return 1;
    return std::exp2(std::clamp(std::ceil(2 * std::log2(scale / kTolerance)), -2.0F, 4.0F) / 2);
}

/// The size from which a block gets pages of its own rather than a place in the heap.
constexpr int kOwnPagesFrom = 128 << 10;

/// A software renderer keeps its textures in the heap, where the caches free and make them all day. By default the C
/// library raises the size from which a block gets pages of its own each time such a block is freed, so that later
/// rasters land among small blocks and leave holes behind them that stay resident. A fixed size sends every large
/// raster and atlas page back to the system as soon as it is freed. It is set for the whole process.
void keepLargeBlocksOutOfTheHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

/// To the nearest pixel, the same way on both sides of zero. Truncated and then stepped down where that went up, which
/// is the floor of every value within the clamp, in a third of the instructions that the general floor takes.
int snap(float value) {
    const float half = std::clamp(value, -kFarAway, kFarAway) + 0.5F;
    const auto truncated = static_cast<int>(half);
    return truncated - (static_cast<float>(truncated) > half ? 1 : 0);
}

int rasterSide(float pixels) {
    return snap(std::clamp(pixels, 1.0F, kMaxRasterSide));
}

/// The pixels between two opposite corners. Neighbours that share an edge share it in pixels too. Every rectangle of
/// a frame comes through here, some more than once: the four sides are snapped together.
SDL_Rect snapped(Vec2 from, Vec2 to) {
#ifdef __SSE2__
    const __m128 one = _mm_setr_ps(from.x, from.y, to.x, to.y);
    const __m128 other = _mm_setr_ps(to.x, to.y, from.x, from.y);
    // The least corner, then the most, each clamped as `snap` clamps it.
    const __m128 sides = _mm_movelh_ps(_mm_min_ps(one, other), _mm_max_ps(one, other));
    const __m128 half =
        _mm_add_ps(_mm_max_ps(_mm_min_ps(sides, _mm_set1_ps(kFarAway)), _mm_set1_ps(-kFarAway)), _mm_set1_ps(0.5F));
    const __m128i truncated = _mm_cvttps_epi32(half);
    // Where truncating went up, one less.
    const __m128i floors = _mm_add_epi32(truncated, _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(truncated), half)));
    alignas(16) std::array<int, 4> pixels{};
    _mm_store_si128(reinterpret_cast<__m128i*>(pixels.data()), floors);
    return {pixels[0], pixels[1], pixels[2] - pixels[0], pixels[3] - pixels[1]};
#else
    const int left = snap(std::min(from.x, to.x));
    const int top = snap(std::min(from.y, to.y));
    return {left, top, snap(std::max(from.x, to.x)) - left, snap(std::max(from.y, to.y)) - top};
#endif
}

std::array<Vec2, 4> corners(const Transform& transform, Rect area) {
    return {transform.apply({area.x, area.y}), transform.apply({area.right(), area.y}),
            transform.apply({area.right(), area.bottom()}), transform.apply({area.x, area.bottom()})};
}

/// The pixels that an upright area covers. The nudge keeps an edge that falls exactly between two pixels from going
/// either way by rounding error.
SDL_Rect uprightTarget(const Transform& transform, Rect area) {
    constexpr Vec2 kNudge{0.013, 0.013};
    return snapped(transform.apply({area.x, area.y}) + kNudge, transform.apply({area.right(), area.bottom()}) + kNudge);
}

SDL_Rect bounds(const Transform& transform, Rect area) {
    const auto points = corners(transform, area);
    Vec2 least = points[0], most = points[0];
    for (const Vec2 point : points) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    return snapped(least, most);
}

Color painted(Color color, const Paint& paint) {
    return multiplied(paint.greyed ? greyed(color) : color, paint.tint);
}

SDL_BlendMode blendMode(const Paint& paint) {
    return paint.blend == Blend::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.flags & SDL_RENDERER_SOFTWARE;
}

/// How far the strokes of two frames are searched for the next that they share, past some that changed.
constexpr std::size_t kLookAhead = 16;

/// Every pixel that a stroke over the area may change, however the renderer turns it, with pixels to spare.
SDL_Rect reachOf(const Transform& transform, Vec2 scale, bool upright, Rect area) {
    SDL_Rect reach{};
    if (upright) {
        reach = snapped(transform.apply({area.x, area.y}), transform.apply({area.right(), area.bottom()}));
    } else {
        // The renderer turns a rectangle of the scaled size about its centre.
        const Vec2 centre = transform.apply(area.centre());
        const float radius = Vec2(area.width * scale.x, area.height * scale.y).length() / 2;
        const SDL_Rect around = snapped(centre - Vec2(radius, radius), centre + Vec2(radius, radius));
        reach = bounds(transform, area);
        SDL_UnionRect(&reach, &around, &reach);
    }
    constexpr int kSpare = 2;
    return {reach.x - kSpare, reach.y - kSpare, reach.w + 2 * kSpare, reach.h + 2 * kSpare};
}

bool sameTransform(const Transform& one, const Transform& other) {
    return one.a == other.a && one.b == other.b && one.c == other.c && one.d == other.d && one.tx == other.tx &&
           one.ty == other.ty;
}

/// Where a frame changes most of the stage, telling which part would take longer than it saves.
bool mostOf(const SDL_Rect& part, const SDL_Rect& stage) {
    return std::int64_t{part.w} * part.h * 2 > std::int64_t{stage.w} * stage.h;
}

/// Widens `area` to take in `more` as well. An empty rectangle stands for none.
void unite(SDL_Rect& area, const SDL_Rect& more) {
    if (SDL_RectEmpty(&more)) return;
    if (SDL_RectEmpty(&area)) {
        area = more;
    } else {
        SDL_UnionRect(&area, &more, &area);
    }
}

/// The four cuts along one side of a nine-slice picture. The borders shrink when there is no room for them.
std::array<float, 4> cuts(float start, float length, float before, float after) {
    const float fit = before + after > length ? length / (before + after) : 1;
    return {start, start + before * fit, start + length - after * fit, start + length};
}

}  // namespace

/// How a node's coordinates reach the pixels.
struct SdlCanvas::Placement {
    Transform transform;
    Vec2 scale;    ///< Pixels to a unit along the node's own axes.
    Vec2 density;  ///< The same for the raster to use.
    bool upright;  ///< Not turned, though perhaps mirrored.

    bool oneToOne() const { return upright && scale == density; }
    bool operator==(const Placement& other) const {
        return sameTransform(transform, other.transform) && scale == other.scale && density == other.density &&
               upright == other.upright;
    }
};

/// A stroke of a frame, kept with all that decides its pixels, so that the next frame can tell whether it draws the
/// same.
struct SdlCanvas::Stroke {
    enum class Kind : std::uint8_t { clear, fill, copy, stamp };

    Kind kind;
    SDL_Rect clip;
    SDL_Rect reach;  ///< Within the clip.
    Placement placement;
    Rect area;
    Ink ink;
    Drawn drawn{};
    SDL_Rect source{};  ///< Of a stamp too.
    /// What is drawn: the atlas's own, which stays where it is and as it is until the atlas starts afresh, after which
    /// no frame is told from the one before. It tells stamps apart.
    const Stamp* atlasStamp = nullptr;

    /// Whether each pixel that it draws comes out the same in a narrower clip. The renderer rounds a stretched or
    /// turned picture from what the clip leaves of it, so that a part of one comes out otherwise than it does whole.
    bool local() const {
        switch (kind) {
            case Kind::clear: return true;
            case Kind::fill: return placement.upright;
            case Kind::copy:
            case Kind::stamp: return onePixelEach(placement, source, area);
        }
        return false;
    }

    bool sameAs(const Stroke& other) const {
        // What tells most strokes apart soonest.
        if (!SDL_RectEquals(&reach, &other.reach)) return false;
        const bool sameDrawn = drawn.raster ? drawn.raster == other.drawn.raster
                                            : !other.drawn.raster && drawn.texture == other.drawn.texture;
        return kind == other.kind && SDL_RectEquals(&clip, &other.clip) && placement == other.placement &&
               area == other.area && ink.tint == other.ink.tint && ink.blend == other.ink.blend && sameDrawn &&
               SDL_RectEquals(&source, &other.source) && atlasStamp == other.atlasStamp;
    }
};

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, Fonts& fonts, RasterStore* store, SDL_Surface* surface, bool changesOnly)
    : renderer_(renderer),
      surface_(surface),
      software_(isSoftware(renderer)),
      opaqueTarget_(software_ && target() && target()->format->format == kOpaqueTextureFormat),
      pictures_(renderer, store, opaqueTarget_),
      glyphs_(renderer, fonts, store, opaqueTarget_),
      // Only the software renderer's surface is sure to hold the last frame while the next is drawn.
      changesOnly_(changesOnly && opaqueTarget_) {
    if (software_) keepLargeBlocksOutOfTheHeap();
    if (changesOnly_) {
        // Room for the strokes of a busy frame from the first, in a block that the heap still gives: grown a step at a
        // time, each step would take fresh pages, some thirty page faults in all by the first full screen.
        constexpr std::size_t kStrokesAtHand = (kOwnPagesFrom - 1024) / sizeof(Stroke);
        strokes_.reserve(kStrokesAtHand);
        lastStrokes_.reserve(kStrokesAtHand);
    }
    fitToSurface();
}

SdlCanvas::~SdlCanvas() = default;

void SdlCanvas::drawFrame(scene::Stage& stage) {
    fitToSurface();
    frameTarget_ = target();
    rendererPixelsLeft_ = kMaxFramePixelsForTheRenderer;
    cleared_ = false;
    pictures_.beginFrame(stage.time());
    glyphs_.beginFrame(stage.time());
    if (changesOnly_) {
        keeping_ = true;
        stage.render(*this);
        clearOnce();
        keeping_ = false;
        const auto changed = changedArea();
        if (!changed || !SDL_RectEmpty(&*changed)) drawKept(changed);
        lastStrokes_.swap(strokes_);
        strokes_.clear();
    } else {
        stage.render(*this);
        clearOnce();
    }
    stage.finishCaptures([this](const std::string& path) { return savePng(path); });
    pictures_.endFrame();
    glyphs_.endFrame();
    frameTarget_ = nullptr;
}

void SdlCanvas::dropTextures() {
    pictures_.clear();
    glyphs_.clear();
    redrawWhole_ = true;
}

Bitmap SdlCanvas::read(Rect area) const {
    const SDL_Rect pixels = bounds({}, area);
    Bitmap bitmap(pixels.w, pixels.h);
    const int pitch = pixels.w * static_cast<int>(sizeof(Color));
    if (SDL_RenderReadPixels(renderer_, &pixels, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch) != 0) return {};
    for (Color& color : bitmap.pixels) color.a = 255;
    return bitmap;
}

void SdlCanvas::fill(const Paint& paint, Rect area, Color color) {
    const Color ink = painted(color, paint);
    const Placement placement = place(paint);
    if (ink.a == 0 || clippedAway(placement, area)) return;
    clearOnce();
    const bool covers = ink.a == 255 && paint.blend == Blend::normal;
    const Ink fillInk{ink, covers ? SDL_BLENDMODE_NONE : blendMode(paint)};
    if (!keep({Stroke::Kind::fill, clips_.back(), reach(placement, area), placement, area, fillInk}))
        fillNow(placement, area, fillInk);
}

void SdlCanvas::fillNow(const Placement& placement, Rect area, Ink fillInk) {
    const Color ink = fillInk.tint;
    SDL_SetRenderDrawBlendMode(renderer_, fillInk.blend);
    if (placement.upright) {
        const SDL_Rect pixels = bounds(placement.transform, area);
        SDL_SetRenderDrawColor(renderer_, ink.r, ink.g, ink.b, ink.a);
        SDL_RenderFillRect(renderer_, &pixels);
        return;
    }
    std::array<SDL_Vertex, 4> vertices{};
    std::ranges::transform(corners(placement.transform, area), vertices.begin(), [&](Vec2 corner) {
        return SDL_Vertex{{corner.x, corner.y}, {ink.r, ink.g, ink.b, ink.a}, {}};
    });
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), vertices.size(), kTriangles.data(), kTriangles.size());
}

void SdlCanvas::picture(const Paint& paint, const Picture& picture, Rect area) {
    const Placement placement = place(paint);
    if (paint.tint.a == 0 || area.width <= 0 || area.height <= 0 || clippedAway(placement, area)) return;

    // A side with borders is rasterised at its natural length, so that one raster serves every stretch.
    const auto& source = static_cast<const PictureSource&>(picture);
    const Borders& borders = source.borders();
    const SDL_Point pixels{rasterSide((borders.horizontal() ? source.size().width : area.width) * placement.density.x),
                           rasterSide((borders.vertical() ? source.size().height : area.height) * placement.density.y)};
    // At rest, only the plain parts of a nine-slice picture are stretched. Filtering them would hardly show, and
    // doubles the time that a screen takes without a GPU.
    const bool sliced = borders.horizontal() || borders.vertical();
    const bool filtered = !(software_ && sliced && placement.oneToOne());
    const bool copied = placement.oneToOne() && placement.transform.a > 0 && placement.transform.d > 0 &&
                        paint.tint == Color{255, 255, 255, 255} && paint.blend == Blend::normal;
    Raster& raster = pictures_.raster(source, pixels.x, pixels.y, {paint.greyed, filtered, copied});

    Ink ink{paint.tint, blendMode(paint)};
    if (sliced) return drawSliced(placement, raster, pixels, area, ink);
    if (raster.opaqueMiddle && placement.upright && ink.tint.a == 255 && paint.blend == Blend::normal) {
        ink.blend = SDL_BLENDMODE_NONE;
    }
    if (placement.oneToOne()) area = {area.x, area.y, pixels.x / placement.scale.x, pixels.y / placement.scale.y};
    copy(placement, raster, raster.middle, area, ink);
}

void SdlCanvas::text(const Paint& paint, std::string_view line, Vec2 topLeft, Font font, Color color,
                     std::optional<Color> outline) {
    Placement placement = place(paint);
    const Rect atMost{topLeft.x, topLeft.y, font.size * 2 * static_cast<float>(line.size()),
                      font.size * Fonts::kLineHeight};
    if (paint.tint.a == 0 || font.size <= 0 || clippedAway(placement, atMost)) return;
    clearOnce();

    const float density = std::min(std::max(placement.density.x, placement.density.y), kMaxFontPixels / font.size);
    placement.density = {density, density};
    line_.clear();
    for (float pen = topLeft.x; !line.empty();) {
        const std::string_view character = utf8::firstCharacter(line);
        line.remove_prefix(character.size());
        const Glyph& glyph = glyphs_.glyph(utf8::codePoint(character), font.bold, font.size * density);
        line_.push_back({&glyph, pen});
        pen += glyph.advance * font.size;
    }

    // Every outline goes first, so that none covers the character before it.
    const float baseline = topLeft.y + font.size * Fonts::kBaseline;
    if (outline) {
        const Ink ink{painted(*outline, paint), blendMode(paint)};
        for (const auto& [glyph, pen] : line_) drawStamp(placement, glyph->outline, {pen, baseline}, ink);
    }
    const Ink ink{painted(color, paint), blendMode(paint)};
    const Ink emojiInk{painted({255, 255, 255, color.a}, paint), ink.blend};
    for (const auto& [glyph, pen] : line_) {
        drawStamp(placement, glyph->body, {pen, baseline}, glyph->coloured ? emojiInk : ink);
    }
}

void SdlCanvas::pushClip(const Paint& paint, Rect area) {
    const SDL_Rect wanted = bounds(place(paint).transform, area);
    SDL_Rect both{};
    clips_.push_back(intersect(wanted, clips_.back(), both) ? both : SDL_Rect{});
    applyClip();
}

void SdlCanvas::popClip() {
    clips_.pop_back();
    applyClip();
}

void SdlCanvas::fitToSurface() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Letterbox fitted(width, height);
    if (fitted.scale != letterbox_.scale) dropTextures();
    if (width != whole_.w || height != whole_.h) redrawWhole_ = true;
    letterbox_ = fitted;
    whole_ = {0, 0, width, height};
    clips_.assign(1, bounds({}, letterbox_.area));
    applyClip();
}

void SdlCanvas::applyClip() {
    // SDL takes an empty clip for none at all; `clippedAway` keeps everything from being drawn meanwhile.
    SDL_RenderSetClipRect(renderer_, &clips_.back());
}

SdlCanvas::Placement SdlCanvas::place(const Paint& paint) const {
    const Transform& own = paint.transform;
    const bool upright = own.b == 0 && own.c == 0;
    const Vec2 scale = upright ? Vec2(std::abs(own.a), std::abs(own.d))
                               : Vec2(Vec2(own.a, own.b).length(), Vec2(own.c, own.d).length());
    const float rung = rungFor(std::max(scale.x, scale.y));
    return {letterbox_.transform() * own, scale * letterbox_.scale, Vec2(rung, rung) * letterbox_.scale, upright};
}

bool SdlCanvas::clippedAway(const Placement& placement, Rect area) const {
    const SDL_Rect pixels = bounds(placement.transform, area);
    return !overlap(pixels, clips_.back());
}

void SdlCanvas::drawSliced(const Placement& placement, Raster& raster, SDL_Point pixels, Rect area, Ink ink) {
    const SDL_Rect& middle = raster.middle;
    const std::array fromX{0, middle.x, middle.x + middle.w, pixels.x};
    const std::array fromY{0, middle.y, middle.y + middle.h, pixels.y};
    const Vec2 density = placement.density;
    const auto toX = cuts(area.x, area.width, fromX[1] / density.x, (fromX[3] - fromX[2]) / density.x);
    const auto toY = cuts(area.y, area.height, fromY[1] / density.y, (fromY[3] - fromY[2]) / density.y);
    const bool covers =
        raster.opaqueMiddle && placement.upright && ink.tint.a == 255 && ink.blend == SDL_BLENDMODE_BLEND;
    // Turned pieces have soft edges, which would show as seams unless they lap over each other.
    const float lap = placement.upright ? 0 : 1 / density.x;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const SDL_Rect source{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                                  fromY[row + 1] - fromY[row]};
            if (SDL_RectEmpty(&source)) continue;
            const Rect piece{toX[column] - lap, toY[row] - lap, toX[column + 1] - toX[column] + 2 * lap,
                             toY[row + 1] - toY[row] + 2 * lap};
            const bool copies = covers && row == 1 && column == 1;
            copy(placement, raster, source, piece, {ink.tint, copies ? SDL_BLENDMODE_NONE : ink.blend});
        }
    }
}

void SdlCanvas::drawStamp(const Placement& placement, const Stamp& stamp, Vec2 pen, Ink ink) {
    if (stamp.blank()) return;
    const float unit = 1 / placement.density.x;
    const Vec2 corner = pen + Vec2(stamp.left, stamp.top) * unit;
    const Vec2 size = Vec2(stamp.source.w, stamp.source.h) * unit;
    const Rect area{corner.x, corner.y, size.x, size.y};
    Stroke stroke{Stroke::Kind::stamp, clips_.back(), reach(placement, area), placement, area, ink};
    stroke.source = stamp.source;
    stroke.atlasStamp = &stamp;
    if (!keep(stroke)) stampNow(placement, stamp, area, ink);
}

void SdlCanvas::stampNow(const Placement& placement, const Stamp& stamp, Rect area, Ink ink) {
    if (stamp.coverage && blendHere(placement, stamp, area, ink)) return;
    copy(placement, glyphs_.texture(stamp), stamp.source, area, ink);
}

bool SdlCanvas::blendHere(const Placement& placement, const Stamp& stamp, Rect area, Ink ink) {
    const Transform& transform = placement.transform;
    if (!opaqueTarget_ || !placement.upright || transform.a <= 0 || transform.d <= 0 ||
        ink.blend != SDL_BLENDMODE_BLEND) {
        return false;
    }
    const SDL_Rect target = uprightTarget(transform, area);
    if (target.w != stamp.source.w || target.h != stamp.source.h) return false;
    SDL_Surface* const surface = frameTarget();
    if (!surface) return false;
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect shown{};
    if (!intersect(target, clips_.back(), shown) || !intersect(shown, whole, shown)) return true;
    // What the renderer has yet to draw goes first.
    SDL_RenderFlush(renderer_);
    const std::uint8_t* const coverage =
        stamp.coverage + std::ptrdiff_t{shown.y - target.y} * stamp.coverageStride + (shown.x - target.x);
    blendTinted(coverage, stamp.coverageStride, *surface, shown, ink.tint);
    return true;
}

void SdlCanvas::clearOnce() {
    if (cleared_) return;
    cleared_ = true;
    // Only the stage ever changes.
    if (keep({Stroke::Kind::clear, clips_.back(), clips_.front(), {}, {}, {}})) return;
    SDL_SetRenderDrawColor(renderer_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    if (!within_) {
        SDL_RenderClear(renderer_);
        return;
    }
    // Clearing the whole surface would ignore the clip, and the rest is to stay as the last frame left it.
    SDL_RenderSetClipRect(renderer_, &*within_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &*within_);
    applyClip();
}

void SdlCanvas::clearUnder(const SDL_Rect& stroke, bool replaces) {
    const SDL_Rect& stage = clips_.front();
    // What the frame draws: the stage, or the part of it that changed.
    const SDL_Rect& drawn = within_ ? *within_ : stage;
    SDL_Rect covered{};
    if (cleared_ || !replaces || !SDL_RectEquals(&clips_.back(), &drawn) || !intersect(stroke, drawn, covered) ||
        !SDL_RectEquals(&covered, &drawn)) {
        return clearOnce();
    }
    // The stroke replaces every pixel drawn, which leaves only the bars around the stage, when the frame draws them.
    cleared_ = true;
    if (within_) return;
    const std::array bars{SDL_Rect{0, 0, whole_.w, stage.y},
                          SDL_Rect{0, stage.y + stage.h, whole_.w, whole_.h - stage.y - stage.h},
                          SDL_Rect{0, stage.y, stage.x, stage.h},
                          SDL_Rect{stage.x + stage.w, stage.y, whole_.w - stage.x - stage.w, stage.h}};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    for (const SDL_Rect& bar : bars) {
        if (!SDL_RectEmpty(&bar)) SDL_RenderFillRect(renderer_, &bar);
    }
    applyClip();
}

void SdlCanvas::applyInk(SDL_Texture* texture, Ink ink) {
    SDL_SetTextureColorMod(texture, ink.tint.r, ink.tint.g, ink.tint.b);
    SDL_SetTextureAlphaMod(texture, ink.tint.a);
    SDL_SetTextureBlendMode(texture, ink.blend);
}

SDL_Surface* SdlCanvas::target() const {
    return surface_ ? surface_ : SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
}

void SdlCanvas::copy(const Placement& placement, SDL_Texture* texture, const SDL_Rect& source, Rect area, Ink ink) {
    copyNow(placement, Drawn{nullptr, texture}, source, area, ink);
}

void SdlCanvas::copy(const Placement& placement, Raster& raster, const SDL_Rect& source, Rect area, Ink ink) {
    const Drawn drawn{&raster, raster.texture.get()};
    const Stroke stroke{Stroke::Kind::copy, clips_.back(), reach(placement, area), placement, area, ink, drawn, source};
    if (!keep(stroke)) copyNow(placement, drawn, source, area, ink);
}

SDL_Rect SdlCanvas::reach(const Placement& placement, Rect area) const {
    const SDL_Rect pixels = reachOf(placement.transform, placement.scale, placement.upright, area);
    SDL_Rect shown{};
    return intersect(pixels, clips_.back(), shown) ? shown : SDL_Rect{};
}

bool SdlCanvas::onePixelEach(const Placement& placement, const SDL_Rect& source, Rect area) {
    const Transform& transform = placement.transform;
    if (!placement.upright || transform.a <= 0 || transform.d <= 0) return false;
    const SDL_Rect target = uprightTarget(transform, area);
    return target.w == source.w && target.h == source.h;
}

bool SdlCanvas::keep(const Stroke& stroke) {
    if (keeping_) {
        strokes_.push_back(stroke);
        return true;
    }
    // Drawn outside a frame, where the next cannot tell what changed.
    if (!drawingKept_) redrawWhole_ = true;
    return false;
}

std::optional<SDL_Rect> SdlCanvas::changedArea() {
    SDL_Surface* const surface = target();
    const bool comparable = !std::exchange(redrawWhole_, false) && surface == lastSurface_ &&
                            pictures_.dropped() == lastDropped_ && glyphs_.clears() == lastClears_;
    lastSurface_ = surface;
    lastDropped_ = pictures_.dropped();
    lastClears_ = glyphs_.clears();
    if (!comparable) return std::nullopt;
    // The strokes are paired off in their order, the same with the same. A pixel that no unpaired stroke reaches is
    // made of the same strokes, one over the other in the same order, as it was.
    SDL_Rect changed{};
    const std::size_t count = strokes_.size(), lastCount = lastStrokes_.size();
    std::size_t now = 0, last = 0;
    while (now < count && last < lastCount) {
        if (strokes_[now].sameAs(lastStrokes_[last])) {
            ++now, ++last;
            continue;
        }
        // Back in step after strokes that came or went, or else past one that changed.
        std::size_t came = 0, went = 0;
        for (std::size_t ahead = 1; ahead <= kLookAhead && !came && !went; ++ahead) {
            if (now + ahead < count && strokes_[now + ahead].sameAs(lastStrokes_[last])) came = ahead;
            if (!came && last + ahead < lastCount && strokes_[now].sameAs(lastStrokes_[last + ahead])) went = ahead;
        }
        if (!came && !went) came = went = 1;
        for (; came > 0; --came) unite(changed, strokes_[now++].reach);
        for (; went > 0; --went) unite(changed, lastStrokes_[last++].reach);
        if (mostOf(changed, clips_.front())) return std::nullopt;
    }
    for (; now < count; ++now) unite(changed, strokes_[now].reach);
    for (; last < lastCount; ++last) unite(changed, lastStrokes_[last].reach);
    if (mostOf(changed, clips_.front())) return std::nullopt;
    // A stroke that does not come out the same in part is drawn whole, and may reach further strokes.
    for (bool grown = true; grown && !SDL_RectEmpty(&changed);) {
        grown = false;
        for (const Stroke& stroke : strokes_) {
            SDL_Rect both{};
            if (!intersect(stroke.reach, changed, both) || SDL_RectEquals(&both, &stroke.reach) || stroke.local()) {
                continue;
            }
            unite(changed, stroke.reach);
            grown = true;
        }
    }
    return changed;
}

void SdlCanvas::drawKept(const std::optional<SDL_Rect>& area) {
    within_ = area;
    drawingKept_ = true;
    cleared_ = false;
    const SDL_Rect stage = clips_.front();
    for (const Stroke& stroke : strokes_) {
        // Clearing ignores the clip.
        if (stroke.kind == Stroke::Kind::clear) {
            clearOnce();
            continue;
        }
        SDL_Rect clip = stroke.clip;
        if (area && (!overlap(stroke.reach, *area) || !intersect(stroke.clip, *area, clip))) continue;
        if (!SDL_RectEquals(&clip, &clips_.back())) {
            clips_.assign({stage, clip});
            applyClip();
        }
        switch (stroke.kind) {
            case Stroke::Kind::clear: break;
            case Stroke::Kind::fill: fillNow(stroke.placement, stroke.area, stroke.ink); break;
            case Stroke::Kind::copy:
                copyNow(stroke.placement, stroke.drawn, stroke.source, stroke.area, stroke.ink);
                break;
            case Stroke::Kind::stamp: stampNow(stroke.placement, *stroke.atlasStamp, stroke.area, stroke.ink); break;
        }
    }
    within_.reset();
    drawingKept_ = false;
    clips_.assign(1, stage);
    applyClip();
}

void SdlCanvas::copyNow(const Placement& placement, Drawn drawn, const SDL_Rect& source, Rect area, Ink ink) {
    const Transform& transform = placement.transform;
    const Vec2 size{area.width * placement.scale.x, area.height * placement.scale.y};
    // Without a GPU the whole stretched or turned picture is made in memory, however little of it shows.
    const float pixels = placement.upright ? size.x * size.y : size.x * size.x + size.y * size.y;
    if (software_ && pixels > kMaxStretchedPixels) return;
    // A raster goes into a texture only when the renderer is to draw it.
    const auto texture = [&] { return drawn.texture ? drawn.texture : pictures_.texture(*drawn.raster); };
    if (placement.upright) {
        const SDL_Rect target = uprightTarget(transform, area);
        if (!overlap(target, clips_.back())) return;
        const int flip = (transform.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (transform.d < 0 ? SDL_FLIP_VERTICAL : 0);
        clearUnder(target, flip == 0 && ink.blend == SDL_BLENDMODE_NONE);
        SDL_Surface* const surface = opaqueTarget_ && flip == 0 ? frameTarget() : nullptr;
        const auto here = [&] {
            return drawn.texture ? copyHere(renderer_, drawn.texture, source, *surface, target, clips_.back(), ink.tint,
                                            ink.blend)
                                 : copyHere(renderer_, drawn.raster->texels(), source, *surface, target, clips_.back(),
                                            ink.tint, ink.blend);
        };
        if (surface && here()) return;
        if (!rendererTakes(pixels)) return;
        applyInk(texture(), ink);
        SDL_RenderCopyEx(renderer_, texture(), &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    clearOnce();
    const Vec2 centre = transform.apply(area.centre());
    if (size.x < 1 || size.y < 1 || !rendererTakes(pixels)) return;
    applyInk(texture(), ink);
    const SDL_FRect target{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    const bool mirrored = transform.a * transform.d < transform.b * transform.c;
    const Vec2 across = Vec2(transform.a, transform.b) * (mirrored ? -1.0F : 1.0F);
    SDL_RenderCopyExF(renderer_, texture(), &source, &target, std::atan2(across.y, across.x) * 180 / std::numbers::pi,
                      nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

bool SdlCanvas::rendererTakes(float pixels) {
    if (!software_) return true;
    if (pixels > rendererPixelsLeft_) return false;
    rendererPixelsLeft_ -= pixels;
    return true;
}

}  // namespace lair::render
