/*
 * The challenge part of the in-game screen: items, gauge, potion, mission goal and game over.
 * InitChallenge sets up the starting view, and the other methods change it as play goes on. Longer
 * effects are Spine animations or tweens whose completion callbacks do the follow-up work, such as
 * hiding a group or calling the caller's `complete`. The potion's state is kept in _potionState,
 * so that repeated requests do not restart its animation.
 */
#include "data/queries/language_utility.h"
#include "data/queries/mission_queries.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "gamemode/display/challenge_item.h"
#include "gamemode/display/challenge_item_tooltip.h"
#include "gamemode/display/in_game_play_ui_manager.h"
#include "gamemode/sound/sound_manager.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/text_count_animation.h"

namespace KVRT::GameMode {
namespace {

// Separate from track 0, where InitChallenge leaves the idle loop running beneath the other potion
// animations.
constexpr int kPotionTrack = 1;

} // namespace

InGamePlayUIManager::Mission InGamePlayUIManager::MissionOf(int musicIndex) {
    const auto& missions = DataManager::MissionInfo;
    Mission mission;
    mission.isOpen = missions.ChallengeMissionInfo.IsChallengeMission(musicIndex, mission.goalScore, mission.level);
    // Checked second, so that the marble goal replaces a challenge goal when both apply to the
    // song.
    if (DataManager::InGameInfo.IsMarbleSongPlay(musicIndex, missions, true)) {
        mission.isOpen = true;
        mission.goalScore = missions.MarbleMissionGoalScore;
    }
    return mission;
}

void InGamePlayUIManager::InitChallenge() {
    SpineUtility::SetAnimationSkin(_rankSpine, "Challenge");
    SetChallengeItem();
    // Starts the gauge full and, without animation, leaves the potion's state alone.
    SetChallengeGauge(1, false);
    _actionGauge->SetFillAmount(0);
    _challengeInfoGroup->SetActive(true);
    // Must follow SetChallengeItem, which decides for each button whether it is active. The group
    // stays hidden when no button has anything to offer.
    _challengeItemGroup->SetActive(
        std::ranges::any_of(_challengeItems, [](auto item) { return item->IsActiveSelf(); }));
    _challengeScoreGroup->SetActive(true);
    SpineUtility::SetAnimation(_potionSpine, 0, "Idle", true);
    // What follows concerns the mission goal alone; a song without a mission is fully set up by
    // now.
    if (!_mission.isOpen) return;

    _goalGroup->SetActive(true);
    _goalScoreText->SetText(std::to_string(_mission.goalScore));
    _goalDescText->SetText(LanguageUtility::GetDescription("MISSION_CHALLENGE_SCORE"));
    _missionScoreGroup->SetActive(true);
}

void InGamePlayUIManager::SetChallengeItem() {
    size_t slot = 0;
    for (const auto* row : ChallengeItemDataUtility::ChallengeItemTableData()) {
        // Stops at the shorter of the two lists, so with three buttons and four sprites only the
        // first three table rows are used.
        if (slot >= std::min(_challengeItems.size(), _challengeItemSprites.size())) break;
        const auto type = RewardType(row->RewardType);
        _challengeItems[slot]->SetItem(row->Index, row->ShopIndex, type, _challengeItemSprites[slot],
                                       GetChallengeItemCount(type), LanguageUtility::GetDescription(row->ItemDesc));
        ++slot;
    }
}

int InGamePlayUIManager::GetChallengeItemCount(RewardType type) {
    const auto& player = DataManager::PlayerInfo;
    switch (type) {
        case RewardType::SuperRecoveryPotion: return player.SuperRecoveryPotion;
        case RewardType::BombRemovalItem: return player.BombRemovalItem;
        case RewardType::SlowdownItem: return player.SlowdownItem;
        case RewardType::EnduranceItem: return player.EnduranceItem;
        // Any other type counts as not owned, so its button can only offer a sale or stay hidden.
        default: return 0;
    }
}

void InGamePlayUIManager::SetChallengeItemTooltip(Ref<Node> anchor, const std::string& text, bool show) {
    _challengeItemTooltip->SetTooltip(anchor, text, show);
}

void InGamePlayUIManager::SetActiveChallengeGroup(bool active) {
    _challengeItemGroup->SetActive(active);
}

void InGamePlayUIManager::SetChallengeGauge(float fraction, bool animate) {
    // The limit itself already counts as a warning. The sprite follows at each call, but the
    // potion reacts only when `animate` is set.
    const bool warns = fraction <= _warningValue;
    _challengeGauge->SetFillAmount(fraction);
    _challengeGauge->SetSprite(warns ? _redGaugeSprite : _greenGaugeSprite);
    if (animate) SetPotionAniState(warns ? PotionAniState::Warn : PotionAniState::Idle);
}

float InGamePlayUIManager::GetChallengeGaugeValue() const {
    return _challengeGauge->FillAmount();
}

void InGamePlayUIManager::SetChallengeActionGauge(float start, float end, float duration, Action<> complete) {
    const auto finish = [complete](Image& bar) {
        // The bar is emptied before `complete` runs, so a new run started from there is not wiped.
        bar.SetFillAmount(0);
        complete();
    };
    _actionGauge->SetFillAmount(start);
    Tween::Fill(_actionGauge, end, duration).Ease(Ease::Linear).OnComplete(Bind(_actionGauge, finish));
}

void InGamePlayUIManager::SetPotionAniState(PotionAniState state, Action<> complete) {
    // The exchange stores the new state even when nothing is played. After None, a request for
    // Idle is therefore a change again and queues its loop. A repeated state returns without
    // calling `complete`.
    if (std::exchange(_potionState, state) == state || state == PotionAniState::None) return;
    if (state == PotionAniState::Idle || state == PotionAniState::Warn) {
        const auto name = state == PotionAniState::Idle ? "Idle" : "Warn";
        // These loops have no end to report, so `complete` is not used for them.
        return SpineUtility::AddAnimation(_potionSpine, kPotionTrack, name, true, {.isTrack = true});
    }
    // `complete` runs while the state is still Get or Miss. Idle is then only recorded, not
    // played, so a later low gauge counts as a change and starts the Warn loop.
    const auto end = [complete](InGamePlayUIManager& self) {
        complete();
        self._potionState = PotionAniState::Idle;
    };
    _potionSpine->Reset();
    SpineUtility::SetAnimation(_potionSpine, kPotionTrack, state == PotionAniState::Get ? "Get" : "Miss", false,
                               {.isTrack = true, .complete = Bind(this, end)});
}

void InGamePlayUIManager::SetPotionTwinkle(bool shown) {
    _potionTwinkleSpine->SetActive(shown);
}

// The first half of the change from the mission's counter to the normal score; EndMissionClear
// does the rest once the intro has played.
void InGamePlayUIManager::SetMissionClear() {
    _missionScoreGroup->SetActive(false);
    ChangeCenterState(CenterTextType::MissionClear, true);
    _clearGroup->SetActive(true);
    SoundManager::Instance().Play(FXSound::ChallengeMissionClear);
    SpineUtility::SetAnimation(_clearSpine, 0, "Intro", false,
                               {.complete = Bind(this, &InGamePlayUIManager::EndMissionClear)});
}

void InGamePlayUIManager::EndMissionClear() {
    // Set when the animation ends, not when the goal is reached.
    _mission.isCleared = true;
    _clearGroup->SetActive(false);
    // So far the mission's counter has kept the score.
    _challengeScore->SetCount(_counts.score, false);
    _challengeScoreGroup->SetActive(true);
}

void InGamePlayUIManager::SetGameover(Action<> complete) {
    _gameoverGroup->SetActive(true);
    SoundManager::Instance().Play(FXSound::ChallengeGameEnd);
    // `complete` runs while the game over group is still up, so whatever it shows is in place
    // before the group goes.
    const auto end = [complete](InGamePlayUIManager& self) {
        complete();
        self._gameoverGroup->SetActive(false);
    };
    SpineUtility::SetAnimation(_gameoverSpine, 0, "Intro", false, {.complete = Bind(this, end)});
}

} // namespace KVRT::GameMode
