#pragma once

#include "core/app/common_behaviour.h"
#include "engine/routine/routine.h"

namespace engine {
class Text;
}

namespace KVRT {

namespace UI {
class CommonButton;
}
class CardDrawingSystem;
class YaroGachaPanel;

// The card draw's buttons on the shop page: a free single draw every two minutes, a ten-draw for a video, and the
// exchange of 365 no-ads fragments for an end to the channel's videos.
class YaroGachaStoreManager : public CommonBehaviour {
public:
    static constexpr int kRemoveAdsFragments = 365;

    void FreeOneGacha();
    void AdsTenGacha();
    void TenGachaCallBack();
    void RemoveAds();
    // Whether the free draw must still wait.
    static bool IsWaiting();
    void Refresh();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { _refresh.Stop(); }

    Ref<YaroGachaPanel> _yaroGachaPanel;
    Ref<CardDrawingSystem> yaroCardDrawingSystem;
    Ref<CommonButton> oneGachaBtn, tenGachaBtn, removeAdsBtn;
    Ref<Text> oneTimeText, removeText;
    Ref<Node> noGetRemoveAdsTips;

private:
    Routine RefreshEverySecond();
    Ref<YaroGachaPanel> Panel();
    // The steps of the draws' trades.
    void DrawOne(Ref<YaroGachaPanel> panel);
    void DrawTen(Ref<YaroGachaPanel> panel);

    Task _refresh;

    WIRED(yaroCardDrawingSystem, oneGachaBtn, tenGachaBtn, removeAdsBtn, oneTimeText, removeText, noGetRemoveAdsTips)
};

} // namespace KVRT
