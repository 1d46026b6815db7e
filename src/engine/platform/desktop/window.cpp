/*
 * Opens the desktop window, shows the game's picture centred in it, and turns SDL's events into
 * calls on `Input` and `Application`. `PumpEvents` drains SDL's queue into `Handle`, which passes
 * window, key and finger events to handlers of their own. Pointer positions become screen pixels
 * with y growing upwards, by way of `_pixels` and `_origin`, which `FitScreen` renews at each
 * change of size. `Present` and `ReadyNextDrawing` must alternate: the first sets `_presented`,
 * and the second acts only when it is set.
 */
#include "engine/platform/desktop/window.h"

#include <fmt/format.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/app/application.h"
#include "engine/app/frame_phases.h"
#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr Input::Source kMouse = -1;
constexpr float kShareOfDisplay = 0.9f;
constexpr float kWidest = Screen::kWidest;
constexpr int kMinHeight = 320;

// With no display SDL falls back on drivers that show nothing, which is no use unless it was asked for.
bool StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

SDL_Window* OpenWindow(const std::string& title) {
    // SDL would otherwise report a finger as a mouse too, and one touch would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!hasDisplay || !StartVideo()) throw std::runtime_error("there is no display to open a window on");
    // Flat drawing needs no depth buffer, and without one software GL may take its fast paths for opaque pictures.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // The screen's own size stands in when SDL cannot tell the usable area.
    SDL_Rect room{0, 0, Screen::Width(), Screen::Height()};
    SDL_GetDisplayUsableBounds(0, &room);
    // The largest height at which both sides still fit. If `kWidest` were 0.5, a room of 1920 by
    // 1000 would give min(1000, 3840) * 0.9 = 900 high and 450 wide.
    const float height = std::min(float(room.h), float(room.w) / kWidest) * kShareOfDisplay;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(height * kWidest),
                         int(height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window, int(kMinHeight * kWidest), kMinHeight);
    return window;
}

// By the key's place, so that the keys under the fingers are the same on every keyboard layout.
char KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return char('a' + (code - SDL_SCANCODE_A));
    // SDL numbers the digit row 1 to 9 and then 0, so the 0 key has offset 9 and stands last in
    // the string.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) return "1234567890"[code - SDL_SCANCODE_1];
    // Zero means a key that the game does not hear of; `HandleKey` tests for it.
    return code == SDL_SCANCODE_SPACE ? ' ' : '\0';
}

} // namespace

SDL_Renderer* CreateRendererBesideTheLoop(SDL_Window* window, Uint32 flags) {
    // New threads take the policy and the nice level of the thread that starts them.
    int policy = SCHED_OTHER;
    sched_param param{};
    pthread_getschedparam(pthread_self(), &policy, &param);
    const int nice = getpriority(PRIO_PROCESS, 0);
    PrioritiseDrawing();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // The driver's threads exist by now and keep the raised place; only the caller goes back. On
    // Linux, 0 in `setpriority` means the calling thread, not the whole process.
    pthread_setschedparam(pthread_self(), policy, &param);
    setpriority(PRIO_PROCESS, 0, nice);
    return renderer;
}

void AskTheSizeAhead(SDL_Renderer* renderer) {
    // Three corners on one point: no pixel is painted.
    static constexpr SDL_Vertex kNothing[3]{};
    SDL_RenderGeometry(renderer, nullptr, kNothing, 3, nullptr, 0);
    // SDL queues drawing commands, so without a flush the empty triangle would reach the driver
    // only with the next frame.
    SDL_RenderFlush(renderer);
}

// Members are initialised in the order the class declares them, and each of the first three needs
// the one before it. `FitScreen` places the device with `_surround`, so it waits for the body.
Window::Window(const std::string& title, Color surround)
    : _window(OpenWindow(title)),
      _renderer(CreateRendererBesideTheLoop(_window, 0)),
      _device(_renderer),
      _surround(surround) {
    FitScreen();
}

void Window::Present() {
    if (FramePhases::IsTiming()) {
        // Timed apart, the driver's work and the display's: a software driver finishes drawing in its swap anyway.
        static const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        // Sends SDL's queued commands first, so that `Flush` measures handing them over and
        // `Raster` the wait until they are drawn.
        SDL_RenderFlush(_renderer);
        FramePhases::Mark(FramePhases::Phase::Flush);
        if (finish) finish();
        FramePhases::Mark(FramePhases::Phase::Raster);
    }
    SDL_RenderPresent(_renderer);
    FramePhases::Mark(FramePhases::Phase::Present);
    _presented = true;
}

void Window::ReadyNextDrawing() {
    // Clearing the flag makes further calls do nothing until another picture is presented.
    if (!std::exchange(_presented, false)) return;
    AskTheSizeAhead(_renderer);
    // The frame after a new size was drawn before the driver had asked for it, into the old picture; only now is the
    // picture of the new size, and nothing of that frame is in it.
    if (std::exchange(_resizedBeforePresent, false)) _device.Invalidate();
}

void Window::SetIcon(const Texture& icon) {
    // The surface borrows the texture's pixels, so `icon` has to outlive it. SDL makes its own
    // copy for the window, and freeing the surface leaves the texture's pixels alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
                                           icon.Width() * int(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::PumpEvents(int waitMilliseconds) {
    // An input method that is left on would swallow the keys that play.
    if (const bool editing = EventSystem::IsEditingText(); editing != bool(SDL_IsTextInputActive())) {
        editing ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    // Given no event to fill, SDL leaves the one that ended the wait in its queue, where the loop
    // below finds it.
    if (waitMilliseconds > 0) SDL_WaitEventTimeout(nullptr, waitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::Type(event.text.text);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_MOUSEMOTION: return Input::Move(kMouse, MousePoint(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::Press(kMouse, MousePoint(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Release(kMouse);
            return;
        case SDL_MOUSEWHEEL: {
            // With natural scrolling SDL reports the amounts reversed; a flipped 1.5 becomes -1.5
            // again.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            return Input::TurnWheel(MousePoint(x, y), Vec2(event.wheel.preciseX, event.wheel.preciseY) * flip);
        }
    }
}

void Window::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
        // A new size needs everything that an uncovered window needs, hence the fall through.
        // `FitScreen` goes first, so that a redraw already uses the new layout.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            FitScreen();
            _resizedBeforePresent = true;
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
            _device.Invalidate();
            if (Application::IsPaused()) Application::Redraw();
            return;
    }
}

void Window::HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode symbol = event.keysym.sym;
    const char key = KeyAt(event.keysym.scancode);
    // Releases pass even while text is edited, or a key held down when editing began would stay
    // pressed.
    if (event.type == SDL_KEYUP) {
        if (key) Input::ReleaseKey(key);
    } else if (symbol == SDLK_ESCAPE || symbol == SDLK_AC_BACK) {
        if (!event.repeat) Input::PressBack();
    } else if (EventSystem::IsEditingText()) {
        // These keys bring no `SDL_TEXTINPUT` event, so they are typed from here. Repeats count,
        // so a held Backspace goes on deleting.
        if (symbol == SDLK_BACKSPACE) Input::Type("\b");
        if (symbol == SDLK_RETURN || symbol == SDLK_KP_ENTER) Input::Type("\n");
    } else if (key && !event.repeat) {
        Input::PressKey(key);
    }
}

void Window::HandleFinger(const SDL_TouchFingerEvent& event) {
    const Vec2 point = ScreenPoint({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) Input::Press(event.fingerId, point);
    // `Release` takes no point, so a lifted finger is first moved to where it left the glass.
    Input::Move(event.fingerId, point);
    if (event.type == SDL_FINGERUP) Input::Release(event.fingerId);
}

void Window::FitScreen() {
    int width = 1, height = 1;
    // In the renderer's pixels, which on a dense display outnumber the window's units that
    // `MousePoint` divides by.
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    _pixels = {width, height};
    Screen::FitWindow(width, height);
    // `Screen::Size` is read only after `FitWindow` has had the new size. Rounding down keeps the
    // picture on whole pixels: 701 spare pixels across put it at 350.
    _origin = glm::floor((_pixels - Screen::Size()) / 2.f);
    _device.Place({int(_origin.x), int(_origin.y)}, _surround);
}

// Takes a fraction of the window from its top left corner. With 1600 by 900 pixels, a screen of
// 500 by 900 and so an origin of (550, 0), the fraction (0.5, 0.25) is (250, 225) from the
// picture's top left and comes out as (250, 675). Points in the surround fall outside the screen's
// range and are not clamped.
Vec2 Window::ScreenPoint(Vec2 windowFraction) const {
    const Vec2 fromTopLeft = windowFraction * _pixels - _origin;
    return {fromTopLeft.x, Screen::Size().y - fromTopLeft.y};
}

Vec2 Window::MousePoint(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(_window, &width, &height);
    // The half aims at the middle of the unit. In a window 800 units and 1600 pixels wide, x = 0
    // becomes pixel position 1, the middle of the two pixels it covers.
    return ScreenPoint((Vec2(x, y) + 0.5f) / Vec2(width, height));
}

} // namespace engine
