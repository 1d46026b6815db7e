/*
 * Opens and closes the rating invitation and handles its consent. A tap on rate stores the fact in
 * the options, opens the store page, resets the ad threshold and destroys the popup. The other
 * ways of closing just hide it, so Open resets the one-tap guard through Init.
 */
#include "services/publisher/rate_app_popup_ui.h"

#include "data/options/option_data_manager.h"
#include "data/queries/preference_data_utility.h"
#include "engine/canvas/image.h"
#include "engine/platform/device.h"
#include "services/ads/ad_manager.h"
#include "ui/popup/tween_animation_utility.h"

namespace KVRT {

void RateAppPopupUI::Open() {
    AddPopUpIInterface();
    SetActive(true);
    Init();
    TweenAnimationUtility::OpenPopUpTween(_mainUIGroup, _bgImage, _bgAlphaMaxValue);
}

void RateAppPopupUI::OnClickRateApp() {
    // The first tap finds false, sets true and goes on; a second tap during the closing tween
    // stops here.
    if (std::exchange(_oneTimeRate, true)) return;
    OptionDataManager::Instance().SetRateApp(true);
    OptionDataManager::Instance().SaveOptionData();
    UrlOpener::Instance().Open(PreferenceDataUtility::MarketUrl());
    ADManager::Instance().ResetAdThreshold();
    Close(true);
}

void RateAppPopupUI::Close(bool isDestory) {
    RemovePopUpIInterface();
    // The flag is captured by value because the lambda runs after Close has returned.
    TweenAnimationUtility::ClosePopUpTween(
        _mainUIGroup, _bgImage, _bgAlphaMaxValue,
        Bind(GetNode(), [isDestory](Node& node) { isDestory ? node.Destroy() : node.SetActive(false); }));
}

} // namespace KVRT
