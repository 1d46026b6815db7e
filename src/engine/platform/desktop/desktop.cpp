#include "engine/platform/desktop/desktop.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <malloc.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include "engine/app/application.h"
#include "engine/app/frame_pacing.h"
#include "engine/app/frame_phases.h"
#include "engine/assets/art_detail.h"
#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/debug_console.h"
#include "engine/platform/desktop/curl_http.h"
#include "engine/platform/desktop/desktop_services.h"
#include "engine/platform/desktop/sdl_audio_device.h"
#include "engine/platform/desktop/sdl_render_device.h"
#include "engine/platform/desktop/window.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/picture.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_info.h"
#include "engine/platform/warm_room.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr int kBackgroundWaitMilliseconds = 250;
constexpr int kSteppingWaitMilliseconds = 5;

void ChooseDataFolder(const Desktop::Options& options) {
    std::string folder = options.dataFolder;
    if (folder.empty()) {
        const std::unique_ptr<char, decltype(&SDL_free)> usual(SDL_GetPrefPath("", options.title.c_str()), SDL_free);
        if (!usual) throw std::runtime_error(fmt::format("there is no folder to save in: {}", SDL_GetError()));
        folder = usual.get();
    }
    Files::SetDataFolder(folder);
    if (access((Files::DataFolder() + "/").c_str(), W_OK) != 0) {
        throw std::runtime_error(fmt::format("cannot save in {}", Files::DataFolder()));
    }
    if (!Files::ClaimDataFolder()) {
        throw std::runtime_error(fmt::format("the game is already running with the save in {}", Files::DataFolder()));
    }
}

void OpenSound() {
    // Read, and warned about, whether or not a device opens.
    const float gain = Settings::Get("outputGain", 1.f, 0.f, kMaxOutputGain);
    try {
        AudioDevice::Install<SdlAudioDevice>().SetOutputGain(gain);
    } catch (const std::exception& error) {
        Log::Warning("No sound device, so the game runs silently ({})", error.what());
        AudioDevice::Install<AudioDevice>();
    }
}

// Frames run only when the console asks for one.
bool stepping = false;

void Step(int milliseconds) {
    stepping = milliseconds > 0;
    if (stepping) Application::RunFrame(milliseconds / 1000.0);
}

// How long each frame took, from the loop's wake to its picture presented, since the console last asked; an hour's
// at most.
constexpr size_t kMostFrameTimes = 60 * 60 * 60;
std::vector<float> frameTimes;

// Prints "frames COUNT MEDIAN P99 WORST OVER" in milliseconds, OVER being the number of those that took longer than
// `budget` microseconds, and starts counting again.
void ReportFrames(int budget) {
    std::vector<float> times = std::exchange(frameTimes, {});
    std::ranges::sort(times);
    const auto at = [&](double share) { return times.empty() ? 0.f : times[size_t(share * double(times.size() - 1))]; };
    const auto over = std::ranges::count_if(times, [&](float time) { return time * 1000 > float(budget); });
    fmt::print("frames {} {:.2f} {:.2f} {:.2f} {}\n", times.size(), at(0.5), at(0.99), at(1), over);
}

// Prints "heap IN_USE COPIES TEXTURES ATLAS GLYPHS": the heap in use and what of it the renderer's copies of textures
// take, in MB, their number, the glyph atlas's side and the glyphs it holds; beside the resident memory that the
// system reports.
void ReportHeap(int detail) {
    const auto copies = SdlRenderDevice::Copies();
    auto& atlas = GlyphAtlas::Instance();
    // The allocator's own figures tell memory it keeps free from memory in use: room from the system, free chunks
    // and their bytes, blocks with pages of their own, and what a trim could give back from the heap's top.
    const auto heap = mallinfo2();
    constexpr double kMB = 1 << 20;
    fmt::print("heap {:.1f} {:.1f} {} {} {} | arena {:.1f} ordblks {} fordblks {:.1f} hblkhd {:.1f} keepcost {:.1f}\n",
               double(SystemInfo::HeapInUse()) / kMB, double(copies.bytes) / kMB, copies.textures,
               atlas.GetTexture().Width(), atlas.GlyphCount(), double(heap.arena) / kMB, heap.ordblks,
               double(heap.fordblks) / kMB, double(heap.hblkhd) / kMB, double(heap.keepcost) / kMB);
    if (detail < 2) return;
    // The pictures loaded from files that take memory now, largest first: on the device, or decoded beside it.
    std::vector<std::pair<std::size_t, std::string>> held;
    std::set<const Texture*> fromFiles;
    for (const std::string& address : Assets::HeldAddresses()) {
        const auto picture = Assets::Load<Texture>(address);
        if (picture) fromFiles.insert(picture.get());
        if (!picture || (!picture->deviceCopy && !picture->IsResting() && picture->HeldBytes() == 0)) continue;
        held.emplace_back(picture->MemorySize(),
                          fmt::format("{} {}x{}{}{}", address, picture->Width(), picture->Height(),
                                      picture->deviceCopy ? " copy" : "", picture->HeldBytes() ? " pixels" : ""));
    }
    std::ranges::sort(held, std::greater{});
    // Then those made by the game on the device, such as copies of a part of a picture and grey forms: by size.
    std::map<std::string, int> made;
    for (const auto& [texture, spare] : SdlRenderDevice::CopiesShown()) {
        if (fromFiles.contains(texture)) continue;
        ++made[fmt::format("{}x{}{}", texture->Width(), texture->Height(), spare ? " spare" : "")];
    }
    for (const auto& [bytes, what] : held) fmt::print("  {:.2f} {}\n", bytes / kMB, what);
    for (const auto& [size, count] : made) fmt::print("  made {} x{}\n", size, count);
    // Each arena's own, for threads' arenas that the sums hide.
    if (detail > 2) {
        std::fflush(stdout);
        malloc_info(0, stdout);
    }
}

void ReportSlowFrames(int budget) {
    fmt::print("{}", FramePhases::Report(budget));
}

void ReadDebugConsole() {
    static std::string line;
    pollfd terminal{STDIN_FILENO, POLLIN};
    for (char c; poll(&terminal, 1, 0) > 0 && read(STDIN_FILENO, &c, 1) == 1;) {
        line += c;
        if (c == '\n') fmt::print("{}", DebugConsole::Execute(std::exchange(line, {})));
    }
    std::fflush(stdout);
}

} // namespace

namespace {

// `above` levels over the lowest real-time one; without the right to, the thread only goes before the usual work.
void RunInRealTime(int above) {
    const sched_param param{.sched_priority = sched_get_priority_min(SCHED_RR) + above};
    if (pthread_setschedparam(pthread_self(), SCHED_RR, &param) != 0) SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH);
}

} // namespace

void PrioritiseInput() {
    // A loaded machine wakes even a favoured ordinary thread milliseconds late. The loop sleeps between frames and
    // waits for the rasteriser's threads within them, so it takes no core for itself.
    RunInRealTime(1);
}

void PrioritiseDrawing() {
    RunInRealTime(0);
}

Desktop::Desktop(const Options& options) {
    if (!Files::Exists(Files::ContentFolder() / "settings.json")) {
        throw std::runtime_error(fmt::format("the content is missing from {}", Files::ContentFolder().string()));
    }
    SystemInfo::ShareOneHeap();
    WarmRoom::GiveLargeBlocksPagesOfTheirOwn();
    ChooseDataFolder(options);
    _window = &Display::Install<Window>(options.title, options.surround);
    if (const auto icon = Picture::Decode(Assets::ReadBytes(options.iconAddress).value_or(""))) {
        _window->SetIcon(*icon->ToTexture());
    }
    ArtDetail::ChooseFor(Screen::CanvasScale());
    Preferences::Install<FilePreferences>(Files::DataFolder() + "/preferences.json");
    Http::Install<CurlHttp>();
    InstallDesktopServices();
    OpenSound();
}

void Desktop::Run() {
    PrioritiseInput();
    const bool console = Settings::Get("debugConsole", false);
    DebugConsole::Register("step", "Run one frame of N milliseconds and wait; 0 lets the game run again", &Step);
    DebugConsole::Register("frames",
                           "Print \"frames COUNT MEDIAN P99 WORST OVER\" of the frames since the last ask, in ms, OVER "
                           "those over N microseconds, and count afresh",
                           &ReportFrames);
    DebugConsole::Register("slow",
                           "Print \"slow MS LATE EVENTS INPUT UPDATE LIST SUBMIT FLUSH RASTER PRESENT CPU WAITS "
                           "PREEMPTED AT SCREENS\" (ms, the loop's switches, its wake in s, screens painted) for each "
                           "frame kept since the last ask, then "
                           "\"slowest COUNT\", and keep those over N microseconds from now on",
                           &ReportSlowFrames);
    FramePhases::SetTiming(console);
    DebugConsole::Register(
        "heap",
        "Print \"heap MB COPIES_MB TEXTURES GLYPH_ATLAS_SIDE GLYPHS | the allocator's figures\"; 2 adds the pictures "
        "held and the textures made on the device, 3 each arena's figures",
        &ReportHeap);
    double lastFrame = Clock::Seconds() - Application::kStep, due = Clock::Seconds();
    while (!Application::IsQuitting()) {
        const auto woken = std::chrono::steady_clock::now();
        FramePhases::Begin(std::max(0.0, Clock::Seconds() - due));
        _window->PumpEvents();
        Notifications::Instance().Poll();
        FramePhases::Mark(FramePhases::Phase::Events);
        if (Application::IsPaused() || stepping) {
            if (console) ReadDebugConsole();
            _window->PumpEvents(stepping ? kSteppingWaitMilliseconds : kBackgroundWaitMilliseconds);
            due = Clock::Seconds();
            lastFrame = due - Application::kStep;
            continue;
        }
        const double now = Clock::Seconds();
        Application::RunFrame(now - std::exchange(lastFrame, now));
        if (console && frameTimes.size() < kMostFrameTimes) {
            frameTimes.push_back(
                std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - woken).count());
        }
        FramePhases::End([this] {
            return static_cast<SdlRenderDevice&>(_window->Device()).LastPainted() /
                   (Screen::Width() * Screen::Height());
        });
        // Answered between frames, so that what the console asks for (such as the list of what takes a touch) is in
        // no frame's time: a player never asks for it.
        if (console) ReadDebugConsole();
        _window->ReadyNextDrawing();
        due = AwaitNextFrame(due, [this](double seconds) {
            if (const int milliseconds = int(seconds * 1000)) return _window->PumpEvents(milliseconds);
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        });
    }
    Application::Shutdown();
    // The sound thread must not run on into the process's exit.
    AudioDevice::Install<AudioDevice>();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace engine
