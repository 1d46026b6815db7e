/*
 * Supplies what the top bar's counters add to the shared counting: where an amount is read, how it
 * is written out, which results concern it and how it answers them. A handler gets no amount with
 * its result. It has the base class read the balance again through `StoredAmount`, so the balance
 * must be up to date by then. Text goes back through `GetCurrencyString` at each step of a count.
 */
#include "ui/top_bar/currency_counters.h"

#include <fmt/format.h>

#include "core/scene/fade_in_out.h"
#include "core/scene/scene_loader.h"
#include "core/util/group_digits.h"
#include "data/state/data_manager.h"

namespace KVRT {
namespace {

using enum LOBBY;

constexpr int kThousand = 1'000, kMillion = 1'000'000;

// From `unit` on, in that unit with at most one decimal: "1M", "2.5M".
std::string Abbreviated(int value, int unit, char suffix) {
    // Smaller and negative values keep all their digits.
    if (value < unit) return GroupDigits(value);
    // Rounds half up to tenths: 2,449,999 in millions gives 24, so "2.4M", and 2,450,000 gives 25,
    // so "2.5M". The 64-bit product matters, since ten times a value above 214,748,364 overflows
    // an int.
    const std::int64_t tenths = (std::int64_t(value) * 10 + unit / 2) / unit;
    if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, suffix);
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
}

// The loader's fields are filled in before the fade begins, so whatever the fade sets off finds
// the destination. If either singleton is absent, nothing is changed.
void GoToPlayScene() {
    const auto loader = SceneLoader::Instance();
    if (!loader || !FadeInOut::Instance()) return;
    loader->_loadsceneType = SceneType::Ingame;
    loader->_useLoadScene = true;
    loader->_loadingSceneType = SceneType::Loading;
    FadeInOut::Instance()->FadeOut();
}

} // namespace

int MyGold::StoredAmount() const {
    return DataManager::PlayerInfo.Gold();
}

std::string MyGold::GetCurrencyString(int value) const {
    return Abbreviated(value, kMillion, 'M');
}

PlayDataCallbacks MyGold::DeclaredCallbacks() const {
    return {PLAY_GAME_USE_GOLD, UNLOCK_SPECIAL_MUSIC, CHARGE_GOLD};
}

void MyGold::PlayDataResultCallback(PlayDataCode code, PlayDataResult result) {
    if (result != PlayDataResult::Success) return;
    if (code == PLAY_GAME_USE_GOLD) {
        // The count may still be running when the scene changes. `GoodsCounter::OnFrame` then
        // completes it, as the bar lives on.
        ShowSpending();
        GoToPlayScene();
    } else if (code == CHARGE_GOLD) {
        ShowGain(FXSound::ChargeGold);
    } else {
        // `UNLOCK_SPECIAL_MUSIC` ends up here. Rubies answer the same code, and if the gold has
        // not changed the count ends at once.
        RefreshUI(true);
    }
}

int MyRuby::StoredAmount() const {
    return DataManager::PlayerInfo.Ruby();
}

std::string MyRuby::GetCurrencyString(int value) const {
    // Rubies shorten a thousand times earlier than gold: 1,250 is already "1.3K".
    return Abbreviated(value, kThousand, 'K');
}

PlayDataCallbacks MyRuby::DeclaredCallbacks() const {
    // clang-format off
    return {CHARGE_RUBY, AD_FREE_RUBY,
            // Whatever rubies can pay for.
            IMMEDIATE_USE_RUBY, SWAP_USE_RUBY, UNLOCK_SPECIAL_MUSIC, CHARGE_GOLD, CRAFT_USE_RUBY, CRAFT_USE_MATERAIL,
            BUY_TICKET, BUY_GOLD_KEY, BUY_TICKET_BOOST, BUY_MATERIAL_1, BUY_MATERIAL_2, BUY_MATERIAL_3, BUY_PACKAGE,
            BUY_SUPER_RECOVERY_POTION, BUY_BOMB_REMOVAL_ITEM, BUY_SLOWDOWN_ITEM, BUY_ENDURANCE_ITEM,
            // A song's play where rubies stand for its video.
            SECRETBOX_ADS_PLAY, HIGHLIGHT_AD_PLAY};
    // clang-format on
}

void MyRuby::PlayDataResultCallback(PlayDataCode code, PlayDataResult) {
    // Those plays are paid with a video as often as with rubies.
    if (code.IsAnyOf(SECRETBOX_ADS_PLAY, HIGHLIGHT_AD_PLAY) && StoredAmount() == ShownAmount()) return;
    if (code.IsAnyOf(CHARGE_RUBY, AD_FREE_RUBY)) {
        // Besides counting up, this notes the gain for the current frame, so that `ExpectIcons`
        // can hand it over to flying icons.
        ShowGain(FXSound::GetRuby);
    } else {
        // The use effect ends with its own animation and not with the count, so it also ends when
        // the amount stays the same.
        ShowSpending();
    }
}

int MyTicket::StoredAmount() const {
    return DataManager::PlayerInfo.Ticket();
}

std::string MyTicket::GetCurrencyString(int value) const {
    return GroupDigits(value);
}

PlayDataCallbacks MyTicket::DeclaredCallbacks() const {
    return {BUY_TICKET};
}

void MyTicket::PlayDataResultCallback(PlayDataCode, PlayDataResult result) {
    // Without animation the text jumps to the balance, and a count still running is finished
    // first.
    if (result == PlayDataResult::Success) RefreshUI();
}

int MaterialInfoUI::StoredAmount() const {
    const PlayerInfoData& player = DataManager::PlayerInfo;
    if (materialIndex == kGoldenTicketIndex) return player.GoldenTicket();
    return player.MaterialInfo.GetMatrialCount(materialIndex);
}

std::string MaterialInfoUI::GetCurrencyString(int value) const {
    // Golden tickets are written in full, without grouping or a unit.
    return materialIndex == kGoldenTicketIndex ? std::to_string(value) : Abbreviated(value, kThousand, 'K');
}

PlayDataCallbacks MaterialInfoUI::DeclaredCallbacks() const {
    // A craft result reaches each material counter, whichever materials it used. Those whose
    // amount is unchanged have nothing to count and stay still.
    return {CRAFT_USE_RUBY, CRAFT_USE_MATERAIL, CRAFT_USE_AD};
}

void MaterialInfoUI::PlayDataResultCallback(PlayDataCode, PlayDataResult result) {
    if (result == PlayDataResult::Success) RefreshUI(true);
}

} // namespace KVRT
