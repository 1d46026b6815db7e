/*
 * Decides when a milestone is worth an event, using counters and dates in the preferences, and
 * translates game ids into event names. The senders take different routes. First open and
 * retention go to the attribution service alone, and ad revenue to the app events service alone.
 * Song milestones and purchases go to every service through `Tallies`, while tutorial and
 * rewarded-ad events pass through `AnalyticsManager` and are dropped until it is initialized.
 */
#include "services/analytics/event_senders.h"

#include "data/state/data_manager.h"
#include "engine/platform/preferences.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "services/analytics/tallies_services.h"

namespace AnalyticsEventSenders {
namespace {

using namespace SmallKit::Tallies;
using RewardAdType = ADManager::RewardAdType;

// The misspellings are those of the keys that players' devices hold.
constexpr auto kFirstOpenKey = "FirstOpenEvent.FirstOpen";
// A running total as a float, written by `SetTotalRevenue`.
constexpr auto kRevenueKey = "IAPEvent.Total";
// Counts song results over all sessions.
constexpr auto kLevelsKey = "LevelCompleteEvent.Levels";
// The UTC date of the first start, from which the retention days are counted. It is written once
// and then only read.
constexpr auto kFirstDateKey = "RentetionEvent.FirstOpen";
// The last day number that was sent, not the last day on which the game was opened.
constexpr auto kLastDayKey = "RentetionEvent.LastSend";

// `SendPurchased` removes as many characters as this has, without comparing them, so it must be as
// long as the real prefix of the product ids.
constexpr std::string_view kProductIdPrefix = "aos_tunegala_quillfern_";
// Matched exactly. `AttributionTallies::EventTokens` repeats these numbers and the days below, so
// a new milestone must be added there too to get a token.
constexpr int InterestedLevels[] = {15, 30, 60, 90};
constexpr int InterestedDays[] = {0, 1, 2, 3, 7, 10, 30};

const std::map<RewardAdType, const char*> Events{
    {RewardAdType::InGameResultDouble, "ad_double_endGame"},
    {RewardAdType::LobbyReward, "ad_ufo_reward"},
    {RewardAdType::GetFreeRuby, "ad_store_ruby_free"},
    {RewardAdType::MaterialBox, "ad_gift_material_reward"},
    {RewardAdType::NormalGiftBox, "ad_gift_reward"},
    {RewardAdType::Roulette, "ad_spin_reward"},
    {RewardAdType::DoubleDailyReward, "ad_double_daily"},
    {RewardAdType::ImmdiateItem, "ad_boost_time"},
    {RewardAdType::SwapItem, "ad_swap_item"},
};

// By tutorial group.
const std::map<int, const char*> START_EVENTS{{1, "ftue_first_text"},          {4, "ftue_decoration_tutorial"},
                                              {10, "ftue_change_deco_start"},  {14, "ftue_open_theme"},
                                              {16, "ftue_open_daily_mission"}, {17, "ftue_open_gift_box"},
                                              {18, "ftue_open_gift_material"}};
// The groups needn't match those above. The decoration tutorial starts with group 4 and finishes
// with group 5, so the end of 4 and the start of 5 log nothing.
const std::map<int, const char*> FINISH_EVENTS{{1, "ftue_start_decoration"},       {5, "ftue_decoration_finished"},
                                               {10, "ftue_change_deco_completed"}, {14, "ftue_close_theme"},
                                               {16, "ftue_close_daily_mission"},   {17, "ftue_close_gift_box"},
                                               {18, "ftue_close_gift_material"}};

// By the number of songs played.
const std::map<int, const char*> LEVEL_START_EVENT{{1, "ftue_first_music_start"},
                                                   {2, "ftue_second_music_start"},
                                                   {3, "ftue_third_music_start"},
                                                   {4, "ftue_fourth_music_start"}};
// Looked up after the song was counted, while the start events are looked up before. Both tables
// therefore use 1 for the first song.
const std::map<int, const char*> LEVEL_END_EVENT{{1, "ftue_first_music_reward"},
                                                 {2, "ftue_second_music_reward"},
                                                 {3, "ftue_third_music_reward"},
                                                 {4, "ftue_fourth_music_reward"}};

// The place of sale is part of the key: "SHOP_PACKAGE_20" is "iap_store_pack_20" from the store
// and "iap_popup_pack_20" from a popup. An item listed for the store alone has no event when it is
// sold elsewhere.
const std::map<IAPAnalyticsEvents::ID, const char*> IAPEvents{
    {{"SHOP_VIP_SUB_WEEKLY", ShopSource::Store}, "iap_vip_subscription_weekly"},
    {{"SHOP_VIP_SUB_MONTHLY", ShopSource::Store}, "iap_vip_subscription_monthly"},
    {{"SHOP_VIP_SUB_YEARLY", ShopSource::Store}, "iap_vip_subscription_yearly"},
    {{"SHOP_STARTER_BUNDLE", ShopSource::Store}, "iap_new_starter_bundle"},
    {{"SHOP_ITEM_10_RUBY", ShopSource::Store}, "iap_ruby10_shop"},
    {{"SHOP_ITEM_55_RUBY", ShopSource::Store}, "iap_ruby55_shop"},
    {{"SHOP_ITEM_120_RUBY", ShopSource::Store}, "iap_ruby120_shop"},
    {{"SHOP_ITEM_330_RUBY", ShopSource::Store}, "iap_ruby330_shop"},
    {{"SHOP_PACKAGE_20", ShopSource::Store}, "iap_store_pack_20"},
    {{"SHOP_PACKAGE_21", ShopSource::Store}, "iap_store_pack_21"},
    {{"SHOP_PACKAGE_35", ShopSource::Store}, "iap_store_pack_35"},
    {{"SHOP_PACKAGE_36", ShopSource::Store}, "iap_store_pack_36"},
    {{"SHOP_PACKAGE_37", ShopSource::Store}, "iap_store_pack_37"},
    {{"SHOP_PACKAGE_38", ShopSource::Store}, "iap_store_pack_38"},
    {{"SHOP_PACKAGE_49", ShopSource::Store}, "iap_store_pack_39"},
    {{"SHOP_PACKAGE_40", ShopSource::Store}, "iap_store_pack_40"},
    {{"SHOP_PACKAGE_41", ShopSource::Store}, "iap_store_pack_41"},
    {{"SHOP_PACKAGE_20", ShopSource::Popup}, "iap_popup_pack_20"},
    {{"SHOP_PACKAGE_21", ShopSource::Popup}, "iap_popup_pack_21"},
    {{"SHOP_PACKAGE_35", ShopSource::Popup}, "iap_popup_pack_35"},
    {{"SHOP_PACKAGE_36", ShopSource::Popup}, "iap_popup_pack_36"},
    {{"SHOP_PACKAGE_37", ShopSource::Popup}, "iap_popup_pack_37"},
    {{"SHOP_PACKAGE_38", ShopSource::Popup}, "iap_popup_pack_38"},
    {{"SHOP_PACKAGE_49", ShopSource::Popup}, "iap_popup_pack_39"},
    {{"SHOP_PACKAGE_40", ShopSource::Popup}, "iap_popup_pack_40"},
    {{"SHOP_PACKAGE_41", ShopSource::Popup}, "iap_popup_pack_41"},
};

// A key that isn't in the table is normal and logs nothing; the tables pick out the few cases of
// interest.
template <class Key>
void LogIfListed(const std::map<Key, const char*>& events, Key key) {
    if (events.contains(key)) AnalyticsManager::Instance().LogEvent(events.at(key));
}

void SendToAttribution(const std::string& event) {
    // Without an attribution service the event is dropped.
    if (const auto service = Tallies::GetService<AttributionTallies>()) service->SendEvent(event, {});
}

} // namespace

void FirstOpenEvent::Send() {
    if (Preferences::Instance().HasKey(kFirstOpenKey)) return;
    // The presence of the key is what counts, not its value. It is written whether or not a
    // service takes the event, so the event is tried once for as long as the key is kept.
    Preferences::Instance().SetInt(kFirstOpenKey, 1);
    SendToAttribution(TalliesData::FIRST_OPEN);
}

void RetentionEvent::Send() {
    Preferences& stored = Preferences::Instance();
    // Whole UTC days: the time of day is cut off, so a start late in the evening and one just
    // after midnight UTC are one day apart.
    const DateTime today = DateTime::UtcNow().Date();
    const auto firstOpen = DateTime::Parse(stored.GetString(kFirstDateKey));
    // No stored date, or one that can't be parsed, makes this the first day: day 0 is sent and
    // today becomes the start of the count.
    if (!firstOpen) {
        LogAndSave(0);
        return stored.SetString(kFirstDateKey, today.ToString());
    }
    const int days = (today - *firstOpen).Days();
    // Sends a listed day once, however often the game starts on it. With starts on days 0, 3, 3
    // and 5, "D0" and "D3" go out once each and day 5 sends nothing. The default -1 stands for no
    // day sent yet.
    if (days != stored.GetInt(kLastDayKey, -1) && std::ranges::count(InterestedDays, days) > 0) LogAndSave(days);
}

void RetentionEvent::LogAndSave(int day) {
    Preferences::Instance().SetInt(kLastDayKey, day);
    SendToAttribution(TalliesData::RENTENTION(day));
}

void LevelCompletedEvent::LevelCompleted() {
    // With 14 results stored this gives 15, which sends "level_completed_15". As each call adds
    // one, no milestone is jumped over.
    const int levels = SaturatingSum(Preferences::Instance().GetInt(kLevelsKey), 1);
    if (std::ranges::count(InterestedLevels, levels) > 0) Tallies::SendEvent(TalliesData::LEVLE_COMPLETED(levels));
    Preferences::Instance().SetInt(kLevelsKey, levels);
}

void RewardedAdEventSender::Send(RewardAdType rewardAd) {
    LogIfListed(Events, rewardAd);
}

// The currency is fixed, so `revenue` has to be in US dollars already.
void AdImpressionEvent::SendToAppEvents(double revenue, const AnalyticsData& parameters) {
    if (const auto service = Tallies::GetService<AppEventsTallies>()) {
        service->SendEventWithRevenue(TalliesData::AD_IMPRESSION, revenue, "USD", parameters);
    }
}

float IAPEvent::TotalRevenue() {
    return Preferences::Instance().GetFloat(kRevenueKey);
}

void IAPEvent::SetTotalRevenue(float total) {
    Preferences::Instance().SetFloat(kRevenueKey, total);
}

// Reports the stored total as it is, so a new purchase must be added through `SetTotalRevenue`
// beforehand.
void IAPEvent::SendTotalPurchases() {
    Tallies::SendEvent("total_iap", {{"amount", TotalRevenue()}});
}

void IAPEvent::SendPurchased(const PurchaseSuccessResponse& response, const ShopCSVData& shopInfo) {
    const std::string& productId = shopInfo.ProductID_AOS;
    // The parameter names are a contract with the services: `GameEventsTallies` reads "id",
    // "receipt" and "shop_type" from here.
    Tallies::SendEventWithRevenue(
        TalliesData::PURCHASED, response.Amount, response.Currency,
        {{"currency", response.Currency},
         {"price", response.Amount},
         {"id", productId.substr(std::min(kProductIdPrefix.size(), productId.size()))},
         {"transition_id", response.TransactionId},
         {"receipt", response.Reciept},
         {"shop_type", boost::describe::enum_to_string(ShopLocationType(shopInfo.ShopType), "")},
         {"content_id", std::to_string(shopInfo.Index)}});
}

void IAPEvent::SendIndividualEvent(const PurchaseSuccessResponse& response, const ShopCSVData& shopInfo,
                                   ShopSource source) {
    // Comes on top of the general purchase event. An item and source that aren't in the table send
    // nothing.
    if (const auto event = IAPAnalyticsEvents::TryFindEvent(shopInfo.ItemCodeName, source)) {
        Tallies::SendEventWithRevenue(*event, response.Amount, response.Currency);
    }
}

std::optional<std::string> IAPAnalyticsEvents::TryFindEvent(const std::string& iapName, ShopSource source) {
    const auto found = IAPEvents.find({iapName, source});
    if (found == IAPEvents.end()) return std::nullopt;
    return found->second;
}

// Adds its handlers without looking for earlier ones. `AnalyticsManager::Init` calls it.
void FTUEAnalyticsEvents::Init() {
    TutorialManager::OnStartTutorialAction.Add(&TutorialStarted);
    TutorialManager::OnEndTutorialAction.Add(&TutorialEnded);
}

void FTUEAnalyticsEvents::TutorialStarted(const TutorialDataGroupCSVData& row) {
    LogIfListed(START_EVENTS, row.Index);
}

void FTUEAnalyticsEvents::TutorialEnded(const TutorialDataGroupCSVData& row) {
    LogIfListed(FINISH_EVENTS, row.Index);
}

void FTUEAnalyticsEvents::LogLevelStart() {
    // The song that starts now isn't counted yet, hence the one added: with 0 songs played the key
    // is 1, "ftue_first_music_start".
    LogIfListed(LEVEL_START_EVENT, SaturatingSum(DataManager::PlayerInfo.TotalMusicPlayed, 1));
}

void FTUEAnalyticsEvents::LogLevelEnd() {
    // The finished song is already in the total, so the first one finds key 1 without adding
    // anything.
    LogIfListed(LEVEL_END_EVENT, DataManager::PlayerInfo.TotalMusicPlayed);
}

} // namespace AnalyticsEventSenders
