/*
 * Drives the running scene one frame at a time. `update` runs the callbacks queued for this frame,
 * then the actions, then the per-frame callbacks, and last lets go of the objects handed to
 * `releaseLater`. Callbacks may add new work while a list is being run, so each loop either takes
 * the list out first, walks a copy or fixes its count beforehand. `render` is separate from
 * `update`, and clears the redraw flag that `invalidate` sets.
 */
#include "platform/scene/Stage.h"

#include <utility>

#include "platform/scene/ActionRun.h"

namespace lair::scene {

Stage::Stage(ErrorTrap& errors) : errors_(errors) {
    replaceScene();
}

Stage::~Stage() {
    scene_->retire();
}

Node& Stage::replaceScene() {
    // Only the constructor comes here without a scene. Later the old scene is kept until an
    // `update` ends, since the caller may itself be running from one of its nodes.
    if (scene_) {
        scene_->retire();
        releaseLater(scene_);
    }
    scene_ = std::make_shared<Node>();
    scene_->setSize(visibleSize());
    scene_->enter(this);
    invalidate();
    return *scene_;
}

void Stage::everyFrame(const Lifetime& owner, std::function<void(double)> callback) {
    everyFrame_.push_back({owner.watch(), std::move(callback)});
}

void Stage::nextFrame(const Lifetime& owner, Callback callback) {
    nextFrame_.emplace_back(owner.guard(std::move(callback)));
}

void Stage::releaseLater(std::shared_ptr<const void> object) {
    released_.push_back(std::move(object));
}

void Stage::listen(std::string event, const Lifetime& owner, Callback callback) {
    std::erase_if(listeners_, [](const Listener& listener) { return listener.owner.expired(); });
    listeners_.push_back({std::move(event), owner.watch(), std::move(callback)});
}

void Stage::announce(const std::string& event) {
    // Walks a copy, because a callback may call `listen`, which erases from the list and appends
    // to it.
    for (const Listener& listener : std::vector(listeners_)) {
        if (listener.event == event && !listener.owner.expired()) errors_.run(listener.callback);
    }
}

void Stage::setMinimised(bool minimised) {
    // The new state is stored before the announcement, so a listener that asks `minimised()`
    // already sees it.
    if (std::exchange(minimised_, minimised) != minimised) announce(minimised ? event::kMinimised : event::kRestored);
}

void Stage::capture(std::string path, const Lifetime& owner, std::function<void(bool)> done) {
    captures_.push_back({std::move(path), owner.guard(std::move(done))});
    invalidate();
}

void Stage::finishCaptures(const std::function<bool(const std::string&)>& savePicture) {
    // A capture requested from a `done` lands in the emptied list and waits for the next call.
    for (const Capture& capture : std::exchange(captures_, {})) {
        errors_.run([&] { capture.done(savePicture(capture.path)); });
    }
}

void Stage::update(double seconds) {
    time_ += seconds;
    if (!nextFrame_.empty()) {
        for (const Callback& callback : std::exchange(nextFrame_, {})) errors_.run(callback);
    }
    advanceActions(seconds);
    runEveryFrame(seconds);
    // A destructor may hand in more objects; those wait for the next frame.
    if (!released_.empty()) std::exchange(released_, {}).clear();
}

void Stage::schedule(const std::shared_ptr<RunningAction>& action) {
    if (!std::exchange(action->scheduled, true)) actions_.push_back(action);
}

void Stage::advanceActions(double seconds) {
    // Actions that a callback starts join at the back, and get their first time in the next frame.
    for (std::size_t i = 0, count = actions_.size(); i < count; ++i) {
        // Refers to the action itself and not to its place in the vector, so it stays valid when a
        // callback appends an action and the vector moves.
        RunningAction& action = *actions_[i];
        if (action.stopped || action.node->stage_ != this) continue;
        Tick tick{*action.node, errors_, action.stopped, seconds};
        // Stays true if `advance` never returns a result, so a failing action ends instead of
        // running again each frame.
        bool over = true;
        errors_.run([&] { over = action.run->advance(tick); });
        action.stopped |= over;
    }
    std::erase_if(actions_, [this](const auto& action) {
        // An action whose node has left the stage is dropped without being stopped. Clearing the
        // flag lets `schedule` take it again.
        action->scheduled = !action->stopped && action->node->stage_ == this;
        return !action->scheduled;
    });
}

void Stage::runEveryFrame(double seconds) {
    for (std::size_t i = 0, count = everyFrame_.size(); i < count; ++i) {
        const FrameCallback& entry = everyFrame_[i];
        if (!entry.owner.expired()) errors_.run([&] { entry.callback(seconds); });
    }
    std::erase_if(everyFrame_, [](const FrameCallback& entry) { return entry.owner.expired(); });
}

void Stage::render(render::Canvas& canvas) {
    errors_.run([&] { scene_->render(canvas, {}); });
    needsRedraw_ = false;
}

}  // namespace lair::scene
