#pragma once

#include <string>

#include "ui/popup/popup_window.h"

namespace KVRT {

namespace UI {
class CommonText;
}
class ChallengeRewardScrollController;

// What the week's challenge set gives once every mission of it is claimed.
class MissionRewardListPopup : public PopupWindow {
public:
    WIRED(_group, _bg, _challengeRewardCtrl, _titleText)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/MissionRewardListPopup.prefab";

    // `title` is a key.
    void Open(const std::string& title);
    void Close() { Hide(); }
    void Init();

    Ref<ChallengeRewardScrollController> _challengeRewardCtrl;
    Ref<UI::CommonText> _titleText;
};

} // namespace KVRT
