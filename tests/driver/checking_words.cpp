// Looking at the game without touching it.

#include "core/sound/fx_sound.h"
#include "data/queries/language_utility.h"
#include "driver/words.h"
#include "engine/app/application.h"
#include "engine/audio/audio_device.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/survey.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"

namespace driver {
namespace {

using namespace engine;

// Shows a line break as the two characters \n, so that each text stays on one line of a message.
// The loop ends because the replacement holds no line break itself.
std::string Quoted(std::string text) {
    for (size_t at; (at = text.find('\n')) != text.npos;) text.replace(at, 1, "\\n");
    return '"' + text + '"';
}

// Passes as soon as one visible text within any active node of that path equals the wanted one
// exactly. Otherwise it fails with the texts it did find there, or says that there were none.
void ExpectShows(const std::string& path, const std::string& wanted) {
    const auto nodes = test::FindActive(path);
    std::vector<std::string> seen;
    for (const VisibleText& text : VisibleTexts()) {
        if (std::ranges::none_of(nodes, [&](const auto& node) { return text.node->IsWithin(*node); })) continue;
        if (text.text == wanted) return;
        seen.push_back(Quoted(text.text));
    }
    if (seen.empty()) Fail("{} shows no text", NodeNamed(path).Path());
    Fail("it shows {}", fmt::join(seen, ", "));
}

void ExpectText(Arguments& in) {
    // Read in a statement of its own, because C++ does not fix the order in which the arguments of
    // a call are evaluated.
    const auto path = in.Word();
    ExpectShows(path, in.Text());
}

// A key's text in the language shown, so that a journey holds in every language.
void ExpectSays(Arguments& in) {
    const auto path = in.Word();
    ExpectShows(path, KVRTUtility::LanguageUtility::GetDescription(in.Word()));
}

// By its name or its number.
std::string PathOfSound(const std::string& id) {
    for (int value = 0; value < int(KVRT::FXSound::EffectSoundMax); ++value) {
        const auto sound = KVRT::FXSound(value);
        const auto path = KVRT::FXSoundPath(sound);
        // The number is compared as text, so "7" finds sound 7 but "07" does not. Sounds without a
        // path are passed over.
        if (path && (id == KVRT::FXSoundName(sound) || id == std::to_string(value))) return *path;
    }
    // No value is returned after this, so the function relies on Fail not returning.
    Fail("there is no sound \"{}\"", id);
}

void ExpectSound(Arguments& in) {
    // The leading slash makes the whole file name count: "/tap.ogg" does not match an address
    // ending in "/doubletap.ogg".
    const auto ending = "/" + PathOfSound(in.Word()) + ".ogg";
    std::set<std::string> heard;
    for (const auto& played : AudioDevice::As().played) {
        // A sound played at volume 0 does not count as heard, though its name still appears in the
        // failure's list.
        if (played.address.ends_with(ending) && played.options.volume > 0) return;
        heard.insert(played.name);
    }
    Fail("not heard since the player last acted; these were played: {}", fmt::join(heard, ", "));
}

void ExpectQuit(Arguments&) {
    if (!Application::IsQuitting()) Fail("the game is still running");
}

void PrintTree(Arguments&) {
    fmt::print("scene {}\n", Scenes::ActiveName());
    for (const VisibleText& text : VisibleTexts()) {
        const Vec2 middle = text.screenRect.Center();
        fmt::print("  text  {:4.0f},{:4.0f}  {}  {}\n", middle.x, middle.y, text.node->Path(), Quoted(text.text));
    }
    for (const auto& [node, point] : PressableNodes()) {
        fmt::print("  press {:4.0f},{:4.0f}  {}\n", point.x, point.y, node->Path());
    }
    // What a touch in the middle meets first: the cover, when nothing is pressable.
    const Vec2 middle = Screen::Size() * 0.5f;
    // The ray may meet nothing, and then no such line is printed.
    if (const auto hit = EventSystem::Raycast(middle)) {
        fmt::print("  top   {:4.0f},{:4.0f}  {}\n", middle.x, middle.y, hit->Path());
    }
}

// Each entry gives the words to type, the help for their arguments and the function that reads
// those arguments.
const Word kWords[] = {
    {"expect text", "NODE TEXT", ExpectText},
    {"expect says", "NODE KEY (the key's text in the language shown)", ExpectSays},
    {"expect sound", "ID (since the player last acted)", ExpectSound},
    {"expect quit", "", ExpectQuit},
    {"shot", "FILE.png", [](Arguments& in) { test::Shot(in.Text()); }},
    {"tree", "", PrintTree},
};

} // namespace
} // namespace driver
