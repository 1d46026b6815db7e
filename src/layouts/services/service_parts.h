// What the publisher's and the channel's layouts share.
#pragma once

#include "engine/skeleton/animator.h"
#include "layouts/core/scene_change_layout.h"
#include "layouts/kit/kit.h"

namespace KVRT::kit {

// Makes a template's root a canvas of its own, over the whole screen. A video covers all of the game, as another app
// would (`draw_order::kVideo`).
void MakeOverlay(Node& root, SortKey place);
// Fills the parent, and stops its touches.
void Gradient(NodeArg parent, Color top, Color bottom);
// A glow with slowly turning rays, to stand behind a figure.
void Halo(NodeArg parent, Place place, Color color);
// Calls `pose` with a progress that runs from 0 to 1 in `seconds` of real time, over and over.
void Loop(Node& node, float seconds, Action<float> pose);

// An animator state that fades `group` in or out, and pops `popped` if there is one. A faded group lets touches pass.
Animator::State FadeState(std::string name, float seconds, bool in, CanvasGroup& group, Ref<Node> popped = {});
// An animator that starts hidden and shows `group` while the bool `parameter` is set.
Animator& AddPopAnimator(Node& group, Ref<Node> popped, const std::string& parameter);

} // namespace KVRT::kit
