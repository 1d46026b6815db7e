/*
 * Builds small pieces that service layouts put together: overlay roots, backdrops, glows, loops
 * and fades. The animated ones give an Animator states whose pose takes a progress from 0 to 1,
 * and transitions that choose the next state. Halo turns its rays through Loop, and AddPopAnimator
 * makes its three states through FadeState.
 */
#include "layouts/services/service_parts.h"

#include "services/publisher/consent_screen.h"

namespace KVRT::kit {

void MakeOverlay(Node& root, SortKey place) {
    Fill().ApplyTo(root);
    root.Add<Canvas>(place);
}

void Gradient(NodeArg parent, Color top, Color bottom) {
    Image& sky = Group(parent, "Sky").Add<Image>(kWhite);
    auto& shade = sky.GetNode().Add<CorvinaGames::Consent::BackgroundView>();
    shade.TopColor = top;
    shade.BottomColor = bottom;
}

void Halo(NodeArg parent, Place place, Color color) {
    Node& rays = Picture(parent, "Rays", "Kit/rays", place, color).GetNode();
    Picture(rays, "Glow", "Kit/glow", Fill(), color);
    Loop(rays, 30, Bind(rays, [](Node& node, float t) { node.SetRotation(-360 * t); }));
}

void Loop(Node& node, float seconds, Action<float> pose) {
    auto& animator = node.Add<Animator>();
    animator.SetUnscaledTime(true);
    animator.AddState({"Loop", seconds, pose});
    animator.AddTransition({"Loop", "Loop"});
}

Animator::State FadeState(std::string name, float seconds, bool in, CanvasGroup& group, Ref<Node> popped) {
    return {std::move(name), seconds, Bind(group, [in, popped](CanvasGroup& faded, float t) {
                const float shown = in ? t : 1 - t;
                faded.SetAlpha(shown);
                // Touches follow the direction, not the alpha: a group fading out lets go of them
                // at its first pose.
                faded.SetBlocksRaycasts(in);
                faded.SetInteractable(in);
                // The square eases the pop: shown 0 gives scale 0.8, 0.5 gives 0.95 and 1 gives 1.
                if (popped) popped->SetScale(1 - 0.2f * (1 - shown) * (1 - shown));
            })};
}

Animator& AddPopAnimator(Node& group, Ref<Node> popped, const std::string& parameter) {
    auto& faded = group.Add<CanvasGroup>();
    auto& animator = group.Add<Animator>();
    animator.AddState(FadeState("Hidden", 0, false, faded));
    animator.AddState(FadeState("Appear", 0.25f, true, faded, popped));
    animator.AddState(FadeState("Disappear", 0.2f, false, faded, popped));
    animator.AddTransition({"Hidden", "Appear", parameter});
    animator.AddTransition({"Appear", "Disappear", parameter, false});
    // Disappear's last pose already has alpha 0, so it can lead straight back to Appear.
    animator.AddTransition({"Disappear", "Appear", parameter});
    return animator;
}

} // namespace KVRT::kit
