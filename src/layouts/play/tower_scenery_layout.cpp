// Each tower's scenery behind the notes of its songs: a skeleton with the steps "1", "2" and "3", drawn like a theme
// (see docs/content.md), standing on the foot of the screen.
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"

namespace KVRT {
namespace {

using namespace kit;

constexpr float kFootToMiddle = 640;

void BuildScenery(Node& root, std::string_view skeleton) {
    At(Align::Bottom, {0, kFootToMiddle}).ApplyTo(root);
    auto& scenery = Group(root, "Scenery", At({0, 0})).Add<SkeletonGraphic>(skeleton, "1");
    scenery.SetRaycastTarget(false);
}

const PrefabLayout kCafe{"InGameBG/InGameBG_Cafe", [](Node& root) { BuildScenery(root, "InGameBG/Cafe"); }};
const PrefabLayout kGarden{"InGameBG/InGameBG_Garden", [](Node& root) { BuildScenery(root, "InGameBG/Garden"); }};
const PrefabLayout kSchool{"InGameBG/InGameBG_School", [](Node& root) { BuildScenery(root, "InGameBG/School"); }};
const PrefabLayout kJazz{"InGameBG/InGameBG_Jazz", [](Node& root) { BuildScenery(root, "InGameBG/Jazz"); }};
const PrefabLayout kPier{"InGameBG/InGameBG_Pier", [](Node& root) { BuildScenery(root, "InGameBG/Pier"); }};
const PrefabLayout kChalet{"InGameBG/InGameBG_Chalet", [](Node& root) { BuildScenery(root, "InGameBG/Chalet"); }};

} // namespace
} // namespace KVRT
