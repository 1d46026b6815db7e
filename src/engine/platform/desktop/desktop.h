#pragma once

#include <string>

#include "engine/base/math.h"

namespace engine {

class Window;

// Puts the calling thread, which takes the touches and starts their sounds, ahead of the machine's other work, as the
// sound device's own thread is: a tap that waits behind a busy machine sounds late. Where the system allows, it is
// scheduled in real time, below the sound thread; else it only goes before the machine's usual work.
void PrioritiseInput();
// For the graphics driver's threads: in real time too, but below the frame loop, which waits for them anyway. At the
// loop's own level, any program's rasteriser busy on a core keeps the loop from its touches until it yields.
void PrioritiseDrawing();

// Makes this process a desktop program: a window, sound, and the real form of every service.
class Desktop {
public:
    struct Options {
        std::string title;
        std::string dataFolder;          // empty for the user's usual one
        std::string iconAddress;         // a PNG asset; it may be missing
        Color surround = Color::Black(); // beside the picture, in a window of the wrong shape
    };

    // Throws, with a line for the player, when the content or a display is missing, or another copy is running on the
    // same data folder.
    explicit Desktop(const Options& options);

    // Runs frames at the target rate until the application quits, then shuts it down.
    void Run();

private:
    Window* _window = nullptr;
};

} // namespace engine
