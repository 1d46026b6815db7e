// How late a tap sounds: from the touch's arrival to the first mixed sample of its note, before the device's own
// buffer. The frame loop is the window's, in real time, and the mixer is pulled by a thread as a sound card pulls it.

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "bench/figures.h"
#include "bench/game.h"
#include "engine/app/application.h"
#include "engine/app/frame_pacing.h"
#include "engine/audio/audio_device.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/platform/desktop/sdl_audio_device.h"
#include "gamemode/notes/guitar_note_base.h"
#include "support/frames.h"

namespace bench {
namespace {

using test::RunningSong;
using Steady = std::chrono::steady_clock;

constexpr int kTaps = 300;

// Where a tap's time went, in seconds: from its arrival to the frame that takes it, from there to its voice's start,
// and from that to the mix that first holds the voice.
struct Lateness {
    double wake = 0, frame = 0, mix = 0;
    double Total() const { return wake + frame + mix; }
};

// Mixed by its own thread every buffer, as the hardware asks. It notes when the voice it waits for is first mixed.
class PulledDevice : public FakeAudioDevice {
public:
    PulledDevice() : _thread([this](std::stop_token stop) { Pull(stop); }) {}
    ~PulledDevice() override { _thread.request_stop(); }

    void Prepare(const AudioClip& clip) override { clip.Preload(); }
    void Pass(double) override {}
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const PlayOptions& options) override {
        const VoiceId id = FakeAudioDevice::Play(std::move(clip), options);
        const std::lock_guard lock(_waitMutex);
        if (_waitingForPlay) {
            _waitingForPlay = false;
            _voice = id;
            _startedAt = _clock->Seconds();
        }
        return id;
    }

    // From now, the next voice started is the tap's, which arrived at `arrival`. `clock` tells the time.
    void AwaitTap(double arrival, const Clock::Source& clock) {
        const std::lock_guard lock(_waitMutex);
        _clock = &clock;
        _arrival = arrival;
        _landedAt = clock.Seconds();
        _waitingForPlay = true;
        _voice = 0;
    }
    // From the tap's arrival to its first mixed sample, once it is mixed.
    std::optional<Lateness> TakeLateness() {
        const std::lock_guard lock(_waitMutex);
        return std::exchange(_lateness, std::nullopt);
    }
    // After the frame that took the tap: false, and nothing more is awaited, when that frame started no sound. A chord
    // sounds for all its notes at its first one's touch.
    bool WasHeard() {
        const std::lock_guard lock(_waitMutex);
        return !std::exchange(_waitingForPlay, false);
    }
    // How late the mixing thread woke for each buffer, in milliseconds: what the machine's other work costs it.
    Samples TakePullsLate() {
        const std::lock_guard lock(_waitMutex);
        return std::exchange(_pullsLate, {});
    }
    bool IsWaiting() {
        const std::lock_guard lock(_waitMutex);
        return _waitingForPlay || _voice != 0;
    }

private:
    void Pull(const std::stop_token& stop) {
        // As the sound device's own thread does.
        PrioritiseSound();
        const int frames = AudioDeviceInfo().optimalBufferSize;
        const auto period =
            std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(double(frames) / kRate));
        std::vector<float> buffer(2 * size_t(frames));
        for (auto next = Steady::now(); !stop.stop_requested(); next += period) {
            std::this_thread::sleep_until(next);
            const double woken = std::chrono::duration<double, std::milli>(Steady::now() - next).count();
            Mix(buffer);
            const std::lock_guard lock(_waitMutex);
            _pullsLate.Add(woken);
            if (_voice != 0 && PlaybackTime(_voice) > 0) {
                _lateness = {_landedAt - _arrival, _startedAt - _landedAt, _clock->Seconds() - _startedAt};
                _voice = 0;
            }
        }
    }

    std::mutex _waitMutex;
    bool _waitingForPlay = false;
    VoiceId _voice = 0;
    const Clock::Source* _clock = nullptr;
    double _arrival = 0, _landedAt = 0, _startedAt = 0;
    std::optional<Lateness> _lateness;
    Samples _pullsLate;
    std::jthread _thread;
};

void MeasureTapToSound() {
    GoToLobby();
    auto& device = AudioDevice::Install<PulledDevice>();
    StartLoading(DensestSong());
    AwaitSong();
    TapWhenPressable("TouchToPlay");
    Await("the first note", [] { return RunningSong()->CurrState() == GameState::State_Play; });

    Samples lateness, wakes, frames, mixes;
    int unheard = 0;
    {
        // The window's loop runs where the game's does.
        const AsTheFrameLoop loop;
        const RunningClock clock;
        test::SongPlayer player;
        struct Touch {
            double at;
            Input::Source source;
            Vec2 point;
        };
        std::optional<Touch> coming;
        // The window's loop: a frame, then a wait that a touch cuts short as it arrives.
        double due = Clock::Seconds(), last = due - Application::kStep;
        const auto land = [&] {
            if (!coming || Clock::Seconds() < coming->at) return;
            device.AwaitTap(coming->at, clock);
            Input::Press(coming->source, coming->point);
            coming.reset();
        };
        while (lateness.Count() < kTaps) {
            if (test::HasSongStopped()) throw std::runtime_error("the song stopped early");
            if (RunningSong()->Phase() == GameModeManager::GameStateType::BonusTime) break;
            const double now = Clock::Seconds();
            const bool tapped = device.IsWaiting();
            Application::RunFrame(now - std::exchange(last, now));
            if (tapped && !device.WasHeard()) ++unheard;
            if (const auto late = device.TakeLateness()) {
                lateness.Add(late->Total() * 1000);
                wakes.Add(late->wake * 1000);
                frames.Add(late->frame * 1000);
                mixes.Add(late->mix * 1000);
            }
            // One tap is timed at a time, and only alone: of a chord, the first note struck sounds for both. It
            // arrives at any moment before the next frame.
            std::vector<Touch> touches;
            bool alone = true;
            player.Step([&](Input::Source source, Vec2 point, const GuitarNoteBase& note) {
                alone &= touches.empty() && note.NoteType() == GuitarNoteType::Tap;
                touches.push_back({0, source, point});
            });
            if (alone && touches.size() == 1 && !coming && !device.IsWaiting()) {
                coming = touches.front();
                coming->at = Clock::Seconds() + Random::Range(0.f, float(Application::kStep));
            } else {
                for (const Touch& touch : touches) Input::Press(touch.source, touch.point);
            }
            due = AwaitNextFrame(due, [&](double seconds) {
                const double until =
                    coming ? std::min(Clock::Seconds() + seconds, coming->at) : Clock::Seconds() + seconds;
                std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, until - Clock::Seconds())));
                land();
            });
            land();
        }
    }
    const Samples pullsLate = device.TakePullsLate();
    AudioDevice::Install<FakeAudioDevice>();
    if (lateness.Count() < 20) throw std::runtime_error("too few taps were heard");
    const double buffer = 1000.0 * AudioDeviceInfo().optimalBufferSize / AudioDevice::kRate;
    Report(fmt::format("a tap to its note's first mixed sample, median of {} (one mix buffer is {:.1f} ms)",
                       lateness.Count(), buffer),
           lateness.Median(), "ms", AtMost(buffer));
    Report("99th percentile, under half a frame", lateness.Percentile(99), "ms", AtMost(1000 * Application::kStep / 2));
    Report(fmt::format("90th percentile {:.1f} ms; the latest ({} taps had sounded with their chord)",
                       lateness.Percentile(90), unheard),
           lateness.Max(), "ms");
    // The mix alone waits up to a buffer, so the rest has well under half a frame's room at the 99th.
    for (const auto& [part, samples] : {std::pair{"to the frame that takes it", &wakes},
                                        {"from there to its voice's start", &frames},
                                        {"from there to its first mix", &mixes}}) {
        Report(
            fmt::format("{}: median {:.2f} ms, 90th {:.2f} ms; 99th", part, samples->Median(), samples->Percentile(90)),
            samples->Percentile(99), "ms");
    }
    Report(fmt::format("the mixing thread woke late by: median {:.2f} ms, 90th {:.2f} ms; 99th", pullsLate.Median(),
                       pullsLate.Percentile(90)),
           pullsLate.Percentile(99), "ms");
}

const Measurement kTapToSound{"TapToSound", MeasureTapToSound};

} // namespace
} // namespace bench
