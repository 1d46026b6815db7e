/*
 * Takes the one game of the process from scene to scene for the benchmarks, mostly by running
 * frames until a condition holds and throwing when it does not come. GoToLobby boots the game on
 * its first call, so it comes before the other steps; StartLoading and then AwaitSong lead on into
 * a song. RunInRealTime is the exception to the stepped waits: it puts the game on the real clock
 * and paces its frames by sleeping.
 */
#include "bench/game.h"

#include <thread>

#include <pthread.h>

#include "app/start_game.h"
#include "core/assets/addressable_loader.h"
#include "core/scene/fade_in_out.h"
#include "data/queries/music_queries.h"
#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "data/state/data_manager.h"
#include "engine/app/application.h"
#include "engine/app/frame_pacing.h"
#include "engine/assets/art_detail.h"
#include "engine/audio/audio_device.h"
#include "engine/base/random.h"
#include "engine/canvas/survey.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/platform/files.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "gamemode/chart/guitar_json_data.h"
#include "gamemode/scenes/play_exit.h"
#include "support/frames.h"
#include "tower/model/tower_manager.h"

namespace bench {
namespace {

// Silent, but it pays for a clip at the same moment as the real device.
class DecodingAudioDevice : public FakeAudioDevice {
    void Prepare(const AudioClip& clip) override { clip.Preload(); }
};

// The order matters: the screen is installed before its scale is asked for, and the audio device
// and the save are in place before the game starts.
void Boot() {
    Random::Pin(1);
    TheScreen();
    ArtDetail::ChooseFor(Screen::CanvasScale());
    AudioDevice::Install<DecodingAudioDevice>();
    if (!OffLineDataUtility::SaveText(OffLineDataManager::kSavePath, Files::Read(kSaveFile).value())) {
        throw std::runtime_error("cannot write the save");
    }
    StartGame();
}

void AwaitScene(const std::string& name) {
    Await("the scene " + name, [&] { return Scenes::ActiveName() == name; });
}

void AwaitPressable(const std::string& path) {
    Await(path, [&] { return IsPressable(path); });
}

// Density is per chart tick, so tempo plays no part: 600 playable notes with the last ending at
// tick 48000 give 0.0125. The list must hold a note, since the last one is read.
double NotesPerTick(const MusicInfoCSVData* song) {
    const auto address = AddressableLoader::GetAssetPath(song->MusicFileName, AssetFolder::NoteSkillData);
    const auto notes = GuitarJsonData::FromJson(Assets::ReadBytes(address).value()).value().GuitarNoteList;
    return double(std::ranges::count_if(notes, &GuitarNoteInfo::IsPlayable)) / notes.back().EndTick;
}

} // namespace

AsTheFrameLoop::AsTheFrameLoop() {
    PrioritiseInput();
}

AsTheFrameLoop::~AsTheFrameLoop() {
    // SCHED_OTHER accepts only priority 0, which the zeroed struct supplies.
    const sched_param usual{};
    pthread_setschedparam(pthread_self(), SCHED_OTHER, &usual);
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_NORMAL);
}

RunningClock::RunningClock() : _base(Clock::Seconds()), _utc(Clock::UtcNow()) {
    Clock::Use(this);
}

RunningClock::~RunningClock() {
    // Taken while this source is still in use, then added to the manual clock, so that time does
    // not jump back: 3 s of real time move it on from 10 to 13.
    const double elapsed = Elapsed();
    Clock::Use(nullptr);
    Clock::Advance(elapsed);
}

double RunningClock::Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

RealRun RunInRealTime(const std::function<bool()>& done, double mostSeconds) {
    const AsTheFrameLoop loop;
    const RunningClock clock;
    // A destructor resets the flag, so it is cleared when `done` or a frame throws too.
    struct Watching {
        Watching() { TheScreen().watched = true; }
        ~Watching() { TheScreen().watched = false; }
    } watching;
    RealRun run;
    const double start = Clock::Seconds();
    // `last` lies one step back so that the first frame gets about a normal step instead of nearly
    // zero.
    double due = start, last = start - Application::kStep;
    while (!done()) {
        if (Clock::Seconds() - start > mostSeconds) throw std::runtime_error("waited in vain in real time");
        const double now = Clock::Seconds(), processor = ProcessorMilliseconds();
        // The step runs from start to start and so includes the sleep: frames begun at 10.000 and
        // 10.020 give 0.020. The sample covers only the frame's own work.
        run.frames.Add(Milliseconds([&] { Application::RunFrame(now - std::exchange(last, now)); }));
        run.processor += ProcessorMilliseconds() - processor;
        due = AwaitNextFrame(
            due, [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); });
    }
    run.seconds = Clock::Seconds() - start;
    return run;
}

bool IsPressable(const std::string& path) {
    const auto node = test::FindShown(path);
    return node && FindTouchPoint(*node) && !IsSceneInTransition();
}

SoftwareScreen& TheScreen() {
    static auto& screen = Display::Install<SoftwareScreen>();
    return screen;
}

void Await(const std::string& what, const std::function<bool()>& condition) {
    if (!test::RunUntil(condition)) throw std::runtime_error("waited in vain for " + what);
}

void GoToLobby() {
    TheScreen().watched = false;
    // The flag is kept across calls, so booting is tried once in the process.
    if (static bool booted = false; !std::exchange(booted, true)) {
        Boot();
    } else {
        // From the lobby itself the way leads through a song first, so that the lobby is opened
        // anew.
        if (Scenes::ActiveName() == "Lobby") {
            StartLoading(1);
            AwaitSong();
        }
        PlayExit::ToLobby();
    }
    AwaitScene("Lobby");
    AwaitPressable("Songs");
}

Vec2 TapWhenPressable(const std::string& path) {
    AwaitPressable(path);
    test::RunSeconds(1);
    // Looked up again after that second of frames, since the node may have moved in the meantime.
    const Vec2 point = test::ScreenPoint(*test::FindShown(path));
    test::TapAt(point);
    return point;
}

int DensestSong() {
    // Going through every song's chart is slow, so the answer is kept for later calls.
    static const int song = std::ranges::max(MusicInfoUtility::MusicInfoTableData(), {}, NotesPerTick)->Index;
    return song;
}

void Wear(const Look& look) {
    DataManager::PlayerInfo.GlobalThemaIndex = DataManager::PlayerInfo.GlobalNoteSkinIndex = look.index;
}

void StartLoading(int song) {
    DataManager::InGameInfo.SetSelectedMusicIndex(song, false);
    PlayExit::ToNextSong();
    AwaitScene("Loading");
}

void AwaitSong() {
    Await("the song", [] { return test::RunningSong() && test::RunningSong()->IsLoaded() && !IsSceneInTransition(); });
}

} // namespace bench
