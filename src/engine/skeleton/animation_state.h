#pragma once

#include <list>
#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

// One playing of an animation. A reference to it is good until it is replaced or time next moves on.
class TrackEntry {
public:
    const Animation& GetAnimation() const { return *_animation; }
    float Duration() const { return _animation->duration; }
    bool IsLooping() const { return _loop; }
    // Whether it has reached its end at least once.
    bool IsComplete() const { return _laps > 0; }
    // Seconds played, all loops together. Setting it raises nothing for the time it skips.
    double TrackTime() const { return _loop ? double(_laps) * Duration() + _time : _time; }
    void SetTrackTime(double seconds);

    float mixDuration = 0; // of the cross-fade from what the track showed before
    bool reverse = false;
    // These run only as time moves on, never inside the call that made the entry, and never once it is replaced.
    Action<> onStart;
    Action<> onComplete; // at the end of every loop
    Action<const SkeletonEvent&> onEvent;

private:
    friend class AnimationState;

    TrackEntry(const Animation& animation, bool loop, int id)
        : _animation(&animation), _loop(loop && animation.duration > 0), _id(id) {}

    bool HasEnded() const { return !_loop && IsComplete(); }
    float MixWeight() const { return mixDuration > 0 ? Clamp01(_mixTime / mixDuration) : 1; }
    void Apply(std::span<PartPose> pose) const;
    void RunOnSilently(float delta);

    const Animation* _animation;
    bool _loop, _started = false;
    int _id, _laps = 0;
    float _time = 0, _mixTime = 0; // `_time` is within the current loop
};

// Numbered tracks, each playing one animation with others queued behind it. Where two tracks move the same thing the
// higher wins; what no track moves is at its setup. An entry's callbacks may change the tracks in any way.
class AnimationState {
public:
    // Replaces what plays on the track and what is queued there. A missing animation is logged as an error, and the
    // empty one stands in, so that whoever waits for its end goes on.
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    // Starts when the entry before it next completes; at once on a free track.
    TrackEntry& AddAnimation(int track, std::string_view name, bool loop);
    // Fades the track back to the setup pose.
    TrackEntry& SetEmptyAnimation(int track, float mixDuration = 0);
    void SetEmptyAnimations(float mixDuration = 0);
    // Frees the track. Its last pose stays until something else plays there or `SetToSetupPose` is called.
    void ClearTrack(int track);
    void ClearTracks();
    void SetToSetupPose();

    // Null on a free track.
    TrackEntry* Current(int track = 0);
    bool HasQueued(int track) const { return _tracks.contains(track) && !_tracks.at(track).queued.empty(); }
    // Whether every track plays a loop or has played its animation to the end, with nothing queued behind it and
    // nothing fading out: what it shows only goes round.
    bool OnlyLoops() const;

    // Moves time on and calls the entries' callbacks. With no time passing nothing happens.
    void Advance(float delta);
    // Lays the tracks over `pose`.
    void Apply(std::span<PartPose> pose) const;

private:
    friend class Skeleton;

    struct Track {
        std::list<TrackEntry> shown; // the current entry last, after those it is fading from
        std::list<TrackEntry> queued;
        bool cleared = false;
    };

    void Reset(std::shared_ptr<SkeletonData> data);
    TrackEntry NewEntry(std::string_view name, bool loop);
    TrackEntry& Play(int track, TrackEntry entry);
    void AdvanceMix(Track& track, float delta);
    void AdvanceTrack(int track, float delta);
    bool RunLap(int track, float& delta);
    bool StartQueued(int track);
    bool IsCurrent(int track, int id);

    std::shared_ptr<SkeletonData> _data;
    std::map<int, Track> _tracks;
    int _lastId = 0;
    unsigned _revision = 0; // moves on whenever the pose may have changed
};

} // namespace engine
