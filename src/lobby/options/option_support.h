// What the pages of the option popup share.
#pragma once

#include "core/namespaces.h"
#include "engine/tween/tween.h"

namespace engine {
class SkeletonGraphic;
}

namespace KVRT {

// Plays a switch's "On" or "Off". The result lives for as long as the switch moves.
Tween ShowSwitch(Ref<SkeletonGraphic> toggle, bool on);

void FadeOutToTitle();

} // namespace KVRT
