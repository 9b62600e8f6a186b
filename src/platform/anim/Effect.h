#pragma once

#include <string>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/scene/Action.h"

namespace lair::anim {

/// A number that changes over a part's life, which runs from 0 to 1.
class Track {
public:
    struct Key {
        float at;
        float value;
    };

    Track(float constant) : keys_{{0, constant}} {}
    /// At least one key, in order of time.
    explicit Track(std::vector<Key> keys) : keys_(std::move(keys)) {}

    float at(float life, scene::Easing easing = scene::ease::linear) const;

private:
    std::vector<Key> keys_;
};

/// What sets one copy of a part apart from the others.
struct Copy {
    Vec2 origin;
    float heading = 0;  ///< Degrees by which its path and its picture are turned.
    float reach = 1;    ///< Multiplies its path.
    float scale = 1;
    float delay = 0;
};

/// A picture, or a run of frames, that moves along its tracks.
struct Part {
    std::vector<render::PictureRef> frames;
    Size size;
    Color tint;
    render::Blend blend = render::Blend::normal;
    scene::Easing easing = scene::ease::linear;
    float start = 0;
    float seconds = 0;
    Track x = 0, y = 0, fall = 0, angle = 0, scale = 1, scaleX = 1, scaleY = 1, opacity = 1;
    std::vector<Copy> copies;

    void draw(render::Canvas& canvas, const render::Paint& paint, float time) const;
};

struct FrameEvent {
    float at;
    std::string name;
};

struct Movement {
    std::string name;
    float seconds = 0;
    bool loops = false;
    std::vector<Part> parts;
    std::vector<FrameEvent> events;  ///< In order of time.
};

/// The contents of an effect file, shared by every armature that plays it.
struct Effect {
    std::string name;
    std::vector<Movement> movements;  ///< At least one.
};

/// Throws `Slip` with the name and the line of whatever is wrong.
Effect parseEffect(const std::string& name, const std::string& xml, render::Resources& resources);

}  // namespace lair::anim
