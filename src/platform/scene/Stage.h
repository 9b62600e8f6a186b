#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Errors.h"
#include "platform/scene/Node.h"

namespace lair::scene {

inline constexpr Size kDesignSize{710, 1440};

/// Runs the scene: advances actions and per-frame callbacks, knows when the picture has changed, and releases at
/// the end of each frame what was removed during it. Every callback runs under the error trap.
class Stage {
public:
    explicit Stage(ErrorTrap& errors);
    ~Stage();

    ErrorTrap& errors() const;

    /// The root of the running scene, as large as the visible size.
    Node& scene() const;
    /// Removes the running scene and starts an empty one.
    Node& replaceScene();

    Size visibleSize() const { return kDesignSize; }
    Rect safeArea() const;
    void setSafeArea(Rect area);

    /// Calls back once a frame with the seconds since the previous one, for as long as the owner lives.
    void everyFrame(const Lifetime& owner, std::function<void(double)> callback);
    /// Calls back at the start of the next frame, when nothing of the game is on the call stack.
    void nextFrame(const Lifetime& owner, Callback callback);
    /// Keeps an object alive until the frame ends.
    void releaseLater(std::shared_ptr<const void> object);

    void listen(std::string event, const Lifetime& owner, Callback callback);
    void announce(const std::string& event);

    /// Saves the next picture drawn as a PNG file and reports whether that worked.
    void capture(std::string path, const Lifetime& owner, std::function<void(bool)> done);

    /// Advances everything by one frame.
    void update(double seconds);
    bool needsRedraw() const;
    void invalidate();
    void render(render::Canvas& canvas);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Events that the window announces on the stage.
namespace event {
inline const std::string kEscape = "escape";
inline const std::string kMinimised = "minimised";
inline const std::string kRestored = "restored";
}  // namespace event

}  // namespace lair::scene
