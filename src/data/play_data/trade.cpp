/*
 * Collects prices, grants and record changes as steps, and runs them only when Make finds no
 * earlier refusal and enough balance for the prices together. Spend and Balance are a pair that
 * turns a Currency into the place where it is kept. After the steps comes the call for the save,
 * and only then are the collected codes sent to their handlers. A refusal leaves before the first
 * step, and one caused by a price leaves a Shortage for the caller to show.
 */
#include "data/play_data/trade.h"

#include <map>

#include "data/play_data/goods.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "data/state/saved_keys.h"
#include "engine/base/log.h"
#include "rewards/channel/yaro_static_manager.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT {
namespace {

// Counts materials from 1: Material_3 is two places after Material_1, so it gives 3. The material
// enumerators must stay consecutive.
int MaterialIndex(Currency currency) {
    return int(currency) - int(Currency::Material_1) + 1;
}

// Compares no balance itself; Make has done so for the whole trade before the first call.
void Spend(Currency currency, int amount) {
    PlayerInfoData& player = DataManager::PlayerInfo;
    switch (currency) {
        case Currency::Gold: player.SpendGold(amount); break;
        case Currency::Ruby: player.SpendRuby(amount); break;
        case Currency::Ticket: player.SpendTicket(amount); break;
        case Currency::Voucher: YaroStaticManager::YaroCostCouponCount(amount); break;
        case Currency::GoldKey: AddTo(player.GoldKey, -amount); break;
        case Currency::SkinChip: YaroStaticManager::YaroCostSkinChipCount(amount); break;
        case Currency::AdFragment: YaroStaticManager::AddCount(YaroStaticManager::kFragmentKey, -amount); break;
        // A new Currency without its own case here and in Balance would be taken for a material.
        default: player.MaterialInfo.AddMaterialCount(MaterialIndex(currency), -amount); break;
    }
}

// Only gold and ruby have a refusal of their own; for the others the caller learns the currency
// from Short().
PlayDataResult RefusalFor(Currency currency) {
    switch (currency) {
        case Currency::Gold: return PlayDataResult::NotEnoughGold;
        case Currency::Ruby: return PlayDataResult::NotEnoughRuby;
        default: return PlayDataResult::Failed;
    }
}

} // namespace

int Balance(Currency currency) {
    const PlayerInfoData& player = DataManager::PlayerInfo;
    switch (currency) {
        case Currency::Gold: return player.Gold();
        case Currency::Ruby: return player.Ruby();
        case Currency::Ticket: return player.Ticket();
        case Currency::Voucher: return SavedKeys::GetInt(YaroStaticManager::kCouponKey);
        case Currency::GoldKey: return player.GoldKey;
        case Currency::SkinChip: return SavedKeys::GetInt(YaroStaticManager::kSkinChipKey);
        case Currency::AdFragment: return SavedKeys::GetInt(YaroStaticManager::kFragmentKey);
        default: return player.MaterialInfo.GetMatrialCount(MaterialIndex(currency));
    }
}

// Some results are the message itself instead of a key. They still display, because
// LanguageUtility::GetDescription shows a key that has no row.
std::string_view ShortageTextKey(Currency currency) {
    switch (currency) {
        case Currency::Gold: return "NOT_ENOUGH_GOLD_MSG";
        case Currency::Ruby: return "钻石不足";
        case Currency::Ticket: return "LOBBY_OBJ_NOT_ENOUGH_TICKET";
        case Currency::Voucher: return "代金券不足";
        case Currency::GoldKey: return "NOT_ENOUGH_BOXKEY_MSG";
        case Currency::AdFragment: return "免广告碎片不足！";
        case Currency::SkinChip:
        default: return "稀有皮肤碎片不足";
    }
}

Trade& Trade::Pay(Currency currency, int amount) {
    if (amount < 0) {
        Log::Warning("A price of {} was refused", amount);
        Require(false);
    }
    // A price of 0 adds no step, so something free needs no special case in the caller.
    if (amount > 0) _steps.push_back({Price{currency, amount}, {}});
    return *this;
}

// Nothing is granted yet: the lambda runs inside Make. It captures this, so the trade must stay
// where it is until then.
Trade& Trade::Give(RewardType kind, int amount, std::optional<LOBBY> code) {
    return Write([this, kind, amount, code] {
        const LOBBY answer = code ? *code : _code ? LOBBY(_code->Minor) : LOBBY::CHANGE_OFFLINE_DATA;
        // The code is queued only if GrantGoods answers true and the caller named one; the
        // fallback code is used for the grant alone.
        if (GrantGoods(kind, amount, answer) && code) _broadcasts.push_back(*code);
    });
}

Trade& Trade::Write(std::function<void()> change) {
    // An empty function is dropped here, since calling it in Make would throw.
    if (change) _steps.push_back({{}, std::move(change)});
    return *this;
}

Trade& Trade::Broadcast(PlayDataCode code) {
    // Queued as a step, so its code takes its place among those of Give in the order of naming,
    // and a refused trade never queues it.
    return Write([this, code] { _broadcasts.push_back(code); });
}

Trade& Trade::Require(bool condition, PlayDataResult refusal) {
    // The first refusal wins. The condition is a plain bool, already evaluated when the trade is
    // being named, whereas balances are read in Make.
    if (!condition && !_refusal) _refusal = refusal;
    return *this;
}

PlayDataResult Trade::Make() {
    // Set even when the trade is then refused, so another attempt needs a new Trade.
    if (std::exchange(_made, true)) throw std::logic_error("A trade is made once");
    if (_refusal) return *_refusal;

    // The same currency may pay several prices of one trade; the balance must cover them together.
    std::map<Currency, std::int64_t> owed;
    // Two prices of 300 gold are owed as 600: with 500 held the trade is refused, although either
    // alone could be paid. The 64-bit sum keeps large prices from overflowing.
    for (const Step& step : _steps) {
        if (step.price) owed[step.price->currency] += step.price->amount;
    }
    // The map runs in the order of the Currency enumerators, so with gold and ruby both short,
    // gold is reported whichever was named first.
    for (const auto& [currency, amount] : owed) {
        const int held = Balance(currency);
        if (held < amount) {
            _short = Shortage{currency, Saturate(amount), held};
            return RefusalFor(currency);
        }
    }

    // Goods given here cannot help to pay the same trade, as the balances were checked before. A
    // change must not add steps to this trade: growing the vector would invalidate the loop.
    for (const Step& step : _steps) {
        if (step.price) Spend(step.price->currency, step.price->amount);
        if (step.change) step.change();
    }
    OffLineDataManager::Instance().SaveGameData();
    // Added last so that it follows the codes queued by the steps.
    if (_code) _broadcasts.push_back(*_code);
    for (const PlayDataCode code : _broadcasts)
        PlayDataManager::Instance().GetPlayDataProc(code.Major)->PlayDataResultProcess(code);
    return PlayDataResult::Success;
}

bool Trade::TellShortage() const {
    if (!_short) return false;
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription(ShortageTextKey(_short->currency)));
    return true;
}

} // namespace KVRT
