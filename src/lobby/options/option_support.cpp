/*
 * Plays the switches' animations and leads back to the title; ShowSwitch returns an empty interval
 * as long as the animation, so that a caller can tell when the switch has come to rest.
 */
#include "lobby/options/option_support.h"

#include "core/scene/fade_in_out.h"
#include "core/scene/scene_loader.h"
#include "ui/util/spine_utility.h"

namespace KVRT {

Tween ShowSwitch(Ref<SkeletonGraphic> toggle, bool on) {
    const char* animation = on ? "On" : "Off";
    SpineUtility::SetAnimation(toggle, 0, animation, false);
    return Tween::Sequence(toggle).AppendInterval(SpineUtility::GetAnimationTime(toggle, animation));
}

void FadeOutToTitle() {
    auto& loader = *SceneLoader::Instance();
    loader._loadsceneType = SceneType::Title;
    loader._useLoadScene = false;
    FadeInOut::Instance()->FadeOut();
}

} // namespace KVRT
