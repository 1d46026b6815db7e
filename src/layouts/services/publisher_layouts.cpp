// The rating, survey, policy and cross-promotion popups.
#include "engine/assets/atlas.h"
#include "layouts/services/service_parts.h"
#include "services/publisher/cross_promo_view.h"
#include "services/publisher/publisher_policy_ui.h"
#include "services/publisher/rate_app_popup_ui.h"
#include "services/publisher/rating_screen.h"
#include "services/publisher/survey_popup.h"

namespace KVRT {
namespace {

using namespace kit;
using namespace CorvinaGames::GifCrossPromo;

// For footers with a single button; those with two use kFooterButton.
const Place kMainButton = At({0, 0}, {380, 92});

// The halo is added first so that it glows behind the figure. Both hang from the body's top, and
// the popups that call this start their own content at 236 or lower to clear it.
void AddFigure(const PopupParts& popup, std::string_view sprite) {
    Halo(popup.body, At(Align::Top, {0, -120}, {300, 300}), kSun.WithAlpha(0.45f));
    Picture(popup.body, "Figure", sprite, At(Align::Top, {0, -115}, {200, 200}));
}

void BuildRatingScreen(Node& root) {
    MakeOverlay(root, draw_order::kPublisher);
    Node& node = Group(root, "Rating");
    // Behaviour and wording are two components on the same node: the screen takes the presses and
    // the animator, and the texts component takes every label that is created blank below.
    auto& screen = node.Add<RatingScreen>();
    auto& texts = node.Add<CorvinaGames::RatingScreen::RatingScreenText>();
    const PopupParts popup = PopupFrame(node, Vec2{620, 720}, "");
    // The screen starts its animation by this name, so the two must agree.
    screen.animator = AddPopAnimator(node, popup.group, "Show");
    AddFigure(popup, "Services/mascot");
    texts.title = popup.title;
    texts.didYouEnjoy = Value(popup.body, "Question", TopBand(240, 56), kHeading);
    texts.message = Value(popup.body, "Message", TopBand(300, 76, 20), kBody.Colored(kSoftInk));

    Node& stars = Row(popup.body, "Stars", TopBand(392, 100), 8);
    // Ratings count from 1, and each star passes its own number to GiveRating. The row spaces the
    // stars, hence their zero positions: five of 96 with gaps of 8 take 512.
    for (int rating = 1; rating <= 5; ++rating) {
        const auto star = Pressable(stars, fmt::format("Rate{}", rating), At({0, 0}, {96, 96}),
                                    Bind(screen, &RatingScreen::GiveRating, rating));
        Picture(star.face, "Star", "Icons/star", Fill());
    }

    Node& footer = Footer(popup);
    const auto refuse =
        kit::Button(footer, "NoThanks", "", Tone::Quiet, kFooterButton, Bind(screen, &RatingScreen::NoThanksClicked));
    const auto later = kit::Button(footer, "MaybeLater", "", Tone::Violet, kFooterButton,
                                   Bind(screen, &RatingScreen::MaybeLaterClicked));
    // The whole nodes are kept, so the screen can take a button out of the footer, caption
    // included.
    screen.noThanksBtn = refuse.node;
    screen.maybeBtn = later.node;
    texts.noThanks = refuse.label;
    texts.maybeLater = later.label;
}

void BuildRateAppPopup(Node& root) {
    auto& rate = root.Add<RateAppPopupUI>();
    const PopupParts popup =
        PopupFrame(root, Vec2{600, 640}, "RATE_APP_TITLE", Bind(rate, &RateAppPopupUI::OnClickClose));
    rate._bgImage = popup.backdrop;
    rate._mainUIGroup = popup.group;
    AddFigure(popup, "Services/mascot");
    // All five are lit as decoration. They take no presses; the button below leads on to the
    // rating.
    for (const auto& star : Stars(popup.body, "Stars", TopBand(236, 70), 64, 5)) star->SetActive(true);
    Label(popup.body, "Message", "RATE_APP_MSG", TopBand(316, 110, 16));
    kit::Button(Footer(popup), "Rate", "RATE_APP_BUTTON", Tone::Mint, kMainButton,
                Bind(rate, &RateAppPopupUI::OnClickRateApp));
}

void BuildSurveyPopup(Node& root) {
    auto& survey = root.Add<SurveyPopup>();
    // The popup hooks its own buttons.
    const PopupParts popup = PopupFrame(root, Vec2{600, 580}, "SURVEY_TITLE", [] {});
    survey.canvasGroup = root.Add<CanvasGroup>();
    survey._bgImage = popup.backdrop;
    survey._mainUIGroup = popup.group;
    // The frame was given an action that does nothing, so this button has no effect until the
    // popup adds its own listener.
    survey._closeButton = popup.close;
    AddFigure(popup, "Services/clipboard");
    Label(popup.body, "Message", "SURVEY_MSG", TopBand(244, 120, 16));
    // Made without an action too, for the same reason as the close button.
    survey._okayButton = kit::Button(Footer(popup), "TakeSurvey", "SURVEY_BUTTON", Tone::Mint, kMainButton).button;
}

// One consent row: a switch, its label and a button for the details. The switch reports each
// change to onChange, while onDetails is a plain press and leaves the choice alone.
CommonToggle& AddChoice(Node& body, int row, std::string name, std::string key, Action<bool> onChange,
                        Action<> onDetails) {
    // Rows are 118 apart and 108 high: row 0 starts at 170, row 1 at 288 and row 2 at 406.
    Image& card = Card(body, name + "Row", TopBand(170 + row * 118.f, 108));
    Label(card, "Label", std::move(key), Fill(146, 4, 96, 10), kBody.Sized(26).Left());
    RoundButton(card, name + "Details", "Kit/info", Tone::Sky, At(Align::Right, {-52, 3}, {64, 64}), onDetails);
    // The name is moved only here, after the card and the details button have built their names
    // from it. Moving it earlier would leave them with a bare suffix.
    CommonToggle& toggle = Switch(card, std::move(name), At(Align::Left, {76, 3}));
    toggle.onValueChanged.Add(onChange);
    return toggle;
}

void BuildPolicyPopup(Node& root) {
    using UI = PublisherPolicyUI;
    auto& policy = root.Add<UI>();
    const PopupParts popup = PopupFrame(root, Vec2{640, 740}, "PUBLISHERPOLICY_TITLE", Bind(policy, &UI::OnClickClose));
    policy._imageMainUIBg = popup.backdrop;
    policy._objMainUIGroup = popup.group;
    policy._popUpAlphaValue = 0.8f;
    Picture(popup.body, "Shield", "Services/shield", At(Align::Top, {0, -80}));
    // The three rows differ only in their number, names and handlers. A fourth would start at 524
    // and need a taller frame.
    policy._togglePrivacySummary =
        AddChoice(popup.body, 0, "Privacy", "PUBLISHERPOLICY_PRIVACY", Bind(policy, &UI::OnClickPrivacySummary),
                  Bind(policy, &UI::OnClickPrivacySummaryDetails));
    policy._toggleTosMerge = AddChoice(popup.body, 1, "Terms", "PUBLISHERPOLICY_TERMS",
                                       Bind(policy, &UI::OnClickTosMerge), Bind(policy, &UI::OnClickTosMergeDetails));
    policy._toggleNightPush =
        AddChoice(popup.body, 2, "NightPush", "PUBLISHERPOLICY_NIGHTPUSH", Bind(policy, &UI::OnClickNightPush),
                  Bind(policy, &UI::OnClickNightPushDetails));

    const auto confirm =
        kit::Button(Footer(popup), "Confirm", "CONFIRM", Tone::Sun, kMainButton, Bind(policy, &UI::OnClickConfirm));
    policy._btnConfirm = confirm.button;
    policy._btnConfirmImg = confirm.plate;
    // The lit sprite comes first and the greyed one second. The popup receives them as a pair
    // without names, so keep the order.
    policy._btnSprite = {LoadSprite("Kit/button_sun"), LoadSprite("Kit/button_off")};
}

// Gives the node its own canvas group and three states. "Hidden" fades out in no time at all,
// which simply makes the node invisible. `popped` names the node that moves along with the fade;
// an empty one gives a plain fade.
Animator& AddFader(Node& node, std::string in, std::string out, Ref<Node> popped) {
    auto& group = node.Add<CanvasGroup>();
    auto& animator = node.Add<Animator>();
    animator.AddState(FadeState("Hidden", 0, false, group));
    animator.AddState(FadeState(std::move(in), 0.25f, true, group, popped));
    animator.AddState(FadeState(std::move(out), 0.2f, false, group, popped));
    return animator;
}

void BuildCrossPromo(Node& root) {
    MakeOverlay(root, draw_order::kPublisher);
    root.Add<CanvasGroup>();
    // The manager sits on the root and the view on a child. The manager handles the answers and
    // reaches the view through this reference, while the view holds the pictures and animators.
    auto& manager = root.Add<CrossPromoManager>();
    Node& node = Group(root, "View");
    node.Add<CanvasGroup>();
    auto& view = node.Add<CrossPromoView>();
    manager.view = view;

    const PopupParts popup = PopupFrame(node, Vec2{620, 780}, "CROSS_PROMO_TITLE");
    // Backdrop and popup fade through separate canvas groups, so each can be timed alone. Only the
    // popup's group pops; the backdrop passes an empty node.
    view.BackgroundAnimator = AddFader(popup.backdrop.GetNode(), "CrossPromoFadeIn", "CrossPromoFadeOut", {});
    view.PopupAnimator = AddFader(popup.group, "PopupAppear", "PopupDisappear", popup.group);

    // Decorations start without a sprite and hidden, so no blank rectangle shows before the
    // promotion's art is set. They hang on the popup's group and not its body, which lets them
    // reach past the frame.
    const auto decoration = [&](std::string name, Place place) -> Image& {
        return Hidden(Picture(popup.group, std::move(name), "", place));
    };
    // A negative inset makes the glow 140 larger than the popup on every side.
    view.Glow = decoration("Glow", Fill(-140));
    // The frame already exists at this point, so without this the glow would cover it.
    view.Glow->GetNode().SetAsFirstSibling();
    Image& gif = Picture(Plate(popup.body, "Screen", TopBand(6, 556, 4), kInk, 20), "Gif", "", Fill(12));
    view.gifPlayer = gif.GetNode().Add<GifUIPlayer>();
    // The player sits on the same node as the picture, but still has to be told which image to
    // draw its frames into.
    view.gifPlayer->image = gif;
    // Centred 36 in and 30 down from the corner at a size of 140, so it sticks out by 34 to the
    // side and 40 above.
    view.UpperLeft = decoration("UpperLeft", At(Align::TopLeft, {36, -30}, {140, 140}));
    view.UpperRight = decoration("UpperRight", At(Align::TopRight, {-36, -30}, {140, 140}));
    // Centred 70 below the edge at a height of 140, so it hangs wholly under the popup with its
    // top on the edge.
    view.DownCenter = decoration("DownCenter", At(Align::Bottom, {0, -70}, {260, 140}));
    view.Particle1 = decoration("Particle1", At(Align::Left, {0, 90}, {64, 64}));
    view.Particle2 = decoration("Particle2", At(Align::Right, {0, 0}, {72, 72}));
    view.Particle3 = decoration("Particle3", At(Align::Left, {8, -170}, {48, 48}));

    // Both answers go to the manager, not to the view.
    Node& footer = Footer(popup);
    kit::Button(footer, "NotNow", "CROSS_PROMO_NO", Tone::Quiet, kFooterButton,
                Bind(manager, &CrossPromoManager::OnNegativeButtonClicked));
    kit::Button(footer, "TakeALook", "CROSS_PROMO_YES", Tone::Mint, kFooterButton,
                Bind(manager, &CrossPromoManager::OnPositiveButtonClicked));
}

// One entry for each popup, pairing its address with its builder. The objects live as long as the
// program, and a popup left out of the list can't be built by address.
const TemplateRegistration kLayouts[] = {
    {RatingScreen::kAddress, BuildRatingScreen},    {RateAppPopupUI::kAddress, BuildRateAppPopup},
    {SurveyPopup::kAddress, BuildSurveyPopup},      {PublisherPolicyUI::kAddress, BuildPolicyPopup},
    {CrossPromoManager::kAddress, BuildCrossPromo},
};

} // namespace
} // namespace KVRT
