// The first thing on screen: the game's splash, over which the consent popup can open.
#include <numbers>

#include "engine/platform/settings.h"
#include "layouts/services/service_parts.h"
#include "services/publisher/consent_screen.h"

namespace KVRT {
namespace {

using namespace kit;
namespace Consent = CorvinaGames::Consent;

// The splash hangs on the root and not under "Ask", so it stays in view whether or not the popup
// is open.
void AddSplash(Node& root, ConsentScreen& screen) {
    Gradient(root, Color::Hex(0x4A35B8), kInk);
    Halo(root, At({0, 130}, {760, 760}), kWhite.WithAlpha(0.14f));
    Node& mascot =
        Picture(root, "Mascot", "Services/mascot", At({16, 130}, {240, 300}).Pivoted(Align::Bottom)).GetNode();
    Loop(mascot, 1.2f, Bind(mascot, [](Node& node, float t) {
             // One swing to each side per loop. Squaring it below stretches the mascot twice per
             // loop: the height is 0.97 upright and 1.03 at either end of the swing, where the
             // tilt is 5.
             const float swing = std::sin(t * 2 * std::numbers::pi_v<float>);
             node.SetRotation(5 * swing);
             node.SetScale({1, 0.97f + 0.06f * swing * swing});
         }));
    screen.NameLabel = Value(root, "Name", At({0, -110}, {620, 120}), kLight.Sized(88));

    constexpr Color kLanes[] = {kCoral, kSun, kMint, kSky};
    for (int lane = 0; lane < 4; ++lane) {
        Node& bar =
            Pill(root, fmt::format("Lane{}", lane), At({(lane - 1.5f) * 72, -200}, {56, 14}), kLanes[lane]).GetNode();
        // Each lane is enlarged for a quarter of the loop, 0.3 seconds, from left to right. At t =
        // 1 the index is 4, which matches no lane.
        Loop(bar, 1.2f, Bind(bar, [lane](Node& node, float t) { node.SetScale(int(t * 4) == lane ? 1.2f : 1); }));
    }
}

// `gap` is the distance from the body's bottom and `right` the room kept free beside the label.
// The label comes back through the reference because its text is set by the screen.
Consent::Toggle& AddSwitchRow(Node& body, std::string name, float gap, float right, Ref<Text>& label) {
    Image& row = Card(body, name + "Row", BottomBand(gap, 96));
    label = Value(row, "Label", Fill(146, 0, right, 6), kBody.Sized(26).Left());

    Node& node = Group(row, std::move(name), At(Align::Left, {76, 3}, {104, 56}));
    // An invisible image gives the switch a touch area, widened by 14 on every side.
    node.Add<Image>(Color::Clear()).SetTouchMargin(Edges::All(14));
    auto& toggle = node.Add<Consent::Toggle>();
    toggle.offImage = Plate(node, "Off", Fill(), Color::Hex(0xCFC9DC), 28);
    toggle.onImage = Plate(node, "On", Fill(), kMint, 28);
    toggle.knob = Picture(node, "Knob", "Kit/circle", At({0, 0}, {44, 44})).GetNode();
    return toggle;
}

void BuildConsentScreen(Node& root) {
    MakeOverlay(root, draw_order::kPublisher);
    auto& screen = root.Add<ConsentScreen>();
    screen.PrivacyPolicyLink = Settings::Text("publisher/privacyPolicyUrl");
    AddSplash(root, screen);

    // A group of its own lets the popup come and go over the splash, while the root's fade takes
    // both.
    Node& ask = Group(root, "Ask");
    const PopupParts popup = PopupFrame(ask, Vec2{640, 900}, "");
    screen.Title = popup.title;
    Picture(popup.body, "Shield", "Services/shield", At(Align::Top, {0, -84}));
    screen.Message = Value(popup.body, "Message", TopBand(170, 290, 12));
    // Rows are 96 high, so the lower one ends at 124 + 96 = 220, 10 below this one. The policy row
    // keeps 96 free on its right for the info button, which reaches 84 in from the edge.
    screen.PersonalizedAdsToggle = AddSwitchRow(popup.body, "PersonalizedAds", 230, 16, screen.PersonalizedAds);
    screen.PrivacyPolicyToggle = AddSwitchRow(popup.body, "AcceptPolicy", 124, 96, screen.PrivacyPolicy);
    screen.PrivacyButton =
        RoundButton(popup.body, "ReadPolicy", "Kit/info", Tone::Sky, At(Align::BottomRight, {-52, 174}, {64, 64}))
            .button;
    const ButtonParts play = kit::Button(popup.body, "Accept", "", Tone::Mint, At(Align::Bottom, {0, 52}, {360, 100}));
    screen.PlayButton = play.button;
    screen.Play = play.label;

    Animator& animator = AddPopAnimator(ask, popup.group, ConsentScreen::ANIM_COSENT_SHOW);
    // This fades the root's canvas group, not the popup's, so the splash leaves with it.
    animator.AddState(FadeState("Gone", 0.35f, false, root.Add<CanvasGroup>()));
    // "Gone" is reached by the ANIM_HIDE trigger or by following on from "Disappear", which names
    // no trigger. States are matched by name, so a renamed state must be renamed here too.
    animator.AddTransition({"", "Gone", ConsentScreen::ANIM_HIDE});
    animator.AddTransition({"Disappear", "Gone"});
    screen.PopupAnimator = animator;
}

const TemplateRegistration kConsent{ConsentScreen::kAddress, BuildConsentScreen};

} // namespace
} // namespace KVRT
