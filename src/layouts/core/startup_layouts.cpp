// The three scenes before the lobby.
#include "core/assets/addressable_loader.h"
#include "core/startup/game_data_downloader.h"
#include "core/startup/initializer_scene.h"
#include "core/startup/logo_scene.h"
#include "core/startup/title_scene.h"
#include "core/view/canvas_camera.h"
#include "engine/platform/settings.h"
#include "layouts/core/lasting_layout.h"
#include "layouts/core/scene_change_layout.h"
#include "layouts/distant_view/distant_view_layout.h"
#include "layouts/kit/kit.h"
#include "rewards/channel/yaro_edition_ui.h"
#include "services/publisher/consent_screen.h"

namespace KVRT {
namespace {

using namespace kit;
using namespace Initializer;

// Gives the download and title scenes their main canvas. Its place, 10 in the default layer, puts
// it in front of the game logo's canvas at 0.
Node& AddCanvas(Node& scene) {
    return Layer(scene, "Canvas", draw_order::kPages).Add<CanvasCamera>().GetNode();
}

// Under the game's name, the channel edition's sign; the channel's services start once it has come in.
void AddChannelLogo(Node& splash) {
    // The pill's height of 92 gives it a corner radius of 46.
    Image& plate = Pill(splash, "ChannelLogo", At({0, -300}, {400, 92}), kWhite.WithAlpha(0.16f));
    Node& sign = plate.GetNode();
    // Below the consent popup, which may open over the splash.
    if (const Ref<Node> ask = splash.Find("Ask")) sign.SetSiblingIndex(ask->SiblingIndex());
    Picture(sign, "Mark", "Services/channel_mark", At(Align::Left, {50, 0}, {72, 72}));
    Label(sign, "Name", "CHANNEL_EDITION", Fill(96, 6, 22, 6), kLight.Sized(30));
    auto& logo = sign.Add<YaroLogo>();
    Image& services = Hidden(Pill(sign, "Services", At(Align::Bottom, {0, -44}, {340, 48}), kMint));
    Label(services, "Text", "CHANNEL_SERVICES_READY", Fill(16, 4, 16, 4), kBody.Sized(24));
    logo.skdObj = services.GetNode();
    // The group's alpha covers all that hangs under the sign, the services pill included, and
    // starts at 0 so that nothing flashes up before the tween. `InitSdk` hangs on the end of that
    // tween, so dropping the fade would also drop the start of the services.
    auto& fade = sign.Add<CanvasGroup>(0);
    Tween::Value(0, 1, 0.4f, Bind(fade, &CanvasGroup::SetAlpha)).OnComplete(Bind(logo, &YaroLogo::InitSdk));
}

// The lasting objects come first, then the consent screen is made from its template and passed to
// `LogoScene`. The channel's sign is placed inside the consent screen's own node, and only if the
// setting is on; a missing setting counts as off.
void BuildLogo(Node& root) {
    AddLastingObjects(root);
    const auto consent = Template::Find(ConsentScreen::kAddress);
    auto& screen = consent->Instantiate<ConsentScreen>(root);
    root.Add<LogoScene>().consentScreen = screen;
    if (Settings::Get<bool>("channel/edition", false)) AddChannelLogo(screen.GetNode());
}

// The status label lies outside the progress group, which starts hidden, so a message can be shown
// without the gauge and its numbers.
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

    // The scene component is added last and receives the finished downloader and the title's
    // loader, which sits on the same root node.
    auto& scene = root.Add<InitializerScene>();
    scene.downloader = downloader;
    scene.loader = root.Add<TitleSceneLoader>();
}

// Appends one entry to each of three lists, so that an index means the same picture in
// `_titleImg`, `_defaultSprites` and `_fadeImgs`. The image itself is created without a sprite;
// the loaded one is only stored. The load must stay ahead of the picture, because `name` is moved
// away there.
void AddTitleArt(TitleScene& title, Node& canvas, std::string name, Place place) {
    const auto sprite = AddressableLoader::Load<Sprite>("Title/" + name, AssetFolder::Texture, AssetGroup::TitleScene);
    Image& image = Picture(canvas, std::move(name), "", place);
    title._titleImg.emplace_back(image);
    title._defaultSprites.push_back(sprite);
    title._fadeImgs.emplace_back(image);
}

// The distant view has canvases of its own, so the stage and the gauge, on the canvas at 10, are
// drawn over its logo and clouds at 0.
void BuildTitle(Node& root) {
    AddDistantView(root);
    auto& title = root.Add<TitleScene>();
    Node& canvas = AddCanvas(root);
    // Wider than the canvas, for tablets.
    AddTitleArt(title, canvas, "Stage", At(Align::Bottom, {0, 330}, {1080, 660}));

    Node& loading = Group(canvas, "Loading", At(Align::Bottom, {0, 96}, {540, 40}));
    title._loadingGaugeObj = loading;
    title._loadingGaugeImg = Gauge(loading, "Gauge", At({0, 0}, {540, 44}), kSun, kInk);
    // Added after the gauge and filling the same group, so the figures are drawn on top of the
    // bar.
    title._textLoadingPercent = Value(loading, "Percent", Fill(), kBanner.Sized(28));
    title._versionText =
        Value(canvas, "Version", At(Align::BottomRight, {-104, 36}, {160, 36}), kBanner.Sized(24).Right());
    // Start-up takes next to no time, so these two fades are most of what is seen of the title.
    AddSceneChange(root).fade._fadeDurationTime = 1.1f;
}

// Constructing these constants is what registers the scenes: each passes its name and builder on
// to `TemplateRegistration`. Nothing else here refers to them, yet removing one would leave its
// scene without a layout.
const SceneLayout kLogo{"Logo", BuildLogo};
const SceneLayout kInitializer{"Initializer", BuildInitializer};
const SceneLayout kTitle{"Title", BuildTitle};

} // namespace
} // namespace KVRT
