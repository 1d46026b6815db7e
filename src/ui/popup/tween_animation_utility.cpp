/*
 * Makes the tweens that grow a popup's group and fade its backdrop, and wraps them in a transition
 * that can finish without them. A transition keeps a record of the move under way; the tween's end
 * and `Settle` both finish through that record, and its flag lets `done` run once. Starting
 * another move replaces the record, which cuts the old tween off from its callback.
 */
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
    // Scale and backdrop are set to 0 before they become visible, or the popup could flash at its
    // last size and shade.
    group->SetScale(0);
    group->SetActive(true);
    if (bg) ShowBackdrop(*bg, 0);

    // One value drives both. Halfway, with an `alpha` of 0.8, the group is at scale 0.5 and the
    // backdrop at 0.4; an `alpha` of 0 resolves to 0.6 and gives 0.3 there.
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
    // The delay hangs on the backdrop's tween, so without a backdrop the group is hidden at once
    // even when a delay was asked for.
    if (!IsDealy || !bg) group->SetActive(false);
    if (!bg) {
        doneCallback();
        return {};
    }
    ShowBackdrop(*bg, FullAlpha(alpha));

    // The callback runs first because it may open the popup again; only then does the group's
    // active flag tell whether the backdrop is still wanted.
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

// One open or close, with all that is needed to finish it by hand.
struct PopupTransition::Move {
    bool closing = false;
    Ref<Node> group;
    Ref<Image> bg;
    float alpha = 0;
    Action<> done;
    bool ended = false;

    void End() {
        // The flag is set and `done` taken out before the call, so a second end, or one reached
        // from inside `done`, runs nothing.
        if (!std::exchange(ended, true)) CallGuarded(std::exchange(done, {}));
    }
};

void PopupTransition::Open(NodeArg uiGroup, Ref<Image> bg, float alpha, Action<> done, bool ignoreTimeScale) {
    Start(std::make_shared<Move>(Move{false, uiGroup.node, bg, alpha, std::move(done)}), ignoreTimeScale);
}

void PopupTransition::Close(NodeArg uiGroup, Ref<Image> bg, float alpha, Action<> done, bool ignoreTimeScale) {
    Start(std::make_shared<Move>(Move{true, uiGroup.node, bg, alpha, std::move(done)}), ignoreTimeScale);
}

void PopupTransition::Start(std::shared_ptr<Move> move, bool ignoreTimeScale) {
    _tween.Kill();
    // Stored before the tween is made, because a close without a backdrop calls `end` before it
    // returns.
    _move = move;
    // The tween holds the record weakly: once another move has replaced it, a late end finds
    // nothing to run.
    const auto end = [weak = std::weak_ptr(move)] {
        if (const auto move = weak.lock()) move->End();
    };
    using Utility = TweenAnimationUtility;
    _tween = move->closing ? Utility::ClosePopUpTween(move->group, move->bg, move->alpha, end,
                                                      Utility::CLOSE_POP_DURATION_TIME, Ease::Linear, ignoreTimeScale)
                           : Utility::OpenPopUpTween(move->group, move->bg, move->alpha, end,
                                                     Utility::OPEN_POP_DURATION_TIME, Ease::Linear, ignoreTimeScale);
}

void PopupTransition::Settle() {
    // A live tween will finish the move itself, so there is work only when a record is left and
    // its tween is gone.
    if (!_move || _tween) return;
    // Taken out of the member first, so that a move which `done` starts is stored there and not
    // lost.
    const auto move = std::exchange(_move, {});
    // Without a group nothing was started, as with `TweenAnimationUtility`.
    if (move->ended || !move->group) return;
    if (!move->closing) {
        move->group->SetScale(1);
        if (move->bg) move->bg->SetAlpha(FullAlpha(move->alpha));
        return move->End();
    }
    // The same order as in the tween's own finish: callback first, then the test for a popup
    // opened again.
    move->End();
    // A popup that has been opened again needs its backdrop.
    if (move->bg && !(move->group && move->group->IsActiveSelf())) move->bg->SetActive(false);
}

// A move whose tween was killed still counts as moving until `Settle` finishes it. A move that
// ended normally leaves its record behind, so the flag is tested too.
bool PopupTransition::IsMoving() const {
    return _move && !_move->ended;
}

} // namespace KVRTUtility
