/*
 * Turns the source's animations into JSON with a duration, timelines and events for each name. An
 * entry is first read into a Score, which holds motions by part index and timed cues, and is then
 * baked into keys. Finished scores are kept by name while the loop runs, so an animation can
 * borrow from those read before it, but not from itself or a later one.
 */
#include <cstring>

#include "skeleton/motions.h"
#include "skeleton/source.h"

namespace skeleton {
namespace {

// Of an animation that has only cycles and gives no length.
constexpr float kDefaultCycle = 2;
// Also bounds the number of samples that Bake has to allocate for a part.
constexpr float kMaxLength = 600;

struct Cue {
    std::string name;
    float time;
    int value;
};

// An animation before baking.
struct Score {
    std::map<int, std::vector<Motion>> motions; // by part
    std::vector<Cue> cues;
    float length = 0;
};

using Scores = std::map<std::string, Score>;

std::vector<Step> StepsOf(const Json& value) {
    std::vector<Step> steps;
    for (const Json& text : AsList(value)) {
        std::ranges::move(Step::Parse(text.get<std::string>()), std::back_inserter(steps));
    }
    return steps;
}

// "name" means every copy of the part, and "name#2" its second.
void AddMotions(Score& score, const std::string& target, std::span<const Step> steps, std::span<const Part> parts) {
    // One match among all the parts is enough; a target that matches nothing is an error rather
    // than a silent no-op.
    bool found = false;
    for (int index = 0; index < int(parts.size()); ++index) {
        const Copy& copy = parts[index].copy;
        // Copies count from 0 inside and from 1 in the source, so "name#2" is the copy with index
        // 1.
        if (target != copy.part && target != fmt::format("{}#{}", copy.part, copy.index + 1)) continue;
        found = true;
        auto& motions = score.motions[index];
        // Each copy gets its own Motion, because the numbers in a step are worked out for the copy
        // at hand.
        for (const Step& step : steps) Within(step.name, [&] { motions.emplace_back(step, copy); });
    }
    if (!found) Fail("there is no part \"{}\"", target);
}

Cue ReadCue(const Step& step) {
    Cue cue{step.name, 0, 0};
    if (!step.values.empty()) Fail("write an event as \"{} at=0.5 value=1\"", step.name);
    for (const auto& [option, text] : step.options) {
        if (option != "at" && option != "value") Fail("an event has \"at\" and \"value\", but no \"{}\"", option);
        // An event belongs to no part, so its numbers are read with a default Copy.
        const float number = Copy().Number(text, option);
        if (option == "at") cue.time = number;
        // The cast drops any fraction: 1.9 becomes 1.
        if (option == "value") cue.value = int(number);
    }
    return cue;
}

// Takes over the motions of earlier animations, either running or stopped at their ends.
void Borrow(Score& score, const Json& names, const Scores& earlier, bool frozen) {
    for (const std::string name : AsList(names)) {
        const auto other = earlier.find(name);
        if (other == earlier.end()) Fail("no animation \"{}\" comes before this one", name);
        for (const auto& [part, motions] : other->second.motions) {
            for (Motion motion : motions) {
                // Stopped at the other animation's length, it holds that closing pose. A motion
                // that was frozen before keeps its first stop.
                if (frozen) motion.Freeze(other->second.length);
                score.motions[part].push_back(std::move(motion));
            }
        }
        // Events come along with "with" only; under "after" the earlier animation counts as
        // finished.
        if (!frozen) score.cues.insert(score.cues.end(), other->second.cues.begin(), other->second.cues.end());
    }
}

// The latest end of a motion or time of a cue. Ends at 0.8 and a cue at 1.2 give 1.2. Open motions
// add nothing, and only when there is nothing else do they bring in the default of 2.
float NaturalLength(const Score& score) {
    float length = 0;
    bool cycles = false;
    for (const auto& [part, motions] : score.motions) {
        for (const Motion& motion : motions) {
            length = std::max(length, motion.End().value_or(0));
            cycles |= !motion.End();
        }
    }
    for (const Cue& cue : score.cues) length = std::max(length, cue.time);
    return length == 0 && cycles ? kDefaultCycle : length;
}

Score ReadScore(const Json& source, std::span<const Part> parts, const Scores& earlier) {
    if (!source.is_object()) Fail("it must be an object");
    Score score;
    for (const auto& entry : source.items()) {
        const std::string& key = entry.key();
        Within(key, [&] {
            if (key == "with" || key == "after") {
                Borrow(score, entry.value(), earlier, key == "after");
            } else if (key == "events") {
                // "length" is passed over in this loop, as its fallback needs every motion and cue
                // to be read first.
                for (const Step& step : StepsOf(entry.value())) score.cues.push_back(ReadCue(step));
            } else if (key != "length") {
                // One key can address several parts, as in "arm leg#2". That is why part names
                // hold no space or #.
                for (const auto& target : Split(key, ' ')) AddMotions(score, target, StepsOf(entry.value()), parts);
            }
        });
    }
    score.length = source.value("length", NaturalLength(score));
    if (score.length < 0 || score.length > kMaxLength) Fail("its length must be 0 to {} seconds", kMaxLength);
    // Open motions can be closed only now that the length is known, and AddTo needs them closed.
    // Borrowed motions were already closed to their own animation's length and keep that.
    for (auto& [part, motions] : score.motions) {
        for (Motion& motion : motions) motion.FitTo(score.length);
    }
    // A stable sort keeps cues of equal time in the order in which they were added.
    std::ranges::stable_sort(score.cues, {}, &Cue::time);
    for (const Cue& cue : score.cues) {
        if (cue.time < 0 || cue.time > score.length) Fail("the event \"{}\" lies outside it", cue.name);
    }
    return score;
}

Json BakeScore(const Score& score, std::span<const Part> parts) {
    Json timelines = Json::array(), events = Json::array();
    for (const auto& [part, motions] : score.motions) {
        // An empty channel in the result means that no motion moves it, and no timeline is written
        // for it.
        BakedPart baked = Bake(motions, score.length);
        // Moving a hidden part in any way brings it out.
        if (auto& alpha = baked[engine::PartPose::Alpha]; parts[part].hidden && alpha.empty()) alpha = {{0, 1}};
        for (int channel = 0; channel < int(baked.size()); ++channel) {
            if (baked[channel].empty()) continue;
            // The keys are stored as their raw memory, so the layout and byte order of TimelineKey
            // are part of the output format.
            std::vector<std::uint8_t> bytes(std::span(baked[channel]).size_bytes());
            std::memcpy(bytes.data(), baked[channel].data(), bytes.size());
            timelines.push_back({part, channel, Json::binary(std::move(bytes))});
        }
    }
    for (const Cue& cue : score.cues) events.push_back({{"name", cue.name}, {"time", cue.time}, {"value", cue.value}});
    return {{"duration", score.length}, {"timelines", std::move(timelines)}, {"events", std::move(events)}};
}

} // namespace

Json BakeAnimations(const Json& animations, std::span<const Part> parts) {
    Json built = Json::array();
    Scores scores;
    for (const auto& entry : animations.items()) {
        Within("animation " + entry.key(), [&] {
            const Score score = ReadScore(entry.value(), parts, scores);
            Json animation = BakeScore(score, parts);
            // "walk|run" bakes once and is written twice, the copies differing in nothing but
            // their name.
            for (const std::string& name : Split(entry.key(), '|')) {
                // This also catches a name repeated across combined keys, such as "walk|run" next
                // to "run", which are different keys to the JSON parser.
                if (!scores.emplace(name, score).second) Fail("\"{}\" is defined twice", name);
                animation["name"] = name;
                built.push_back(animation);
            }
        });
    }
    return built;
}

} // namespace skeleton
