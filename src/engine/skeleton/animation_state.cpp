/*
 * Plays skeleton animations on numbered tracks and blends them into one pose. Each track shows a
 * list of entries, the last being the current one and the earlier ones mixing out, and keeps a
 * queue of those to follow. Advance moves the clocks and runs the callbacks; Apply then writes the
 * pose from the lowest track up. Callbacks may change the tracks, so after each one the code
 * checks by id that its entry is still current.
 */
#include "engine/skeleton/animation_state.h"

#include <cmath>
#include <limits>

#include "engine/base/log.h"

namespace engine {
namespace {

const Animation kEmptyAnimation;

// Frame times that should add up to a duration exactly fall just short of it.
constexpr float kTimeSlack = 1e-4f;
// Animations of no length could otherwise queue one another for ever within a frame.
constexpr int kMaxLapsPerAdvance = 64;
constexpr std::size_t kMaxMixedEntries = 8;

PartPose Mix(const PartPose& from, const PartPose& to, float weight) {
    // A part that only one side shows fades where it is, and does not slide to or from its setup place.
    PartPose mixed = from[PartPose::Alpha] <= 0 ? to : from;
    if (from[PartPose::Alpha] > 0 && to[PartPose::Alpha] > 0) {
        for (int channel = 0; channel < PartPose::ChannelCount; ++channel) {
            mixed[channel] = Lerp(from[channel], to[channel], weight);
        }
        // The shorter way round: from 350 to 10 degrees is a turn of +20, not -340. This and the
        // frame overwrite what the loop blended, so they must follow it.
        const float turn = std::remainder(to[PartPose::Rotation] - from[PartPose::Rotation], 360.f);
        mixed[PartPose::Rotation] = from[PartPose::Rotation] + turn * weight;
        // Frames cannot be blended, so the picture switches halfway.
        mixed[PartPose::Frame] = (weight < 0.5f ? from : to)[PartPose::Frame];
    }
    mixed[PartPose::Alpha] = Lerp(from[PartPose::Alpha], to[PartPose::Alpha], weight);
    return mixed;
}

} // namespace

void TrackEntry::SetTrackTime(double seconds) {
    // A 2 second loop set to 5 seconds has 2 laps and stands at 1. An entry that does not loop
    // keeps its count when it runs on past its end.
    if (_loop || seconds < Duration()) _laps = _loop ? int(seconds / Duration()) : 0;
    _time = float(_loop ? std::fmod(seconds, Duration()) : seconds);
}

void TrackEntry::Apply(std::span<PartPose> pose) const {
    // Past its end, an entry holds its last moment; in reverse that is time 0.
    const float time = std::min(_time, Duration());
    _animation->Apply(reverse ? Duration() - time : time, pose);
}

void TrackEntry::RunOnSilently(float delta) {
    SetTrackTime(TrackTime() + delta);
}

// _lastId is not reset, so an id from before cannot match a new entry.
void AnimationState::Reset(std::shared_ptr<SkeletonData> data) {
    _tracks.clear();
    _data = std::move(data);
    ++_revision;
}

TrackEntry AnimationState::NewEntry(std::string_view name, bool loop) {
    const Animation* animation = _data ? _data->FindAnimation(name) : nullptr;
    if (!animation) Log::Error("No animation \"{}\" in {}", name, _data ? _data->Address() : "a skeleton without data");
    // An unknown name still yields an entry, one that plays the empty animation, so callers need
    // no null test.
    return {animation ? *animation : kEmptyAnimation, loop, ++_lastId};
}

TrackEntry& AnimationState::Play(int index, TrackEntry entry) {
    Track& track = _tracks[index];
    track.queued.clear();
    track.cleared = false;
    // The oldest entry gives way, even if it is still mixing out.
    if (track.shown.size() >= kMaxMixedEntries) track.shown.pop_front();
    ++_revision;
    return track.shown.emplace_back(std::move(entry));
}

TrackEntry& AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    return Play(track, NewEntry(name, loop));
}

TrackEntry& AnimationState::AddAnimation(int track, std::string_view name, bool loop) {
    if (!Current(track)) return SetAnimation(track, name, loop);
    return _tracks[track].queued.emplace_back(NewEntry(name, loop));
}

TrackEntry& AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    TrackEntry& entry = Play(track, {kEmptyAnimation, false, ++_lastId});
    entry.mixDuration = mixDuration;
    return entry;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
    // Indices already in the map add nothing to it, so the loop may go on. Cleared tracks are
    // included, and Play makes them live again.
    for (const auto& [index, track] : _tracks) SetEmptyAnimation(index, mixDuration);
}

// The track stops but its entries stay, so Apply goes on showing its last pose until
// SetToSetupPose removes it.
void AnimationState::ClearTrack(int index) {
    const auto found = _tracks.find(index);
    if (found == _tracks.end()) return;
    found->second.queued.clear();
    found->second.cleared = true;
}

void AnimationState::ClearTracks() {
    for (const auto& [index, track] : _tracks) ClearTrack(index);
}

void AnimationState::SetToSetupPose() {
    std::erase_if(_tracks, [](const auto& track) { return track.second.cleared; });
    ++_revision;
}

TrackEntry* AnimationState::Current(int index) {
    const auto found = _tracks.find(index);
    if (found == _tracks.end() || found->second.cleared) return nullptr;
    ++_revision; // the caller may change it
    // A track gets its first entry as it is created, and the current entry is never erased without
    // a successor, so there is always a last one.
    return &found->second.shown.back();
}

bool AnimationState::IsCurrent(int track, int id) {
    const TrackEntry* entry = Current(track);
    return entry && entry->_id == id;
}

bool AnimationState::OnlyLoops() const {
    for (const auto& [number, track] : _tracks) {
        if (!track.queued.empty() || track.shown.size() > 1) return false;
        if (!track.shown.empty() && !track.shown.back().IsLooping() && !track.shown.back().HasEnded()) return false;
    }
    return true;
}

void AnimationState::Advance(float delta) {
    if (delta <= 0) return;
    const auto data = _data; // a callback may swap it while one of its events is being handed out

    // Looked up afresh each time, because callbacks add and remove tracks.
    for (auto next = _tracks.begin(); next != _tracks.end();) {
        // Copied, because a callback may erase the track. If one on track 1 adds tracks 0 and 3,
        // track 3 is advanced in this pass and track 0 waits for the next.
        const int index = next->first;
        if (!next->second.cleared) AdvanceTrack(index, delta);
        next = _tracks.upper_bound(index);
    }
}

void AnimationState::AdvanceMix(Track& track, float delta) {
    for (auto entry = track.shown.begin(); entry != track.shown.end(); ++entry) {
        entry->_mixTime += delta;
        // The current entry is left out, because RunLap moves its clock and hands out its events.
        if (&*entry != &track.shown.back()) entry->RunOnSilently(delta);
        // An entry that is fully mixed in covers the older ones, so they go.
        if (entry->MixWeight() >= 1) track.shown.erase(track.shown.begin(), entry);
    }
    ++_revision;
}

void AnimationState::AdvanceTrack(int index, float delta) {
    Track& track = _tracks[index];
    // A finished track returns before the revision is raised, since its pose no longer changes.
    const bool atRest = track.shown.size() == 1 && track.shown.back().HasEnded() && track.queued.empty();
    if (atRest) return track.shown.back().RunOnSilently(delta);

    AdvanceMix(track, delta);
    for (int lap = 0; lap < kMaxLapsPerAdvance; ++lap) {
        // RunLap takes the time it used out of `delta`. With 0.5 seconds to spend and 0.2 left in
        // the entry, the next lap or queued entry gets 0.3.
        if (!Current(index)->HasEnded() && !RunLap(index, delta)) return;
        // The queue is tried after each lap, so a looping entry gives way at the end of its
        // current lap.
        if (!StartQueued(index) && Current(index)->HasEnded()) return Current(index)->RunOnSilently(delta);
    }
}

// Plays the current entry up to its end, as far as `delta` lasts. True when it got there and is still the current one.
bool AnimationState::RunLap(int track, float& delta) {
    TrackEntry& entry = *Current(track);
    const int id = entry._id;
    // Called here and not in Play, which leaves the caller time to set onStart on the entry it was
    // given.
    if (!std::exchange(entry._started, true)) {
        CallGuarded(entry.onStart);
        // The callback may have removed the entry, so `entry` must not be touched before this
        // test.
        if (!IsCurrent(track, id)) return false;
    }

    const float from = entry._time, duration = entry.Duration();
    // At 0.5 of 1 second, a step of 0.49995 counts as reaching the end.
    const bool ends = from + delta >= duration - kTimeSlack;
    entry._time = ends ? duration : from + delta;
    delta = std::max(delta - std::max(duration - from, 0.f), 0.f);

    const auto& events = entry._animation->events;
    // The window includes `from` but not `to`, so an event on the border of two steps runs once,
    // in the later one. At the end there is no later step, so the window is left open.
    const float to = ends ? std::numeric_limits<float>::infinity() : entry._time;
    const bool reverse = entry.reverse;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const SkeletonEvent& event = events[reverse ? events.size() - 1 - i : i];
        // In reverse, an event at 0.5 of 2 seconds comes at 1.5; walking the list backwards keeps
        // these times rising if the list is in order.
        const float time = reverse ? duration - event.time : event.time;
        if (time < from || time >= to) continue;
        CallGuarded(entry.onEvent, event);
        if (!IsCurrent(track, id)) return false;
    }
    if (!ends) return false;

    ++entry._laps;
    CallGuarded(entry.onComplete);
    if (!IsCurrent(track, id)) return false;
    // If onComplete has moved the clock back itself, that time is kept.
    if (entry._loop && entry._time >= duration) entry._time = 0;
    return true;
}

bool AnimationState::StartQueued(int index) {
    Track& track = _tracks[index];
    if (track.queued.empty()) return false;
    // Splicing moves the entry without copying it, so the reference that AddAnimation returned
    // stays good.
    track.shown.splice(track.shown.end(), track.queued, track.queued.begin());
    return true;
}

void AnimationState::Apply(std::span<PartPose> pose) const {
    // Kept between calls to reuse their memory, so two calls must not overlap.
    static std::vector<PartPose> below, incoming;
    for (const auto& [index, track] : _tracks) {
        if (track.shown.size() == 1 || track.shown.back().MixWeight() >= 1) {
            track.shown.back().Apply(pose);
            continue;
        }
        below.assign(pose.begin(), pose.end());
        track.shown.front().Apply(pose);
        for (auto entry = std::next(track.shown.begin()); entry != track.shown.end(); ++entry) {
            // Each entry starts from the pose of the tracks below, so parts it does not animate
            // fall back to that and not to the outgoing entry.
            incoming = below;
            entry->Apply(incoming);
            // Later entries weigh on the result so far: weights of 0.5 and then 0.25 leave shares
            // of 0.375, 0.375 and 0.25.
            for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = Mix(pose[i], incoming[i], entry->MixWeight());
        }
    }
}

} // namespace engine
