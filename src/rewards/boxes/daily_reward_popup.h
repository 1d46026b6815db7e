#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// TODO(daily reward): the attendance calendar. It has no template yet.
class DailyRewardPopup : public CommonBehaviour {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/DailyRewardPopup.prefab";
    void Open(Action<> onClosed = {}) { onClosed(); }
};

} // namespace KVRT
