/*
 * Reads skeletons from MessagePack, works out animation values at a given tick, and makes copies
 * of a skeleton with smaller textures. Parses without sprites are kept by address through weak
 * pointers, so one can be reused only while somebody holds it. `ParseAhead` and `Parsed` put them
 * there; `Make` copies a kept one and loads its sprites, or else parses the bytes. The checks made
 * while reading are what lets the drawing and lookup code index parts, looks and keys without
 * checking again.
 */
#include "engine/skeleton/skeleton_data.h"

#include <cmath>
#include <cstring>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/art_detail.h"
#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/base/log.h"

namespace engine {
namespace {

using nlohmann::json;

// Throws, as the JSON library's `at` does for a missing field, so a damaged file never yields a
// half-read skeleton.
void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

Vec2 ReadPair(const json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

SkeletonPart ReadPart(const json& source, bool withPictures) {
    SkeletonPart part{.name = source.at("name"),
                      .parent = source.at("parent"),
                      .position = ReadPair(source.at("at")),
                      .scale = ReadPair(source.at("scale")),
                      .pivot = ReadPair(source.at("pivot")),
                      .rotation = source.at("rotation"),
                      .alpha = source.at("alpha"),
                      .hidden = source.at("hidden"),
                      .blend = source.at("additive") ? BlendMode::Additive : BlendMode::Normal};
    if (source.contains("size")) part.size = ReadPair(source["size"]);
    for (const json& entry : source.at("looks")) {
        const json& color = entry.at("color");
        SkeletonPart::Look look{.color = {color.at(0), color.at(1), color.at(2), color.at(3)}};
        // The names are kept even when no sprite is loaded, in frame order, so that `Make` can
        // fill in the frames later.
        for (const std::string picture : entry.at("frames")) {
            if (withPictures) look.frames.push_back(LoadSprite(picture));
            look.pictures.push_back(picture);
        }
        part.looks.push_back(std::move(look));
    }
    return part;
}

Animation::Timeline ReadTimeline(const json& source, int partCount) {
    Animation::Timeline timeline{.part = source.at(0), .channel = source.at(1)};
    const auto& bytes = source.at(2).get_binary();
    // The part and channel are used as indices into a pose, and the key search reads a first key
    // without asking, so a timeline must hold at least one.
    Require(timeline.part >= 0 && timeline.part < partCount && timeline.channel >= 0 &&
                timeline.channel < PartPose::ChannelCount && bytes.size() >= sizeof(TimelineKey),
            "a timeline is damaged");
    // The bytes are the keys' memory as it stands, 8 to a key. A tail too short for a key is
    // dropped: 20 bytes give two keys. The search relies on their ticks being in rising order.
    timeline.keys.resize(bytes.size() / sizeof(TimelineKey));
    std::memcpy(timeline.keys.data(), bytes.data(), timeline.keys.size() * sizeof(TimelineKey));
    return timeline;
}

Animation ReadAnimation(const json& source, int partCount) {
    Animation animation{.name = source.at("name"), .duration = source.at("duration")};
    for (const json& timeline : source.at("timelines"))
        animation.timelines.push_back(ReadTimeline(timeline, partCount));
    for (const json& event : source.at("events")) {
        animation.events.push_back({event.at("name"), event.at("value"), event.at("time")});
    }
    return animation;
}

// Never destroyed, so that it is still there for whatever runs while the program's other statics
// are torn down.
std::map<std::string, std::weak_ptr<const SkeletonData>, std::less<>>& KeptParses() {
    static auto* kept = new std::map<std::string, std::weak_ptr<const SkeletonData>, std::less<>>;
    return *kept;
}

// Counts parses from bytes, with or without pictures; copying a skeleton adds nothing.
int filesParsed = 0;

// The first key after `tick`, or the end. Keys are baked at a nearly steady rate, so the search starts at a guess of
// where the tick falls and widens from there: a long timeline's keys lie far apart, and a search over all of them
// waits on a dozen of their lines for every part of a large figure at every frame.
const TimelineKey* KeyAfter(std::span<const TimelineKey> keys, int tick, std::size_t guess) {
    // A key exactly on the tick counts as reached, so its own value is the one shown there.
    const auto reached = [=](const TimelineKey& key) { return key.tick <= tick; };
    const std::ptrdiff_t count = std::ssize(keys);
    const std::ptrdiff_t start = std::min(std::ptrdiff_t(guess), count - 1);
    // The answer lies after `low`, reached or before the first, and at `high` at most, not reached or past the last.
    std::ptrdiff_t low = start, high = start;
    // The step doubles until the answer is fenced in. With 100 keys, a guess of 40 and the answer
    // at 47, it tries 41, 43 and 47; only 44 to 46 are left to search. A poor guess costs time but
    // never changes the answer.
    if (reached(keys[std::size_t(start)])) {
        for (std::ptrdiff_t step = 1; (high = std::min(low + step, count)) < count && reached(keys[std::size_t(high)]);
             step *= 2)
            low = high;
    } else {
        // The same towards the front; `low` ends at -1 when even the first key is not reached, and
        // the search then starts at key 0.
        for (std::ptrdiff_t step = 1;
             (low = std::max(high - step, std::ptrdiff_t(-1))) >= 0 && !reached(keys[std::size_t(low)]); step *= 2)
            high = low;
    }
    return std::partition_point(keys.data() + low + 1, keys.data() + high, reached);
}

float ValueBefore(std::span<const TimelineKey> keys, const TimelineKey* next, int tick) {
    // Outside its keys a timeline holds its first or last value.
    if (next == keys.data()) return next->value;
    const TimelineKey& last = next[-1];
    if (next == keys.data() + keys.size()) return last.value;
    // With keys of 0 at tick 24 and 10 at tick 48, tick 30 gives 2.5. The divisor is above zero,
    // since `last` is reached and `next` is not.
    return Lerp(last.value, next->value, float(tick - last.tick) / float(next->tick - last.tick));
}

// Where `tick` falls among `count` keys spread evenly from 0 to `span`.
std::size_t Share(int tick, int span, std::size_t count) {
    if (span <= 0 || tick <= 0) return 0;
    // Tick 120 of 240 with 11 keys gives 5. A tick past the span gives too high an index, which
    // `KeyAfter` brings back to the last key.
    return std::size_t(double(tick) / double(span) * double(count - 1));
}

} // namespace

float Animation::Timeline::ValueAt(int tick) const {
    // Here the keys' own first and last ticks are used, so the guess also fits a timeline that
    // covers only part of the animation.
    const int first = keys.front().tick;
    return ValueBefore(keys, KeyAfter(keys, tick, Share(tick - first, keys.back().tick - first, keys.size())), tick);
}

// The keys' ends are not read for the guess: they lie on lines of their own, and most timelines span the animation.
void Animation::Apply(float time, std::span<PartPose> pose) const {
    const int tick = int(std::lround(time * kTicksPerSecond));
    const int span = int(std::lround(duration * kTicksPerSecond));
    for (const Timeline& timeline : timelines) {
        const std::size_t guess = Share(tick, span, timeline.keys.size());
        // Replaces the channel's value and does not add to it; channels without a timeline keep
        // what the pose held.
        pose[timeline.part][timeline.channel] = ValueBefore(timeline.keys, KeyAfter(timeline.keys, tick, guess), tick);
    }
}

SkeletonData::SkeletonData(std::string address, std::string_view bytes, bool withPictures)
    : _address(std::move(address)) {
    ++filesParsed;
    const json source = json::from_msgpack(bytes);
    source.at("skins").get_to(_skins);
    for (const json& entry : source.at("parts")) {
        SkeletonPart part = ReadPart(entry, withPictures);
        // The part is not in the list yet, so its parent can only be an earlier one. A negative
        // parent marks a root.
        Require(part.parent < int(_parts.size()), "a part comes before its parent");
        // No look, one for all skins, or one for each: this keeps a skin's index within the looks.
        Require(part.looks.size() <= 1 || part.looks.size() == _skins.size(), "a part does not fit the skins");
        _parts.push_back(std::move(part));
    }
    std::vector<Animation> animations;
    for (const json& entry : source.at("animations")) animations.push_back(ReadAnimation(entry, int(_parts.size())));
    // Copies of the skeleton share this one list, which is why it is constant.
    _animations = std::make_shared<const std::vector<Animation>>(std::move(animations));
}

std::shared_ptr<SkeletonData> SkeletonData::Make(std::string address, std::string_view bytes) {
    auto& kept = KeptParses();
    if (const auto found = kept.find(address); found != kept.end()) {
        if (const auto parsed = found->second.lock()) {
            auto data = std::make_shared<SkeletonData>(*parsed);
            for (SkeletonPart& part : data->_parts) {
                for (SkeletonPart::Look& look : part.looks) {
                    // Appending is right only because a kept parse has no frames. They go to the
                    // copy, so the kept one holds no textures.
                    for (const std::string& picture : look.pictures) look.frames.push_back(LoadSprite(picture));
                }
            }
            return data;
        }
        // Its last holder has let go, so the entry is dropped and the bytes are parsed anew.
        kept.erase(found);
    }
    return std::make_shared<SkeletonData>(std::move(address), bytes);
}

std::shared_ptr<const SkeletonData> SkeletonData::Parsed() const {
    auto& kept = KeptParses()[_address];
    if (auto parsed = kept.lock()) return parsed;
    auto parsed = std::make_shared<SkeletonData>(*this);
    for (SkeletonPart& part : parsed->_parts) {
        // Whoever holds the parse should not keep the sprites alive with it; the names stay for
        // loading them again.
        for (SkeletonPart::Look& look : part.looks) look.frames.clear();
    }
    kept = parsed;
    return parsed;
}

std::shared_ptr<const SkeletonData> SkeletonData::ParseAhead(std::string address, std::string_view bytes) {
    // The map copies the address as its key here, before it is moved from below. If parsing
    // throws, the entry stays empty, and that reads as not kept.
    auto& kept = KeptParses()[address];
    if (auto parsed = kept.lock()) return parsed;
    auto parsed = std::make_shared<const SkeletonData>(std::move(address), bytes, false);
    kept = parsed;
    return parsed;
}

std::set<std::shared_ptr<Texture>> SkeletonData::Pictures() const {
    std::set<std::shared_ptr<Texture>> pictures;
    for (const SkeletonPart& part : _parts) {
        for (const SkeletonPart::Look& look : part.looks) {
            for (const auto& frame : look.frames) {
                if (frame && frame->texture) pictures.insert(frame->texture);
            }
        }
    }
    return pictures;
}

std::shared_ptr<SkeletonData> SkeletonData::ShownAt(const std::shared_ptr<SkeletonData>& data, float scale) {
    // A texture's step is its finest frame's, so that no picture on it comes out blurred.
    std::map<std::shared_ptr<Texture>, int> steps;
    for (const SkeletonPart& part : data->_parts) {
        for (const SkeletonPart::Look& look : part.looks) {
            for (const auto& frame : look.frames) {
                if (!frame || !frame->texture || frame->size.y <= 0) continue;
                // The first argument is the texels for each unit of height: a region 200 high
                // shown at 100 gives 2.
                const int step = ArtDetail::ShrinkStep(float(frame->region.height) / frame->size.y, scale);
                const auto [at, fresh] = steps.try_emplace(frame->texture, step);
                if (!fresh) at->second = std::min(at->second, step);
            }
        }
    }
    std::map<std::shared_ptr<Texture>, std::shared_ptr<Texture>> shrunk;
    for (const auto& [texture, step] : steps) {
        if (step > 1) shrunk[texture] = texture->Shrunk(step);
    }
    // With nothing to shrink the caller gets the same object back, not a copy.
    if (shrunk.empty()) return data;
    auto shown = std::make_shared<SkeletonData>(*data);
    for (SkeletonPart& part : shown->_parts) {
        for (SkeletonPart::Look& look : part.looks) {
            for (auto& frame : look.frames) {
                const auto to = frame ? shrunk.find(frame->texture) : shrunk.end();
                if (to == shrunk.end()) continue;
                const int step = steps[frame->texture];
                // A new sprite, because the old one still belongs to the full-size skeleton. Its
                // size is copied unchanged, so the part is drawn as large as before.
                auto small = std::make_shared<Sprite>(*frame);
                small->texture = to->second;
                // The nearest whole texels: an edge moves by less than a texel of the full picture.
                const PixelRect& r = frame->region;
                const auto near = [step](int at) { return (at + step / 2) / step; };
                // Both edges are rounded, not the width, so regions that touch still touch. At
                // step 4, x 10 and width 21 the edges 10 and 31 become 3 and 8, a width of 5. A
                // sliver that rounds to nothing keeps one texel.
                const int left = near(r.x), top = near(r.y);
                small->region = {left, top, std::max(1, near(r.x + r.width) - left),
                                 std::max(1, near(r.y + r.height) - top)};
                // Comes last, since `r` refers into the sprite that this lets go.
                frame = std::move(small);
            }
        }
    }
    return shown;
}

int SkeletonData::FilesParsed() {
    return filesParsed;
}

namespace {
constexpr std::string_view kFolder = "AssetBundle/Dynamic/Spines/", kEnd = "_SkeletonData.asset";
} // namespace

std::string SkeletonData::AddressOf(std::string_view path) {
    return fmt::format("{}{}{}", kFolder, path, kEnd);
}

bool SkeletonData::IsAddress(std::string_view address) {
    return address.starts_with(kFolder) && address.ends_with(kEnd);
}

std::shared_ptr<SkeletonData> SkeletonData::Load(std::string_view path) {
    auto data = Assets::Load<SkeletonData>(AddressOf(path));
    // The null is still returned, and a `Skeleton` given it shows nothing.
    if (!data) Log::Error("No skeleton \"{}\"", path);
    return data;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    // The first of several with the same name wins. The pointer is good while some skeleton that
    // shares the list lives.
    const auto found = std::ranges::find(*_animations, name, &Animation::name);
    return found == _animations->end() ? nullptr : &*found;
}

std::optional<int> SkeletonData::FindSkin(std::string_view name) const {
    const auto found = std::ranges::find(_skins, name);
    if (found == _skins.end()) return std::nullopt;
    return int(found - _skins.begin());
}

void SkeletonData::SetSetupScale(std::string_view part, Vec2 scale) {
    for (SkeletonPart& candidate : _parts) {
        if (candidate.name == part) candidate.scale = scale;
    }
    // Tells skeletons using this data to place their rest pose again and to draw anew. It moves on
    // even when no part has the name.
    ++_revision;
}

} // namespace engine
