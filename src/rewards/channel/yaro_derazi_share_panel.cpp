/*
 * Runs three small shop panels that pay out rewards: sharing, ten-draw milestones and gift codes.
 * Sharing and milestones complete recipes directly through `CompleteRecipes`. A gift code takes
 * two steps: `GetGift` queues the code and asks the channel, and `OnRedeemResult` later pairs the
 * answer with the oldest queued code. The goods and the mark of a used code are then written by
 * one trade, so neither is saved without the other.
 */
#include "rewards/channel/yaro_derazi_share_panel.h"

#include <functional>
#include <vector>

#include <fmt/format.h>

#include "data/play_data/play_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/language_utility.h"
#include "data/state/data_manager.h"
#include "data/state/saved_keys.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "rewards/channel/yaro_static_manager.h"
#include "services/channel/nib_sdk_manager.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT {
namespace {

void Tell(std::string_view key) {
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription(key));
}

void CompleteRecipes(std::vector<int> recipes) {
    // The list is captured by value, so the step holds its own copy whenever the trade runs it.
    Trade()
        .Write([recipes] {
            for (const int recipe : recipes) DataManager::PlayerInfo.RecipeInfo.SetRecipeComplete(recipe, true);
        })
        .Make();
}

// The grant of the goods that a gift code can name, by the channel's identifiers; none for others.
std::function<void()> GiftOf(std::string_view kind, int amount) {
    LobbyPlayDataProc& lobby = PlayDataManager::LobbyProc();
    if (kind == "ticket") return [&lobby, amount] { lobby.YaroAddTicket(amount); };
    if (kind == "fragment") return [amount] { YaroStaticManager::AddCount(YaroStaticManager::kFragmentKey, amount); };
    if (kind == "coupon") return [amount] { YaroStaticManager::AddCount(YaroStaticManager::kCouponKey, amount); };
    if (kind == "gold") return [&lobby, amount] { lobby.YaroChargeGold(amount); };
    if (kind == "ruby") return [&lobby, amount] { lobby.YaroChargeRuby(amount); };
    if (kind == "skinchip") return [amount] { YaroStaticManager::AddCount(YaroStaticManager::kSkinChipKey, amount); };
    if (kind == "goldkey") return [&lobby, amount] { lobby.YaroAddBoxKey(amount); };
    // An empty function converts to false, which is how `OnRedeemResult` recognises goods it
    // cannot grant.
    return {};
}

} // namespace

void YaroPanel::Open() {
    SetActive(true);
    AddPopUpIInterface();
}

// Undoes `Open` in reverse order: the panel leaves the pop-up list before it is hidden.
void YaroPanel::Close() {
    RemovePopUpIInterface();
    SetActive(false);
}

void YaroDeraziSharePanel::DeraziShare() {
    NibSDK::NibSDKManager::Instance().callSpecialFinc("DeraziShare");
    CompleteRecipes({7, 4001});
}

void YaroActivityPanel::OnEnable() {
    if (_tipText) {
        _tipText->SetText(LanguageUtility::GetDescriptionFormat(
            "YARO_TEN_DRAWS_MADE", SavedKeys::GetInt(YaroStaticManager::kTenDrawCountKey)));
    }
}

void YaroActivityPanel::OnClickGetSkin(int code) {
    if (code != 1 && code != 2) return;
    // Code 1 needs 30 ten-draws and completes recipe 3001; code 2 needs 20 and completes recipe 9.
    // With 29 stored, code 1 is refused and code 2 passes. The count is only compared, not spent,
    // so one run of draws serves both.
    const int needed = code == 1 ? 30 : 20;
    if (SavedKeys::GetInt(YaroStaticManager::kTenDrawCountKey) < needed) return Tell("十连氪金次数不足");
    CompleteRecipes({code == 1 ? 3001 : 9});
    Tell("已解锁");
}

void YaroGiftPanel::GetGift() {
    // Queued before the request goes out, because the answer does not carry the code and has to
    // find it waiting.
    _asked.push_back(_inputField->GetText());
    NibSDK::NibSDKManager::_nibSDKInterface().OnRedeemResult = Bind(this, &YaroGiftPanel::OnRedeemResult);
    NibSDK::NibSDKManager::Instance().GetGift(_asked.back());
}

// The code is marked used with its goods, in one trade. An answer of success for goods that the game does not know
// still gives nothing, so it is not a success; nor is a second answer for a code already granted.
void YaroGiftPanel::OnRedeemResult(int propNumber, const std::string& propType, const std::string& msg,
                                   const std::string&) {
    std::string code;
    // Each answer takes one code off the front, a failed one too; otherwise the next answer would
    // be paired with the wrong code.
    if (!_asked.empty()) {
        code = std::move(_asked.front());
        _asked.pop_front();
    }
    const std::string used = NibSDK::NibSDKManager::RedeemedKey(code);
    const auto grant = GiftOf(propType, propNumber);
    Trade redeem;
    redeem.Require(msg == "success" && grant && !SavedKeys::HasKey(used)).Write([used] { SavedKeys::SetInt(used, 1); });
    // An unknown kind leaves `grant` empty, but the requirement above has then already refused the
    // trade.
    redeem.Write(grant);
    // A refusal by the channel, unknown goods and a code used before all end in this same message.
    if (redeem.Make() != PlayDataResult::Success) return Tell("兑换失败");
    Tell("兑换成功");
}

} // namespace KVRT
