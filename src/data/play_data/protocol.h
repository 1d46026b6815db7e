// The codes under which play-data operations announce their results.
#pragma once

#include <compare>
#include <cstdint>

#include "core/namespaces.h"

namespace KVRT::PlayData::Protocol {

// Selects the handler in PlayDataManager::GetPlayDataProc, for subscriptions and for the
// broadcasts of a Trade alike.
enum class MAJOR : std::uint16_t { LOBBY, INGAME, BILLING };

// The values count up from 0 in the order of the lines, so inserting or moving one renumbers those
// after it.
enum class LOBBY : std::uint16_t {
    CHANGE_NETWORK_STATE,
    CHANGE_LANGUAGE,
    UPDATE_MUSIC_LIKE,
    PLAY_GAME_USE_GOLD,
    CREATE_TOWER_USE_GOLD,
    CREATE_USE_TICKET,
    IMMEDIATE_USE_RUBY,
    SWAP_USE_RUBY,
    DAILY_REWARD_GOLD,
    DAILY_REWARD_TICKET,
    DAILY_REWARD_RUBY,
    HIGHLIGHT_AD_PLAY,
    UNLOCK_SPECIAL_MUSIC,
    CHARGE_RUBY,
    AD_FREE_RUBY,
    CHANGE_DATA_SYNC_OPTION,
    CHANGE_OFFLINE_DATA, // every save; carries one bool
    SUPPORT_REWARD_GOLD,
    CHARGE_GOLD,
    ROULETTE_STATE,
    SECRETBOX_ADS_PLAY,
    LOBBY_AD_REWARD,
    BONUSBOX_OPEN,
    CREATE_TOWER_GET_GOLD,
    ROULETTE_STATE_REWARD,
    SHARE_REWARD_RUBY,
    MATERILABOX_OPEN,
    CRAFT_USE_RUBY,
    CRAFT_USE_MATERAIL,
    CRAFT_USE_CASH,
    BUY_TICKET,
    BUY_GOLD_KEY,
    BUY_TICKET_BOOST,
    BUY_MATERIAL_1,
    BUY_MATERIAL_2,
    BUY_MATERIAL_3,
    LUCKYBOX_OPEN,
    BUY_PACKAGE,
    DAILY_REWARD_MATERIAL_1,
    DAILY_REWARD_MATERIAL_2,
    DAILY_REWARD_MATERIAL_3,
    DAILY_REWARD_MATERIAL_4,
    DAILY_REWARD_GOLD_KEY,
    DAILY_REWARD_TICKET_BOOST,
    DAILY_MISSION_CLEAR,
    DAILY_MISSION_REWARD,
    STAMP_MISSION_REWARD,
    STAMP_DAILY_GET,
    BUY_SUPER_RECOVERY_POTION,
    BUY_BOMB_REMOVAL_ITEM,
    BUY_SLOWDOWN_ITEM,
    BUY_ENDURANCE_ITEM,
    REWARDBOX_OPEN,
    COMPLETE_TOWER_OBJECT,
    CRAFT_USE_AD,
    LOBBY_DOUBLE_BONUS,
    LOBBY_TICKET_BONUS,
    BUY_OLD_VIP,
    BUY_VIP_SUBSCRIPTION,
    UPDATE_STORE,
};

// Counts from 0 again: GAME_RESULT and LOBBY::CHANGE_NETWORK_STATE both have the minor 0, and only
// the major keeps them apart.
enum class INGAME : std::uint16_t {
    GAME_RESULT, // carries the values listed at `IngamePlayDataProc::InGameResult`
    GAME_CONTINUE_USE_GOODS,
    USE_SUPERRECOVERY_POTION,
    USE_BOMBREMOVAL,
    USE_SLOWDOWN,
    USE_ENDURANCE,
};

enum class BILLING : std::uint16_t { REFRESH_BILLINGPRODUCTINFO };

// A minor code together with its major, so that `code == LOBBY::CHARGE_GOLD` cannot match another handler's result.
struct PlayDataCode {
    // The three constructors are not explicit, so a bare enumerator can be passed or compared
    // where a PlayDataCode is expected; its enum type settles the major.
    constexpr PlayDataCode(LOBBY minor) : Major(MAJOR::LOBBY), Minor(std::uint16_t(minor)) {}
    constexpr PlayDataCode(INGAME minor) : Major(MAJOR::INGAME), Minor(std::uint16_t(minor)) {}
    constexpr PlayDataCode(BILLING minor) : Major(MAJOR::BILLING), Minor(std::uint16_t(minor)) {}

    // The arguments may mix majors, since each is converted to a PlayDataCode before it is
    // compared. With no arguments the fold over || yields false.
    template <class... Codes>
    constexpr bool IsAnyOf(Codes... codes) const {
        return ((*this == codes) || ...);
    }
    // Defaulting this also supplies ==. Major is compared before Minor because it is declared
    // first, so the order of the two fields matters.
    constexpr auto operator<=>(const PlayDataCode&) const = default;

    MAJOR Major;
    std::uint16_t Minor;
};

// Zero is success and refusals are negative. NotEnoughGold and NotSecretSong share -10, so they
// compare equal and cannot both be case labels of one switch.
enum class PlayDataResult : std::int16_t {
    Success = 0,
    Failed = -1,
    ContinueRefused = -2,
    NotEnoughGold = -10,
    NotSecretSong = -10,
    NotEnoughRuby = -20,
};

// A false condition gives the general Failed; a more exact refusal has to be returned by the
// caller itself.
constexpr PlayDataResult SuccessIf(bool condition) {
    return condition ? PlayDataResult::Success : PlayDataResult::Failed;
}

} // namespace KVRT::PlayData::Protocol

namespace KVRT {
using namespace PlayData::Protocol;
}
