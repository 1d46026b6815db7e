#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// The end of a song and its rewards.
class InGameResultPopup : public CommonBehaviour {
public:
    void Open(int musicIndex, int score, int getStar, int getGold, int getBonusGold, int getStarGold,
              int getTotalStarGold, int getTotalInteriorGold, int getTicket, int getBonusTicket, bool isNewRecord,
              bool isHighLightPlay, int collectedBonusBox, Action<> done, Action<int, bool> next);
    void Close();
    Ref<Node> UseGoldTarget() const;
};

} // namespace KVRT
