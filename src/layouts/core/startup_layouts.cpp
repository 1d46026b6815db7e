// The three scenes before the lobby.
#include "core/assets/addressable_loader.h"
#include "core/startup/game_data_downloader.h"
#include "core/startup/initializer_scene.h"
#include "core/startup/logo_scene.h"
#include "core/startup/title_scene.h"
#include "core/view/canvas_camera.h"
#include "layouts/core/lasting_layout.h"
#include "layouts/core/scene_change_layout.h"
#include "layouts/distant_view/distant_view_layout.h"
#include "layouts/kit/kit.h"
#include "services/publisher/consent_screen.h"

namespace KVRT {
namespace {

using namespace kit;
using namespace Initializer;

Node& AddCanvas(Node& scene) {
    return Layer(scene, "Canvas", draw_order::kPages).Add<CanvasCamera>().GetNode();
}

void BuildLogo(Node& root) {
    AddLastingObjects(root);
    const auto consent = Template::Find(ConsentScreen::kAddress);
    root.Add<LogoScene>().consentScreen = consent->Instantiate<ConsentScreen>(root);
}

void BuildInitializer(Node& root) {
    Node& screen = Group(AddCanvas(root), "Download");
    auto& downloader = screen.Add<GameDataDownloader>();
    downloader.messageLabel = Value(screen, "Status", At({0, -60}, {620, 80}), kLight.Sized(32));

    Node& progress = Hidden(Group(screen, "Progress"));
    downloader.progressObject = progress;
    Picture(progress, "Sign", "Kit/download", At({0, 70}, {128, 128}), kMint);
    downloader.fillImage = Gauge(progress, "Gauge", At({0, -140}, {540, 36}), kMint, kSoftInk);
    downloader.fillLabel = Value(progress, "Percent", At({-190, -194}, {150, 40}), kLight.Left());
    downloader.downloadSizeLabel = Value(progress, "Size", At({80, -194}, {370, 40}), kLight.Right());

    auto& scene = root.Add<InitializerScene>();
    scene.downloader = downloader;
    scene.loader = root.Add<TitleSceneLoader>();
}

void AddTitleArt(TitleScene& title, Node& canvas, std::string name, Place place) {
    const auto sprite = AddressableLoader::Load<Sprite>("Title/" + name, AssetFolder::Texture, AssetGroup::TitleScene);
    Image& image = Picture(canvas, std::move(name), "", place);
    title._titleImg.emplace_back(image);
    title._defaultSprites.push_back(sprite);
    title._fadeImgs.emplace_back(image);
}

void BuildTitle(Node& root) {
    AddDistantView(root);
    auto& title = root.Add<TitleScene>();
    Node& canvas = AddCanvas(root);
    // Wider than the canvas, for tablets.
    AddTitleArt(title, canvas, "Stage", At(Align::Bottom, {0, 330}, {1080, 660}));

    Node& loading = Group(canvas, "Loading", At(Align::Bottom, {0, 96}, {540, 40}));
    title._loadingGaugeObj = loading;
    title._loadingGaugeImg = Gauge(loading, "Gauge", At({0, 0}, {540, 44}), kSun, kInk);
    title._textLoadingPercent = Value(loading, "Percent", Fill(), kBanner.Sized(28));
    title._versionText =
        Value(canvas, "Version", At(Align::BottomRight, {-104, 36}, {160, 36}), kBanner.Sized(24).Right());
    // Start-up takes next to no time, so these two fades are most of what is seen of the title.
    AddSceneChange(root).fade._fadeDurationTime = 1.1f;
}

const SceneLayout kLogo{"Logo", BuildLogo};
const SceneLayout kInitializer{"Initializer", BuildInitializer};
const SceneLayout kTitle{"Title", BuildTitle};

} // namespace
} // namespace KVRT
