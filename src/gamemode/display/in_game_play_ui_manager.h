/*
 * Declares the play screen's display component together with the numbers it keeps for the running
 * song. Init comes first; after it, setters store a total and show it, and the getters read the
 * totals back without touching the screen. Most per-song numbers sit in Counts and Mission, which
 * Init replaces whole, so a number added there needs no reset of its own.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app/common_behaviour.h"
#include "data/state/game_mode_type.h"
#include "data/tables/reward_type.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class ParticleEmitter;
class SkeletonGraphic;
class Sprite;
class Text;
} // namespace engine

namespace KVRT {
class ChallengeItem;
class ChallengeItemTooltip;
struct MusicInfoCSVData;
namespace UI {
class TextCountAnimation;
}
} // namespace KVRT

namespace KVRT::GameMode {

class GameModeSettingManager;

// The play screen's display, and the holder of the running song's counters. The game mode decides what happens.
class InGamePlayUIManager : public CommonBehaviour {
public:
    // Only Score shows a score counter; every other value hides it. None never schedules a return
    // to Score, even when asked to.
    enum class CenterTextType { None, Score, StarPoint, Message, MissionClear };
    // At most one of the three groups is visible, and None hides them all.
    enum class RightTextType { None, BonusPoint, BonusBox, MaterialBox };
    enum class PotionAniState { None, Get, Idle, Warn, Miss };

    // One of the counters that take turns on the right.
    struct BonusGroup {
        Ref<Node> group, icon;
        Ref<TextCountAnimation> counter;
        Ref<ParticleEmitter> particles;
    };

    // Null until Init finds the song, and null again after an Init that doesn't.
    const MusicInfoCSVData* MusicInfo() const { return _musicInfo; }
    float StartBpm() const { return _startBpm; }
    float TargetBpm() const { return _targetBpm; }
    int Score() const { return _counts.score; }
    int GetStar() const { return _counts.stars; }
    int GetBonusNoteGold() const { return _counts.bonusGold; }
    int GetBonusBox() const { return _counts.bonusBoxes; }
    int GetMaterialBox() const { return _materialBoxes; }
    int BpmChangeStep() const { return _counts.bpmStep; }
    int InflectStepBpmChange() const { return _counts.inflectedSteps; }
    int LastHitNoteIndex() const { return _counts.lastHitNote; }
    int JudgeMentOutNoteIndex() const { return _counts.judgedOutNote; }
    int ContinueCount() const { return _counts.continues; }
    int AngelWingCount() const { return _counts.angelWings; }
    bool IsVaildAngelWing() const { return _isVaildAngelWing; }
    // Read from the icon at Init, so it is zero before that; the box's size is twice that of its
    // icon.
    Vec2 GetBonusGoldEndSize() const { return _bonusGoldEndSize; }
    Vec2 GetBonusBoxEndSize() const { return _bonusBoxEndSize; }
    Ref<Node> BonusIconObject() const { return _bonusGold.icon; }
    Ref<Node> MaterialIconObject() const { return _materialBox.icon; }

    void SetLastHitNoteIndex(int index) { _counts.lastHitNote = index; }
    void SetJudgeMentOutNoteIndex(int index) { _counts.judgedOutNote = index; }
    // The next clear-mode step raises this before reading the table: after SetBpmChange(2) it
    // looks up BpmStep[3].
    void SetBpmChange(int step) { _counts.bpmStep = step; }
    void AddContinueCount() { ++_counts.continues; }
    void ClearContinueCount() { _counts.continues = 0; }
    void AddAngelWingCount() { ++_counts.angelWings; }
    void ClearAngelWingCount() { _counts.angelWings = 0; }

    void Init(int musicIndex, GameModeType mode);
    // Works out the next `TargetBpm`.
    void NextStepEventSpeedUp(bool clearMode, bool slowdown);

    // Takes the total so far, not the points just won; the star and bonus setters work the same
    // way.
    void SetScore(int score, bool animate);
    void SetPoint(int stars, bool autoReturn);
    void PointAppearAction();
    // autoReturn matters only for a type that hides the score, and not for None.
    void ChangeCenterState(CenterTextType type, bool autoReturn);

    void SetBonusNoteGold(int count, bool animate);
    void SetBonusBox(int count, bool animate);
    void SetMaterialBox(int count, bool animate);
    void ActiveRightGroup(RightTextType type);
    void StartBonusAction();
    void StopBonusAction();
    void SetAngleWing(Action<> complete);

    // Challenge mode: in_game_play_ui_challenge.cpp.
    void SetChallengeItem();
    static int GetChallengeItemCount(RewardType type);
    void SetChallengeItemTooltip(Ref<Node> anchor, const std::string& text, bool show);
    void SetActiveChallengeGroup(bool active);
    void SetChallengeGauge(float fraction, bool animate);
    float GetChallengeGaugeValue() const;
    void SetChallengeActionGauge(float start, float end, float duration, Action<> complete);
    // The state it already has is ignored, and `complete` with it.
    void SetPotionAniState(PotionAniState state, Action<> complete = {});
    void SetPotionTwinkle(bool shown);
    void SetMissionClear();
    void SetGameover(Action<> complete);

    Ref<GameModeSettingManager> _settings;
    Ref<Node> _clearScoreGroup, _challengeScoreGroup, _missionScoreGroup, _goalGroup;
    Ref<TextCountAnimation> _clearScore, _challengeScore, _missionScore;
    Ref<Text> _missionGoalText, _goalScoreText, _goalDescText;
    BonusGroup _bonusGold, _bonusBox, _materialBox;
    Ref<SkeletonGraphic> _rankSpine;
    Ref<Node> _bonusTimeBanner, _confetti;

    Ref<Node> _challengeInfoGroup, _challengeItemGroup;
    Ref<SkeletonGraphic> _potionSpine, _potionTwinkleSpine;
    Ref<Image> _challengeGauge, _actionGauge;
    std::shared_ptr<Sprite> _greenGaugeSprite, _redGaugeSprite;
    std::vector<Ref<ChallengeItem>> _challengeItems;
    std::vector<std::shared_ptr<Sprite>> _challengeItemSprites;
    Ref<ChallengeItemTooltip> _challengeItemTooltip;

    Ref<Node> _gameoverGroup, _clearGroup, _angelWingGroup, _angelWingIcon;
    Ref<SkeletonGraphic> _gameoverSpine, _clearSpine, _angelWingSpine;

    float _changeBonusDelay = 0.8f; // from the bonus-time banner to the confetti
    float _warningValue = 0.1f;     // the gauge warns at or below this
    float _bonusActiveTime = 2;     // a bonus counter stays this long after its last change
    // The icon jumps to this scale and shrinks back to 1.
    float _bonusIconPopScale = 1.2f;

private:
    // What starts over with every song.
    struct Counts {
        int score = 0, stars = 0, bonusGold = 0, bonusBoxes = 0;
        // bpmStep counts clear-mode speed-ups. inflectedSteps counts, in any mode, those that
        // reach the threshold, and divides their increase: with AddBpm 10 the third one adds 4.
        int bpmStep = 0, inflectedSteps = 0;
        int lastHitNote = 0, judgedOutNote = 0;
        int continues = 0, angelWings = 0;
    };
    // A goal passes through two flags because its counter outlives the moment it is reached: with
    // goalScore 50, a score of 50 sets isAnnounced, yet IsChasingGoal stays true and the mission
    // counter keeps taking scores until isCleared is set.
    struct Mission {
        bool isOpen = false;
        int goalScore = 0, level = 0;
        bool isAnnounced = false; // the goal was reached
        bool isCleared = false;   // and its banner is over
    };

    bool IsChallenge() const { return _gameMode == GameModeType::ChallengeMode; }
    bool IsChasingGoal() const { return IsChallenge() && _mission.isOpen && !_mission.isCleared; }
    // Gives the counter in use right now. The answer changes once a mission is cleared, so ask
    // again rather than keep the reference.
    TextCountAnimation& ScoreCounter() const;
    void HideEverything();
    void ShowBonus(RightTextType type, const BonusGroup& bonus, int count, bool animate);
    Routine HideBonusLater();
    void StartConfetti();

    static Mission MissionOf(int musicIndex);
    void InitChallenge();
    void EndMissionClear();

    const MusicInfoCSVData* _musicInfo = nullptr;
    GameModeType _gameMode = GameModeType::ClearMode;
    // _startBpm stays as Init set it, while _targetBpm moves with each speed-up and is capped at
    // 1000.
    float _startBpm = 0, _targetBpm = 0;
    Counts _counts;
    // Outside Counts, so a new song keeps the old total until SetMaterialBox replaces it.
    int _materialBoxes = 0;
    Mission _mission;
    // False in challenge mode whatever the player's data says, and false again once the wing's
    // animation has ended.
    bool _isVaildAngelWing = false;
    Vec2 _bonusGoldEndSize{0}, _bonusBoxEndSize{0};

    // Remembers what the centre is meant to show; SetScore lets a new count animate only while
    // this is Score.
    CenterTextType _centerType = CenterTextType::None;
    // When the centre last changed to something other than the score; SetScore measures from here
    // whether it may return early.
    double _centerChangeTime = 0;
    PotionAniState _potionState = PotionAniState::None;
    // Held so that a newer bonus can restart the hide timer and StopBonusAction can cancel
    // confetti that hasn't started.
    Task _bonusTimeOut, _confettiDelay;

    WIRED(_settings, _clearScoreGroup, _challengeScoreGroup, _missionScoreGroup, _goalGroup, _clearScore,
          _challengeScore, _missionScore, _missionGoalText, _goalScoreText, _goalDescText, _rankSpine, _bonusTimeBanner,
          _confetti, _challengeInfoGroup, _challengeItemGroup, _potionSpine, _potionTwinkleSpine, _challengeGauge,
          _actionGauge, _challengeItems, _challengeItemTooltip, _gameoverGroup, _clearGroup, _angelWingGroup,
          _angelWingIcon, _gameoverSpine, _clearSpine, _angelWingSpine)
};

} // namespace KVRT::GameMode
