#include "engine/skeleton/skeleton_data.h"

#include <cmath>
#include <cstring>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/base/log.h"

namespace engine {
namespace {

using nlohmann::json;

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

Vec2 ReadPair(const json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

SkeletonPart ReadPart(const json& source) {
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
        for (const std::string picture : entry.at("frames")) {
            look.frames.push_back(LoadSprite(picture));
            look.pictures.push_back(picture);
        }
        part.looks.push_back(std::move(look));
    }
    return part;
}

Animation::Timeline ReadTimeline(const json& source, int partCount) {
    Animation::Timeline timeline{.part = source.at(0), .channel = source.at(1)};
    const auto& bytes = source.at(2).get_binary();
    Require(timeline.part >= 0 && timeline.part < partCount && timeline.channel >= 0 &&
                timeline.channel < PartPose::ChannelCount && bytes.size() >= sizeof(TimelineKey),
            "a timeline is damaged");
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

std::map<std::string, std::weak_ptr<const SkeletonData>, std::less<>>& KeptParses() {
    static auto* kept = new std::map<std::string, std::weak_ptr<const SkeletonData>, std::less<>>;
    return *kept;
}

int filesParsed = 0;

} // namespace

// Keys are baked at a nearly steady rate, so the search starts where the tick's share of the timeline's span puts it
// and widens from there: a long timeline's keys lie far apart in memory, and a search over all of them waits on a
// dozen of its lines for every part of a large figure at every frame.
float Animation::Timeline::ValueAt(int tick) const {
    const TimelineKey *first = keys.data(), *end = first + keys.size();
    const auto reached = [=](const TimelineKey& key) { return key.tick <= tick; };
    const TimelineKey* next = end;
    if (tick < first->tick) {
        next = first;
    } else if (tick < end[-1].tick) {
        // Here the answer lies after the first key and at the last at most.
        const std::size_t lastKey = keys.size() - 1;
        const double share = double(tick - first->tick) / double(end[-1].tick - first->tick);
        const std::size_t guess = std::min(std::size_t(share * double(lastKey)), lastKey);
        // Between `low`, reached, and `high`, not reached.
        std::size_t low = guess, high = guess;
        if (reached(keys[guess])) {
            for (std::size_t step = 1; reached(keys[high = std::min(low + step, lastKey)]); step *= 2) low = high;
        } else {
            for (std::size_t step = 1; !reached(keys[low = low > step ? low - step : 0]); step *= 2) high = low;
        }
        next = std::partition_point(first + low + 1, first + high, reached);
    }
    if (next == first) return first->value;
    const TimelineKey& last = next[-1];
    if (next == end) return last.value;
    return Lerp(last.value, next->value, float(tick - last.tick) / float(next->tick - last.tick));
}

void Animation::Apply(float time, std::span<PartPose> pose) const {
    const int tick = int(std::lround(time * kTicksPerSecond));
    for (const Timeline& timeline : timelines) pose[timeline.part][timeline.channel] = timeline.ValueAt(tick);
}

SkeletonData::SkeletonData(std::string address, std::string_view bytes) : _address(std::move(address)) {
    ++filesParsed;
    const json source = json::from_msgpack(bytes);
    source.at("skins").get_to(_skins);
    for (const json& entry : source.at("parts")) {
        SkeletonPart part = ReadPart(entry);
        Require(part.parent < int(_parts.size()), "a part comes before its parent");
        Require(part.looks.size() <= 1 || part.looks.size() == _skins.size(), "a part does not fit the skins");
        _parts.push_back(std::move(part));
    }
    for (const json& entry : source.at("animations")) _animations.push_back(ReadAnimation(entry, int(_parts.size())));
}

std::shared_ptr<SkeletonData> SkeletonData::Make(std::string address, std::string_view bytes) {
    auto& kept = KeptParses();
    if (const auto found = kept.find(address); found != kept.end()) {
        if (const auto parsed = found->second.lock()) {
            auto data = std::make_shared<SkeletonData>(*parsed);
            for (SkeletonPart& part : data->_parts) {
                for (SkeletonPart::Look& look : part.looks) {
                    for (const std::string& picture : look.pictures) look.frames.push_back(LoadSprite(picture));
                }
            }
            return data;
        }
        kept.erase(found);
    }
    return std::make_shared<SkeletonData>(std::move(address), bytes);
}

std::shared_ptr<const SkeletonData> SkeletonData::Parsed() const {
    auto& kept = KeptParses()[_address];
    if (auto parsed = kept.lock()) return parsed;
    auto parsed = std::make_shared<SkeletonData>(*this);
    for (SkeletonPart& part : parsed->_parts) {
        for (SkeletonPart::Look& look : part.looks) look.frames.clear();
    }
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

int SkeletonData::FilesParsed() {
    return filesParsed;
}

std::string SkeletonData::AddressOf(std::string_view path) {
    return fmt::format("AssetBundle/Dynamic/Spines/{}_SkeletonData.asset", path);
}

std::shared_ptr<SkeletonData> SkeletonData::Load(std::string_view path) {
    auto data = Assets::Load<SkeletonData>(AddressOf(path));
    if (!data) Log::Error("No skeleton \"{}\"", path);
    return data;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(_animations, name, &Animation::name);
    return found == _animations.end() ? nullptr : &*found;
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
    ++_revision;
}

} // namespace engine
