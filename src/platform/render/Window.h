#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Lifetime.h"

namespace lair::scene {
class Stage;
}
namespace lair::ui {
class Input;
}

namespace lair::render {

class ResourceLibrary;

/// The resizable window and its frame loop. It shows the design screen letterboxed at the window's own resolution,
/// draws only when the picture has changed and can be seen, and sleeps between frames.
class Window {
public:
    /// Opens at a size that fits the display. Throws `std::runtime_error` when there is no display. The rasters of
    /// pictures and glyphs, and the advances of characters, are kept in the folder, when given, for the next run.
    Window(const std::string& title, ResourceLibrary& resources,
           const std::optional<std::filesystem::path>& rasterFolder = std::nullopt);
    ~Window();

    /// Spends the time until the next frame is due, which it is given. It may deliver what the network brings
    /// meanwhile, but draws nothing.
    using Wait = std::function<void(std::chrono::steady_clock::time_point)>;

    /// Runs frames until the window is closed or `quit` is called. A frame hands pointer and keyboard to `input`,
    /// calls `poll` (the place to deliver what the network has brought), updates the stage and draws it. Between
    /// frames it calls `wait`, or sleeps.
    void run(scene::Stage& stage, ui::Input& input, const Callback& poll, const Wait& wait = nullptr);
    /// Ends `run` after the current frame.
    void quit();

    std::uint64_t framesDrawn() const;
    /// Tells whether a key, a pointer or a touch has come since the last frame took them.
    static bool inputWaiting();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace lair::render
