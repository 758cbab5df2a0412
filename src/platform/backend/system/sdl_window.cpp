/*
 * Opens the window, turns SDL's events into the engine's input and runs the frame loop on the
 * calling thread. Each round empties the event queue, advances the engine by the real time that
 * has passed, draws and presents unless it is paused, and sleeps for the rest of the frame.
 * Pointer positions leave here in the renderer's pixels, the same unit that `size()` reports.
 * Failures while the window is being opened are thrown; later ones are logged or passed over.
 */
#include "platform/backend/system/sdl_window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/backend/graphics/sdl_compositor.h"
#include "platform/backend/owned.h"
#include "platform/backend/system/sdl_keys.h"
#include "platform/backend/system/window_manager.h"
#include "platform/scene/engine.h"

namespace casino {
namespace {

/// Without a GPU, OpenGL is emulated, which costs far more time and memory than SDL's own software renderer.
bool hasGpu() {
    // With an error code `exists` does not throw, so a path that cannot be examined counts as no
    // device.
    std::error_code ignored;
    return std::ranges::any_of(std::initializer_list<const char*>{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

// Holds one reference to SDL's video subsystem. A copy would give back a reference that it never
// took, hence the deleted copy operations.
struct VideoSystem {
    VideoSystem() {
        // Finger events are translated on their own; if SDL also made mouse events of them, one
        // tap would reach the engine twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in it, instead of
        // being swallowed.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (!hasGpu()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("no display: ") + SDL_GetError());
        // SDL falls back on drivers that show nothing; take one only if it was asked for.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            // The destructor does not run for an object whose constructor throws, so the subsystem
            // is given back here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("no display to open a window on");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// SDL reports failure with a null pointer. Throwing from within the initializers of `Parts`
// releases the members that were already built.
template <class T>
T* required(T* created) {
    if (!created) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return created;
}

// The software renderer also steps in when a GPU is present but its renderer cannot be created. It
// is not asked for vertical sync, so the sleep in `run` alone sets the pace then.
SDL_Renderer* createRenderer(SDL_Window* window) {
    SDL_Renderer* gpu =
        hasGpu() ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    return gpu ? gpu : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

/// `pixels` is the window's size in pixels; `density` its pixels to one of the mouse's units.
std::optional<InputEvent> translate(const SDL_Event& event, Vec2 pixels, double density) {
    using Kind = PointerAction::Kind;
    // SDL gives a finger's place as a fraction of the window: 0.5 on a width of 1600 pixels is
    // 800. The mask keeps the low 24 bits of the 64-bit id, which fit an int and are never
    // negative.
    const auto finger = [&](Kind kind) {
        return PointerAction{kind,
                             {event.tfinger.x * pixels.x, event.tfinger.y * pixels.y},
                             static_cast<int>(event.tfinger.fingerId & 0xFFFFFF)};
    };
    switch (event.type) {
        case SDL_KEYDOWN:
            return KeyPress{keyOfCode(event.key.keysym.sym), (event.key.keysym.mod & KMOD_SHIFT) != 0,
                            (event.key.keysym.mod & KMOD_CTRL) != 0, event.key.repeat != 0};
        case SDL_KEYUP: return KeyRelease{keyOfCode(event.key.keysym.sym)};
        case SDL_TEXTINPUT: return TypedText{event.text.text};
        // The mouse reports window units, which are larger than pixels on a dense display: at a
        // density of 2, x = 400 becomes pixel 800.
        case SDL_MOUSEMOTION: return PointerAction{Kind::Move, {event.motion.x * density, event.motion.y * density}};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) return std::nullopt;
            return PointerAction{event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                                 {event.button.x * density, event.button.y * density},
                                 kMouse,
                                 event.button.button == SDL_BUTTON_LEFT ? PointerButton::Left : PointerButton::Right};
        case SDL_MOUSEWHEEL: return WheelTurn{event.wheel.preciseY};
        case SDL_FINGERDOWN: return finger(Kind::Down);
        case SDL_FINGERMOTION: return finger(Kind::Move);
        case SDL_FINGERUP: return finger(Kind::Up);
        default: return std::nullopt;
    }
}

}  // namespace

// Members are built from top to bottom and destroyed in reverse, so their order matters: the video
// system must be up before the window, and the compositor must go before the renderer that it
// draws with, and that before the window.
struct SdlWindow::Parts {
    Parts(const std::string& title, const CairoPainter& painter)
        : window(required(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           static_cast<int>(kStage.w), static_cast<int>(kStage.h),
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI))),
          renderer(required(createRenderer(window.get()))),
          compositor(renderer.get(), painter) {}

    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    SdlCompositor compositor;
};

SdlWindow::SdlWindow(const std::string& title, bool stayWindowed, const CairoPainter& painter)
    : parts_(std::make_unique<Parts>(title, painter)), stayWindowed_(stayWindowed) {
    // Half of the 800 by 636 stage in each direction.
    SDL_SetWindowMinimumSize(parts_->window.get(), 400, 318);
}

// Defined where `Parts` is complete, as the `unique_ptr` needs its full type to delete it.
SdlWindow::~SdlWindow() = default;

// Frames start at least 0.98 / `framesPerSecond_` seconds apart: 16.3 ms at 60, slightly under the
// full 16.7, which leaves vertical sync room to set the exact moment. The end of the sleep is
// counted from the frame's start, so a slow frame does not sleep at all. `runFrame` is called
// during a pause too, and only drawing stops.
void SdlWindow::run(Engine& engine, const std::function<void(double)>& runFrame) {
    using Time = std::chrono::steady_clock;
    DrawList list;
    std::string shownScene;
    for (auto last = Time::now(); !engine.hasQuit();) {
        pumpEvents(engine);
        const auto now = Time::now();
        // `exchange` moves `last` on to this frame while giving back the previous one, so the time
        // spent sleeping and drawing is part of the next step. The first step is close to 0.
        runFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        if (!engine.isPaused()) {
            engine.draw(list);
            if (parts_->compositor.draw(list)) SDL_RenderPresent(parts_->renderer.get());
            // The assignment inside the message remembers the scene, so this logs once for each
            // change of scene.
            if (shownScene != engine.activeScene()) logDebug("First frame of " + (shownScene = engine.activeScene()));
        }
        // Vertical sync, where there is one, has used this time up already.
        std::this_thread::sleep_until(now + std::chrono::duration<double>(0.98 / framesPerSecond_));
    }
}

void SdlWindow::pumpEvents(Engine& engine) {
    // Stays 1 if SDL cannot tell the size, which keeps the division below from dividing by zero.
    int width = 1;
    SDL_GetWindowSize(parts_->window.get(), &width, nullptr);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Density is pixels to window units: 1600 pixels across a window 800 wide give 2. An event
        // that is posted still goes through the checks below.
        if (auto input = translate(event, size(), size().x / width)) engine.input().post(std::move(*input));
        // `event.window` is meaningful only for window events, as the event is a union; others get
        // a value that matches none of the checks.
        const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
        if (event.type == SDL_QUIT) engine.quit();
        // After a device reset the textures are lost and have to be made again.
        if (event.type == SDL_RENDER_DEVICE_RESET) parts_->compositor.dropTextures();
        if (event.type == SDL_APP_WILLENTERBACKGROUND || change == SDL_WINDOWEVENT_MINIMIZED) engine.setPaused(true);
        if (event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_RESTORED ||
            change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_FOCUS_GAINED) {
            engine.setPaused(false);
        }
        // Gaining focus also ends a pause, but losing it does not start one: a window that is
        // merely behind another keeps drawing.
        if (change == SDL_WINDOWEVENT_FOCUS_GAINED) engine.setFocused(true);
        if (change == SDL_WINDOWEVENT_FOCUS_LOST) engine.setFocused(false);
        if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED)
            parts_->compositor.invalidate();
    }
}

// At least 1 by 1, even when the query fails or reports 0, so that callers can divide by it.
Vec2 SdlWindow::size() const {
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(parts_->renderer.get(), &width, &height);
    return {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
}

void SdlWindow::enterFullScreen() {
    if (stayWindowed_) return;
    SDL_Window* window = parts_->window.get();
    if (hasWindowManager(window)) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // With nobody to act on the request, SDL would take the screen's size as the window's while the window keeps its
    // own: the window covers the screen itself, and its size is then the one that SDL reads back.
    SDL_Rect screen{};
    // The display index is negative on failure; the first display is taken then. If its bounds are
    // unknown too, the window stays as it is.
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &screen) != 0) return;
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, screen.x, screen.y);
    SDL_SetWindowSize(window, screen.w, screen.h);
}

void SdlWindow::neverSleep() {
    SDL_DisableScreenSaver();
}

void SdlWindow::setTyping(bool typing) {
    // With a real keyboard text input stays on, so that what is typed right after a click or Tab is not lost.
    if (SDL_HasScreenKeyboardSupport()) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string SdlWindow::clipboardText() {
    // SDL hands over memory that must go back through `SDL_free`; the text is copied into the
    // result before that happens.
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SdlWindow::launch(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) logError("Cannot open the browser");
}

}  // namespace casino
