/*
 * Maps the reward and shop codes to the goods they stand for and adds those goods to the player's
 * state. `FindGoodsKind` looks a code up in one fixed table, and `GrantGoods` changes the matching
 * counter. Boost minutes take a path of their own, through a message box whose answer saves and
 * broadcasts later. For the other goods, saving and broadcasting are left to the caller.
 */
#include "data/play_data/goods.h"

#include "data/play_data/play_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/queries/shop_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "ui/popup/instance_message_utility.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT {
namespace {

using enum LOBBY;
using Product = ShopProductInfoType;

// Where both broadcast codes are the same, as for `Ticket`, a subscriber cannot tell a reward from
// a purchase by the code. A kind added here also needs a case in `GrantGoods`, which otherwise
// answers false for it.
constexpr GoodsKind kGoods[] = {
    {RewardType::Gold, Product::Gold, DAILY_REWARD_GOLD, CHARGE_GOLD},
    {RewardType::Ticket, Product::Ticket, BUY_TICKET, BUY_TICKET},
    {RewardType::Ruby, Product::Ruby, DAILY_REWARD_RUBY, CHARGE_RUBY},
    {RewardType::Material_1, Product::Material_1, DAILY_REWARD_MATERIAL_1, BUY_MATERIAL_1},
    {RewardType::Material_2, Product::Material_2, DAILY_REWARD_MATERIAL_2, BUY_MATERIAL_2},
    {RewardType::Material_3, Product::Material_3, DAILY_REWARD_MATERIAL_3, BUY_MATERIAL_3},
    {RewardType::Material_4, Product::None, DAILY_REWARD_MATERIAL_4, {}}, // not sold
    {RewardType::GoldKey, Product::BoxOpenKey, DAILY_REWARD_GOLD_KEY, BUY_GOLD_KEY},
    {RewardType::TicketBoost, Product::TicketBust, DAILY_REWARD_TICKET_BOOST, BUY_TICKET_BOOST},
    {RewardType::SuperRecoveryPotion, Product::SuperRecoveryPotion, BUY_SUPER_RECOVERY_POTION,
     BUY_SUPER_RECOVERY_POTION},
    {RewardType::BombRemovalItem, Product::BombRemovalItem, BUY_BOMB_REMOVAL_ITEM, BUY_BOMB_REMOVAL_ITEM},
    {RewardType::SlowdownItem, Product::SlowdownItem, BUY_SLOWDOWN_ITEM, BUY_SLOWDOWN_ITEM},
    {RewardType::EnduranceItem, Product::EnduranceItem, BUY_ENDURANCE_ITEM, BUY_ENDURANCE_ITEM},
};

// `column` picks the field to search, so one function serves both table codes.
template <class Code>
const GoodsKind* FindBy(Code GoodsKind::*column, Code code) {
    const GoodsKind* found = std::ranges::find(kGoods, code, column);
    // `None` has to be refused explicitly: the row of `Material_4` holds `Product::None` and would
    // otherwise be found for it.
    return code == Code::None || found == std::end(kGoods) ? nullptr : found;
}

void AnswerBoostQuestion(bool start, LOBBY code) {
    // An earlier box may have started these minutes already.
    PlayerInfoData& player = DataManager::PlayerInfo;
    if (start && player.IsVaildTicketBoostTime()) player.AddTicketBoostTime(player.TicketBoostTime);
    // Needed after either answer, since `GrantTicketBoost` stores the minutes without saving.
    OffLineDataManager::Instance().SaveGameData();
    PlayDataManager::LobbyProc().PlayDataResultProcess(code);
}

// Extends a running boost at once and answers true. Otherwise it banks the minutes, asks whether
// to use them and answers false, leaving the save and the broadcast to the player's answer.
bool GrantTicketBoost(int minutes, LOBBY code) {
    PlayerInfoData& player = DataManager::PlayerInfo;
    if (player.IsVaildTicketBoost()) {
        // Taken before the end time moves, as the message shows the old and the new remainder: 12
        // minutes left and 30 granted show 12 and 42.
        const int left = TruncateToInt((player.TicketBoostEndTime - GameClock::Now()).TotalMinutes());
        player.TicketBoostEndTime = player.TicketBoostEndTime.AddMinutes(minutes);
        MessageBoxUtility::MessageBoxConfirm(
            LanguageUtility::GetDescriptionFormat("TICKETBOOST_ADDENABLE_MSG", left, SaturatingSum(left, minutes)));
        return true;
    }

    // Stored before asking, so that the minutes survive a question that is never answered.
    AddTo(player.TicketBoostTime, minutes);
    // `code` is captured by value, so an answer can still use it after this function has returned.
    const Action<> use = [code] { AnswerBoostQuestion(true, code); };
    const Action<> keep = [code] { AnswerBoostQuestion(false, code); };
    // The question names the whole bank, not just this grant: 30 stored minutes and 60 new ones
    // show 90, and accepting starts all of them.
    MessageBoxUtility::MessageBoxConfirmCancel(
        LanguageUtility::GetDescriptionFormat("TICKETBOOST_ENABLE_MSG", player.TicketBoostTime), use, keep, keep,
        BtnStringType::Use_NextUse);
    return false;
}

} // namespace

const GoodsKind* FindGoodsKind(RewardType reward) {
    return FindBy(&GoodsKind::reward, reward);
}

const GoodsKind* FindGoodsKind(ShopProductInfoType product) {
    return FindBy(&GoodsKind::product, product);
}

bool GrantGoods(RewardType kind, int amount, LOBBY code) {
    PlayerInfoData& player = DataManager::PlayerInfo;
    switch (kind) {
        case RewardType::Gold: player.AddGold(amount); break;
        case RewardType::Ticket: player.AddTicket(amount); break;
        case RewardType::Ruby: player.AddRuby(amount); break;
        case RewardType::Material_1: player.MaterialInfo.AddMaterialCount(1, amount); break;
        case RewardType::Material_2: player.MaterialInfo.AddMaterialCount(2, amount); break;
        case RewardType::Material_3: player.MaterialInfo.AddMaterialCount(3, amount); break;
        case RewardType::Material_4: player.MaterialInfo.AddMaterialCount(4, amount); break;
        case RewardType::GoldKey: AddTo(player.GoldKey, amount); break;
        // The amount counts minutes here, and the answer may be false although they have been
        // stored.
        case RewardType::TicketBoost: return GrantTicketBoost(amount, code);
        case RewardType::SuperRecoveryPotion: AddTo(player.SuperRecoveryPotion, amount); break;
        case RewardType::BombRemovalItem: AddTo(player.BombRemovalItem, amount); break;
        case RewardType::SlowdownItem: AddTo(player.SlowdownItem, amount); break;
        case RewardType::EnduranceItem: AddTo(player.EnduranceItem, amount); break;
        // Nothing was added and, unlike with boost minutes, no later answer will broadcast `code`.
        default: return false;
    }
    return true;
}

const ShopProductInfoCSVData* FirstProductOf(const ShopCSVData* item) {
    // The check for an empty list must come before `front()`, which is undefined on an empty
    // vector.
    if (!item || item->ProductInfos.empty()) return nullptr;
    return ShopProductInfoUtility::GetShopProductInfoData(item->ProductInfos.front());
}

// Takes the key of a language text, not the text itself.
void ShowToast(std::string_view textKey) {
    InstanceMessageUtility::SetInstanceMessage(LanguageUtility::GetDescription(textKey));
}

} // namespace KVRT
