#pragma once

#include <string>

#include "core/app/common_behaviour.h"

namespace KVRT {

// TODO(missions): the list of a mission's rewards. No layout builds it yet.
class MissionRewardListPopup : public CommonBehaviour {
public:
    void Open(const std::string& title) {}
};

} // namespace KVRT
