#include "ui/top_bar/goods_counter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/util/sound_manager_entry_extension.h"
#include "data/state/saturating.h"
#include "engine/canvas/text.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

// The icon swings once for each unit gained, up to this.
constexpr std::int64_t kMostHalfWaves = 15;

} // namespace

void GoodsCounter::OnStart() {
    AddPlayDataBaseCallback();
    RefreshUI();
    // A bar that first shows while icons are set to fly shows what they will count up from, as it does later.
    if (const auto bar = CommonTopUIPopup::Instance()) bar->UpdateUI();
}

void GoodsCounter::OnFrame() {
    _announcedGain = 0;
    // A scene change kills every tween, and the bar outlives it.
    if (!_countTween) FinishCount();
}

void GoodsCounter::SetUI(int value, bool isAnimation, Action<> complete) {
    _count = value;
    // A new count starts from what the text shows: the amount an older count was heading for was never drawn.
    if (isAnimation) return CountAnimation(_drawn, value, std::move(complete));
    FinishCount();
    Draw(_count);
}

void GoodsCounter::Draw(int value) {
    _drawn = value;
    _text->SetText(GetCurrencyString(value));
}

// The goods were granted before their icons flew: a count moves towards the balance, and never past it, also where
// the counter read the balance before the icons landed (a row shown for the flight, a share rounded up).
void GoodsCounter::Add(int addValue, bool isAnimation, Action<> complete) {
    const int stored = StoredAmount();
    const int next = std::clamp(SaturatingSum(_count, addValue), std::min(_count, stored), std::max(_count, stored));
    SetUI(next, isAnimation, std::move(complete));
}

void GoodsCounter::ExpectIcons(int amount) {
    const int announced = std::min(amount, _announcedGain);
    if (announced <= 0) return;
    _announcedGain -= announced;
    SetUI(_count - announced);
}

void GoodsCounter::CountAnimation(int current, int next, Action<> complete) {
    if (current == next) {
        FinishCount();
        return;
    }
    // The newest count takes over the text, and owes the older one its completion.
    _countTween.Kill();
    if (complete) _countComplete.Add(std::move(complete));
    _isCounting = true;

    const auto step = [current, change = std::int64_t(next) - current](GoodsCounter& self, float t) {
        self.Draw(int(current + std::int64_t(double(change) * t)));
        const auto wave = float(std::sin(double(std::min(change, kMostHalfWaves)) * t * std::numbers::pi));
        self._scaleGroup->SetScale(1 + (self._countAnimationScaleValue - 1) * wave);
    };
    _countTween =
        Tween::Value(0, 1, _countAnimationTime, Bind(this, step)).OnComplete(Bind(this, &GoodsCounter::FinishCount));
}

void GoodsCounter::FinishCount() {
    if (!std::exchange(_isCounting, false)) return;
    _countTween.Kill();
    Draw(_count);
    _scaleGroup->SetScale(1);
    Event<> waiting = _countComplete;
    _countComplete.Clear();
    waiting();
}

void GoodsCounter::StartGetAnimation() {
    if (isStart || !_getSpine || !_bgSpine) return;
    SpineUtility::SetAnimation(_getSpine, 0, "Get", true, {.isBlend = true});
    StartUseAnimation();
}

void GoodsCounter::StartUseAnimation(Action<> complete) {
    if (isStart || !_bgSpine) return;
    isStart = true;
    _bgSpine->SetActive(true);
    SpineUtility::SetAnimation(_bgSpine, 0, "Idle", true, {.isBlend = true, .complete = std::move(complete)});
}

void GoodsCounter::StopGetAnimation() {
    if (!std::exchange(isStart, false)) return;
    SpineUtility::StopAnimation(_getSpine);
    SpineUtility::StopAnimation(_bgSpine);
    _bgSpine->SetActive(false);
}

void GoodsCounter::ShowGain(FXSound sound) {
    SoundManagerEntryExtension::Play(sound);
    const int stored = StoredAmount();
    // With nothing to count, nothing would end the effect.
    if (stored == _count) return;
    _announcedGain = SaturatingSum(_announcedGain, Saturate(std::int64_t(stored) - _count));
    StartGetAnimation();
    SetUI(stored, true, Bind(this, &GoodsCounter::StopGetAnimation));
}

void GoodsCounter::ShowSpending() {
    StartUseAnimation(Bind(this, &GoodsCounter::StopGetAnimation));
    RefreshUI(true);
}

} // namespace KVRT
