#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// The lobby's ways in to the gift box, the daily gift and the wheel. The lobby keeps the box's and the wheel's
// notices; this keeps the daily gift's.
class LobbyRewardButtons : public CommonBehaviour {
public:
    WIRED(_dailyBadge)
    void OnClickGiftBox();
    void OnClickDaily();
    void OnClickRoulette();
    // Reads the day's gift anew.
    void Refresh();

    void OnEnable() override { Refresh(); }
    void OnFrame() override;

    Ref<Node> _dailyBadge;

private:
    float _sinceRefresh = 0;
};

} // namespace KVRT
