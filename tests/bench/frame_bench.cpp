// What a frame costs, in a song and in the song list.

#include <numbers>

#include "bench/figures.h"
#include "bench/game.h"
#include "engine/app/application.h"
#include "engine/audio/audio_device.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/stage.h"
#include "engine/canvas/survey.h"
#include "engine/render/screen.h"
#include "support/frames.h"

namespace bench {
namespace {

using test::RunningSong;

constexpr float kBpm = 230;

// A frame's update and its draw list.
double RunUndrawn(DrawList& list) {
    const double start = ProcessorMilliseconds();
    Application::Step();
    Stage::Build(list);
    return ProcessorMilliseconds() - start;
}

void EnterDensestSong(const Look& look) {
    GoToLobby();
    Wear(look);
    StartLoading(DensestSong());
    AwaitSong();
    TapWhenPressable("TouchToPlay");
    Await("the first note", [] { return RunningSong()->CurrState() == GameState::State_Play; });
}

// As a player sees it: the play scene's fade-in, the wait for a touch, the touch and the ready count, up to the first
// note. `runFrame` is to run one frame.
template <class RunFrame>
void StartDensestSong(const Look& look, RunFrame runFrame) {
    constexpr Input::Source kFinger = 1;
    constexpr int kFramesBeforeTheTouch = 30;
    GoToLobby();
    Wear(look);
    StartLoading(DensestSong());
    TheScreen().watched = true;
    Await("the play scene", [] { return RunningSong() && RunningSong()->IsLoaded(); });
    while (!IsPressable("TouchToPlay")) runFrame();
    for (int frame = 0; frame < kFramesBeforeTheTouch; ++frame) runFrame();
    Input::Press(kFinger, test::ScreenPoint(*test::FindShown("TouchToPlay")));
    runFrame();
    runFrame();
    Input::Release(kFinger);
    while (RunningSong()->CurrState() != GameState::State_Play) {
        if (test::HasSongStopped()) throw std::runtime_error("the song stopped before its first note");
        runFrame();
    }
}

// Strikes every note up to the end of the chart. `runFrame` is to run one frame.
template <class RunFrame>
void PlayThrough(RunFrame runFrame) {
    test::SongPlayer player;
    while (RunningSong()->Phase() != GameModeManager::GameStateType::BonusTime) {
        if (test::HasSongStopped()) throw std::runtime_error("the song stopped early");
        if (RunningSong()->BPM() != kBpm) RunningSong()->SetBPM(kBpm, true, true);
        player.Step();
        runFrame();
    }
}

// The mixer's work for one buffer of the device, at this moment of the song.
double MixOneBuffer() {
    auto& device = AudioDevice::As();
    device.capture = true;
    const double time =
        Milliseconds([&] { device.Pass(double(AudioDeviceInfo().optimalBufferSize) / AudioDevice::kRate); });
    device.capture = false;
    device.captured.clear();
    return time;
}

void MeasureSongFrames() {
    DrawList list;
    Samples calls, quietAllocations, mixing;
    for (const Look& look : kLooks) {
        EnterDensestSong(look);
        Stage::Build(list);
        Samples times;
        PlayThrough([&] {
            const auto before = test::SongHappenings();
            const long allocationsBefore = Allocations();
            const double time = RunUndrawn(list);
            const long allocations = Allocations() - allocationsBefore;
            if (test::SongHappenings() == before) quietAllocations.Add(double(allocations));
            times.Add(time);
            calls.Add(double(list.Calls().size()));
            mixing.Add(MixOneBuffer());
        });
        Report(fmt::format("song frame without rasterising, 99th percentile ({})", look.name), times.Percentile(99),
               "ms", AtMost(0.5));
        Report(fmt::format("the slowest of {} frames", times.Count()), times.Max(), "ms");
    }
    Report(fmt::format("mixing one buffer of {} frames, 99th percentile of {}", AudioDeviceInfo().optimalBufferSize,
                       mixing.Count()),
           mixing.Percentile(99), "ms", AtMost(1));
    Report(fmt::format("heap allocations in a quiet song frame, most of {} frames", quietAllocations.Count()),
           quietAllocations.Max(), "", AtMost(0));
    Report(fmt::format("draw calls in the densest song (number {}), most", DensestSong()), calls.Max(), "", AtMost(25));
}

// Every frame from the play scene's fade-in to the song's end is drawn as the game draws it, on the window loop's
// priority, each a partial redraw of the one before. Every 16th is drawn whole instead, and then by the yardstick,
// which take turns so that a busy machine slows both alike; those two say how the renderer fares against bare drawing,
// and only the others count as a player's frames.
void MeasureDrawnSongFrames() {
    constexpr int kFramesPerWhole = 16;
    BareFrame bareFrame(TheScreen());
    DrawList list;
    Samples painted;
    for (const Look& look : kLooks) {
        Samples played, whole, bare;
        int frame = 0;
        const auto runFrame = [&] {
            const bool compared = ++frame % kFramesPerWhole == 0;
            if (compared) TheScreen().SdlDevice().Invalidate();
            const double time = Milliseconds(Application::Step);
            if (!compared) {
                played.Add(time);
                painted.Add(TheScreen().SdlDevice().LastPainted() / (Screen::Size().x * Screen::Size().y));
                return;
            }
            whole.Add(time);
            // The frame just drawn, as it stands. It leaves that same picture on the screen for the next to build on.
            Stage::Build(list);
            bareFrame.Copy(list);
            bare.Add(Milliseconds([&] { bareFrame.Draw(); }));
        };
        {
            const AsTheFrameLoop loop;
            StartDensestSong(look, runFrame);
            PlayThrough(runFrame);
        }
        TheScreen().watched = false;
        Report(fmt::format("whole song frame on software GL to bare SDL drawing the same ({})", look.name),
               whole.Mean() / bare.Mean(), "times", AtMost(1.5));
        Report(fmt::format("the game's mean (bare SDL {:.2f} ms)", bare.Mean()), whole.Mean(), "ms");
        Report(fmt::format("the slowest of its {} frames as played, each drawn over the last (median {:.2f} ms)",
                           played.Count(), played.Median()),
               played.Max(), "ms", AtMost(16.7));
    }
    Report(
        fmt::format("screens that a song frame as played paints, the background's fill and the kept copy's included, "
                    "median (most {:.2f})",
                    painted.Max()),
        painted.Median(), "screens");
}

void MeasureSongList() {
    constexpr int kFrames = 1800, kFramesPerSweep = 90;
    constexpr Input::Source kFinger = 1;
    GoToLobby();
    TapWhenPressable("Songs");
    test::RunSeconds(2);
    const auto scroll = test::FindShown("StagePage/List")->Get<ScrollRect>();
    const Rect area = ScreenRectOf(scroll->GetNode());

    DrawList list;
    Stage::Build(list);
    Samples times, calls, offsets;
    Input::Press(kFinger, area.Center());
    for (int frame = 0; frame < kFrames; ++frame) {
        const float sweep = 1 - std::cos(2 * std::numbers::pi_v<float> * float(frame) / kFramesPerSweep);
        Input::Move(kFinger, area.Center() + Vec2(0, sweep * area.height / 2));
        times.Add(RunUndrawn(list));
        calls.Add(double(list.Calls().size()));
        offsets.Add(scroll->content->AnchoredPosition().y);
    }
    Input::Release(kFinger);
    if (offsets.Max() - offsets.Percentile(0) < area.height / 2) throw std::runtime_error("the list did not scroll");

    Report("lobby frame with the song list scrolling, 99th percentile", times.Percentile(99), "ms", AtMost(1));
    Report(fmt::format("the slowest of {} frames", times.Count()), times.Max(), "ms");
    Report("draw calls in the song list, most", calls.Max(), "", AtMost(60));
}

const Measurement kSongFrames{"SongFrames", MeasureSongFrames};
const Measurement kSongList{"SongList", MeasureSongList};
const Measurement kDrawnSongFrames{"DrawnSongFrames", MeasureDrawnSongFrames};

} // namespace
} // namespace bench
