/*
 * Puts a title on the popup and shows it before the challenge reward list loads its data.
 */
#include "rewards/missions/mission_reward_list_popup.h"

#include "rewards/missions/challenge_mission_scroll_controller.h"
#include "ui/widgets/common_text.h"

namespace KVRT {

void MissionRewardListPopup::Open(const std::string& title) {
    _titleText->SetLanguage(title);
    Show();
    Init();
}

void MissionRewardListPopup::Init() {
    _challengeRewardCtrl->LoadData();
}

} // namespace KVRT
