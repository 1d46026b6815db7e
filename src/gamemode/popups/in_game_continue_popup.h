#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// Offers a failed song a continue.
class InGameContinuePopup : public CommonBehaviour {
public:
    void Open(int stars, bool isTutorial, bool isHighLightPlay, int continueCount, int remainingScore,
              Action<> onContinue, Action<> onClose);
};

} // namespace KVRT
