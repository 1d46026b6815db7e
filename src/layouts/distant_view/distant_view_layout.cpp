/*
 * Builds the sky behind the early scenes and the lobby as one `DistantView` component with two
 * canvases. The back canvas carries the gradient and the skeleton figures; the front one, in the
 * default layer, carries the logo, the premium group and the clouds. The helpers fill the
 * component's fields as they go, and those for the logo and the clouds hang their nodes under
 * `_uiMain`, so that has to be set before they run.
 */
#include "layouts/distant_view/distant_view_layout.h"

#include "core/view/gradient.h"
#include "engine/assets/art_detail.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "ui/distant_view/distant_view.h"
#include "ui/effects/random_objects.h"

namespace KVRT {
namespace {

using namespace kit;

// The name serves twice, as the node's name and as the last part of the skeleton's path. Touches
// pass through, since a figure may cover the whole screen.
SkeletonGraphic& AddFigure(Node& parent, const std::string& name, Place place) {
    auto& figure = Group(parent, name, place).Add<SkeletonGraphic>("DistantView/" + name, "Idle");
    figure.SetRaycastTarget(false);
    // The sun's turning rays, the drifting clouds and the mill's sails lie all over the sky and the hills.
    figure.SetStillWhenIdle(true);
    return figure;
}

void AddBackground(DistantView& view) {
    Node& layer = Layer(view, "Background", draw_order::kSky);
    view._bgCanvas = layer.Get<Canvas>();
    Node& scenery = Group(layer, "Scenery");
    view._uiBgObject = scenery;

    auto& gradient = Plate(scenery, "Gradient", Fill(), kWhite).GetNode().Add<GradientImage>();
    gradient.GradientType = Gradient::Type::Vertical;
    // Four keys, and four colours in each of the two lists below, so a position in one list has
    // its counterpart in the others. The keys start out white.
    gradient.EffectGradient.colorKeys = {{kWhite, 0.15f}, {kWhite, 0.4f}, {kWhite, 0.66f}, {kWhite, 1}};
    view._gradient = gradient;
    view._duskColors = {Color::Hex(0x5D6654), Color::Hex(0x57644B), Color::Hex(0x2B5D59), Color::Hex(0x355466)};
    view._dayColors = {Color::Hex(0xE9E1D2), Color::Hex(0xDAF9BE), Color::Hex(0x6CE8DF), Color::Hex(0x84D2FF)};

    // Each comes up with the daylight, once.
    view._rays = AddFigure(scenery, "Rays", At(Align::Top, {0, 0}));
    // "Dawn" goes on track 1 without looping, so it does not take the place of an animation on
    // track 0. Only the rays are kept in the view; the sky and the hills are started here and not
    // stored.
    view._rays->State().SetAnimation(1, "Dawn", false);
    AddFigure(scenery, "Sky", At(Align::Top, {0, 0})).State().SetAnimation(1, "Dawn", false);
    AddFigure(scenery, "Hills", At(Align::Bottom, {0, 0})).State().SetAnimation(1, "Dawn", false);
}

void AddLogo(DistantView& view) {
    // No sprite is named, so the picture has only its box of 620 by 480 until one is set.
    view._logoImg = Picture(view._uiMain, "GameLogo", "", At({0, 270}, {620, 480}));
    auto& hover = view._logoImg->GetNode().Add<RandomMoveObject>();
    hover._moveDistance = {8, 26};
    hover._minMoveTime = 1.2f;
    hover._maxMoveTime = 1.8f;
    hover._AniTweenType = {Ease::InOutSine};

    view._uiLogoObject = Group(view._uiMain, "LogoGroup");
    view._uiPremiumObject = Group(view._uiMain, "PremiumGroup");
    view._premiumSpine = AddFigure(*view._uiPremiumObject, "Premium", At({230, 470}));
}

void AddCloudStream(DistantView& view) {
    struct Cloud {
        std::string_view sprite;
        float scale; // negative to mirror it
    };
    constexpr Cloud kClouds[]{{"cloud_tall", 1.5f},  {"cloud_tall", -1},     {"cloud_long", 1.45f},
                              {"cloud_long", -0.9f}, {"cloud_small", -1.6f}, {"cloud_small", 0.9f}};
    // The six clouds here are patterns to copy from. Their parent is hidden, so the patterns
    // themselves do not appear on the screen.
    Node& sources = Hidden(Group(view._uiMain, "CloudTemplates"));
    for (const auto& [sprite, scale] : kClouds) {
        // The place gives no size, so `Picture` takes the sprite's native size, and the scale then
        // works from that.
        Node& cloud = Picture(sources, "Cloud", fmt::format("DistantView/{}", sprite), At({0, 0})).GetNode();
        // Only the width takes the sign: -1.6 becomes a scale of -1.6 by 1.6, a cloud that is
        // mirrored but still upright.
        cloud.SetScale({scale, std::abs(scale)});
        view._cloudPrefabs.push_back(cloud);
    }

    // Made after the logo under the same parent, so the clouds are drawn in front of it.
    view._cloudRect = Group(view._uiMain, "Clouds");
    // Below the tallest screen, at uneven depths so that a wave is not a row.
    constexpr Vec2 kStarts[]{{-340, -1020}, {-250, -1280}, {-150, -1100}, {-50, -1400}, {40, -1010},
                             {140, -1230},  {250, -1060},  {350, -1340},  {0, -1000}};
    // There are nine starting points and six patterns, so the two lists cannot be paired by index.
    // The points are children of `_cloudRect`, and their positions are relative to it.
    for (const Vec2 start : kStarts) view._startTrs.push_back(Group(view._cloudRect, "Start", At(start)));
    view._totalTime = 1.6f;
    view._initDuration = 1.5f;
    view._accelation = 0.012f;
    view._maxDuration = 1.9f;
}

} // namespace

void AddDistantView(Node& scene) {
    // Its hills fill the screen at a texel a pixel: the finer set cost 12 MB on the device where this one takes 6.
    ArtDetail::ShowAtlasSoft("DistantView");
    auto& view = scene.AddChild("DistantView").Add<DistantView>();
    AddBackground(view);
    Node& front = Layer(view, "LogoLayer", draw_order::kSkyLogo);
    view._logoCanvas = front.Get<Canvas>();
    // Both calls below add children to this node. Swapping them would put the logo in front of the
    // clouds.
    view._uiMain = Group(front, "Main");
    AddLogo(view);
    AddCloudStream(view);
}

} // namespace KVRT
