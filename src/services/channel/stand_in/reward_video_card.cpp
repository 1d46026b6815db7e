#include "services/channel/stand_in/reward_video_card.h"

#include "engine/base/time.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace NibSDK {

// The back key would close the screen that is waiting under the card.
void RewardVideoCard::OnEnable() {
    Input::SetBackEnabled(false);
}

void RewardVideoCard::OnDisable() {
    Input::SetBackEnabled(true);
}

void RewardVideoCard::OnFrame() {
    _elapsed += Time::UnscaledDelta();
    progress->SetFillAmount(Clamp01(_elapsed / kSeconds));
    countdown->SetText(std::to_string(std::max(1, int(std::ceil(kSeconds - _elapsed)))));
    if (_elapsed >= kSeconds) Finish(true);
}

void RewardVideoCard::Finish(bool watched) {
    std::exchange(finished, {})(watched);
    GetNode().Destroy();
}

} // namespace NibSDK
