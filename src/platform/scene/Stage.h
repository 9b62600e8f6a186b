#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

    ErrorTrap& errors() const { return errors_; }

    /// The root of the running scene, as large as the visible size.
    Node& scene() const { return *scene_; }
    /// Removes the running scene and starts an empty one.
    Node& replaceScene();

    Size visibleSize() const { return kDesignSize; }
    Rect safeArea() const { return safeArea_; }
    void setSafeArea(Rect area) { safeArea_ = area; }

    /// Calls back once a frame with the seconds since the previous one, for as long as the owner lives.
    void everyFrame(const Lifetime& owner, std::function<void(double)> callback);
    /// Calls back at the start of the next frame, when nothing of the game is on the call stack.
    void nextFrame(const Lifetime& owner, Callback callback);
    /// Keeps an object alive until the frame ends.
    void releaseLater(std::shared_ptr<const void> object);

    void listen(std::string event, const Lifetime& owner, Callback callback);
    void announce(const std::string& event);

    /// Whether the game's window is minimised. A change is announced as `event::kMinimised` or `event::kRestored`.
    bool minimised() const { return minimised_; }
    void setMinimised(bool minimised);

    /// Saves the next picture drawn as a PNG file and reports whether that worked.
    void capture(std::string path, const Lifetime& owner, std::function<void(bool)> done);
    /// For whoever owns the surface to call after `render`, with its way of saving the picture to a path.
    void finishCaptures(const std::function<bool(const std::string&)>& savePicture);

    /// Advances everything by one frame.
    void update(double seconds);
    /// The seconds that all frames have advanced it by.
    double time() const { return time_; }
    bool needsRedraw() const { return needsRedraw_; }
    void invalidate() { needsRedraw_ = true; }
    void render(render::Canvas& canvas);

private:
    friend class Node;

    struct FrameCallback {
        Lifetime::Watch owner;
        std::function<void(double)> callback;
    };
    struct Listener {
        std::string event;
        Lifetime::Watch owner;
        Callback callback;
    };
    struct Capture {
        std::string path;
        std::function<void(bool)> done;
    };

    void schedule(const std::shared_ptr<RunningAction>& action);
    void advanceActions(double seconds);
    void runEveryFrame(double seconds);

    ErrorTrap& errors_;
    NodeRef scene_;
    Rect safeArea_{0, 0, kDesignSize.width, kDesignSize.height};
    bool minimised_ = false;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::deque<FrameCallback> everyFrame_;  ///< A deque, so that adding from a callback moves nothing.
    std::vector<Callback> nextFrame_;
    std::vector<Listener> listeners_;
    std::vector<Capture> captures_;
    std::vector<std::shared_ptr<const void>> released_;
    bool needsRedraw_ = true;
    double time_ = 0;
};

/// Events that the window announces on the stage.
namespace event {
inline const std::string kEscape = "escape";
inline const std::string kMinimised = "minimised";
inline const std::string kRestored = "restored";
}  // namespace event

}  // namespace lair::scene
