#pragma once

#include "core/app/common_behaviour.h"

namespace engine {
class Text;
}

namespace KVRT {

// The lobby's ways in to the gift box, the daily gift and the wheel, and what each shows at a glance.
class LobbyRewardButtons : public CommonBehaviour {
public:
    void OnClickGiftBox();
    void OnClickDaily();
    void OnClickRoulette();
    // Reads the gift box's fill, the day's gift and the wheel's rest anew.
    void Refresh();

    void OnEnable() override { Refresh(); }
    void OnFrame() override;

    Ref<Node> _giftFull, _dailyBadge, _rouletteButton, _rouletteReady;
    Ref<Text> _giftCount, _rouletteTimer;

private:
    float _sinceRefresh = 0;

    WIRED(_giftFull, _dailyBadge, _rouletteButton, _rouletteReady, _giftCount, _rouletteTimer)
};

} // namespace KVRT
