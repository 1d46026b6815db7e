#include "engine/app/application.h"

#include <algorithm>
#include <optional>

#include "engine/app/frame_phases.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/base/clock.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/stage.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/platform/file_writer.h"
#include "engine/platform/http.h"
#include "engine/platform/main_thread.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_info.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

bool quitting = false;
bool paused = false;

// The allocator keeps what is freed for later, so a process that has once held two scenes' pictures stays that large.
// A scene change frees the most: the old scene's nodes by the end of the change's frame, whose free pages go back to
// the system then, before the next scene's pictures come; the graphics driver frees the old scene's textures only
// after a drawing or two, so theirs go a while after.
constexpr double kGiveBackAfterSeconds = 1;
std::string sceneSeen;
std::optional<double> giveBackAt;
// Within a scene too a burst is freed (a song's first pictures sent and their pixels dropped, a screen gone), and held
// free it stood as the highest reading of a song's first minute: once this much has gone since the heap was last at
// its highest, it goes back at the next look, one a second. A song that ends frees 5 to 7 MB of its play, which held
// free stood beside the result's pictures.
constexpr std::size_t kGiveBackFreed = 4 << 20;
constexpr double kHeapLookSeconds = 1;
std::size_t heapHighest = 0;
double heapLookedAt = 0;

void GiveBack() {
    SystemInfo::GiveBackFreeMemory();
    heapHighest = SystemInfo::HeapInUse();
}

void GiveBackAfterSceneChange() {
    const double now = Clock::Seconds();
    if (Scenes::ActiveName() != sceneSeen) {
        sceneSeen = Scenes::ActiveName();
        GiveBack();
        giveBackAt = now + kGiveBackAfterSeconds;
    }
    if (giveBackAt && now >= *giveBackAt) {
        giveBackAt.reset();
        GiveBack();
    }
    if (now < heapLookedAt + kHeapLookSeconds && now >= heapLookedAt) return;
    heapLookedAt = now;
    const std::size_t inUse = SystemInfo::HeapInUse();
    heapHighest = std::max(heapHighest, inUse);
    if (heapHighest - inUse >= kGiveBackFreed) GiveBack();
}

void SendTouch(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began: return EventSystem::Press(touch.fingerId, touch.position);
        case TouchPhase::Moved:
        case TouchPhase::Stationary: return EventSystem::Move(touch.fingerId, touch.position);
        case TouchPhase::Ended: return EventSystem::Release(touch.fingerId, touch.position);
        case TouchPhase::Canceled: return EventSystem::Cancel(touch.fingerId);
    }
}

void SendTypedText(std::string_view text) {
    while (!text.empty()) {
        const auto run = text.substr(0, text.find_first_of("\b\n"));
        if (run.empty()) {
            EventSystem::PressKey(text.front() == '\b' ? EditKey::Backspace : EditKey::Submit);
        } else {
            EventSystem::TypeText(run);
        }
        text.remove_prefix(std::max<size_t>(run.size(), 1));
    }
}

// Whether the picture changed.
bool DrawStage() {
    Assets::SendLoaded();
    static DrawList list;
    Stage::Build(list);
    FramePhases::Mark(FramePhases::Phase::List);
    const bool changed = Display::Instance().Device().Draw(list);
    FramePhases::Mark(FramePhases::Phase::Submit);
    return changed;
}

} // namespace

std::string Application::Version() {
    return Settings::Text("version");
}

std::string Application::Identifier() {
    return Settings::Text("identifier");
}

void Application::Quit() {
    quitting = true;
}

bool Application::IsQuitting() {
    return quitting;
}

void Application::CancelQuit() {
    quitting = false;
}

void Application::SetPaused(bool pause) {
    if (std::exchange(paused, pause) == pause) return;
    if (pause) Input::CancelTouches();
    AudioDevice::Instance().SetSuspended(pause);
    Frame::NotifyPause(pause);
    // A game in the background may be ended without a word.
    if (pause) FileWriter::Finish();
    Preferences::Instance().Save();
}

bool Application::IsPaused() {
    return paused;
}

std::shared_ptr<Texture> Application::ReadScreen() {
    Stage::Layout();
    DrawStage();
    RenderDevice& device = Display::Instance().Device();
    auto picture = device.ReadPixels();
    // A game that nobody watches draws only for such pictures, and keeps none of the textures they drew: else every
    // screen captured would leave its pictures on the device.
    if (!Display::Instance().IsWatched()) device.LetGo();
    return picture;
}

void Application::Redraw() {
    // A screen on which nothing has moved is left as it stands.
    if (Display::Instance().IsWatched() && DrawStage()) Display::Instance().Present();
}

void Application::RunFrame(double elapsed) {
    // The last scene's nodes are freed as the next one is made, before its first pictures decode: their room goes
    // back then, and again at the change's end, once the driver has let the last scene's pictures go.
    [[maybe_unused]] static const bool listening = [] {
        Scenes::ActiveChanged().Add([](const std::string&, const std::string&) { GiveBack(); });
        return true;
    }();
    AudioDevice::Instance().Pass(elapsed);
    AudioDevice::Instance().LetEndedGo();
    Input::BeginFrame();
    Frame::Begin(elapsed);

    MainThread::RunPosted();
    Http::Instance().Poll();
    FileWriter::Collect();
    Assets::FinishLoads();
    for (const Touch& touch : Input::Touches()) SendTouch(touch);
    SendTypedText(Input::TypedText());
    if (const auto& wheel = Input::WheelTurned()) EventSystem::Scroll(wheel->position, wheel->notches);
    FramePhases::Mark(FramePhases::Phase::Input);

    Frame::Update();
    Stage::Layout();
    FramePhases::Mark(FramePhases::Phase::Update);
    Redraw();
    Frame::End();
    GiveBackAfterSceneChange();
}

void Application::GiveBackFreeMemorySoon() {
    if (!giveBackAt) giveBackAt = Clock::Seconds() + kGiveBackAfterSeconds;
}

void Application::Step() {
    Clock::Advance(kStep);
    if (!paused) RunFrame(kStep);
}

void Application::Shutdown() {
    Frame::Quit();
    FileWriter::Finish();
    Preferences::Instance().Save();
}

} // namespace engine
