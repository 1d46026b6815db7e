/*
 * Turns the steps of an animation into motions and the motions of a part into sparse keys. A
 * Motion takes its shape either from keys in the source or from a shared motion, and maps time to
 * a progress from 0 to 1 for that shape. Bake samples the motions together at every tick, and
 * Simplify then thins out each channel. A motion must have been given a duration through FitTo
 * before it is sampled.
 */
#include "skeleton/motions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/describe/enum_from_string.hpp>

#include "skeleton/shared_motions.h"

namespace skeleton {
namespace {

using engine::Ease;
using engine::PartPose;
using engine::TimelineKey;
using enum PartPose::Channel;

// How far a baked channel may stray: in pixels or degrees, and as a factor.
constexpr float kOffsetTolerance = 0.05f, kFactorTolerance = 0.001f;
// Both ends are probed as well, which makes 38 poses.
constexpr int kProbes = 37;

// The mask holds one bit for each channel, so a single name can drive several, as "scale" and
// "color" do.
const std::map<std::string, unsigned, std::less<>> kKeyedChannels = {
    {"x", 1 << X},
    {"y", 1 << Y},
    {"rotation", 1 << Rotation},
    {"frame", 1 << Frame},
    {"scale", 1 << ScaleX | 1 << ScaleY},
    {"scale_x", 1 << ScaleX},
    {"scale_y", 1 << ScaleY},
    {"alpha", 1 << Alpha},
    {"color", 1 << Red | 1 << Green | 1 << Blue},
};

// Nothing stands for "Step": no change until the key is reached.
std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Step") return std::nullopt;
    Ease ease{};
    if (boost::describe::enum_from_string(std::string(name).c_str(), ease)) return ease;
    Fail("there is no ease \"{}\"", name);
}

float Eased(std::optional<Ease> ease, float t) {
    // Without an ease the floor stays 0 for t below 1 and becomes 1 at the end.
    return ease ? engine::Evaluate(*ease, t) : std::floor(t);
}

std::optional<Ease> EaseOf(const Step& step, std::optional<Ease> fallback) {
    const auto given = step.options.find("ease");
    return given == step.options.end() ? fallback : ParseEase(given->second);
}

std::optional<float> Option(const Step& step, const Copy& copy, std::string_view name) {
    const auto given = step.options.find(name);
    if (given == step.options.end()) return std::nullopt;
    return copy.Number(given->second, fmt::format("{} {}", step.name, name));
}

void RejectUnknownOptions(const Step& step, std::span<const SharedMotion::Parameter> parameters) {
    std::vector<std::string_view> known;
    for (const auto& parameter : parameters) known.push_back(parameter.name);
    // These work for every motion, whatever its own parameters are.
    known.insert(known.end(), {"at", "for", "times", "phase", "ease"});
    for (const auto& [name, value] : step.options) {
        if (std::ranges::count(known, name) == 0) Fail("no option \"{}\"; it has {}", name, fmt::join(known, ", "));
    }
}

struct Key {
    float time;
    PartPose pose;
    std::optional<Ease> ease; // of the way to this key
};

// "value", "time:value" or "time:value:ease".
Key ParseKey(const Step& step, const std::string& text, const Copy& copy) {
    auto fields = Split(text, ':');
    // A lone value is a key at time 0: "20" is read like "0:20".
    if (fields.size() == 1) fields.insert(fields.begin(), "0");
    if (fields.size() < 2 || fields.size() > 3) Fail("\"{}\" is not a key such as 0.5:20:OutQuad", text);

    // The key's own ease wins over the step's "ease" option, and that wins over InOutSine.
    Key key{
        copy.Number(fields[0], "time"), {}, fields.size() == 3 ? ParseEase(fields[2]) : EaseOf(step, Ease::InOutSine)};
    // Pictures cannot be blended, so this overrides even an ease written in the key.
    if (step.name == "frame") key.ease = std::nullopt;
    if (step.name == "color") {
        // Relies on Red, Green and Blue lying next to each other in the pose.
        std::copy_n(ParseColor(copy.Choose(fields[1])).begin(), 3, &key.pose[Red]);
    } else {
        // Fills every channel, as the mask in ReadKeys later picks those that count.
        std::ranges::fill(key.pose.values, copy.Number(fields[1], step.name));
    }
    return key;
}

// Stretches each straight piece for as long as some slope stays within `tolerance` of every sample on the way.
std::vector<TimelineKey> Simplify(std::span<const PartPose> samples, int channel, float tolerance) {
    constexpr float kAny = std::numeric_limits<float>::infinity();
    std::vector<TimelineKey> keys{{0, samples[0][channel]}};
    // The slopes from the last key that still pass within the tolerance of every sample since
    // then.
    float low = -kAny, high = kAny;
    const int last = int(samples.size()) - 1;
    for (int tick = 1; tick <= last; ++tick) {
        const float slope = (samples[tick][channel] - keys.back().value) / (tick - keys.back().tick);
        // Where a value comes to rest or leaves it gets a key, so that a held value is exact.
        const bool holds = samples[tick][channel] == samples[tick - 1][channel];
        const bool held = tick > 1 && samples[tick - 1][channel] == samples[tick - 2][channel];
        // For the samples 0, 0, 1, 2 and a tolerance of 0.05, tick 1 allows slopes from -0.05 to
        // 0.05. Tick 2 has slope 0.5, so a key is set at tick 1. From there the slope 1 fits up to
        // the end, and the keys are 0:0, 1:0 and 3:2.
        if (slope < low || slope > high || (tick > 1 && holds != held)) {
            // The key goes to the sample before, the last one known to fit. The distance to the
            // current tick is then 1, so the divisions below never meet a zero.
            keys.push_back({tick - 1, samples[tick - 1][channel]});
            low = -kAny;
            high = kAny;
        }
        const float rise = samples[tick][channel] - keys.back().value, run = float(tick - keys.back().tick);
        low = std::max(low, (rise - tolerance) / run);
        high = std::min(high, (rise + tolerance) / run);
    }
    // A channel that ends on its last key's value needs no closing key, so a constant one has a
    // single key at tick 0.
    if (samples[last][channel] != keys.back().value) keys.push_back({last, samples[last][channel]});
    return keys;
}

} // namespace

Motion::Motion(const Step& step, const Copy& copy) {
    if (const auto keyed = kKeyedChannels.find(step.name); keyed != kKeyedChannels.end()) {
        ReadKeys(step, copy, keyed->second);
    } else {
        ReadShared(step, copy);
    }
    _start = Option(step, copy, "at").value_or(0);
    _times = Option(step, copy, "times").value_or(1);
    _phase = Option(step, copy, "phase").value_or(0);
    // "times" stretches the natural duration, but "for" replaces the result and so covers all the
    // laps. Keys that end at 0.5 with times=3 last 1.5 seconds; with for=2 as well, the three laps
    // share 2 seconds. An open duration stays open here.
    if (_duration) *_duration *= _times;
    if (const auto given = Option(step, copy, "for")) _duration = given;
    if (_times <= 0 || _duration.value_or(0) < 0) Fail("\"times\" and \"for\" must be positive");
}

void Motion::ReadKeys(const Step& step, const Copy& copy, unsigned channels) {
    RejectUnknownOptions(step, {});
    std::vector<Key> keys;
    for (const std::string& text : step.values) keys.push_back(ParseKey(step, text, copy));
    if (keys.empty()) Fail("it needs a value or keys");
    // Equal times may follow each other and make a jump: upper_bound goes past both, so from that
    // moment on the later key holds.
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) Fail("its keys are out of order");

    _channels = channels;
    _duration = keys.back().time;
    // The keys are captured by value, since motions are copied and outlive this call.
    _shape = [keys, channels](PartPose& pose, float t) {
        const float time = t * keys.back().time;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        // Before the first key and from the last one on, both ends are the same key and the weight
        // is 0. Otherwise `to` lies strictly later than `from`, so the division is sound. With
        // keys at 0 and 2, t = 0.25 is time 0.5, a quarter of the way before easing.
        const Key &from = next == keys.begin() ? *next : next[-1], &to = next == keys.end() ? from : *next;
        const float weight = &from == &to ? 0 : Eased(to.ease, (time - from.time) / (to.time - from.time));
        for (int channel = 0; channel < ChannelCount; ++channel) {
            if (channels >> channel & 1) pose[channel] = std::lerp(from.pose[channel], to.pose[channel], weight);
        }
    };
}

void Motion::ReadShared(const Step& step, const Copy& copy) {
    // The shape keeps this pointer, so what it points to must outlive the motion and its copies.
    const SharedMotion* shared = FindSharedMotion(step.name);
    if (!shared) Fail("there is no such motion");
    RejectUnknownOptions(step, shared->parameters);
    if (step.values.size() > shared->parameters.size()) Fail("it takes {} values at most", shared->parameters.size());

    SharedMotion::Moment moment{};
    for (std::size_t i = 0; i < shared->parameters.size(); ++i) {
        const auto& [name, fallback] = shared->parameters[i];
        // A value given by position comes first, then an option of that name, then the default.
        moment.values[i] = i < step.values.size() ? copy.Number(step.values[i], fmt::format("{} {}", step.name, name))
                                                  : Option(step, copy, name).value_or(fallback);
    }
    const bool isFan = step.name == "burst" && moment.values.back() < 360;
    // Places the copy among its siblings from 0 up to, but not including, 1. Four copies get 0,
    // 0.25, 0.5 and 0.75. In a burst of less than 360 they get 0.125, 0.375, 0.625 and 0.875,
    // which leaves equal margins on both sides.
    moment.share = (copy.index + (isFan ? 0.5f : 0)) / copy.count;

    _duration = shared->duration;
    _shape = [shared, moment, ease = EaseOf(step, shared->ease)](PartPose& pose, float t) {
        shared->shape(pose, {t, Eased(ease, t), moment.values, moment.share});
    };
    // Its channels are those that it ever takes from their rest.
    for (int probe = 0; probe <= kProbes; ++probe) {
        PartPose pose;
        _shape(pose, float(probe) / kProbes);
        for (int channel = 0; channel < ChannelCount; ++channel) {
            // The test depends on this copy's values, so a parameter that cancels a movement also
            // keeps its channel out.
            if (std::abs(pose[channel] - PartPose()[channel]) > kFactorTolerance) _channels |= 1 << channel;
        }
    }
}

std::optional<float> Motion::End() const {
    // A frozen motion merely holds a pose, so it neither lengthens an animation nor counts as a
    // cycle.
    if (_frozenAt) return 0;
    return _duration ? std::optional(_start + *_duration) : std::nullopt;
}

void Motion::FitTo(float animationLength) {
    // A cycle that starts at 0.5 in an animation of 2 seconds runs for 1.5. One that starts after
    // the end gets 0.
    if (!_duration) _duration = std::max(animationLength - _start, 0.f);
}

void Motion::AddTo(PartPose& pose, float time) const {
    const float elapsed = _frozenAt.value_or(time) - _start;
    if (elapsed < 0 && Moves(Frame)) return; // the picture stays whatever an earlier step made it

    // The end is tested first, so a duration of 0 gives 1 at once and is not divided by.
    const float progress = elapsed >= *_duration ? 1 : elapsed <= 0 ? 0 : elapsed / *_duration;
    const float laps = progress * _times + _phase;
    const float t = laps - std::floor(laps);
    PartPose own;
    // With times=3, the middle of the run is lap 1.5, so t is 0.5. At the end lap 3 would wrap to
    // 0 and show the first pose again; it is taken as 1 to finish on the last.
    _shape(own, t == 0 && progress == 1 ? 1 : t);
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (!Moves(channel)) continue;
        if (channel == Frame) {
            // A picture replaces the one before, so among motions of one part the later in the
            // list wins.
            pose[channel] = own[channel];
        } else {
            pose[channel] = PartPose::IsFactor(channel) ? pose[channel] * own[channel] : pose[channel] + own[channel];
        }
    }
}

BakedPart Bake(std::span<const Motion> motions, float length) {
    // The extra sample is the one at time 0, so even a length of 0 has a pose.
    std::vector<PartPose> samples(std::lround(length * engine::kTicksPerSecond) + 1);
    for (std::size_t tick = 0; tick < samples.size(); ++tick) {
        // Rounding can put the last tick beside the true end. At 60 ticks a second, 1.01 seconds
        // would end on tick 61, or 1.0167, so the exact length is used instead.
        const float time = tick + 1 == samples.size() ? length : float(tick) / engine::kTicksPerSecond;
        for (const Motion& motion : motions) motion.AddTo(samples[tick], time);
    }
    BakedPart baked;
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (std::ranges::none_of(motions, [&](const Motion& motion) { return motion.Moves(channel); })) continue;
        baked[channel] = Simplify(samples, channel, PartPose::IsFactor(channel) ? kFactorTolerance : kOffsetTolerance);
    }
    return baked;
}

} // namespace skeleton
