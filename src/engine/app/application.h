#pragma once

#include <memory>
#include <string>

namespace engine {

class Texture;

// The frame loop. It runs with or without a window; without one, nothing is drawn until a picture is asked for.
class Application {
public:
    static std::string Version();
    static std::string Identifier();

    // The loop stops after this frame.
    static void Quit();
    static bool IsQuitting();
    static void CancelQuit();

    // Going to the background and coming back: raises the pause hooks. No frame runs in between.
    static void SetPaused(bool paused);
    static bool IsPaused();

    // The screen as it stands now.
    static std::shared_ptr<Texture> ReadScreen();
    // Shows the screen again without running a frame.
    static void Redraw();

    // One frame, `elapsed` after the last.
    static void RunFrame(double elapsed);
    // The same on the manual clock, with the silent audio device keeping pace.
    static void Step();
    static constexpr double kStep = 1.0 / 60;

    // Gives the memory freed by now back to the system a second from now, as after a scene change: for what lets go of
    // a whole screen within a scene.
    static void GiveBackFreeMemorySoon();

    // Runs the quit hooks, destroys every node and saves the preferences.
    static void Shutdown();
};

} // namespace engine
