#include "layouts/core/lasting_layout.h"

#include "core/app/game_manager.h"
#include "core/message/instance_message.h"
#include "core/message/loading_block_ui.h"
#include "core/view/camera_manager.h"
#include "core/view/drag_threshold.h"
#include "engine/base/time.h"
#include "layouts/core/scene_change_layout.h"
#include "layouts/kit/kit.h"

namespace KVRT {
namespace {

using namespace kit;

// Bounces its node's children one after another. It is no tween, because a scene change ends those.
class Wave : public Component {
public:
    void OnFrame() override {
        double phase = Time::Unscaled() * 7;
        for (Node& child : GetNode().Children()) {
            child.SetAnchoredPosition({child.AnchoredPosition().x, float(std::max(std::sin(phase), 0.)) * 22});
            phase -= 0.8;
        }
    }
};

void AddCamera(Node& scene) {
    Node& node = scene.AddChild("CameraManager");
    auto& camera = node.Add<Camera>();
    camera.SetBackground(kInk);
    node.Add<CameraManager>()._defaultCamera = camera;
    node.Add<DragThreshold>().dragThresholdCM = 0.25f;
}

void AddToast(Node& scene) {
    Node& layer = Layer(scene, "InstanceMessage", draw_order::kToast);
    auto& toast = layer.Add<InstanceMessage>();
    toast._uiGroup = Group(layer, "ToastGroup");
    // Low on the screen, clear of a popup's title and close button; with no popup it stands above the lobby's
    // bottom panel, whose words and buttons it hid.
    const auto strip = Toast(toast._uiGroup, "Toast", At({0, -520}, {640, 112}));
    toast._liftWithoutPopup = 180;
    toast._uiScaleGroup = strip.node;
    toast._messageText = strip.text;
}

void AddLoadingBlock(Node& scene) {
    Node& layer = Layer(scene, "LoadingBlockUI", draw_order::kLoadingBlock);
    Node& block = Hidden(Blocker(layer, "LoadingBlock", kInk.WithAlpha(0.45f))).GetNode();
    layer.Add<LoadingBlockUI>().objLock = block;

    Node& notes = Group(Plate(block, "Plate", At({0, 0}, {260, 140}), kInk, 40), "Notes", At({0, -10}));
    notes.Add<Wave>();
    float x = -68;
    for (const Color color : {kCoral, kSun, kMint}) {
        Picture(notes, "Note", "Kit/note", At({x, 0}, {64, 64}), color);
        x += 68;
    }
}

} // namespace

void AddLastingObjects(Node& scene) {
    // Here, so that the scene controller starts out in a scene it knows.
    scene.AddChild("GameManager").Add<GameManager>();
    AddCamera(scene);
    AddMessageBox(scene);
    AddToast(scene);
    AddLoadingBlock(scene);
}

} // namespace KVRT
