/*
 * Builds an overlay that starts fully transparent, with two icons on one spot over a dim, and
 * hands the popup both transforms, the dim and the animation time.
 */
#include "engine/canvas/canvas.h"
#include "layouts/kit/kit.h"
#include "lobby/popups/floating_feature_intro_popup.h"

namespace KVRT {
namespace {

using namespace kit;

void BuildIntroPopup(Node& root) {
    auto& popup = root.Add<FloatingFeatureIntroPopup>();
    Fill().ApplyTo(root);
    popup.canvasGroup = root.Add<CanvasGroup>(0);
    // With this off, the full-size dim takes no touches while the overlay is transparent.
    popup.canvasGroup->SetBlocksRaycasts(false);
    popup.canvasGroup->SetInteractable(false);
    popup.bgImage = Blocker(root, "Dim", kInk.WithAlpha(0.7f));
    const Place icon = At({0, 60}, {200, 200});
    popup.rouletteTransform = Picture(root, "Roulette", "Icons/die", icon).GetNode();
    popup.giftTransform = Picture(root, "FreeGift", "Icons/gift", icon).GetNode();
    popup.animationTime = 0.8f;
}

const TemplateRegistration kIntro{FloatingFeatureIntroPopup::kAddress, BuildIntroPopup};

} // namespace
} // namespace KVRT
