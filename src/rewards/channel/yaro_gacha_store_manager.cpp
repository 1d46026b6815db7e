#include "rewards/channel/yaro_gacha_store_manager.h"

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/canvas/text.h"
#include "engine/platform/preferences.h"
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
    const Preferences& store = Preferences::Instance();
    if (!store.HasKey(kNextFreeKey)) return {};
    return DateTime::Parse(store.GetString(kNextFreeKey));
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
    removeText->SetText(fmt::format("{}", Preferences::Instance().GetInt(YaroStaticManager::kFragmentKey)));
    removeAdsBtn->SetInteractable(!YaroStaticManager::HasRemovedAds());
}

void YaroGachaStoreManager::FreeOneGacha() {
    const auto panel = Panel();
    if (IsWaiting() || !panel) return;
    panel->oneDrawResult = yaroCardDrawingSystem->DrawCard();
    panel->SetOneGachaCard();
    panel->ShowGachaResult(false);
    Preferences& store = Preferences::Instance();
    store.SetString(kNextFreeKey, DateTime::UtcNow().AddMinutes(2).ToString("yyyy-MM-ddTHH:mm:ssZ"));
    store.Save();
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
    Preferences& store = Preferences::Instance();
    if (store.GetInt(YaroStaticManager::kFragmentKey) < kRemoveAdsFragments) {
        if (noGetRemoveAdsTips) noGetRemoveAdsTips->SetActive(true);
        Log::Info("免广告碎片不足！");
        return;
    }
    store.SetInt(YaroStaticManager::kFragmentKey, store.GetInt(YaroStaticManager::kFragmentKey) - kRemoveAdsFragments);
    store.SetString(YaroStaticManager::kRemoveAdsKey, "");
    store.Save();
    Refresh();
}

} // namespace KVRT
