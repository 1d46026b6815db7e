/*
 * Builds the popup that shows either look, a theme or a note skin, in a rounded window above the
 * grade stars, the description and two footer buttons. BuildSpecialChance adds the popup component
 * first, because the helpers store the nodes they make in its fields. Both previews are laid out
 * in the same window, and the popup keeps a separate node for each.
 */
#include "core/view/gradient.h"
#include "engine/canvas/canvas.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/display/in_game_thema_bg_manager.h"
#include "layouts/kit/kit.h"
#include "lobby/popups/collection_purchase_induce_popup.h"

namespace KVRT {
namespace {

using namespace kit;

constexpr Vec2 kWindow{440, 500};
// The play screen, shrunk to fit the window.
constexpr float kStageScale = kWindow.y / 1280;

void AddThemePreview(Node& window, CollectionPurchaseInducePopup& popup) {
    Node& theme = Group(window, "Theme");
    popup._themaObj = theme;
    Node& stage = Group(theme, "Stage", At({0, 0}, {720, 1280}));
    // 500 / 1280 is about 0.39, so the 720 wide stage covers just 281 of the window's 440. With
    // 300 more on each side the sky is 1320 wide, about 516 once scaled, which leaves no bare
    // strip.
    stage.SetScale(kStageScale);
    auto& preview = stage.Add<GameMode::InGameThemaBGManager>();
    // The sky reaches past the play screen's sides, to fill the window.
    auto& sky = Plate(stage, "Sky", Fill(-300, 0, -300, 0), kWhite).GetNode().Add<GradientImage>();
    sky.GradientType = Gradient::Type::Vertical;
    sky.EffectGradient = ColorGradient::Between(kCream, kSky);
    preview._gradient = sky;
    preview._bgSpine = Hidden(Group(stage, "Scenery", At(Align::Top, {0, -640})).Add<SkeletonGraphic>());
    preview._bgSpine->SetRaycastTarget(false);
    popup._themaPreview = preview;
}

void AddSkinPreview(Node& window, CollectionPurchaseInducePopup& popup) {
    Node& skin = Group(window, "NoteSkin");
    popup._noteObj = skin;
    Plate(skin, "Lane", Fill(), Color::Hex(0x2B2350), 0);
    const Place note = At({0, 0}, {220, 220});
    // Both pictures share one place, and the second is added later, so it lies over the first.
    popup._noteSkinImg = Picture(skin, "First", "", note);
    popup._noteSkinImgSecond = Picture(skin, "Second", "", note);
}

void BuildSpecialChance(Node& root) {
    auto& popup = root.Add<CollectionPurchaseInducePopup>();
    const PopupParts frame = PopupFrame(root, {620, 920}, "LOBBY_SPECIAL_CHANCE_TITLE",
                                        Bind(popup, &CollectionPurchaseInducePopup::OnClose));
    popup._group = frame.group;
    popup._bg = frame.backdrop;

    // The window spans 4 to 504 below the body's top. The stars at 540 and the description from
    // 570 are derived from kWindow.y too, so they move along when its height changes.
    Image& window = Plate(frame.body, "Window", At(Align::Top, {0, -kWindow.y / 2 - 4}, kWindow), kSand, 26);
    // Without the mask the oversized sky would spill over the popup's frame.
    window.GetNode().Add<RectMask>();
    AddThemePreview(window.GetNode(), popup);
    AddSkinPreview(window.GetNode(), popup);
    popup._gradeStars = Stars(frame.body, "Grade", At(Align::Top, {0, -kWindow.y - 40}), 44);
    popup._descTxt = Value(frame.body, "Description", TopBand(kWindow.y + 70, 110, 10), kBody.Sized(28));

    Node& footer = Footer(frame);
    // Declining runs the same OnClose that the frame was given.
    ForTutorial(kit::Button(footer, "Decline", "LOBBY_SPECIAL_CHANCE_NO", Tone::Quiet, kFooterButton,
                            Bind(popup, &CollectionPurchaseInducePopup::OnClose))
                    .node);
    ForTutorial(kit::Button(footer, "PlayWithLook", "LOBBY_SPECIAL_CHANCE_PLAY", Tone::Mint, kFooterButton,
                            Bind(popup, &CollectionPurchaseInducePopup::OnClickPlayMusic), "Kit/play")
                    .node);
    ForTutorial(frame.close->GetNode());
}

const TemplateRegistration kSpecialChance{CollectionPurchaseInducePopup::kAddress, BuildSpecialChance};

} // namespace
} // namespace KVRT
