/*
 * Opens the game's window through SDL and runs the loop that drives a scene::Stage. The loop waits
 * until a frame is due, hands each event first to State and then to WindowInput, runs poll,
 * updates the stage, and draws if the stage asks for it and the window is not minimised. State
 * owns the SDL objects and the flags that connect event handling with the loop: quitting ends it,
 * and minimised slows it and stops the drawing.
 */
#include "platform/render/Window.h"

#include <chrono>
#include <thread>

#include "platform/render/Fonts.h"
#include "platform/render/ResourceLibrary.h"
#include "platform/render/SdlCanvas.h"
#include "platform/render/WindowInput.h"

namespace lair::render {
namespace {

using namespace std::chrono_literals;
using FrameClock = std::chrono::steady_clock;

// Rounded up from a sixtieth of a second: three frames make 50,001 µs, where 16,666 would give
// 49,998 and fall short of a twentieth.
constexpr FrameClock::duration kFrame = 16'667us;
/// Still often enough for the game's quickest timer.
constexpr FrameClock::duration kHiddenFrame = 50ms;
/// After a longer stall, such as the machine's sleep, the game goes on where it stood instead of racing to catch up.
constexpr double kLongestStepSeconds = 1;

constexpr float kShareOfDisplay = 0.92F;
constexpr float kSmallestScale = 0.25F;

/// Without a graphics card OpenGL is emulated, which is slower than SDL's own software renderer and takes more
/// memory than all the rest of the client.
bool hasGraphicsCard() {
#if defined(__linux__) && !defined(__ANDROID__)
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [](const char* device) { return std::filesystem::exists(device); });
#else
    // Nothing is probed here; should the synchronised renderer then fail, createRenderer() falls
    // back on any other.
    return true;
#endif
}

/// Keeps SDL's video running for as long as it lives.
class Video {
public:
    Video() {
        allocateLargeBlocksWhole();
        // The hints come before SDL_InitSubSystem, the window and the renderer, because SDL reads
        // them at those points.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (!hasGraphicsCard()) {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            // The software renderer draws to the window's surface, which SDL might otherwise show
            // through an accelerated renderer, bringing the emulated OpenGL back.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("No display: ") + SDL_GetError());
        // SDL falls back on a window that nobody can see; that is only right when it was asked for.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            // The destructor does not run when the constructor throws, so the subsystem has to be
            // closed by hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("No display to open the window on");
        }
    }
    // A copy would close the video subsystem a second time.
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Point designSizeAt(float scale) {
    return {static_cast<int>(std::lround(scene::kDesignSize.width * scale)),
            static_cast<int>(std::lround(scene::kDesignSize.height * scale))};
}

Owned<SDL_Window> openWindow(const std::string& title) {
    // This size stands when SDL cannot tell the display's usable bounds.
    SDL_Rect display{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &display);
    // The window never opens above the design size: a letterbox scale of 0.8 gives 0.736, while
    // 1.5 gives 1.38 and is capped at 1.
    const SDL_Point size = designSizeAt(std::min(1.0F, Letterbox(display.w, display.h).scale * kShareOfDisplay));
    auto window = own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                      "the window");
    const SDL_Point smallest = designSizeAt(kSmallestScale);
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    return window;
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    SDL_Renderer* const synchronised =
        hasGraphicsCard() ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    // Without flags SDL may pick any driver, the software one included. A null result goes on to
    // the caller's own().
    return synchronised ? synchronised : SDL_CreateRenderer(window, -1, 0);
}

}  // namespace

struct Window::State {
    State(const std::string& title, Fonts& fonts, const std::optional<std::filesystem::path>& rasterFolder)
        : store(rasterFolder ? std::make_unique<RasterStore>(*rasterFolder) : nullptr),
          window(openWindow(title)),
          renderer(own(createRenderer(window.get()), "a renderer")),
          canvas(renderer.get(), fonts, store.get(), nullptr, true) {}

    void handle(const SDL_Event& event, scene::Stage& stage) {
        switch (event.type) {
            case SDL_QUIT: quitting = true; break;
            case SDL_APP_WILLENTERBACKGROUND: setMinimised(true, stage); break;
            case SDL_APP_DIDENTERFOREGROUND: setMinimised(false, stage); break;
            case SDL_WINDOWEVENT: handle(event.window, stage); break;
            // The device has lost its textures, so they must be made anew before anything is drawn
            // with them.
            case SDL_RENDER_DEVICE_RESET:
                canvas.dropTextures();
                stage.invalidate();
                break;
            default: break;
        }
    }

    void handle(const SDL_WindowEvent& event, scene::Stage& stage) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true, stage); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false, stage); break;
            case SDL_WINDOWEVENT_EXPOSED:
            // Unlike SDL_WINDOWEVENT_RESIZED, this also comes when the program itself changes the
            // size.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                canvas.redrawWhole();
                stage.invalidate();
                break;
            default: break;
        }
    }

    void setMinimised(bool now, scene::Stage& stage) {
        // Several events can report the same change, and RESTORED also follows a maximised window,
        // so a state that is already set does nothing.
        if (std::exchange(minimised, now) == now) return;
        canvas.redrawWhole();
        stage.invalidate();
        stage.setMinimised(now);
    }

    void draw(scene::Stage& stage) {
        canvas.drawFrame(stage);
        SDL_RenderPresent(renderer.get());
        ++framesDrawn;
    }

    // The order of these fields matters: video must run before the window opens, and the renderer
    // needs the window. Destruction goes in reverse, so the canvas goes before the renderer and
    // the store, both of which it was given.
    std::unique_ptr<RasterStore> store;
    Video video;
    Owned<SDL_Window> window;
    Owned<SDL_Renderer> renderer;
    SdlCanvas canvas;
    std::uint64_t framesDrawn = 0;
    bool minimised = false;
    bool quitting = false;
};

Window::Window(const std::string& title, ResourceLibrary& resources,
               const std::optional<std::filesystem::path>& rasterFolder)
    : state_(std::make_unique<State>(title, resources.fonts(), rasterFolder)) {
    if (state_->store) resources.fonts().keepAdvancesIn(*state_->store);
}

// Defined where State is complete, as destroying it requires.
Window::~Window() = default;

void Window::run(scene::Stage& stage, ui::Input& input, const Callback& poll, const Wait& wait) {
    State& state = *state_;
    WindowInput windowInput(state.window.get(), state.renderer.get(), stage, input);
    auto due = FrameClock::now();
    // The exchange clears the flag, so run() can be called again later; a quit() made before run()
    // makes it return at once.
    while (!std::exchange(state.quitting, false)) {
        // A frame counts from when it was due, not from when the sleep happened to end: were three frames ever a hair
        // short of a twentieth of a second, the battle's timer would wait for a fourth.
        const auto next = std::max(due + (state.minimised ? kHiddenFrame : kFrame), FrameClock::now());
        // Measured from one due time to the next, before the wait, so an early or late wake-up
        // does not alter the step. If the last pass took 40 ms, next is the present moment,
        // elapsed is 40 ms and there is nothing to wait for.
        const std::chrono::duration<double> elapsed = next - std::exchange(due, next);
        if (wait) {
            wait(due);
        } else {
            std::this_thread::sleep_until(due);
        }

        for (SDL_Event event; SDL_PollEvent(&event);) {
            state.handle(event, stage);
            windowInput.handle(event);
        }
        if (poll) stage.errors().run(poll);
        // After a stall of 3 seconds the stage advances by 1.
        stage.update(std::min(elapsed.count(), kLongestStepSeconds));
        windowInput.followTextField();
        if (stage.needsRedraw() && !state.minimised) state.draw(stage);
    }
}

void Window::quit() {
    // The pass in progress still finishes, drawing included, before the loop tests this.
    state_->quitting = true;
}

bool Window::inputWaiting() {
    SDL_PumpEvents();
    // Looks without removing, so run() still receives these events. The range spans keyboard,
    // mouse, controller and touch input; quit and window events have lower numbers and do not
    // count.
    return SDL_HasEvents(SDL_KEYDOWN, SDL_MULTIGESTURE) == SDL_TRUE;
}

std::uint64_t Window::framesDrawn() const {
    return state_->framesDrawn;
}

}  // namespace lair::render
