#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Node.h"

namespace lair::anim {

struct Effect;
struct Movement;

enum class MovementEvent { start, complete, loopComplete };

/// Plays the movements of an effect: a keyframed armature, a frame clip or a spray of particles. The node has no size
/// and the effect is centred on its position. Until it is played it shows the first pose of its first movement.
class Armature final : public scene::Node {
public:
    using MovementListener = std::function<void(Armature&, MovementEvent, const std::string& movement)>;
    using FrameListener = std::function<void(const std::string& event)>;

    explicit Armature(std::shared_ptr<const Effect> effect);

    /// Starts the movement from its beginning; without `loop`, the effect's own setting holds. Its events follow on
    /// later frames, so listeners may be set after this call. Throws `Slip` for a movement that the effect lacks.
    void play(int movement = 0, std::optional<bool> loop = std::nullopt);
    /// Plays the first movement once and then leaves the parent, as a skill's clip does.
    void playOnceAndRemove();
    /// Holds the current pose.
    void stop();
    bool playing() const;

    float speed() const { return speed_; }
    void setSpeed(float speed);

    /// Each replaces the earlier listener.
    void onMovement(MovementListener listener) { movementListener_ = std::move(listener); }
    void onFrameEvent(FrameListener listener) { frameListener_ = std::move(listener); }

private:
    void draw(render::Canvas& canvas, const render::Paint& paint) const override;
    void rewind();
    void runToEnd();
    void advanceTo(float time);
    void finishPass();
    void announce(MovementEvent event);

    std::shared_ptr<const Effect> effect_;
    const Movement* movement_;
    MovementListener movementListener_;
    FrameListener frameListener_;
    std::size_t nextEvent_ = 0;
    unsigned run_ = 0;  ///< Counts starts and stops, to tell when a listener has cut the playback short.
    float time_ = 0;
    float speed_ = 1;
    bool loop_ = false;
    bool started_ = false;
    bool removesItself_ = false;
};

}  // namespace lair::anim
