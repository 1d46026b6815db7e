/*
 * Sells four items for vouchers and shows the voucher balance in short form. `YaroBuyStoreItem`
 * checks the limit and the balance, then asks the player; `Confirm` checks both again inside the
 * trade that pays and grants. Only item 1 has a daily limit, kept as a count and the day of the
 * last purchase. The balance label listens to the voucher event, so it follows purchases and
 * credits without polling.
 */
#include "rewards/channel/yaro_store_panel.h"

#include <fmt/format.h>

#include "data/play_data/play_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/language_utility.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "data/state/saved_keys.h"
#include "engine/base/clock.h"
#include "engine/canvas/text.h"
#include "rewards/channel/yaro_static_manager.h"
#include "ui/popup/instance_message_utility.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT {
namespace {

constexpr const char* kBoughtKey = "YaroBuyStoreItemCount";
constexpr const char* kBoughtDayKey = "YaroBuyStoreItemTime";
// Indexed by code minus one, in step with `kNames`: code 2 costs 128 and is named by
// "YARO_STORE_KEYS".
constexpr int kPrices[] = {88, 128, 68, 68};
constexpr const char* kNames[] = {"YARO_STORE_CHIPS", "YARO_STORE_KEYS", "YARO_STORE_TICKET", "YARO_STORE_WING"};

int Today() {
    return DateTime::Now().Day();
}

void Tell(std::string_view key) {
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription(key));
}

} // namespace

void YaroStorePanel::YaroInitBuyDailyItem() {
    // Clears the count when the last purchase was on another day: stamped 4 and opened on the 5th,
    // it goes back to 0. The day itself is stamped only by a purchase, and `YaroCanBuyDailyItem`
    // does not look at it, so this has to run before the limit is read on a new day.
    if (SavedKeys::GetInt(kBoughtDayKey) != Today()) SavedKeys::SetInt(kBoughtKey, 0);
}

bool YaroStorePanel::YaroCanBuyDailyItem() const {
    return SavedKeys::GetInt(kBoughtKey) < kDailyLimit;
}

void YaroStorePanel::YaroBuyStoreItem(int code) {
    // Keeps `code - 1` inside the price and name tables, for `Confirm` as well.
    if (code < 1 || code > 4) return;
    const int price = kPrices[code - 1];
    const bool limited = code == 1 && !YaroCanBuyDailyItem();
    // When both the limit and the vouchers stand in the way, the player is told of the limit.
    if (limited || !YaroStaticManager::YaroCheckCouponCount(price)) {
        return Tell(limited ? "今日购买次数已上限" : "代金券不足");
    }
    // The question says what is bought and for how many vouchers, as the shop's own packs do.
    const std::string question = LanguageUtility::GetDescriptionFormat(
        "SHOP_PURCHASE_ITEM_MSG", LanguageUtility::GetDescription(kNames[code - 1]),
        LanguageUtility::GetDescriptionFormat("SHOP_PRICE_VOUCHERS", price));
    MessageBoxUtility::MessageBoxConfirmCancel(question, Bind(this, &YaroStorePanel::Confirm, code));
}

void YaroStorePanel::Confirm(int code) {
    // The confirmation may come after another purchase has spent the vouchers: the trade reads them now.
    Trade trade(code == 2 ? LOBBY::BUY_GOLD_KEY : code == 3 ? LOBBY::BUY_TICKET : LOBBY::UPDATE_STORE);
    // Codes other than 1 pass the requirement whatever was bought today.
    trade.Require(code != 1 || YaroCanBuyDailyItem()).Pay(Currency::Voucher, kPrices[code - 1]);
    switch (code) {
        case 1:
            trade.Write([] {
                YaroStaticManager::AddCount(YaroStaticManager::kSkinChipKey, 2);
                // The chips, the count and the day are written in the same trade as the payment,
                // so a purchase cannot be saved without counting towards the limit.
                YaroStaticManager::AddCount(kBoughtKey, 1);
                SavedKeys::SetInt(kBoughtDayKey, Today());
            });
            break;
        case 2: trade.Give(RewardType::GoldKey, 10); break;
        case 3: trade.Give(RewardType::Ticket, 1); break;
        default:
            trade.Write([] {
                PlayerInfoData& player = DataManager::PlayerInfo;
                player.SetADAngelWingCount(player.ADAngelWingCount + 1);
            });
            break;
    }
    // The trade tells a lack of vouchers apart through `Short`; any other failure is reported as
    // the daily limit.
    if (trade.Make() != PlayDataResult::Success) return Tell(trade.Short() ? "代金券不足" : "今日购买次数已上限");
    InstanceMessageUtility::SetInstanceMessage(LanguageUtility::GetDescription("SHOP_PURCHASE_MSG_2"));
}

std::string YaroSetCouponCoin::Format(int count) {
    // Integer division drops the rest, so a balance is never overstated: 1,999 shows as 1K and
    // 999,999 as 999K.
    const auto scaled = [](int value, int unit, char suffix) { return fmt::format("{}{}", value / unit, suffix); };
    if (count < 1000) return fmt::format("{}", count);
    if (count < 1'000'000) return scaled(count, 1000, 'K');
    if (count < 1'000'000'000) return scaled(count, 1'000'000, 'M');
    return scaled(count, 1'000'000'000, 'B');
}

void YaroSetCouponCoin::SetShow() {
    if (_text) _text->SetText(Format(SavedKeys::GetInt(YaroStaticManager::kCouponKey)));
}

void YaroSetCouponCoin::OnStart() {
    YaroStaticManager::YaroChangeCouponEvent.Add(Bind(this, &YaroSetCouponCoin::SetShow));
    // The event tells only of later changes, so the present balance is shown once here.
    SetShow();
}

void YaroSetCouponCoin::OnDestroy() {
    // The event is static and outlives this label; a handler left in it would be called for a
    // destroyed object.
    YaroStaticManager::YaroChangeCouponEvent.Remove(Bind(this, &YaroSetCouponCoin::SetShow));
}

} // namespace KVRT
