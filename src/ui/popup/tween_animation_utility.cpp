#include "ui/popup/tween_animation_utility.h"

#include "engine/canvas/image.h"

namespace KVRTUtility {
namespace {

float FullAlpha(float alpha) {
    return alpha == 0 ? TweenAnimationUtility::POP_MAX_ALPHA_VALUE : alpha;
}

void ShowBackdrop(Image& bg, float alpha) {
    bg.SetAlpha(alpha);
    bg.SetActive(true);
}

} // namespace

Tween TweenAnimationUtility::OpenPopUpTween(NodeArg uiGroup, Ref<Image> bg, float alpha, Action<> doneCallback,
                                            float durationTime, Ease easeType, bool ignoreTimeScale) {
    const Ref<Node> group = uiGroup.node;
    if (!group) return {};
    group->SetScale(0);
    group->SetActive(true);
    if (bg) ShowBackdrop(*bg, 0);

    const auto step = [bg, full = FullAlpha(alpha)](Node& self, float share) {
        self.SetScale(share);
        if (bg) bg->SetAlpha(full * share);
    };
    return Tween::Value(0, 1, durationTime, Bind(group, step))
        .Ease(easeType)
        .Unscaled(ignoreTimeScale)
        .OnComplete(std::move(doneCallback));
}

Tween TweenAnimationUtility::ClosePopUpTween(NodeArg uiGroup, Ref<Image> bg, float alpha, Action<> doneCallback,
                                             float durationTime, Ease easeType, bool ignoreTimeScale, bool IsDealy,
                                             float delayTime) {
    const Ref<Node> group = uiGroup.node;
    if (!group) return {};
    if (!IsDealy || !bg) group->SetActive(false);
    if (!bg) {
        doneCallback();
        return {};
    }
    ShowBackdrop(*bg, FullAlpha(alpha));

    const auto finish = [group, bg, doneCallback] {
        CallGuarded(doneCallback);
        // A popup that has been opened again needs its backdrop.
        const bool reopened = group && group->IsActiveSelf();
        if (bg && !reopened) bg->SetActive(false);
    };
    const Tween fade =
        Tween::Alpha(bg, FullAlpha(alpha), 0, durationTime).Ease(easeType).Unscaled(ignoreTimeScale).OnComplete(finish);
    return IsDealy ? fade.Delay(delayTime).OnStart(Bind(group, &Node::SetActive, false)) : fade;
}

} // namespace KVRTUtility
