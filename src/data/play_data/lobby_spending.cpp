/*
 * Takes the lobby's payments in gold, tickets and rubies, and records what they buy, such as a
 * play or a song's unlock. A price and its record share one `Trade`, so that neither is kept
 * without the other. Changes that have no price and no condition, such as a ticket bonus or a
 * like, are written straight to the player and end in `SaveAndBroadcast`. The last two methods
 * only announce and leave the player's state alone.
 */
#include "core/util/sound_manager_entry_extension.h"
#include "data/play_data/lobby_play_data_proc.h"
#include "data/play_data/trade.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/music_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "ui/util/global_value_utility.h"

namespace KVRT {
namespace {

PlayerInfoData& player = DataManager::PlayerInfo;

} // namespace

PlayDataResult LobbyPlayDataProc::PlayGameUseGold(int value) {
    Trade play(LOBBY::PLAY_GAME_USE_GOLD);
    play.Pay(Currency::Gold, value).Write([value] {
        // The play is counted and its price kept for the running game together with the payment.
        AddTo(GlobalValueUtility::PlayMusicCount, 1);
        DataManager::InGameInfo.PaidGold = value;
    });
    // Every refusal becomes plain `Failed`, unlike the tower spends below, which hand back the
    // trade's own result.
    return play.Make() == PlayDataResult::Success ? PlayDataResult::Success : PlayDataResult::Failed;
}

PlayDataResult LobbyPlayDataProc::CreateTowerGetGold(int getGold) {
    player.AddGold(getGold);
    return SaveAndBroadcast(LOBBY::CREATE_TOWER_GET_GOLD);
}

// The offer is taken once: the gold and the offer's end are one trade, refused when no offer waits.
PlayDataResult LobbyPlayDataProc::LobbyDoubleGold(int getGold) {
    // The gold given is the caller's figure; the player's stored amount is not read here, only
    // reset along with the flag. With the flag cleared, a second call fails at `Require`.
    return Trade(LOBBY::LOBBY_DOUBLE_BONUS)
        .Require(player.IsGetDoubleGold)
        .Give(RewardType::Gold, getGold)
        .Write([] {
            player.SetDoubleGoldFlag(false);
            player.SetDoubleGold(0);
        })
        .Make();
}

PlayDataResult LobbyPlayDataProc::LobbyTicketBonus(int value) {
    player.AddTicket(value);
    return SaveAndBroadcast(LOBBY::LOBBY_TICKET_BONUS);
}

// The screens check first, but a balance never goes below zero: a price that cannot be paid is refused whole.
PlayDataResult LobbyPlayDataProc::CreateTowerUseGold(int value) {
    return Trade(LOBBY::CREATE_TOWER_USE_GOLD).Pay(Currency::Gold, value).Make();
}

PlayDataResult LobbyPlayDataProc::CreateUseTicket(int value) {
    return Trade(LOBBY::CREATE_USE_TICKET).Pay(Currency::Ticket, value).Make();
}

PlayDataResult LobbyPlayDataProc::ImmeateUseRuby(int value) {
    return Trade(LOBBY::IMMEDIATE_USE_RUBY).Pay(Currency::Ruby, value).Make();
}

PlayDataResult LobbyPlayDataProc::SwapUseRuby(int value) {
    return Trade(LOBBY::SWAP_USE_RUBY).Pay(Currency::Ruby, value).Make();
}

PlayDataResult LobbyPlayDataProc::UnlockSpecialMusic(int musicIndex) {
    const MusicInfoCSVData* song = MusicInfoUtility::GetMusicInfoData(musicIndex);
    if (!song) return PlayDataResult::Failed;

    // A song that is already unlocked has no price, so a repeated call cannot charge again: at 30
    // rubies the first call pays 30 and the second nothing. The trade is made either way, and an
    // unlock type other than ruby or gold also passes without payment.
    const auto payWith = player.SpecialMusicInfo.IsUnlock(musicIndex) ? UnLockType::None : UnLockType(song->UnlockType);
    Trade unlock(LOBBY::UNLOCK_SPECIAL_MUSIC);
    if (payWith == UnLockType::Ruby) unlock.Pay(Currency::Ruby, song->UnlockCount);
    if (payWith == UnLockType::Gold) unlock.Pay(Currency::Gold, song->UnlockCount);
    const PlayDataResult result =
        unlock.Write([musicIndex] { player.SpecialMusicInfo.SetUnlockSpecialMusic(musicIndex); }).Make();
    if (result == PlayDataResult::Success) SoundManagerEntryExtension::Play(FXSound::Purchase);
    return result;
}

PlayDataResult LobbyPlayDataProc::SecretBoxAdsPlay(int musicIndex, int rubies) {
    const MusicInfoCSVData* song = MusicInfoUtility::GetMusicInfoData(musicIndex);
    if (!song) return PlayDataResult::Failed;
    if (MusicOptionType(song->OptionType) != MusicOptionType::Stage_Secret) return PlayDataResult::NotSecretSong;

    return Trade(LOBBY::SECRETBOX_ADS_PLAY)
        .Pay(Currency::Ruby, rubies)
        .Write([musicIndex] {
            int& adsLeft = player.MusicInfo.GetOrAddMusicInfo(musicIndex).RemainAdCount;
            // Caps the count at the configured number, raises it to at least 1, then takes one
            // away, so it never falls below 0. With a setting of 3, a stored 5 becomes 2, a stored
            // 2 becomes 1 and a stored 0 stays 0.
            adsLeft = std::max(1, std::min(adsLeft, KeyValueInfoUtility::GetValue<int>("SECRET_BOX_AD_COUNT"))) - 1;
        })
        .Make();
}

PlayDataResult LobbyPlayDataProc::HighlightAdPlay(int musicIndex, int rubies) {
    if (!MusicInfoUtility::GetMusicInfoData(musicIndex)) return PlayDataResult::Failed;

    return Trade(LOBBY::HIGHLIGHT_AD_PLAY)
        .Pay(Currency::Ruby, rubies)
        .Write([musicIndex] {
            // A new record has no plays and no wait, so this fills it.
            SpecialMusicInfo& song = player.SpecialMusicInfo.GetOrAddSpecialMusicInfo(musicIndex);
            // Only a valid count above 1 is lowered. The last play, an expired count and a new
            // record all go to the other branch, which sets the next play time.
            if (song.IsValidHighlightPlay() && song.HighlightPlayCount > 1) {
                --song.HighlightPlayCount;
            } else {
                // Counted from the day and not from the moment of play, so a late play does not
                // push the wait further into tomorrow.
                player.SpecialMusicInfo.SetHighlightNextPlayTime(musicIndex, GameClock::Today().AddDays(1));
            }
        })
        .Make();
}

PlayDataResult LobbyPlayDataProc::UpdateMusicIsLike(int musicIndex, bool isLike) {
    if (!MusicInfoUtility::GetMusicInfoData(musicIndex)) return PlayDataResult::Failed;
    player.MusicInfo.SetMusicLike(musicIndex, isLike);
    return SaveAndBroadcast(LOBBY::UPDATE_MUSIC_LIKE);
}

PlayDataResult LobbyPlayDataProc::ChangeNetworkState(bool state) {
    // The state travels as the result itself, so a subscriber reads it from the `PlayDataResult`
    // it receives.
    return PlayDataResultProcess(LOBBY::CHANGE_NETWORK_STATE, SuccessIf(state));
}

PlayDataResult LobbyPlayDataProc::ChangeOffLineData(bool isChange) {
    // Sends the value to methods declared for this code, before the plain result goes out. Such a
    // method must take exactly one bool or no parameters; any other signature is logged as an
    // error and not called.
    SendParameterCallback(LOBBY::CHANGE_OFFLINE_DATA, {isChange});
    return PlayDataResultProcess(LOBBY::CHANGE_OFFLINE_DATA);
}

} // namespace KVRT
