/*
 * Turns SDL events into calls on the interface, with pointer positions converted from window
 * points to the design screen. Keys go to the interface first, and only an Escape that it declines
 * is announced on the stage. `followTextField` works the other way: it compares the interface's
 * typing area with the one last seen and starts, moves or stops the system's text input to match.
 */
#include "platform/render/WindowInput.h"

#include "platform/ui/Input.h"

namespace lair::render {
namespace {

std::optional<ui::Key> editingKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return ui::Key::backspace;
        case SDLK_DELETE: return ui::Key::erase;
        case SDLK_LEFT: return ui::Key::left;
        case SDLK_RIGHT: return ui::Key::right;
        case SDLK_HOME: return ui::Key::home;
        case SDLK_END: return ui::Key::end;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return ui::Key::enter;
        case SDLK_ESCAPE: return ui::Key::escape;
        default: return std::nullopt;
    }
}

}  // namespace

WindowInput::WindowInput(SDL_Window* window, SDL_Renderer* renderer, scene::Stage& stage, ui::Input& input)
    : window_(window), renderer_(renderer), stage_(stage), input_(input) {
    // Text input stays off until `followTextField` finds a field to type in.
    SDL_StopTextInput();
}

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input_.pointerDown(toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input_.pointerUp(toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: input_.pointerMove(toDesign(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            input_.wheel(toDesign(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT: input_.text(event.text.text); break;
        case SDL_TEXTEDITING: input_.composition(event.edit.text); break;
        case SDL_TEXTEDITING_EXT:
            input_.composition(event.editExt.text);
            // SDL allocates the text of this event on the heap and leaves its release to the
            // receiver.
            SDL_free(event.editExt.text);
            break;
        case SDL_KEYDOWN: pressKey(event.key); break;
        case SDL_WINDOWEVENT:
            // The button may be released over another window, so a press under way is dropped.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.pointerCancel();
            break;
        default: break;
    }
}

void WindowInput::followTextField() {
    const std::optional<Rect> area = input_.typingArea();
    // Stores the new area and compares the old one, so SDL is called only when the field appears,
    // moves or goes.
    if (std::exchange(typingArea_, area) == area) return;
    if (!area) return SDL_StopTextInput();
    const Transform map = toWindow();
    const Vec2 corner = map.apply({area->x, area->y});
    const SDL_Rect field{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(area->width * map.a),
                         static_cast<int>(area->height * map.d)};
    SDL_SetTextInputRect(&field);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void WindowInput::pressKey(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL)) return paste();
    const std::optional<ui::Key> editing = editingKey(key.keysym.sym);
    // True from `key` means that the interface has used the key.
    if (!editing || input_.key(*editing)) return;
    // Holding Escape down announces it once, because repeats are skipped.
    if (*editing == ui::Key::escape && !key.repeat) stage_.announce(scene::event::kEscape);
}

void WindowInput::paste() {
    // The clipboard text belongs to the caller and must go back through `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text) input_.text(text.get());
}

Transform WindowInput::toWindow() const {
    SDL_Point points{}, pixels{};
    SDL_GetWindowSize(window_, &points.x, &points.y);
    SDL_GetRendererOutputSize(renderer_, &pixels.x, &pixels.y);
    // A window 800 points wide with 1600 pixels gives 0.5. The lower bound of 1 prevents a
    // division by zero.
    const float pointsPerPixel = static_cast<float>(points.x) / static_cast<float>(std::max(pixels.x, 1));
    return Transform{pointsPerPixel, 0, 0, pointsPerPixel} * Letterbox(pixels.x, pixels.y).transform();
}

}  // namespace lair::render
