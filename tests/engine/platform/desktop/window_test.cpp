#include "engine/platform/desktop/window.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include <SDL2/SDL_syswm.h>

#include "engine/canvas/canvas_fixture.h"

#ifndef __has_feature
#define __has_feature(x) 0
#endif
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

// An X server of the test's own, so that nothing else speaks to it; none where the machine cannot start one.
class OwnDisplay {
public:
    OwnDisplay() {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        _server = fork();
        if (_server == 0) {
            dup2(pipeEnds[1], 3);
            // It tells of each display number that it finds taken.
            if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "320x480x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        std::string number;
        for (char c; read(pipeEnds[0], &c, 1) == 1 && c != '\n';) number += c;
        close(pipeEnds[0]);
        if (!number.empty()) _name = ":" + number;
    }
    ~OwnDisplay() {
        if (_server <= 0) return;
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }
    const std::string& Name() const { return _name; }
    // Points SDL at this display, drawing in software; false where there is none.
    bool Use() const {
        if (_name.empty()) return false;
        setenv("DISPLAY", _name.c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        return true;
    }

private:
#if __has_feature(address_sanitizer)
    // The display's libraries keep a little of what they set up for good: theirs, not this game's.
    __lsan::ScopedDisabler _theirOwn;
#endif
    pid_t _server = -1;
    std::string _name;
};

// A software driver asked the display for the window's size at the first drawing after every present and waited for
// the answer: on a busy machine that wait alone held a song's frame up to 9 ms. Asked ahead, between frames, the next
// frame's drawing makes no request of the display at all, and the asking paints nothing.
TEST(Window, AFrameDrawnAfterAPresentAsksTheDisplayNothingOnceTheSizeWasAskedAhead) {
    const OwnDisplay display;
    if (!display.Use()) GTEST_SKIP() << "no X server to start";
    ASSERT_EQ(SDL_VideoInit("x11"), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 200, 300, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    ASSERT_TRUE(window) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    ASSERT_TRUE(renderer) << SDL_GetError();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info)) << SDL_GetError();
    using NextRequest = unsigned long (*)(::Display*);
    const auto next = reinterpret_cast<NextRequest>(dlsym(RTLD_DEFAULT, "XNextRequest"));
    ASSERT_TRUE(next) << "SDL speaks to the display through Xlib";
    ::Display* const x = info.info.x11.display;

    // The requests that a frame's drawing makes of the display, before its own present.
    const auto requestsOfAFrame = [&](bool askedAhead) {
        SDL_SetRenderDrawColor(renderer, 40, 80, 120, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (askedAhead) AskTheSizeAhead(renderer);
        const unsigned long before = next(x);
        const SDL_Rect square{10, 10, 50, 50};
        SDL_SetRenderDrawColor(renderer, 200, 30, 30, 255);
        SDL_RenderFillRect(renderer, &square);
        SDL_RenderFlush(renderer);
        return next(x) - before;
    };
    if (requestsOfAFrame(false) == 0) GTEST_SKIP() << "this driver draws without asking the display";
    EXPECT_EQ(requestsOfAFrame(true), 0u);

    const auto pixel = [&](int at) {
        const SDL_Rect one{at, at, 1, 1};
        Uint32 read = 0;
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA8888, &read, sizeof read);
        return read;
    };
    const Uint32 corner = pixel(0), inSquare = pixel(20);
    AskTheSizeAhead(renderer);
    EXPECT_EQ(pixel(0), corner);
    EXPECT_EQ(pixel(20), inSquare);

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

using WindowFrames = CanvasFixture;

// A software driver learns of a new window size only when it next asks, after the frame that the size change made
// whole had been drawn into the old picture: the frames after it drew only what changed onto a new, black one, and
// the lobby stayed black around its counters.
TEST_F(WindowFrames, TheFramesAfterTheWindowTakesANewSizeShowAllOfThePicture) {
    const OwnDisplay display;
    if (!display.Use()) GTEST_SKIP() << "no X server to start";
    {
        Window window("", Color(0.1f, 0.1f, 0.2f, 1.f));
        const auto solid = [](Color32 colour) {
            return std::make_shared<Sprite>(std::make_shared<Texture>(8, 8, colour));
        };
        Panel(root, "Ground", {2000, 3000}).Get<Image>()->SetSprite(solid({40, 160, 90, 255}));
        Image& blink = *Panel(root, "Blink", {40, 40}, {0, 400}).Get<Image>();
        blink.SetSprite(solid({250, 250, 250, 255}));
        const auto frame = [&](int n) {
            blink.SetColor(n % 2 ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1));
            window.Device().Draw(Draw());
            window.Present();
            window.ReadyNextDrawing();
        };
        for (int n = 0; n < 3; ++n) frame(n);

        SDL_Window* const shown = SDL_GetWindowFromID(1);
        ASSERT_TRUE(shown);
        int width = 0, height = 0;
        SDL_GetWindowSize(shown, &width, &height);
        SDL_SetWindowSize(shown, width + 60, height);
        const Vec2 before = Screen::Size();
        for (int wait = 0; wait < 40 && !(SDL_GetWindowSize(shown, &width, &height), width > int(before.x) + 30);
             ++wait) {
            window.PumpEvents(25);
        }
        window.PumpEvents(50);
        for (int n = 3; n < 8; ++n) frame(n);

        blink.SetColor(Color(1, 1, 1, 1));
        window.Device().Draw(Draw());
        const auto pixels = window.Device().ReadPixels();
        EXPECT_EQ(pixels->At(pixels->Width() / 4, pixels->Height() * 3 / 4), (Color32{40, 160, 90, 255}))
            << "what did not change since the new size is not on the screen";
    }
    SDL_VideoQuit();
}

} // namespace
} // namespace engine
