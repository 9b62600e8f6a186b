#pragma once

#include <optional>

#include "platform/render/Letterbox.h"
#include "platform/render/Sdl.h"

namespace lair::ui {
class Input;
}

namespace lair::render {

/// Carries the window's mouse, touch and keyboard events to the interface, and keeps the system's input method next to
/// the text field that has the keyboard. The first finger arrives as the mouse.
class WindowInput {
public:
    WindowInput(SDL_Window* window, SDL_Renderer* renderer, scene::Stage& stage, ui::Input& input);

    void handle(const SDL_Event& event);
    void followTextField();

private:
    void pressKey(const SDL_KeyboardEvent& key);
    void paste();
    /// From the design screen to window points, which on a dense display are larger than pixels.
    Transform toWindow() const;
    Vec2 toDesign(int x, int y) const { return toWindow().inverse().apply({x, y}); }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    scene::Stage& stage_;
    ui::Input& input_;
    std::optional<Rect> typingArea_;
};

}  // namespace lair::render
