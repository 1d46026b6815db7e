#pragma once

#include <string>

#include "engine/platform/desktop/sdl_render_device.h"
#include "engine/platform/display.h"

namespace engine {

// A renderer for `window` whose graphics driver's threads, which it starts, run in real time just below the frame loop
// (`PrioritiseDrawing`): a software rasteriser shares out each frame among its threads and is done when the last of
// them is, so a single one that the machine's other work holds back holds back the whole frame. The calling thread
// keeps its own place.
SDL_Renderer* CreateRendererBesideTheLoop(SDL_Window* window, Uint32 flags);

// A software driver asks the display for the window's size at the first drawing after each present, and waits for the
// answer; on a busy machine the display's process may answer many milliseconds later. This makes that drawing now,
// with nothing in it, so that the wait comes between frames instead of inside the next.
void AskTheSizeAhead(SDL_Renderer* renderer);

// The game's window. The mouse is a finger, Escape the back key, and losing the focus is going to the background.
class Window : public Display {
public:
    // Throws when there is no display.
    Window(const std::string& title, Color surround);

    bool IsWatched() const override { return true; }
    RenderDevice& Device() override { return _device; }
    void Present() override;
    // Between frames: readies the next drawing (`AskTheSizeAhead`) once a picture has been presented, and has the next
    // frame drawn whole once the picture has taken a new size.
    void ReadyNextDrawing();

    void SetIcon(const Texture& icon);
    // Hands what has happened to `Input` and `Application`, after waiting up to that long for anything to.
    void PumpEvents(int waitMilliseconds = 0);

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void FitScreen();
    Vec2 ScreenPoint(Vec2 windowFraction) const;
    Vec2 MousePoint(int x, int y) const;

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    SdlRenderDevice _device;
    Color _surround;
    Vec2 _pixels{1}, _origin{0};
    bool _presented = false, _resizedBeforePresent = false;
};

} // namespace engine
