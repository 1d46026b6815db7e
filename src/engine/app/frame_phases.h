#pragma once

#include <functional>
#include <string>

namespace engine {

// Where a frame's time went, from the loop's wake to its picture presented: a frame that is late says whether the
// loop woke late, waited for a core, for the rasteriser's threads or for the display, or had more to do. Only frames
// over a threshold are kept, so that an hour costs little.
namespace FramePhases {

enum class Phase {
    Events, // the window's events read
    Input,  // sound, posted work, loads finished, touches handed out
    Update,
    List,    // the draw list built
    Submit,  // the device told what to draw
    Flush,   // the graphics driver given the calls
    Raster,  // the driver's threads done with them
    Present, // the picture handed to the display
    Count
};

// On: frames are timed. `late` is how long after its planned moment the loop woke.
void Begin(double lateSeconds);
// The phase that has just ended.
void Mark(Phase phase);
// The frame is over; it is kept, with the screens of pixels that it painted, when it took longer than the threshold.
void End(const std::function<double()>& screens);
bool IsTiming();
void SetTiming(bool timing);

// Lines "slow MS LATE_MS PHASE_MS... CPU_MS WAITS PREEMPTED AT SCREENS" for each frame kept since the last ask (AT its
// wake on the monotonic clock, in seconds), then "slowest COUNT"; from then on it keeps frames over `microseconds`.
std::string Report(int microseconds);

} // namespace FramePhases
} // namespace engine
