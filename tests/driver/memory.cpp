/*
 * Measures what the running game holds, as heap, resident memory, live nodes and asset sizes, and
 * offers it through MemoryReport and the "memory" word. The word's mark form stores node and asset
 * totals in one shared value, and its within form takes the same totals afresh and compares the
 * two, so a mark has to come first. Asset figures are computed from each held asset's dimensions
 * by DecodedSize, while resident memory is read from the process's own status.
 */
#include "driver/memory.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <ranges>

#include "driver/words.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/system_info.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/glyph_atlas.h"

namespace driver {
namespace {

// A figure in kB of this process's status, such as "VmHWM"; 0 where there is none.
std::size_t StatusKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow at once, so that a field which only begins another's name does not
        // match it.
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            // The number is read past the leading blanks and ends before the unit: "VmHWM:
            // 204800 kB" gives 204800.
            return std::stoul(line.substr(field.size() + 1));
        }
    }
    return 0;
}

// Counts the node itself too, so a leaf gives 1.
std::size_t CountBelow(const engine::Node& node) {
    std::size_t count = 1;
    for (const engine::Node& child : node.Children()) count += CountBelow(child);
    return count;
}

// The nodes by the path two levels down, most first: where a pile-up lives.
void PrintNodes() {
    std::map<std::string, std::size_t> counts;
    // Siblings that share a path add up in one row: three of 4 nodes each show as 12.
    const auto add = [&](const engine::Node& node) { counts[node.Path()] += CountBelow(node); };
    for (const engine::Node* root : engine::Scenes::Roots()) {
        for (const engine::Node& top : root->Children()) {
            // A node right under a root gets a row of its own only when it is childless; otherwise
            // its children stand for it, and it is not counted itself.
            if (top.ChildCount() == 0) add(top);
            for (const engine::Node& below : top.Children()) add(below);
        }
    }
    std::vector<std::pair<std::size_t, std::string>> sorted;
    for (const auto& [path, count] : counts) sorted.emplace_back(count, path);
    // Pairs compare by count first, and equal counts fall back to the path, also descending.
    std::ranges::sort(sorted, std::greater{});
    for (const auto& [count, path] : sorted | std::views::take(25)) fmt::print("{:7} {}\n", count, path);
}

// Tries the address as a picture, then as a sound. Streamed clips and assets of other types count
// as 0.
std::size_t DecodedSize(const std::string& address) {
    if (const auto texture = engine::Assets::Load<engine::Texture>(address)) return texture->MemorySize();
    if (const auto clip = engine::Assets::Load<engine::AudioClip>(address); clip && !clip->IsStreamed()) {
        // Widened before multiplying, so that long clips do not overflow an int: 44100 frames in 2
        // channels take 176400 bytes.
        return std::size_t(clip->Format().frames) * clip->Format().channels * sizeof(std::int16_t);
    }
    return 0;
}

// The pictures at their size once drawn, and the sounds by their samples: what the assets held take at most.
std::size_t HeldAssetBytes() {
    std::size_t total = 0;
    for (const std::string& address : engine::Assets::HeldAddresses()) total += DecodedSize(address);
    return total;
}

// The assets that something holds, largest first.
void PrintAssets() {
    std::vector<std::pair<std::size_t, std::string>> sorted;
    for (const std::string& address : engine::Assets::HeldAddresses())
        sorted.emplace_back(DecodedSize(address), address);
    std::ranges::sort(sorted, std::greater{});
    // Count and total cover every held asset, though the rows below stop at 40.
    fmt::print("{} assets held, {:.1f} MB of pictures drawn and sounds decoded\n", sorted.size(),
               double(HeldAssetBytes()) / (1 << 20));
    for (const auto& [size, address] : sorted | std::views::take(40)) {
        fmt::print("{:7.2f} {}\n", double(size) / (1 << 20), address);
    }
}

// The initializers take the measurement, so a Mark made without values is a reading of this
// moment.
struct Mark {
    std::size_t nodes = engine::Node::LiveCount(), assets = HeldAssetBytes();
};
// Explicit zeros keep the initializers from asking the engine during static initialization. Until
// a mark is taken, anything held at all exceeds it.
Mark mark{.nodes = 0, .assets = 0};

// Fails when the nodes or the assets held have grown beyond the mark by more than `percent`.
void ExpectWithin(double percent) {
    const Mark now;
    // The limit itself still passes: with 200 marked and 50 percent, 300 is accepted and 301
    // fails.
    const auto over = [percent](std::size_t value, std::size_t marked) { return value > marked * (1 + percent / 100); };
    if (over(now.nodes, mark.nodes) || over(now.assets, mark.assets)) {
        Fail("{} nodes and {:.1f} MB of assets, where the mark had {} and {:.1f} MB", now.nodes,
             double(now.assets) / (1 << 20), mark.nodes, double(mark.assets) / (1 << 20));
    }
}

const Word kMemory{"memory",
                   "[nodes] [assets] | mark | within PERCENT (prints the heap in use and the resident memory, now and "
                   "at its peak; with nodes, where the nodes are; with assets, those held. mark notes the nodes and "
                   "the assets held, and within fails when either has grown beyond the mark by more than PERCENT)",
                   [](Arguments& in) {
                       if (in.Take("mark")) {
                           // Empty braces run Mark's initializers, so this stores the present
                           // totals rather than zeros.
                           mark = {};
                       } else if (in.Take("within")) {
                           ExpectWithin(in.Number());
                       } else {
                           fmt::print("memory: {}\n", MemoryReport());
                           if (in.Take("nodes")) PrintNodes();
                           if (in.Take("assets")) PrintAssets();
                       }
                   }};

} // namespace

std::size_t HeapInUse() {
    return engine::SystemInfo::HeapInUse();
}

// The heap comes in bytes and the status figures in kB, hence the different divisors. A status
// figure that cannot be found prints as 0.0 MB.
std::string MemoryReport() {
    auto& atlas = engine::GlyphAtlas::Instance();
    return fmt::format(
        "heap {:.1f} MB, resident {:.1f} MB, peak {:.1f} MB; {} nodes, glyph atlas {}² ({} glyphs in {} rows)",
        double(HeapInUse()) / (1 << 20), double(StatusKilobytes("VmRSS")) / 1024,
        double(StatusKilobytes("VmHWM")) / 1024, engine::Node::LiveCount(), atlas.GetTexture().Width(),
        atlas.GlyphCount(), atlas.FilledRows());
}

} // namespace driver
