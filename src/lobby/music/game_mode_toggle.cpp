/*
 * Shows and flips the player's game mode. The switch keeps no mode of its own: the labels and the
 * animation are read from the player's data each time, so Refresh also picks up a change made
 * elsewhere.
 */
#include "lobby/music/game_mode_toggle.h"

#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "tower/panel/tower_ui.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

constexpr int kChallengeModePhase = 14;

bool IsChallenge() {
    return DataManager::PlayerInfo.CurrGameMode == GameModeType::ChallengeMode;
}

} // namespace

void GameModeToggle::Refresh() {
    SetActive(TutorialManager::IsPhaseComplete(kChallengeModePhase));
    _clearLabel->SetActive(!IsChallenge());
    _challengeLabel->SetActive(IsChallenge());
    SpineUtility::SetAnimation(_gameModeToggleSpine, 0, IsChallenge() ? "On" : "Off", false, {.isBlend = true});
}

void GameModeToggle::Flip() {
    // Anything other than challenge mode flips to challenge mode.
    const GameModeType mode = IsChallenge() ? GameModeType::ClearMode : GameModeType::ChallengeMode;
    // The mode is set before the save and the refresh, since Refresh reads it back from the
    // player's data.
    DataManager::PlayerInfo.SetCurrGameMode(mode);
    OffLineDataManager::Instance().SaveGameData();
    Refresh();
    // The tower panel may not exist at this moment; the change is already stored by then.
    if (const auto panel = TowerUI::Instance()) panel->SetGameModeChange(mode);
}

} // namespace KVRT
