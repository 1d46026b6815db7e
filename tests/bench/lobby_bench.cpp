// What a frame of the lobby costs with a grown tower in view.

#include "bench/figures.h"
#include "bench/game.h"
#include "data/save/local_game_data.h"
#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/base/time.h"
#include "engine/canvas/stage.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/render/damage.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "support/frames.h"

namespace bench {
namespace {

// Runs `measure` in the lobby of the player of `save`, then gives the game its own player back. The lobby's gifts,
// offers and their countdowns follow the calendar (a free gift shows only at some hours), so each measurement stands at
// the save's own moment, whatever ran before it and for however long; the calendar then goes on from where it was.
template <class Measure>
void InLobbyOf(const char* save, Measure measure) {
    const DateTime saved{2026, 3, 1, 12, 0, 0, DateTimeKind::Utc};
    GoToLobby();
    const DateTime was = Clock::UtcNow();
    Clock::Set(saved);
    LocalGameData before;
    before.Save();
    LocalGameData::FromJson(Files::Read(save).value()).value().Load();
    const auto giveBack = [&] {
        before.Load();
        Clock::Set(was + (Clock::UtcNow() - saved));
    };
    GoToLobby();
    try {
        measure();
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
}

void ScrollToThreeFloors() {
    // The tower's intro, then a drag that brings the floor below into view under the building site.
    test::RunSeconds(3);
    const auto scroll = test::FindShown("MainPage/Scroll");
    if (!scroll) throw std::runtime_error("no tower in the lobby");
    test::Drag(scroll, {0, 300});
    test::RunSeconds(2);
    if (!test::FindShown("Floors/Floor_Chalet") || !test::FindShown("FloorSite")) {
        throw std::runtime_error("the chalet and its building site are not in view");
    }
}

// Stands in for a device that has taken each texture's pixels as it drew them, so that damage counts only what is
// new since the frame before, and where each is opaque is known. A real device replaces the stand-ins with copies of
// its own.
void TakeUploads(const DrawList& list) {
    for (const DrawCall& call : list.Calls()) {
        Texture* texture = call.paint.texture;
        if (!texture) continue;
        if (!texture->deviceCopy) {
            texture->deviceCopy = std::make_unique<Texture::DeviceCopy>();
            texture->Pixels();
            texture->ReleasePixels();
        }
        texture->TakeChanges();
    }
}

double Screens(double pixels) {
    return pixels / (double(Screen::Width()) * Screen::Height());
}

void MeasureLobbyFrame() {
    constexpr int kFrames = 1800, kIdleFrames = 120;
    InLobbyOf(kTowerSave, [] {
        ScrollToThreeFloors();
        DrawList list, before;
        Stage::Build(list);
        TakeUploads(list);
        Samples times, calls, redrawn, painted, idleRedrawn, idleArea, cuts, searches;
        const Vec2 size = Screen::Size();
        const auto share = [&](const Damage& damage) {
            double area = 0;
            for (const Rect& rect : damage.areas) area += rect.width * rect.height;
            return damage.whole ? 100 : 100 * area / (size.x * size.y);
        };
        for (int frame = 0; frame < kFrames; ++frame) {
            std::swap(list, before);
            const double start = ProcessorMilliseconds();
            Application::Step();
            Stage::Build(list);
            times.Add(ProcessorMilliseconds() - start);
            calls.Add(double(list.Calls().size()));
            cuts.Add(list.Cuts());
            searches.Add(list.CoverSearches());
            const Damage damage = FindDamage(before, list, size);
            TakeUploads(list);
            redrawn.Add(share(damage));
            painted.Add(Screens(PaintedPixels(list)));
        }
        // Left alone, the lobby asks for few frames, each of which has moved on by as much more. Each is drawn as the
        // window draws it, and then whole by a device of its own, and the driver counts the pixels of both.
        const int idleRate = Time::IdleFrameRate();
        if (idleRate <= 0) throw std::runtime_error("the lobby asks for no idle frame rate");
        SdlRenderDevice whole(TheScreen().Renderer());
        whole.Draw(list);
        TheScreen().SdlDevice().Invalidate();
        TheScreen().watched = true;
        Time::SetIdle(true);
        Application::RunFrame(1.0 / idleRate);
        for (int frame = 0; frame < kIdleFrames; ++frame) {
            Clock::Advance(1.0 / idleRate);
            TheScreen().StartCounting();
            Application::RunFrame(1.0 / idleRate);
            const double drawn = TheScreen().StopCounting();
            Stage::Build(list);
            whole.Invalidate();
            TheScreen().StartCounting();
            whole.Draw(list);
            const double all = TheScreen().StopCounting();
            idleRedrawn.Add(100 * drawn / all);
            idleArea.Add(100 * TheScreen().SdlDevice().LastRedrawn() / (size.x * size.y));
        }
        TheScreen().watched = false;
        Time::SetIdle(false);
        Report("lobby frame with the tower in view, without rasterising, 99th percentile", times.Percentile(99), "ms",
               AtMost(1));
        Report(fmt::format("its median; the slowest of {} frames {:.2f} ms", times.Count(), times.Max()),
               times.Median(), "ms");
        Report("draw calls in the lobby with the tower in view, most", calls.Max(), "", AtMost(60));
        Report(fmt::format("large pieces cut anew to where they show in such a frame, median (searched anew for what "
                           "they cover {:.0f})",
                           searches.Median()),
               cuts.Median(), "", AtMost(6));
        Report("screens painted by a whole frame of it, the background's fill included, most", painted.Max(), "screens",
               AtMost(3));
        Report(fmt::format("share of the screen drawn again when nobody touches it, median (99th percentile {:.0f} %)",
                           redrawn.Percentile(99)),
               redrawn.Median(), "%");
        Report(fmt::format("pixels rasterised in a frame at its idle rate of {} a second, to those of the same frame "
                           "drawn whole, median (mean {:.0f} %, 99th percentile {:.0f} %)",
                           idleRate, idleRedrawn.Mean(), idleRedrawn.Percentile(99)),
               idleRedrawn.Median(), "%", AtMost(45));
        Report(fmt::format("the share of the screen that such a frame draws again, median (mean {:.0f} %)",
                           idleArea.Mean()),
               idleArea.Median(), "%");
    });
}

// The game's frames and the yardstick's take turns, so that a busy machine slows both alike.
void MeasureDrawnLobbyFrame() {
    constexpr int kFrames = 1800, kFramesPerDrawn = 8;
    InLobbyOf(kTowerSave, [] {
        ScrollToThreeFloors();
        // The first frame drawn puts the lobby's pictures on the device (some 0.2 s), which the yardstick, drawing with
        // the game's own textures, never pays for: it is drawn first, and left out.
        TheScreen().watched = true;
        Application::Step();
        BareFrame bareFrame(TheScreen());
        DrawList list;
        Samples game, bare, sprites, processor, bareProcessor, painted, barePainted, calls;
        for (int frame = 1; frame <= kFrames; ++frame) {
            TheScreen().watched = frame % kFramesPerDrawn == 0;
            const double start = ProcessorMilliseconds();
            const double time = Milliseconds(Application::Step);
            if (!TheScreen().watched) continue;
            game.Add(time);
            processor.Add(ProcessorMilliseconds() - start);
            painted.Add(Screens(TheScreen().SdlDevice().LastPainted()));
            calls.Add(TheScreen().SdlDevice().LastCalls());
            Stage::Build(list);
            bareFrame.Copy(list);
            barePainted.Add(Screens(PaintedPixels(list)));
            double indices = 0;
            for (const DrawCall& call : list.Calls()) indices += double(list.Indices(call).size());
            sprites.Add(indices / 6);
            const double bareStart = ProcessorMilliseconds();
            bare.Add(Milliseconds([&] { bareFrame.Draw(); }));
            bareProcessor.Add(ProcessorMilliseconds() - bareStart);
        }
        TheScreen().watched = false;
        Report("whole lobby frame with the tower, on software GL, to bare SDL drawing the same",
               game.Mean() / bare.Mean(), "times", AtMost(1.5));
        Report(fmt::format("the game's mean (bare SDL {:.2f} ms for about {:.0f} sprites; 99th percentile {:.1f} ms)",
                           bare.Mean(), sprites.Mean(), game.Percentile(99)),
               game.Mean(), "ms");
        // Its update, draw list and calls, and the driver's own work on this thread; the rest waits for the rasteriser.
        Report(fmt::format("the game thread's processor time in such a frame, mean (bare SDL's {:.2f} ms)",
                           bareProcessor.Mean()),
               processor.Mean(), "ms");
        Report(fmt::format("screens that it paints, mean (bare SDL {:.2f}), in {:.0f} calls (bare {})",
                           barePainted.Mean(), calls.Mean(), bareFrame.Calls()),
               painted.Mean(), "screens");
    });
}

// A finger drags the tower down, a few pixels a frame, each frame drawn on software GL over the last as the window
// draws it. What moves is the tower: the scenery behind it holds still while it moves.
void MeasureLobbyDrag() {
    constexpr int kFrames = 40, kSettling = 5;
    constexpr float kStep = 8;
    InLobbyOf(kTowerSave, [] {
        ScrollToThreeFloors();
        constexpr Input::Source kFinger = 7;
        const Vec2 size = Screen::Size(), from = size / 2.f;
        auto& device = TheScreen().SdlDevice();
        Samples redrawn, painted;
        TheScreen().watched = true;
        Input::Press(kFinger, from);
        Application::Step();
        for (int frame = 1; frame <= kFrames; ++frame) {
            Input::Move(kFinger, from + Vec2(0, kStep * float(frame)));
            Application::Step();
            // The first frames of the finger's travel have not yet moved the tower.
            if (frame <= kSettling) continue;
            redrawn.Add(100 * device.LastRedrawn() / (size.x * size.y));
            painted.Add(Screens(device.LastPainted()));
        }
        Input::Release(kFinger);
        Application::Step();
        TheScreen().watched = false;
        test::RunSeconds(3);
        Report(fmt::format("share of the screen that a frame of the tower dragged draws again, median (most {:.0f} %)",
                           redrawn.Max()),
               redrawn.Median(), "%", AtMost(70));
        Report("screens that such a frame paints, the kept copy's included, median", painted.Median(), "screens");
    });
}

// A flick turns the lobby to the shop and another turns it back, each frame of the turns drawn on software GL as the
// window draws it: everything on the pages moves, so each such frame is drawn whole.
void MeasureLobbyPaging() {
    InLobbyOf(kTowerSave, [] {
        test::RunSeconds(3);
        const auto pager = KVRT::LobbyScrollController::Instance();
        if (!pager) throw std::runtime_error("no pager in the lobby");
        auto& device = TheScreen().SdlDevice();
        Samples painted, times;
        bool timing = false;
        const auto now = [] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
        double start = 0;
        test::AfterEachFrame([&] {
            if (timing) {
                painted.Add(Screens(device.LastPainted()));
                times.Add(now() - start);
            }
            start = now();
        });
        TheScreen().watched = true;
        const Vec2 middle = Screen::Size() / 2.f, across{400, 0};
        using KVRT::LobbyScrollType;
        // The first turn puts the shop's pictures on the device, as the window does while its lobby rests.
        test::FlickAt(middle - across / 2.f, across);
        test::RunSeconds(1);
        test::FlickAt(middle + across / 2.f, -across);
        test::RunSeconds(1);
        for (const auto& [by, page] : {std::pair(across, LobbyScrollType::Shop), {-across, LobbyScrollType::Main}}) {
            timing = true;
            start = now();
            test::FlickAt(middle - by / 2.f, by);
            const bool arrived =
                test::RunUntil([&] { return pager->CurScrollType() == page && !pager->IsMoving(); }, 2);
            timing = false;
            if (!arrived) throw std::runtime_error("the pages did not turn");
            test::RunSeconds(1);
        }
        test::AfterEachFrame(nullptr);
        TheScreen().watched = false;
        Report(fmt::format("screens painted by a frame of turning to the shop and back, on software GL, median of {} "
                           "(mean {:.2f}, most {:.2f})",
                           painted.Count(), painted.Mean(), painted.Max()),
               painted.Median(), "screens", AtMost(1.5));
        Report(fmt::format("such a frame, the slowest (median {:.2f} ms)", times.Median()), times.Max(), "ms",
               AtMost(16.7));
    });
}

const Measurement kLobbyFrame{"LobbyFrame", MeasureLobbyFrame};
const Measurement kLobbyDrag{"LobbyDrag", MeasureLobbyDrag};
const Measurement kDrawnLobbyFrame{"DrawnLobbyFrame", MeasureDrawnLobbyFrame};
const Measurement kLobbyPaging{"LobbyPaging", MeasureLobbyPaging};

} // namespace
} // namespace bench
