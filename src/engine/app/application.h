#pragma once

#include <string>

#include "engine/platform/picture.h"

namespace engine {

// The frame loop. It runs with or without a window; without one, nothing is drawn until a picture is asked for.
class Application {
public:
    static std::string Version();
    static std::string Identifier();

    // The loop stops after this frame.
    static void Quit();
    static bool IsQuitting();

    // Going to the background and coming back: raises the pause hooks. No frame runs in between.
    static void SetPaused(bool paused);
    static bool IsPaused();

    // The screen as it stands now.
    static Picture ReadScreen();

    // One frame, `elapsed` after the last.
    static void RunFrame(double elapsed);
    // The same on the manual clock, with the silent audio device keeping pace.
    static void Step();
    static constexpr double kStep = 1.0 / 60;

    // Runs the quit hooks, destroys every node and saves the preferences.
    static void Shutdown();
};

} // namespace engine
