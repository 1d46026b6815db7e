// Kills in the middle of a trade: every file write between `trade begin` and `trade end` is a moment at which the
// game could die, and what the disk holds then must be the state from before the trade or the one after it.

#include <mutex>

#include <nlohmann/json.hpp>

#include "data/save/encryption_utility.h"
#include "data/save/off_line_data_manager.h"
#include "driver/kill_points.h"
#include "driver/words.h"
#include "engine/input/input.h"
#include "engine/platform/file_watch.h"
#include "engine/platform/file_writer.h"
#include "engine/platform/files.h"
#include "support/frames.h"

namespace driver {
namespace {

namespace fs = std::filesystem;
using engine::Files;
using engine::FileWriter;
using KVRT::OffLineDataManager;
using nlohmann::json;

// What a kill would leave: the bytes of each of the game's files.
using Disk = std::map<std::string, std::string>;

// Leaves that change with time alone, whoever trades.
constexpr std::string_view kRestless[] = {"/LastSeenTime", "/LastPlayTime", "/PlayTime", "/LatestTimeSeen"};

struct Sweep {
    std::string name;
    Disk before;
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> writes;
};

Sweep* running = nullptr;

fs::path SaveFile() {
    return fs::path(Files::DataFolder()) / std::string_view(OffLineDataManager::kSavePath).substr(1);
}

fs::path PreferencesFile() {
    return fs::path(Files::DataFolder()) / "preferences.json";
}

std::string Key(const fs::path& path) {
    return fs::relative(path, Files::DataFolder()).string();
}

Disk ReadDisk() {
    FileWriter::Finish();
    Disk disk;
    for (const fs::path& file : {SaveFile(), PreferencesFile()}) {
        if (const auto bytes = Files::Read(file)) disk[Key(file)] = *bytes;
    }
    return disk;
}

// Flattened, so that a mix shows as some leaves of each side.
json StateOf(const Disk& disk) {
    json state = json::object();
    if (const auto save = disk.find(Key(SaveFile())); save != disk.end()) {
        const auto text = KVRT::EncryptionUtility::DecryptData(save->second, KVRT::EncryptType::File);
        if (!text) Fail("a save written during the trade does not decrypt");
        state["save"] = json::parse(*text, nullptr, false);
        if (state["save"].is_discarded()) Fail("a save written during the trade is not JSON");
    }
    // Of the preferences, only the channel edition's goods and the gift codes redeemed, which older versions kept
    // there: the rest are the device's settings and counts of sessions.
    if (const auto preferences = disk.find(Key(PreferencesFile())); preferences != disk.end()) {
        const json stored = json::parse(preferences->second, nullptr, false);
        if (stored.is_object()) {
            for (const auto& [key, value] : stored.items()) {
                if (key.starts_with("Yaro") || key.starts_with("Channel.Redeemed.")) state["preferences"][key] = value;
            }
        }
    }
    json flat = state.flatten();
    for (auto leaf = flat.begin(); leaf != flat.end();) {
        const bool restless =
            std::ranges::any_of(kRestless, [&](std::string_view end) { return leaf.key().ends_with(end); });
        leaf = restless ? flat.erase(leaf) : std::next(leaf);
    }
    return flat;
}

// A missing leaf reads as its default, as the game reads a missing member or preference: 0, false, "" or null.
json Read(const json& flat, const std::string& leaf) {
    return flat.contains(leaf) ? flat[leaf] : json();
}

bool Same(const json& one, const json& other) {
    const auto isDefault = [](const json& value) {
        return value.is_null() || value == 0 || value == false || value == "" || value.empty();
    };
    return one == other || (isDefault(one) && isDefault(other));
}

// The leaves in which `state` agrees with `side`, among those that the trade changes.
std::vector<std::string> Agreeing(const json& state, const json& side, const std::vector<std::string>& changed) {
    std::vector<std::string> agreeing;
    for (const std::string& leaf : changed) {
        if (Same(Read(state, leaf), Read(side, leaf))) agreeing.push_back(leaf);
    }
    return agreeing;
}

void Begin(Arguments& in) {
    if (running) Fail("a trade is already being swept");
    running = new Sweep{.name = in.Word()};
    running->before = ReadDisk();
    engine::WatchFileWrites([](const fs::path& path, std::string_view bytes) {
        const std::lock_guard lock(running->mutex);
        const std::string key = fs::relative(path, Files::DataFolder()).string();
        if (key == Key(SaveFile()) || key == Key(PreferencesFile())) running->writes.emplace_back(key, bytes);
    });
}

void End(Arguments&) {
    if (!running) Fail("no trade is being swept");
    const Disk afterDisk = ReadDisk();
    engine::WatchFileWrites({});
    const std::unique_ptr<Sweep> sweep(std::exchange(running, nullptr));

    const json before = StateOf(sweep->before), after = StateOf(afterDisk);
    std::vector<std::string> changed;
    for (const json* side : {&before, &after}) {
        for (const auto& [leaf, value] : side->items()) {
            const json* other = side == &before ? &after : &before;
            if (!Same(Read(*other, leaf), value) && std::ranges::find(changed, leaf) == changed.end()) {
                changed.push_back(leaf);
            }
        }
    }
    if (changed.empty()) Fail("the trade {} changed nothing on disk", sweep->name);

    Disk disk = sweep->before;
    int mixed = 0;
    std::vector<Disk> distinct;
    for (std::size_t write = 0; write < sweep->writes.size(); ++write) {
        const auto& [file, bytes] = sweep->writes[write];
        disk[file] = bytes;
        const json state = StateOf(disk);
        const auto asBefore = Agreeing(state, before, changed), asAfter = Agreeing(state, after, changed);
        if (asBefore.size() != changed.size() && asAfter.size() != changed.size()) {
            ++mixed;
            std::string report;
            for (const std::string& leaf : changed) {
                report += fmt::format("\n  {}: before {}, after {}, killed {}", leaf,
                                      before.contains(leaf) ? before[leaf].dump() : "none",
                                      after.contains(leaf) ? after[leaf].dump() : "none",
                                      state.contains(leaf) ? state[leaf].dump() : "none");
            }
            fmt::print(stderr, "trade {}: a kill after write {} leaves a mix:{}\n", sweep->name, write + 1, report);
        }
        if (std::ranges::find(distinct, disk) == distinct.end()) distinct.push_back(disk);
    }
    fmt::print("trade {}: {} kill points, {} mixed\n", sweep->name, sweep->writes.size(), mixed);
    if (mixed > 0) Fail("a kill during the trade {} leaves a mix of before and after", sweep->name);
    if (sweep->writes.empty()) Fail("the trade {} wrote nothing", sweep->name);
    for (const Disk& state : distinct) KillPoints::Keep(sweep->name, state);
}

// Two thumbs on two buttons in the same frame, as a player hurrying does.
void TapBoth(Arguments& in) {
    const std::string first = in.Word(), second = in.Word();
    const engine::Vec2 one = test::ScreenPoint(NodeNamed(first)), other = test::ScreenPoint(NodeNamed(second));
    constexpr engine::Input::Source kLeft = -7, kRight = -8;
    engine::Input::Press(kLeft, one);
    engine::Input::Press(kRight, other);
    test::RunFrames(2);
    engine::Input::Release(kLeft);
    engine::Input::Release(kRight);
    test::RunFrames();
}

const Word kWords[] = {
    {"trade begin", "NAME (every file written from here on is a moment at which the game may be killed)", Begin},
    {"trade end", "(each such moment left the state from before the trade or after it; each starts again)", End},
    {"tap both", "NODE NODE (in the same frame)", TapBoth, Word::PlayerAction},
};

} // namespace
} // namespace driver
