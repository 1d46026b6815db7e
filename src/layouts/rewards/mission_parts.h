// Pieces that the missions' layouts share.
#pragma once

#include <memory>
#include <vector>

#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "rewards/missions/mission_button_looks.h"

namespace KVRT::missions_layout {

// The plate and caption colours of a kit button of that tone.
MissionButtonLook LookOf(kit::Tone tone);
MissionButtonLooks RowButtonLooks();
// The reward pictures, by the value of `RewardType`.
std::vector<std::shared_ptr<Sprite>> RewardSprites();
// A glow that breathes behind a button that has something to take.
Ref<SkeletonGraphic> Highlight(Node& button);

constexpr Color kProgressBar = kit::kViolet;
constexpr Color kCompleteBar = kit::kMint;

} // namespace KVRT::missions_layout
