/*
 * Starts, queues and stops skeleton animations through the skeleton's animation state. The playing
 * calls first check the skeleton and the name, then take a track entry from the state and fill in
 * its blend, direction and callbacks. They differ mainly in what they hang on the entry's
 * completion: a callback that runs once, one that runs at each loop and may free the track, or the
 * next random pick. No state is kept here; it lives in the skeleton and in the callbacks'
 * captures.
 */
#include "ui/util/spine_utility.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"

namespace KVRTUtility {
namespace {

bool IsReady(const Ref<Skeleton>& skeleton) {
    return skeleton && skeleton->Data();
}

bool CanPlay(const Ref<Skeleton>& skeleton, std::string_view name) {
    if (!IsReady(skeleton)) return false;
    if (skeleton->HasAnimation(name)) return true;
    Log::Error("No animation \"{}\" in {}", name, skeleton->Data()->Address());
    return false;
}

// Leaves `onComplete` alone, since each caller gives it a rule of its own. Without `isBlend` the
// mix time is 0, whatever `blendDuration` says.
void Configure(TrackEntry& entry, const AnimationOptions& options) {
    entry.mixDuration = options.isBlend ? options.blendDuration : 0;
    entry.reverse = options.isRevers;
    entry.onStart = options.start;
    entry.onEvent = options.spineEvent;
}

// An animation that a completion has just started, or that waits its turn, must not go with the finished one.
void FreeIfPlayedOut(AnimationState& state, int track) {
    // Read anew after the callback, which may have replaced the entry that finished.
    const TrackEntry* entry = state.Current(track);
    if (entry && !entry->IsLooping() && entry->IsComplete() && !state.HasQueued(track)) state.ClearTrack(track);
}

} // namespace

float SpineUtility::GetAnimationTime(Ref<Skeleton> skeleton, std::string_view animationName) {
    if (!IsValidAnimationNmae(skeleton, animationName)) return 0;
    // Two seconds of animation at a time scale of 2 take one second. The check above must come
    // first, because the found animation is dereferenced.
    return skeleton->Data()->FindAnimation(animationName)->duration / skeleton->TimeScale();
}

bool SpineUtility::IsValidAnimationNmae(Ref<Skeleton> skeleton, std::string_view animationName) {
    return skeleton && skeleton->HasAnimation(animationName);
}

void SpineUtility::SetAnimation(Ref<Skeleton> skeleton, int trackIndex, std::string_view animationName, bool loop,
                                AnimationOptions options) {
    if (!CanPlay(skeleton, animationName)) return;
    TrackEntry& entry = skeleton->State().SetAnimation(options.isTrack ? trackIndex : 0, animationName, loop);
    Configure(entry, options);
    // The exchange empties the stored action before running it, so the later ends of a loop call
    // an empty one.
    entry.onComplete = [complete = options.complete]() mutable { std::exchange(complete, nullptr)(); };
}

void SpineUtility::AddAnimation(Ref<Skeleton> skeleton, int trackIndex, std::string_view animationName, bool loop,
                                AnimationOptions options) {
    if (!CanPlay(skeleton, animationName)) return;
    const int track = options.isTrack ? trackIndex : 0;
    TrackEntry& entry = skeleton->State().AddAnimation(track, animationName, loop);
    Configure(entry, options);
    // The cast gives null for a skeleton that is no `SkeletonGraphic`, and its track is then left
    // as it is. `complete` goes first, so that whatever it starts or queues is seen and spared by
    // `FreeIfPlayedOut`.
    entry.onComplete = [graphic = skeleton.As<SkeletonGraphic>(), track, complete = options.complete] {
        complete();
        if (graphic) FreeIfPlayedOut(graphic->State(), track);
    };
}

void SpineUtility::RandomAnimation(Ref<Skeleton> skeleton, const std::vector<std::string>& animationNames, bool loop,
                                   AnimationOptions options) {
    if (animationNames.empty()) return;
    const std::string& name = animationNames[Random::Range(0, int(animationNames.size()))];
    if (!CanPlay(skeleton, name)) return;
    // Queued without looping even when `loop` is set: each play has to end for its completion to
    // pick the next name.
    TrackEntry& entry = skeleton->State().AddAnimation(0, name, false);
    Configure(entry, {.isBlend = options.isBlend, .blendDuration = options.blendDuration});
    entry.onEvent = options.spineEvent;
    if (loop) entry.onComplete = [skeleton, animationNames] { RandomAnimation(skeleton, animationNames, true); };
}

void SpineUtility::StopAnimation(Ref<Skeleton> skeleton) {
    if (IsReady(skeleton)) skeleton->State().SetEmptyAnimation(0);
}

void SpineUtility::StopAnimations(Ref<Skeleton> skeleton) {
    if (IsReady(skeleton)) skeleton->State().SetEmptyAnimations();
}

void SpineUtility::ClearTrack(Ref<Skeleton> skeleton) {
    if (IsReady(skeleton)) skeleton->State().ClearTracks();
}

void SpineUtility::SetColor(Ref<SkeletonGraphic> skeleton, Color color) {
    if (IsReady(skeleton)) skeleton->SetColor(color);
}

void SpineUtility::AnimationSync(Ref<Skeleton> skeleton) {
    if (!IsReady(skeleton)) return;
    // Taking the track time from the shared clock puts skeletons in step whenever they were
    // started. Only track 0 is moved.
    if (TrackEntry* entry = skeleton->State().Current(0)) entry->SetTrackTime(Time::Now());
}

void SpineUtility::SetAnimationSkin(Ref<Skeleton> skeleton, std::string_view skinName) {
    // The slots keep the old skin's attachments until the setup pose is applied.
    if (IsReady(skeleton) && skeleton->SetSkin(skinName)) skeleton->SetToSetupPose();
}

} // namespace KVRTUtility
