/*
 * Builds the loading screen and hands its song title, artist, picture and tip box to the
 * LoadingScene component, which must therefore be added first.
 */
#include "engine/assets/atlas.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/scenes/loading_scene.h"
#include "layouts/core/scene_change_layout.h"
#include "layouts/kit/kit.h"

namespace KVRT {
namespace {

void AddTip(Node& canvas, LoadingScene& scene) {
    // Set before the box is made, because the box and the default image height both take their
    // measure from it. Margins of 36 and 12 leave the text 528 by 106, which holds the default
    // text height of 72.
    scene._defaultSize = {600, 130};
    scene._defaultImgHeight = scene._defaultSize.y;
    scene._defaultTextHeight = 72; // two lines
    auto& box = kit::Plate(canvas, "TipBox", kit::At({0, -400}, scene._defaultSize), kit::kCream, 32);
    scene._msgBoxImg = box;
    scene._cheerUpTxt = kit::Value(box, "Tip", kit::Fill(36, 12, 36, 12), kit::kBody.Unfitted());
}

void BuildLoading(Node& root) {
    auto& scene = root.Add<LoadingScene>();
    Node& canvas = kit::Layer(root, "Canvas", draw_order::kLoadingScreen);
    kit::Group(canvas, "Sky").Add<Image>(LoadSprite("Loading/sky"));
    kit::Group(canvas, "Record", kit::At({0, 210})).Add<SkeletonGraphic>("Loading/Record", "Idle");
    scene._floorImg = kit::Picture(canvas, "TowerIcon", "", kit::At({0, 210}, {150, 150}));

    scene._musicTitle = kit::Value(canvas, "SongTitle", kit::At({0, -110}, {640, 80}), kit::kBanner.Sized(56));
    scene._artist = kit::Value(canvas, "SongArtist", kit::At({0, -180}, {640, 50}), kit::kLight.Sized(34));
    AddTip(canvas, scene);
    AddSceneChange(root);
}

const kit::SceneLayout kLoading{"Loading", BuildLoading};

} // namespace
} // namespace KVRT
