// Settling a finished song, and going on to the next.

#include "core/util/group_digits.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/state/data_manager.h"
#include "engine/base/log.h"
#include "gamemode/display/in_game_play_ui_manager.h"
#include "gamemode/display/in_game_thema_bg_manager.h"
#include "gamemode/play/game_mode_manager.h"
#include "gamemode/popups/in_game_result_popup.h"
#include "gamemode/popups/play_cost.h"
#include "gamemode/scenes/play_exit.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "services/analytics/event_senders.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/loading_block_utility.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT::GameMode {
namespace {

constexpr float kNativeRingOutSeconds = 1;
constexpr float kNextSongDelay = 0.2f;
constexpr float kSpendingSeconds = 3.5f;

bool IsChallengeChosen() {
    return DataManager::PlayerInfo.CurrGameMode == GameModeType::ChallengeMode;
}

// A score equal to the goal already counts as reached: with a goal of 500, song 7 at level 2 gives
// "Succese_0007_Lv2" for 500 points and "Fail_0007_Lv2" for 499. A song without a mission, or one
// played outside challenge mode, gives "Null".
std::string MissionOutcome(int musicIndex, int score) {
    int goal = 0, level = 0;
    const bool isMission = DataManager::MissionInfo.ChallengeMissionInfo.IsChallengeMission(musicIndex, goal, level);
    if (!isMission || !IsChallengeChosen()) return "Null";
    return fmt::format("{}_{:04}_Lv{}", score < goal ? "Fail" : "Succese", musicIndex, level);
}

void LogSongStart(int musicIndex, bool isRetry) {
    const PlayerInfoData& player = DataManager::PlayerInfo;
    AnalyticsManager::Instance().LogLevelStart(musicIndex, player.FloorLevel, player.CurrGameMode,
                                               isRetry ? "Result_RetryMusic" : "Result_NextMusic");
}

} // namespace

// The sample list is a copy taken before the first wait, so the loops after the waits do not
// depend on the chart still being there. The callback runs last, after ClearSkillData, so it must
// not count on the skill data in InGameInfo.
Routine GameModeManager::ClearAll(Action<> endCallBack) {
    SoundManager& sounds = SoundManager::Instance();
    const auto chart = DataManager::InGameInfo.InGameSkillData;
    const std::vector<FXSound> samples = chart ? chart->GetUseSoundList() : std::vector<FXSound>();

    // With native sound the removal waits out a second of ringing, and one more frame passes
    // before the samples are unloaded. Without it the routine reaches its callback with no wait at
    // all.
    if (sounds.UseNativeSound()) {
        AnalyticsManager::Instance().LogEvent("ClearInGameNativeSoundData_Start");
        sounds.InitPlayFlag();
        co_await Wait::Seconds(kNativeRingOutSeconds);
        for (const FXSound sample : samples) sounds.RemoveNativeAudio(sample);
        AnalyticsManager::Instance().LogEvent("ClearInGameNativeSoundData_End");
        co_await Wait::Frame();
    }
    for (const FXSound sample : samples) sounds.UnLoadFxSound(sample);
    DataManager::InGameInfo.ClearSkillData();
    endCallBack();
}

// Returns at once; SettleSong runs as the callback of the clean-up, which with native sound is
// more than a second later.
void GameModeManager::GameResult() {
    StartTask(ClearAll(Bind(this, &GameModeManager::SettleSong)));
}

// Hands the result in before GameEnd and ClearPlayData run, then picks the way on. A settled song
// with a result popup needs nothing more here, because RecvIngameResultData opens the popup. A
// settled highlight gets its message first, and a failure or a missing popup leads straight to the
// lobby.
void GameModeManager::SettleSong() {
    _themaBGManager->GameEnd();
    // Read before InGameResult is called, so a tutorial phase that completes during the settling
    // cannot change what LogSongEnd reports.
    const bool isFirstPlay =
        !TutorialManager::IsPhaseComplete(kFirstSongPhase) && !TutorialManager::IsPhaseComplete(kFirstResultPhase);
    const bool isFirstGift = !IsHighlight() && TutorialManager::IsPhaseComplete(kGiftIntroPhase) &&
                             !TutorialManager::IsPhaseComplete(kFirstGiftPhase);
    // For the first gift the number collected is replaced by the number required, whatever the
    // player picked up.
    if (isFirstGift && _giftRequiredBoxes) _collectedBonusBox = *_giftRequiredBoxes;
    // An amount above the song's BonusTiles is dropped, not capped: with 40 tiles, 40 gold is
    // passed on as 40, but 41 becomes 0.
    const int bonusGold = _playUI->GetBonusNoteGold() <= _playMusicInfo->BonusTiles ? _playUI->GetBonusNoteGold() : 0;

    const PlayDataResult result = PlayDataManager::IngameProc().InGameResult(
        _playMusicInfo->Index, _playUI->Score(), _playUI->GetStar(), bonusGold, IsHighlight(), _collectedBonusBox);
    GameEnd();
    ClearPlayData();

    const bool isSettled = result == PlayDataResult::Success;
    if (!isSettled) Log::Error("The result of song {} could not be settled", _playMusicInfo->Index);
    if (isSettled && !IsHighlight()) LogSongEnd(isFirstPlay);
    if (isSettled && IsHighlight()) return TellHighlightEnd();
    if (!isSettled || !_resultPopup) PlayExit::ToLobby();
}

// A try has no result to show, so the player is told what it was before the lobby comes back.
void GameModeManager::TellHighlightEnd() const {
    const std::string text = LanguageUtility::GetDescriptionFormat("HIGHLIGHT_END_MSG", _playMusicInfo->Title(),
                                                                   GroupDigits(_playUI->Score()));
    MessageBoxUtility::MessageBoxConfirm(text, &PlayExit::ToLobby, &PlayExit::ToLobby);
}

void GameModeManager::LogSongEnd(bool isFirstPlay) const {
    const AnalyticsManager& analytics = AnalyticsManager::Instance();
    const PlayerInfoData& player = DataManager::PlayerInfo;
    const int stars = _playUI->GetStar();
    if (isFirstPlay) analytics.LogEvent(fmt::format("FirstPlayStarResult_{}", stars));
    analytics.LogLevelEnd(_playMusicInfo->Index, player.FloorLevel, stars, player.CurrGameMode,
                          MissionOutcome(_playMusicInfo->Index, _playUI->Score()));
}

// Highlight plays are left out, since SettleSong answers them with a message box. Without a popup
// it does nothing, and SettleSong goes to the lobby itself.
void GameModeManager::RecvIngameResultData(const InGameResultData& result) {
    if (!_resultPopup || result.isHighLightPlay) return;
    const auto next = [](GameModeManager& self, int index, bool isSecret) {
        // The tap is answered at once with the loading sign, which stays while the coins fly and until the next song
        // is on its way or refused.
        const Task start = self.StartTask(self.NextMusicStart(index, isSecret));
        LoadingBlockUtility::Loading(self.GetNode(), {[start] { return start.IsDone(); }});
    };
    _resultPopup->SetActive(true);
    _resultPopup->Open(result, Bind(this, &GameModeManager::HidePlayField), Bind(this, next));
    LevelCompletedEvent::LevelCompleted();
}

void GameModeManager::HidePlayField() {
    _noteGroup->SetActive(false);
    _mainCanvas->SetActive(false);
}

// Each early exit ends the task that the loading sign watches, so a refusal also takes the sign
// away. A secret song skips the gold check, the animation and the charge.
Routine GameModeManager::NextMusicStart(int musicindex, bool isSecret) {
    co_await Wait::Seconds(kNextSongDelay);
    // Tested before anything is charged or selected.
    if (!MusicInfoUtility::GetMusicInfoData(musicindex)) {
        Log::Error("There is no song {} to play next", musicindex);
        co_return PlayExit::ToLobby();
    }
    const bool isRetry = musicindex == _playMusicInfo->Index;

    if (isSecret) {
        if (PlayDataManager::LobbyProc().SecretBoxAdsPlay(musicindex) != PlayDataResult::Success) co_return;
        LogSongStart(musicindex, isRetry);
        co_return PlayExit::ToNextSong();
    }

    const int cost = CurrentPlayCost();
    // Gold equal to the cost is enough. This only spares the player a pointless animation;
    // PlayGameUseGold, called after the wait, has the final say.
    if (DataManager::PlayerInfo.Gold() < cost) co_return;
    ShowSpending(cost);
    co_await Wait::Seconds(kSpendingSeconds);

    // The top bar hears of the spending, and changes the scene.
    if (PlayDataManager::LobbyProc().PlayGameUseGold(cost) != PlayDataResult::Success) co_return;
    const bool isMarbleMission = IsChallengeChosen() && musicindex == DataManager::MissionInfo.MarbleMissionMusicIndex;
    // Selection, closing and logging come after the charge has succeeded, so a refused one leaves
    // the earlier selection and the popup as they were.
    DataManager::InGameInfo.SetSelectedMusicIndex(musicindex, false, false, isMarbleMission);
    _resultPopup->Close();
    LogSongStart(musicindex, isRetry);
}

// Only shows gold flying to the button that was tapped; the charge itself is made by
// NextMusicStart. Without a GoodsGetManager nothing is shown, yet the caller still waits its full
// time.
void GameModeManager::ShowSpending(int gold) const {
    const auto goods = GoodsGetManager::Instance();
    if (!goods) return;
    goods->SetGoodsUseAnimation(GoodsType::Gold, GoodsUseType::PLAY_LEVEL, Vec2(0),
                                _resultPopup->UseGoldTarget()->Position(), gold, false, false, false);
    goods->StartGoodsUseAnimation();
}

} // namespace KVRT::GameMode
