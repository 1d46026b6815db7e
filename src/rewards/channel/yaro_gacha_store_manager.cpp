#include "rewards/channel/yaro_gacha_store_manager.h"

#include <fmt/format.h>

#include "data/save/off_line_data_manager.h"
#include "data/state/saved_keys.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/canvas/text.h"
#include "rewards/channel/card_drawing_system.h"
#include "rewards/channel/yaro_gacha_panel.h"
#include "rewards/channel/yaro_static_manager.h"
#include "services/channel/nib_sdk_manager.h"
#include "ui/widgets/common_button.h"

namespace KVRT {
namespace {

constexpr const char* kNextFreeKey = "YaroOneGachaNextTime";
constexpr int kTenDraw = 10;

std::optional<DateTime> NextFreeDraw() {
    if (!SavedKeys::HasKey(kNextFreeKey)) return {};
    return DateTime::Parse(SavedKeys::GetString(kNextFreeKey));
}

} // namespace

bool YaroGachaStoreManager::IsWaiting() {
    const auto next = NextFreeDraw();
    return next && DateTime::UtcNow() < *next;
}

Ref<YaroGachaPanel> YaroGachaStoreManager::Panel() {
    if (!_yaroGachaPanel) _yaroGachaPanel = YaroStaticManager::_YaroGachaPanel;
    return _yaroGachaPanel;
}

void YaroGachaStoreManager::OnStart() {
    Panel();
}

void YaroGachaStoreManager::OnEnable() {
    _refresh.Stop();
    _refresh = StartTask(RefreshEverySecond());
}

Routine YaroGachaStoreManager::RefreshEverySecond() {
    while (true) {
        Refresh();
        co_await Wait::RealSeconds(1);
    }
}

void YaroGachaStoreManager::Refresh() {
    if (IsWaiting()) {
        const TimeSpan left = *NextFreeDraw() - DateTime::UtcNow();
        oneTimeText->SetText(fmt::format("{}:{}", left.Minutes(), left.Seconds()));
        oneGachaBtn->SetInteractable(false);
    } else {
        oneTimeText->SetText("");
        oneGachaBtn->SetInteractable(true);
    }
    removeText->SetText(fmt::format("{}", SavedKeys::GetInt(YaroStaticManager::kFragmentKey)));
    removeAdsBtn->SetInteractable(!YaroStaticManager::HasRemovedAds());
}

void YaroGachaStoreManager::FreeOneGacha() {
    const auto panel = Panel();
    if (IsWaiting() || !panel) return;
    panel->oneDrawResult = yaroCardDrawingSystem->DrawCard();
    panel->SetOneGachaCard();
    panel->ShowGachaResult(false);
    SavedKeys::SetString(kNextFreeKey, DateTime::UtcNow().AddMinutes(2).ToString("yyyy-MM-ddTHH:mm:ssZ"));
    OffLineDataManager::Instance().SaveGameData();
    Refresh();
}

void YaroGachaStoreManager::AdsTenGacha() {
    if (YaroStaticManager::HasRemovedAds()) return TenGachaCallBack();
    NibSDK::NibSDKManager::Instance().ShowReward(Bind(this, &YaroGachaStoreManager::TenGachaCallBack));
}

void YaroGachaStoreManager::TenGachaCallBack() {
    const auto panel = Panel();
    if (!panel) return;
    panel->ClearCardDrawResultList();
    for (int i = 0; i < kTenDraw; ++i) panel->AddCardDrawResultList(yaroCardDrawingSystem->DrawCard());
    panel->SetTenGachaCard();
    panel->ShowGachaResult(true);
    YaroStaticManager::AddCount(YaroStaticManager::kTenDrawCountKey, 1);
}

void YaroGachaStoreManager::RemoveAds() {
    if (SavedKeys::GetInt(YaroStaticManager::kFragmentKey) < kRemoveAdsFragments) {
        if (noGetRemoveAdsTips) noGetRemoveAdsTips->SetActive(true);
        Log::Info("免广告碎片不足！");
        return;
    }
    SavedKeys::SetInt(YaroStaticManager::kFragmentKey,
                      SavedKeys::GetInt(YaroStaticManager::kFragmentKey) - kRemoveAdsFragments);
    SavedKeys::SetString(YaroStaticManager::kRemoveAdsKey, "");
    OffLineDataManager::Instance().SaveGameData();
    Refresh();
}

} // namespace KVRT
