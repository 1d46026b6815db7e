#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// Invites a first-time player to try again.
class FtueTryAgainPopup : public CommonBehaviour {
public:
    void Open();
    void Close();
};

} // namespace KVRT
