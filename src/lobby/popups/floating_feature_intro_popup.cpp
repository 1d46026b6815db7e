/*
 * Introduces a lobby feature by flying its icon to the target node. Open picks the icon, and
 * PlayIntro builds one sequence that fades the popup in, starts taking input, moves the icon and
 * ends in ClosePopUp. The node is destroyed there, so each showing needs a new popup.
 */
#include "lobby/popups/floating_feature_intro_popup.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"

namespace KVRT {
namespace {

constexpr float kFadeIn = 0.5f, kStartScale = 1.5f;

} // namespace

void FloatingFeatureIntroPopup::Open(Type type, Ref<Node> target) {
    // Both icons are hidden first, so that only the chosen one is seen.
    rouletteTransform->SetActive(false);
    giftTransform->SetActive(false);
    switch (type) {
        case Type::FreeGift: PlayIntro(giftTransform, target); break;
        case Type::Roulette: PlayIntro(rouletteTransform, target); break;
    }
}

void FloatingFeatureIntroPopup::PlayIntro(Ref<Node> icon, Ref<Node> target) {
    _isShowing = true;
    GetNode().SetActive(true);
    bgImage->SetAlpha(1);
    icon->SetActive(true);
    icon->SetScale(kStartScale);
    // Without a target the icon shrinks where it stands.
    const Vec3 destination = target ? target->Position() : icon->Position();
    // The joined tweens run together with the move: at the default time the fade takes 0.5 seconds
    // and the flight 0.8, so the popup closes after 1.3.
    _sequence = Tween::Sequence(this)
                    .Append(Tween::Alpha(canvasGroup, 1.f, kFadeIn))
                    .AppendCallback(Bind(this, &FloatingFeatureIntroPopup::TakeInput))
                    .Append(Tween::Move(icon, destination, animationTime))
                    .Join(Tween::Scale(icon, 1.f, animationTime).Ease(animationEase))
                    .Join(Tween::Alpha(bgImage, 0.f, animationTime).Ease(animationEase))
                    .AppendCallback(Bind(this, [](FloatingFeatureIntroPopup& self) { self.ClosePopUp(); }));
}

// It stops touches only once it is there to see, so that the player is never held by an empty screen.
void FloatingFeatureIntroPopup::TakeInput() {
    canvasGroup->SetBlocksRaycasts(true);
    canvasGroup->SetInteractable(true);
}

void FloatingFeatureIntroPopup::ClosePopUp(bool) {
    _isShowing = false;
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetInteractable(false);
    GetNode().Destroy();
}

} // namespace KVRT
