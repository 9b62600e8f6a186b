/*
 * Works out where the copies of a part stand at a given time and draws them. Part::draw() turns
 * movement time into a life from 0 to 1, placed() builds the transform from the tracks, and
 * Track::at() interpolates between keys.
 */
#include "platform/anim/Effect.h"

#include <numbers>

#include "platform/render/Bitmap.h"

namespace lair::anim {
namespace {

Transform turning(float degrees) {
    if (degrees == 0) return {};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians)};
}

Transform placed(const Part& part, const Copy& copy, float life) {
    const auto eased = [&](const Track& track) { return track.at(life, part.easing); };
    const Vec2 path = turning(copy.heading).apply(Vec2(eased(part.x), eased(part.y)) * copy.reach);
    // The fall is added after the path is turned, so copies with different headings still fall the
    // same way.
    const Vec2 position = copy.origin + path + Vec2(0, part.fall.at(life, scene::ease::in));
    const float scale = eased(part.scale) * copy.scale;
    return Transform{1, 0, 0, 1, position.x, position.y} * turning(copy.heading + eased(part.angle)) *
           Transform{scale * eased(part.scaleX), 0, 0, scale * eased(part.scaleY)};
}

}  // namespace

float Track::at(float life, scene::Easing easing) const {
    // Finds the first key later than life, so the division below is never by zero. Keys 0:0 and
    // 0.5:10 give 5 at life 0.25 when linear; outside the keys the nearest value holds.
    const auto next = std::ranges::upper_bound(keys_, life, {}, &Key::at);
    if (next == keys_.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys_.end()) return previous.value;
    return std::lerp(previous.value, next->value, easing((life - previous.at) / (next->at - previous.at)));
}

void Part::draw(render::Canvas& canvas, const render::Paint& paint, float time) const {
    for (const Copy& copy : copies) {
        const float life = (time - start - copy.delay) / seconds;
        if (life < 0 || life > 1) continue;
        render::Paint own = paint;
        own.transform = paint.transform * placed(*this, copy, life);
        own.tint = render::multiplied(paint.tint, tint);
        own.tint.a = static_cast<std::uint8_t>(own.tint.a * std::clamp(opacity.at(life), 0.0F, 1.0F));
        if (blend == render::Blend::add) own.blend = blend;
        // With four frames, life 0.5 shows frame 2; life 1 would give 4, hence the limit.
        const auto frame =
            std::min(static_cast<std::size_t>(life * static_cast<float>(frames.size())), frames.size() - 1);
        canvas.picture(own, *frames[frame], {-size.width / 2, -size.height / 2, size.width, size.height});
    }
}

}  // namespace lair::anim
