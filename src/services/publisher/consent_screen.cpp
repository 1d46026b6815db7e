/*
 * Shows the consent popup and keeps the answer in the preferences, where the key's presence means
 * the player was asked and the value 1 means they agreed. Show runs as a routine that sleeps until
 * the static OnGivenConsent event is raised, which the Play button does through OnClick_Accept.
 * The privacy toggle decides whether that button can be pressed. Show and Hide both hand over to
 * DestroySoon, which removes the node after the closing animation.
 */
#include "services/publisher/consent_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/skeleton/animator.h"
#include "engine/tween/tween.h"
#include "services/publisher/localization_manager.h"

namespace CorvinaGames::Consent {
namespace {

constexpr auto kProductName = "TuneGala";
constexpr float kKnobTravel = 24, kSwitchSeconds = 0.25f;
constexpr float kAcceptSeconds = 1.35f, kHideSeconds = 0.35f, kLingerSeconds = 0.5f;

} // namespace

// Jumps straight to the state, without a tween and without raising onValueChanged, so a listener
// that depends on the first value must be called by hand.
void Toggle::Initialized(bool initialValue) {
    ToggleValue = initialValue;
    onImage->SetAlpha(ToggleValue);
    offImage->SetAlpha(!ToggleValue);
    knob->SetAnchoredPosition(KnobPosition());
}

void Toggle::UpdateUI() {
    Tween::Alpha(onImage, ToggleValue, kSwitchSeconds);
    Tween::Alpha(offImage, !ToggleValue, kSwitchSeconds);
    Tween::MoveAnchored(knob, KnobPosition(), kSwitchSeconds);
}

void Toggle::OnPointerClick(PointerEvent&) {
    // The value flips first because UpdateUI and KnobPosition read it.
    ToggleValue = !ToggleValue;
    UpdateUI();
    onValueChanged(ToggleValue);
}

Vec2 Toggle::KnobPosition() const {
    return {ToggleValue ? kKnobTravel : -kKnobTravel, 0};
}

void BackgroundView::ModifyMesh(Graphic&, Mesh& mesh) {
    const Rect bounds = mesh.Bounds();
    for (Vertex& vertex : mesh.vertices) {
        // Height runs from 0 at the lower edge to 1 at the upper one. With bounds from -100 to
        // 100, a vertex at y = 50 gets 0.75, so three quarters of TopColor. The result multiplies
        // the vertex colour, which keeps the graphic's own tint.
        const float height = InverseLerp(bounds.Min().y, bounds.Max().y, vertex.position.y);
        vertex.color = Color32::From(vertex.color.ToColor() * Lerp(BottomColor, TopColor, height));
    }
}

bool ConsentScreen::AskedForConsent() {
    return Preferences::Instance().HasKey(CONSENT_PREF_KEY);
}

bool ConsentScreen::HasConsent() {
    return Preferences::Instance().GetInt(CONSENT_PREF_KEY) == 1;
}

void ConsentScreen::SetHasConsent(bool consent) {
    Preferences::Instance().SetInt(CONSENT_PREF_KEY, consent);
}

void ConsentScreen::OnCreate() {
    // The flag is static, so a second screen does not load the same texts again.
    if (!std::exchange(addedLocalization, true)) LocalizationManager::AddLocalization("ConsentScreen Localization");
    RefreshText();
    GetNode().KeepAcrossScenes();
    PrivacyButton->onClick.Add(Bind(this, &ConsentScreen::OnClick_PrivacyPolicy));
    PlayButton->onClick.Add(Bind(this, &ConsentScreen::OnClick_Accept));
    PersonalizedAdsToggle->Initialized(true);
    PrivacyPolicyToggle->Initialized(true);
    PrivacyPolicyToggle->onValueChanged.Add(Bind(this, &ConsentScreen::UpdatePlayButtonInteractable));
    // Brings the button in line with the toggle, as Initialized raised no event.
    UpdatePlayButtonInteractable(PrivacyPolicyToggle->ToggleValue);
}

void ConsentScreen::RefreshText() {
    const auto text = [](const char* code) { return LocalizationManager::GetMessage(code); };
    std::string play = text("CONSENT_PLAY");
    // The byte is taken as unsigned because std::toupper is undefined for negative values other
    // than EOF.
    std::ranges::transform(play, play.begin(), [](unsigned char c) { return std::toupper(c); });

    Title->SetText(text("CONSENT_TITLE"));
    NameLabel->SetText(kProductName);
    PersonalizedAds->SetText(text("CONSENT_TOGGLE_1"));
    PrivacyPolicy->SetText(text("CONSENT_TOGGLE_3"));
    Play->SetText(play);
    // The last field pads an empty string to 12 spaces, which gives the message a blank final
    // line.
    Message->SetText(fmt::format("{}\n\n{}\n\n{}\n{:12}", text("CONSENT_MSG_L1"), text("CONSENT_MSG_L2"),
                                 text("CONSENT_MSG_L3"), ""));
}

Routine ConsentScreen::Show() {
    co_await Wait::Frame();
    if (AskedForConsent()) {
        co_await Hide();
        co_return;
    }

    // Held in a variable so that the same handler can be removed below. The event is static and
    // outlives this screen.
    const Action<bool> noteConsent = Bind(this, [](ConsentScreen& self) { self._accepted = true; });
    OnGivenConsent.Add(noteConsent);
    PopupAnimator->SetBool(ANIM_COSENT_SHOW, true);
    co_await Wait::Until([this] { return _accepted; });

    OnGivenConsent.Remove(noteConsent);
    PopupAnimator->SetBool(ANIM_COSENT_SHOW, false);
    co_await Wait::Seconds(kAcceptSeconds);
    // Runs as a task of its own, so Show is finished for its caller before the node is destroyed.
    StartTask(DestroySoon());
}

Routine ConsentScreen::Hide() {
    PopupAnimator->SetTrigger(ANIM_HIDE);
    co_await Wait::Seconds(kHideSeconds);
    StartTask(DestroySoon());
}

Routine ConsentScreen::DestroySoon() {
    co_await Wait::RealSeconds(kLingerSeconds);
    GetNode().Destroy();
}

void ConsentScreen::OnClick_PrivacyPolicy() const {
    UrlOpener::Instance().Open(PrivacyPolicyLink);
}

void ConsentScreen::OnClick_Accept() {
    // Stored before the event is raised, so a listener that asks HasConsent already gets the new
    // answer.
    SetHasConsent(true);
    OnGivenConsent(true);
    Preferences::Instance().SetInt("first_boot", 1);
}

void ConsentScreen::UpdatePlayButtonInteractable(bool value) {
    PlayButton->SetInteractable(value);
}

} // namespace CorvinaGames::Consent
