#include "arranger/lanes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <span>

namespace arranger {
namespace {

// Where the thumbs are for one stroke. A single note has the same lane twice.
struct Pose {
    int left;
    int right;

    bool IsChord() const { return left != right; }
    double Centre() const { return (left + right) / 2.0; }
    bool Uses(int lane) const { return lane == left || lane == right; }
    bool SameThumb(const Pose& other) const { return !IsChord() && !other.IsChord() && left / 2 == other.left / 2; }
};

constexpr Pose kPoses[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 2}, {1, 3}};
constexpr int kPoseCount = std::size(kPoses);
constexpr double kLastLane = 3;

constexpr double kForbidden = std::numeric_limits<double>::infinity();
constexpr double kAwayFromPitch = 0.7;
constexpr double kAgainstMelody = 2.5;
constexpr double kWrongLeap = 0.5;
constexpr double kQuickThumb = 0.7;
constexpr double kThumbStillHolding = 2;

// Strokes closer than this are quick: one thumb can manage two of them, but not three.
constexpr double kQuickSeconds = 0.3;
constexpr std::size_t kNeighbours = 5;

// The lane that the stroke's pitch suggests. By rank among its neighbours, or one bass note would push the whole
// melody to the right.
double PitchLane(std::span<const Stroke> strokes, std::size_t index) {
    std::set<int> keys;
    for (auto i = index - std::min(index, kNeighbours); i < std::min(strokes.size(), index + kNeighbours + 1); ++i)
        keys.insert(strokes[i].key);
    if (keys.size() == 1) return kLastLane / 2;
    return kLastLane * std::distance(keys.begin(), keys.find(strokes[index].key)) / (keys.size() - 1);
}

double ContourCost(int semitones, double lanes) {
    if (semitones * lanes < 0) return kAgainstMelody;
    const int leap = std::abs(semitones);
    const int fitting = leap <= 3 ? 1 : 2;
    return kWrongLeap * std::abs(std::abs(lanes) - fitting);
}

double MoveCost(const Stroke& from, const Pose& fromPose, const Stroke& to, const Pose& toPose, bool quick) {
    const bool touching = to.start - from.end < kTile;
    // Touching tiles in one lane would read as a hold.
    if (touching && (fromPose.Uses(toPose.left) || fromPose.Uses(toPose.right))) return kForbidden;

    double cost = ContourCost(to.key - from.key, toPose.Centre() - fromPose.Centre());
    if (fromPose.SameThumb(toPose)) {
        if (quick) cost += kQuickThumb;
        if (touching && from.gesture == Gesture::Hold) cost += kThumbStillHolding;
    }
    return cost;
}

// The cheapest way to reach a pose. Each pose has two: the second for a thumb that has just played twice quickly.
struct Path {
    double cost = kForbidden;
    int previous = 0;
};
using Paths = std::array<Path, 2 * kPoseCount>;

Paths Extend(const Paths& before, std::span<const Stroke> strokes, std::size_t index, double secondsPerTick) {
    const auto& stroke = strokes[index];
    const double pitchLane = PitchLane(strokes, index);
    Paths paths;
    for (int to = 0; to < kPoseCount; ++to) {
        const auto& pose = kPoses[to];
        if (pose.IsChord() != (stroke.gesture == Gesture::Chord)) continue;
        const double placeCost = kAwayFromPitch * std::abs(pose.Centre() - pitchLane);
        if (index == 0) {
            paths[to].cost = placeCost;
            continue;
        }
        const auto& last = strokes[index - 1];
        const bool quick = (stroke.start - last.start) * secondsPerTick < kQuickSeconds;
        for (int from = 0; from < std::ssize(before); ++from) {
            const auto& lastPose = kPoses[from % kPoseCount];
            const bool twice = quick && lastPose.SameThumb(pose);
            if (twice && from >= kPoseCount) continue;
            const double cost = before[from].cost + placeCost + MoveCost(last, lastPose, stroke, pose, quick);
            auto& path = paths[to + (twice ? kPoseCount : 0)];
            if (cost < path.cost) path = {cost, from};
        }
    }
    return paths;
}

} // namespace

void AssignLanes(std::vector<Stroke>& strokes, double secondsPerTick) {
    std::vector<Paths> paths(1);
    for (std::size_t i = 0; i < strokes.size(); ++i) paths.push_back(Extend(paths.back(), strokes, i, secondsPerTick));

    auto state = std::ranges::min_element(paths.back(), {}, &Path::cost) - paths.back().begin();
    for (auto i = strokes.size(); i > 0; --i) {
        const auto& pose = kPoses[state % kPoseCount];
        strokes[i - 1].lanes = pose.IsChord() ? std::vector{pose.left, pose.right} : std::vector{pose.left};
        state = paths[i][state].previous;
    }
}

} // namespace arranger
