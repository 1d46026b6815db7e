#pragma once

#include "engine/scene/component.h"
#include "services/namespaces.h"
#include "services/widgets_fwd.h"

namespace NibSDK {

// What the stand-in shows for a rewarded video. It runs on real time, because the game stands still meanwhile.
class RewardVideoCard : public Component {
public:
    // Of the template that builds it.
    static constexpr auto kAddress = "Resources/Channel/RewardVideoCard";
    static constexpr float kSeconds = 3;
    // The atlas of its figures. A card is built anew for each video, at a moment when nothing else may hold that atlas.
    static constexpr auto kArt = "Services";

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Skip() { Finish(false); }

    // Told whether it was watched to its end; then the card is destroyed.
    Action<bool> finished;

    Ref<Image> progress;
    Ref<Text> countdown;

private:
    void Finish(bool watched);

    float _elapsed = 0;

    WIRED(progress, countdown)
};

} // namespace NibSDK
