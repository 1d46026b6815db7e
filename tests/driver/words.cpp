/*
 * Keeps the registries of words, file options and monkey moves, and carries out script lines
 * against the running game. Entries put themselves into a sorted list as they are constructed;
 * Perform finds the word that a line begins with, runs it on the arguments left, and then looks
 * for leftovers and logged errors. Wait and WaitUntil share one loop that applies the error watch
 * and the added checks after each frame. Words marked PlayerAction also clear the test devices'
 * notes and move the mark that FramesSinceAction counts from.
 */
#include "driver/words.h"

#include "driver/error_watch.h"
#include "engine/app/application.h"
#include "engine/audio/audio_device.h"
#include "engine/base/time.h"
#include "engine/canvas/survey.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"

namespace driver {
namespace {

using namespace engine;

constexpr double kPatienceSeconds = 300;

// Stays 0 until a player action has finished, so FramesSinceAction then gives the plain frame
// count.
std::int64_t actionEndFrame = 0;
std::vector<std::function<void()>> everyFrame;

// Sorted, so that a run does not depend on the order in which the files were linked.
template <class T>
std::vector<const T*>& Registered() {
    // Local to the function because entries are constructed at namespace scope in several files,
    // in no fixed order: the list comes into being with the first of them.
    static std::vector<const T*> all;
    return all;
}

// The list keeps the entry's address and nothing takes it out again, so an entry must live as long
// as the list is used. The key must be set before this call, since it decides the place.
template <class T>
void Register(const T* entry, std::string T::*key) {
    auto& all = Registered<T>();
    all.insert(std::ranges::upper_bound(all, entry->*key, {}, key), entry);
}

// True once the condition holds, false when the time runs out. Errors and added checks come first,
// so they fail the run even in the frame that meets the condition; quitting matters only while it
// is not yet met. A check must not add another, as that could move the vector under the loop.
bool RunWatchedUntil(const std::function<bool()>& condition, double seconds) {
    return test::RunUntil(
        [&] {
            ErrorWatch::Check();
            for (const auto& check : everyFrame) check();
            if (condition()) return true;
            if (Application::IsQuitting()) Fail("the game has quit");
            return false;
        },
        seconds);
}

} // namespace

Word::Word(std::string name, std::string usage, std::function<void(Arguments&)> run, Kind kind)
    : name(std::move(name)), usage(std::move(usage)), run(std::move(run)), kind(kind) {
    Register(this, &Word::name);
}

const Word* Word::Find(Arguments& line) {
    // Backwards, so that "play all" is tried before "play".
    const auto& all = Registered<Word>();
    // A longer name sorts after the shorter one that it begins with. Take removes the name, so the
    // line then holds only the word's arguments.
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const Word* word) { return line.Take(word->name); });
    return found == all.rend() ? nullptr : *found;
}

std::string Word::List() {
    std::string list;
    for (const Word* word : Registered<Word>()) list += fmt::format("  {} {}\n", word->name, word->usage);
    return list;
}

FileOption::FileOption(std::string name, std::function<void(const std::filesystem::path&)> apply)
    : name(std::move(name)), apply(std::move(apply)) {
    Register(this, &FileOption::name);
}

const FileOption* FileOption::Find(std::string_view name) {
    const auto& all = Registered<FileOption>();
    const auto found = std::ranges::find(all, name, &FileOption::name);
    return found == all.end() ? nullptr : *found;
}

MonkeyMove::MonkeyMove(std::string line, int perThousand, std::function<bool()> possible)
    : line(std::move(line)), perThousand(perThousand), possible(std::move(possible)) {
    Register(this, &MonkeyMove::line);
}

const std::vector<const MonkeyMove*>& MonkeyMove::All() {
    return Registered<MonkeyMove>();
}

void Perform(const std::string& line) {
    Arguments arguments(line);
    const Word* word = Word::Find(arguments);
    if (!word) Fail("no such word; see drive --help");
    if (word->kind == Word::PlayerAction) {
        if (Application::IsQuitting()) Fail("the game has quit");
        if (Application::IsPaused()) Fail("the game is in the background");
        // Only what sounds after an action is asked about, and a long run must not pile up what the test devices
        // note down.
        AudioDevice::As().played.clear();
        Vibration::As().pulses.clear();
    }
    word->run(arguments);
    // Set after the word has run, so the frames that a long hold takes are not counted.
    if (word->kind == Word::PlayerAction) actionEndFrame = Time::FrameCount();
    // Words read their own arguments, so a surplus shows only now, when the word has already
    // acted.
    if (!arguments.IsEmpty()) Fail("too many arguments for: {} {}", word->name, word->usage);
    // Catches errors logged by a word that ran no frames.
    ErrorWatch::Check();
}

void Wait(double seconds) {
    RunWatchedUntil([] { return false; }, seconds);
}

void WaitUntil(const std::function<bool()>& condition) {
    if (!RunWatchedUntil(condition, kPatienceSeconds)) {
        Fail("not so after {} s; the scene is \"{}\"", kPatienceSeconds, Scenes::ActiveName());
    }
}

void CheckEveryFrame(std::function<void()> check) {
    everyFrame.push_back(std::move(check));
}

std::int64_t FramesSinceAction() {
    return Time::FrameCount() - actionEndFrame;
}

void AtEverySize(const std::function<void()>& check) {
    // The standard size comes last, so that the screen is left on it. With the first call below,
    // the check runs four times.
    constexpr int kSizes[][2] = {{720, 1600}, {960, 1280}, {720, 1280}};
    constexpr double kSettleSeconds = 0.4;
    check();
    for (const auto& [width, height] : kSizes) {
        Screen::FitWindow(width, height);
        Wait(kSettleSeconds);
        check();
    }
}

Node& NodeNamed(const std::string& path) {
    const auto node = FindPreferred(path);
    if (!node) Fail("there is no active node \"{}\" in the scene \"{}\"", path, Scenes::ActiveName());
    return *node;
}

} // namespace driver
