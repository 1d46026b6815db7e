#pragma once

#include <string>

#include "core/app/common_behaviour.h"

namespace KVRT {

// TODO(missions): the list of a mission's rewards. No layout builds it yet.
class MissionRewardListPopup : public CommonBehaviour {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/MissionRewardListPopup.prefab";
    void Open(const std::string& title) {}
};

} // namespace KVRT
