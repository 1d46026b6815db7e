#pragma once

#include <string>

#include "core/app/common_behaviour.h"
#include "core/sound/fx_sound.h"
#include "data/play_data/play_data_callback.h"
#include "data/state/saturating.h"
#include "engine/tween/tween.h"

namespace engine {
class SkeletonGraphic;
class Text;
} // namespace engine

namespace KVRT {

// One amount on the top bar. What it shows may lag behind a gain: a reward's flying icons add to it as they land.
class GoodsCounter : public CommonBehaviour, public IPlayDataCallbackBase {
public:
    // `complete` runs at the end of a count, so not when the amount is unchanged or `isAnimation` is off.
    void SetUI(int value, bool isAnimation = false, Action<> complete = {});
    void Add(int addValue, bool isAnimation, Action<> complete = {});
    // Shows the player's amount.
    void RefreshUI(bool isAnimation = false) { SetUI(StoredAmount(), isAnimation); }
    // Shows the player's amount less what a reward's icons have still to bring, at once.
    void ShowBalance(int stillToLand) { SetUI(SaturatingSum(StoredAmount(), -stillToLand)); }
    int ShownAmount() const { return _count; }
    // Icons are about to bring `amount`. If a result has just announced that very gain, it is left to them.
    void ExpectIcons(int amount);

    // An effect runs until `StopGetAnimation`, and meanwhile no other starts.
    void StartGetAnimation();
    void StartUseAnimation(Action<> complete = {});
    void StopGetAnimation();
    bool IsEffectRunning() const { return isStart; }

    virtual std::string GetCurrencyString(int value) const = 0;
    Vec3 IconPosition() const { return _iconTr->Position(); }

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { RemovePlayDataBaseCallback(); }

    Ref<Node> EffectTr; // where the bursts of landing icons go
    Ref<Node> _iconTr;
    Ref<Text> _text;
    Ref<SkeletonGraphic> _getSpine, _bgSpine;
    Ref<Node> _scaleGroup;
    float _countAnimationTime = 0.1f;
    float _countAnimationScaleValue = 1.1f;

protected:
    virtual int StoredAmount() const = 0;

    // The two answers to a result: count to the player's amount under the get effect, or under the use effect.
    void ShowGain(FXSound sound);
    void ShowSpending();

private:
    void CountAnimation(int current, int next, Action<> complete);
    void FinishCount();
    void Draw(int value);

    int _count = 0; // where the text is heading
    int _drawn = 0; // what the text shows
    bool isStart = false;
    Tween _countTween;
    bool _isCounting = false;
    Event<> _countComplete;
    int _announcedGain = 0; // by a result in this frame
};

} // namespace KVRT
