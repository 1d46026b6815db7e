#pragma once

#include "core/app/common_behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace KVRT {

// Shows a new button of the lobby's once: a large copy of its icon flies onto it, and then the popup is gone.
class FloatingFeatureIntroPopup : public CommonBehaviour {
public:
    WIRED(canvasGroup, bgImage, rouletteTransform, giftTransform)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/FloatingFeatureIntroPopup.prefab";
    enum class Type { Roulette, FreeGift };

    void Open(Type type, Ref<Node> target);
    void ClosePopUp(bool isUnconditional = false);
    bool IsShowing() const { return _isShowing; }

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> bgImage;
    Ref<Node> rouletteTransform, giftTransform;
    float animationTime = 0.8f;
    engine::Ease animationEase = engine::Ease::InOutQuad;

private:
    void PlayIntro(Ref<Node> icon, Ref<Node> target);
    void TakeInput();

    bool _isShowing = false;
    Tween _sequence;
};

} // namespace KVRT
