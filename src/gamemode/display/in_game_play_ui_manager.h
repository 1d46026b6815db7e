#pragma once

#include <string>

#include "core/app/common_behaviour.h"
#include "data/state/game_mode_type.h"

namespace KVRT::GameMode {

// The play screen's display, and the holder of the running song's counters.
class InGamePlayUIManager : public CommonBehaviour {
public:
    enum class PotionAniState { None, Get, Idle, Warn, Miss };

    float TargetBpm() const;
    int Score() const;
    int GetStar() const;
    int GetBonusNoteGold() const;
    int GetBonusBox() const;
    int LastHitNoteIndex() const;
    int JudgeMentOutNoteIndex() const;
    int ContinueCount() const;
    int AngelWingCount() const;
    bool IsVaildAngelWing() const;
    Vec2 GetBonusGoldEndSize() const;
    Vec2 GetBonusBoxEndSize() const;
    Ref<Node> BonusIconObject() const;

    void Init(int musicIndex, GameModeType mode);
    void SetScore(int score, bool animate);
    void SetPoint(int stars, bool autoReturn);
    void PointAppearAction();
    void SetBonusNoteGold(int count, bool animate);
    void SetBonusBox(int count, bool animate);
    void StartBonusAction();
    void NextStepEventSpeedUp(bool clearMode, bool slowdown);
    void SetGameover(Action<> complete);
    void SetAngleWing(Action<> complete);

    void SetChallengeItem();
    void SetChallengeItemTooltip(Ref<Node> anchor, const std::string& text, bool show);
    void SetActiveChallengeGroup(bool active);
    void SetChallengeGauge(float fraction, bool animate);
    float GetChallengeGaugeValue() const;
    void SetChallengeActionGauge(float start, float end, float duration, Action<> complete);
    void SetPotionAniState(PotionAniState state, Action<> complete = {});
    void SetPotionTwinkle(bool shown);

    void SetLastHitNoteIndex(int index);
    void SetJudgeMentOutNoteIndex(int index);
    void SetBpmChange(int step);
    void AddContinueCount();
    void AddAngelWingCount();
};

} // namespace KVRT::GameMode
