/*
 * Builds the roulette popup's node tree in code and stores references to its nodes in the popup
 * component. The component goes on the root first, because the helpers bind button handlers to it
 * and fill its fields as they create nodes. Wheel, start buttons, close button and prize are then
 * added in drawing order, the prize last so that it covers the rest.
 */
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/rewards/box_parts.h"
#include "rewards/boxes/roulette_popup.h"
#include "ui/widgets/text_count_animation.h"

namespace KVRT {
namespace {

using namespace kit;
using Type = RoulettePopup::RouletteButtonType;

constexpr float kWheelSize = 560, kLabelRadius = 165;

SkeletonGraphic& Skeleton(Node& parent, std::string name, std::string_view path, Place place) {
    auto& skeleton = Group(parent, std::move(name), place).Add<SkeletonGraphic>(path);
    skeleton.SetRaycastTarget(false);
    return skeleton;
}

// Body carries the disc, the prizes and the hub, so turning that one node turns them together
// while bulbs, stand, pointer and flash keep still.
void AddWheel(Node& group, RoulettePopup& popup) {
    Node& wheel = Group(group, "Wheel", At({0, 120}, {kWheelSize, kWheelSize}));
    popup._wheelSpine = Skeleton(wheel, "Bulbs", "Roulette/Wheel", At({0, 0}));
    Picture(wheel, "Stand", "Roulette/stand", At(Align::Bottom, {0, -90}));
    Node& body = Group(wheel, "Body", Fill());
    popup._rouletteBodyTransform = body;
    Picture(body, "Disc", "Roulette/wheel", Fill());
    for (int i = 0; i < 8; ++i) {
        Node& spoke = Group(body, fmt::format("Sector{}", i + 1), Fill());
        // A prize sits 165 above the centre of its own spoke. The spokes are built without an
        // angle, so the eight prizes coincide until their spokes are turned; steps of 45 degrees
        // spread them evenly.
        Node& prize = Group(spoke, "Prize", At({0, kLabelRadius}, {120, 130}));
        Image& icon = Picture(prize, "Icon", "", At({0, 22}, {70, 70}));
        CommonText& value = Value(prize, "Value", BottomBand(0, 40), kBanner.Sized(32));
        popup._sectorLabels.push_back({spoke, icon, value});
    }
    Picture(body, "Hub", "Roulette/hub", At({0, 0}));
    popup.headSpinTransform =
        Picture(wheel, "Pointer", "Roulette/pointer", At(Align::Top, {0, 34}).Pivoted(Align::Top)).GetNode();
    popup._rewardFlash = Plate(wheel, "Flash", Fill(14), kWhite, kWheelSize / 2);
    // The flash lies over the wheel from the start, so it is built transparent and lets presses
    // through.
    popup._rewardFlash->SetAlpha(0);
    popup._rewardFlash->SetRaycastTarget(false);
}

void AddStartButtons(Node& group, RoulettePopup& popup) {
    // All three buttons fill this one place, so they overlap unless just one is shown;
    // `_buttonInfos` pairs each with its type. Free and video share a handler, with no argument
    // bound to tell them apart, and the waiting button has none.
    Node& place = Group(group, "Start", At(Align::Bottom, {0, 190}, {360, 120}));
    popup._startButtonSpine = Skeleton(place, "Glow", "Roulette/Button", At({0, 0}));
    const auto free = Button(place, "FreeSpin", "ROULETTE_FREE", Tone::Sun, Fill(),
                             Bind(popup, &RoulettePopup::OnClickRouletteStart));
    const auto video = Button(place, "VideoSpin", "ROULETTE_AD", Tone::Sky, Fill(),
                              Bind(popup, &RoulettePopup::OnClickRouletteStart), "Kit/video");
    ForVideo(*video.icon);
    const auto wait = Button(place, "WaitSpin", "", Tone::Off, Fill());
    Label(wait.face, "Next", "ROULETTE_NEXT", TopBand(14, 34), CaptionOn(Tone::Off, 24));
    // Moves the label below the fixed caption, which ends at 14 + 34 = 48 from the top; the label
    // begins at 50.
    Fill(20, 50, 20, 14).ApplyTo(wait.label->GetNode());
    popup._buttonInfos = {{free.node, Type::RB_Free, free.label},
                          {video.node, Type::RB_AD, video.label},
                          {wait.node, Type::RB_Wait, wait.label}};
    popup._skipButton = Button(group, "Skip", "ROULETTE_SKIP", Tone::Quiet, At(Align::Bottom, {0, 60}, {220, 88}),
                               Bind(popup, &RoulettePopup::OnClickSkip))
                            .node;
}

void AddPrize(Node& root, RoulettePopup& popup) {
    Node& prize = Group(root, "Prize");
    popup._rewardGroupObj = prize;
    popup._rewardBG = Blocker(prize, "PrizeBlocker");
    Node& card = Group(prize, "Card", At({0, 120}, {320, 280}));
    Picture(card, "Rays", "Sparks/rays", At({0, 20}, {480, 480}), kSun.WithAlpha(0.7f)).SetRaycastTarget(false);
    Plate(card, "Plate", Fill(), kInk.WithAlpha(0.96f), 40);
    Label(card, "Won", "ROULETTE_WON", TopBand(0, 56), kBanner.Sized(44));
    popup._goodsIconImg = Picture(card, "Icon", "", At({0, 0}, {120, 120}));
    CommonText& count = Value(card, "Count", BottomBand(0, 60), kBanner.Sized(52));
    auto& counter = count.GetNode().Add<TextCountAnimation>();
    counter._animationText = count;
    popup._rewardValCountAniText = counter;
}

void BuildRoulette(Node& root) {
    auto& popup = root.Add<RoulettePopup>();
    Fill().ApplyTo(root);
    popup._bgImage = Blocker(root, "Backdrop", Color::Hex(0x1B1638, 0.8f));
    Node& group = Group(root, "Group", At({0, 0}, {720, 1180}));
    popup.objMainUIGroup = group;
    Ribbon(group, "Title", "ROULETTE_TITLE", At(Align::Top, {0, -70}, {420, 0}));
    popup._lightSpines = {Skeleton(group, "LightLeft", "Roulette/Light", At({-300, 160})),
                          Skeleton(group, "LightRight", "Roulette/Light", At({300, 160}))};
    AddWheel(group, popup);
    AddStartButtons(group, popup);
    const auto close = RoundButton(group, "Close", "Kit/close", Tone::Coral, At(Align::TopRight, {-60, -70}, {88, 88}),
                                   Bind(popup, &RoulettePopup::OnClickClose));
    // A canvas group, despite the field's name, so that one alpha fades the plate and its icon
    // together.
    popup._closeBtnImage = close.node.Add<CanvasGroup>();
    AddPrize(group, popup);
}

// `BuildRoulette` is reached only through this object, which pairs it with the popup's own path.
const PrefabLayout kRoulette{RoulettePopup::RESOURCES_PATH, BuildRoulette};

} // namespace
} // namespace KVRT
