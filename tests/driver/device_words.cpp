// What happens to the device.

#include "driver/words.h"
#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "support/frames.h"

namespace driver {
namespace {

using namespace engine;

void SetPaused(bool paused) {
    Application::SetPaused(paused);
    // Frames run before the word returns, so the script's next line meets a game that has had them
    // to react in.
    test::RunFrames();
}

void SetReachability(NetworkReachability reachability) {
    // Outlives a restart: PlayInChild hands the value back to the parent process, from which the
    // next life is forked.
    Network::As().reachability = reachability;
    test::RunFrames();
}

void Skip(Arguments& in) {
    Clock::Skip(TimeSpan::FromSeconds(in.Number()));
    test::RunFrames();
}

void Resize(Arguments& in) {
    // Braces read the width before the height; the arguments of a plain call have no such fixed
    // order.
    const Vec2 size{in.Number(), in.Number()};
    Screen::FitWindow(int(size.x), int(size.y));
    test::RunFrames();
}

const Word kWords[] = {
    {"background", "", [](Arguments&) { SetPaused(true); }},
    {"foreground", "", [](Arguments&) { SetPaused(false); }},
    {"offline", "", [](Arguments&) { SetReachability(NetworkReachability::NotReachable); }},
    {"online", "", [](Arguments&) { SetReachability(NetworkReachability::ViaLocalNetwork); }},
    {"skip", "SECONDS", Skip},
    {"screen", "WIDTH HEIGHT", Resize},
};

} // namespace
} // namespace driver
