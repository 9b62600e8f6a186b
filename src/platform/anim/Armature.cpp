/*
 * Plays one movement at a time through a tagged scene action that carries time_ forward and ends
 * in finishPass(). Starts and stops raise run_, which lets advanceTo() notice that a listener has
 * restarted or halted the playback. Drawing depends on movement_ and time_ alone, so a stopped
 * armature keeps its pose.
 */
#include "platform/anim/Armature.h"

#include <fmt/format.h>

#include "platform/anim/Effect.h"
#include "platform/core/Errors.h"

namespace lair::anim {
namespace {

/// Out of the range in which callers pick their own tags.
constexpr int kPlaybackTag = -1000;
constexpr float kSlowestSpeed = 0.001F;

}  // namespace

Armature::Armature(std::shared_ptr<const Effect> effect)
    : effect_(std::move(effect)), movement_(&effect_->movements.front()) {}

void Armature::play(int movement, std::optional<bool> loop) {
    if (movement < 0 || movement >= std::ssize(effect_->movements)) {
        throw Slip(fmt::format("{} has no movement {}", effect_->name, movement));
    }
    movement_ = &effect_->movements[static_cast<std::size_t>(movement)];
    loop_ = loop.value_or(movement_->loops);
    started_ = false;
    removesItself_ = false;
    rewind();
    invalidate();
}

void Armature::playOnceAndRemove() {
    play(0, false);
    // Set after play(), which clears it.
    removesItself_ = true;
}

void Armature::stop() {
    ++run_;
    stopAction(kPlaybackTag);
}

bool Armature::playing() const {
    return isRunning(kPlaybackTag);
}

void Armature::setSpeed(float speed) {
    speed_ = std::max(speed, kSlowestSpeed);
    // A running tween has its length fixed, so a new speed needs a new one from the present time:
    // 1 s into a 3 s movement, speed 2 leaves (3 - 1) / 2 = 1 s.
    if (playing()) runToEnd();
}

void Armature::draw(render::Canvas& canvas, const render::Paint& paint) const {
    for (const Part& part : movement_->parts) part.draw(canvas, paint, time_);
}

void Armature::rewind() {
    time_ = 0;
    nextEvent_ = 0;
    runToEnd();
}

void Armature::runToEnd() {
    namespace act = scene::act;
    ++run_;
    const auto advance = [this, from = time_, to = movement_->seconds](scene::Node&, float progress) {
        advanceTo(std::lerp(from, to, progress));
    };
    const double seconds = (movement_->seconds - time_) / speed_;
    runAction(act::sequence({act::tween(seconds, advance), act::call([this] { finishPass(); })}), kPlaybackTag);
}

void Armature::advanceTo(float time) {
    time_ = time;
    invalidate();
    // Taken before any listener runs. If one calls play() or stop(), the numbers differ and the
    // old movement's remaining events are dropped.
    const unsigned run = run_;
    if (!std::exchange(started_, true)) announce(MovementEvent::start);
    const auto& events = movement_->events;
    while (run == run_ && nextEvent_ < events.size() && events[nextEvent_].at <= time_) {
        const std::string& name = events[nextEvent_++].name;
        if (const FrameListener listener = frameListener_) listener(name);
    }
}

void Armature::finishPass() {
    if (loop_) {
        // Rewinding comes first, so that a listener which stops or changes the movement has the
        // last word.
        rewind();
        return announce(MovementEvent::loopComplete);
    }
    stop();
    announce(MovementEvent::complete);
    // A listener that calls play() clears this flag and so keeps the armature in its parent.
    if (removesItself_) removeFromParent();
}

void Armature::announce(MovementEvent event) {
    if (const MovementListener listener = movementListener_) listener(*this, event, movement_->name);
}

}  // namespace lair::anim
