// Each tower's scenery behind the notes of its songs: a skeleton with the steps "1", "2" and "3", drawn like a theme
// (see docs/content.md), standing on the foot of the screen.
#include "engine/skeleton/skeleton_data.h"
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

// Its skeleton, and through it its atlas, for the song's loading to prepare.
PrefabLayout SceneryLayout(const std::string& tower) {
    const std::string skeleton = "InGameBG/" + tower;
    return {"InGameBG/InGameBG_" + tower,
            [skeleton](Node& root) { BuildScenery(root, skeleton); },
            {SkeletonData::AddressOf(skeleton)}};
}

const PrefabLayout kSceneries[] = {SceneryLayout("Cafe"), SceneryLayout("Garden"), SceneryLayout("School"),
                                   SceneryLayout("Jazz"), SceneryLayout("Pier"),   SceneryLayout("Chalet")};

} // namespace
} // namespace KVRT
