#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace KVRTUtility {

// How an animation plays: `SetAnimation(box, 0, "Open", false, {.complete = Bind(this, &Box::Opened)})`.
struct AnimationOptions {
    bool isBlend = false;
    float blendDuration = 0.25f;
    bool isRevers = false;
    bool isTrack = false; // without it, the track index is ignored and track 0 is used
    Action<> start;
    Action<> complete;
    Action<const SkeletonEvent&> spineEvent;
};

// Plays the animations of UI and world skeletons alike. Every call does nothing when the skeleton or its data is
// missing. Asking to play an animation that it lacks changes nothing either, but is logged as an error.
class SpineUtility {
public:
    // At the skeleton's time scale; 0 when there is no such animation.
    static float GetAnimationTime(Ref<Skeleton> skeleton, std::string_view animationName);
    static bool IsValidAnimationNmae(Ref<Skeleton> skeleton, std::string_view animationName);

    // Replaces what plays. `complete` runs once, even for a loop.
    static void SetAnimation(Ref<Skeleton> skeleton, int trackIndex, std::string_view animationName, bool loop,
                             AnimationOptions options = {});
    // Plays after the current animation. `complete` runs at the end of every loop. A UI skeleton's track is freed once
    // it has played out.
    static void AddAnimation(Ref<Skeleton> skeleton, int trackIndex, std::string_view animationName, bool loop,
                             AnimationOptions options = {});
    // Queues one of the names, and with `loop` goes on picking. Of the options only the blend and the events apply.
    static void RandomAnimation(Ref<Skeleton> skeleton, const std::vector<std::string>& animationNames, bool loop,
                                AnimationOptions options = {});

    static void StopAnimation(Ref<Skeleton> skeleton);
    static void StopAnimations(Ref<Skeleton> skeleton);
    static void ClearTrack(Ref<Skeleton> skeleton);
    static void SetColor(Ref<SkeletonGraphic> skeleton, Color color);
    // All skeletons synced this way loop in step.
    static void AnimationSync(Ref<Skeleton> skeleton);
    static void SetAnimationSkin(Ref<Skeleton> skeleton, std::string_view skinName);
};

} // namespace KVRTUtility
