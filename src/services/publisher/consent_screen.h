#pragma once

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_event.h"
#include "services/namespaces.h"
#include "services/publisher/localization_manager.h"
#include "services/widgets_fwd.h"

namespace CorvinaGames::Consent {

// An on/off switch with a sliding knob.
class Toggle : public Component, public IPointerClickHandler {
public:
    void Initialized(bool initialValue);
    void UpdateUI();
    void OnPointerClick(PointerEvent& event) override;

    Ref<Image> onImage, offImage;
    Ref<Node> knob;
    Event<bool> onValueChanged;
    bool ToggleValue = false;

private:
    Vec2 KnobPosition() const;

    WIRED(onImage, offImage, knob)
};

// The screen's gradient backdrop: shades the graphic on its node, which the layout stretches over the screen.
class BackgroundView : public MeshEffect {
public:
    void ModifyMesh(Graphic& graphic, Mesh& mesh) override;

    Color TopColor, BottomColor;
};

// The publisher's screen in the logo scene. It can ask the player to accept the privacy policy before the first play.
class ConsentScreen : public Component {
public:
    static constexpr auto CONSENT_PREF_KEY = "ads-consent";
    static constexpr auto ANIM_HIDE = "Hide";
    static constexpr auto ANIM_COSENT_SHOW = "ShowConsent";
    static constexpr bool ConsentScreenEnabled = true;
    // Of the template that builds it.
    static constexpr auto kAddress = "Resources/Publisher/ConsentScreen";

    static bool AskedForConsent();
    static bool HasConsent();
    static void SetHasConsent(bool consent);

    void OnCreate() override;
    // Both end with the screen fading out; it is destroyed half a second later.
    Routine Show();
    Routine Hide();

    void RefreshText();
    void OnClick_PrivacyPolicy() const;
    void OnClick_Accept();
    void UpdatePlayButtonInteractable(bool value);

    static inline Event<bool> OnGivenConsent;

    Ref<Animator> PopupAnimator;
    Ref<Button> PrivacyButton, PlayButton;
    Ref<Toggle> PersonalizedAdsToggle, PrivacyPolicyToggle;
    Ref<Text> Title, NameLabel, Message, PersonalizedAds, PrivacyPolicy, Play;
    std::string PrivacyPolicyLink;
    SupportedLanguages Language = SupportedLanguages::en; // for previews; the texts follow the device

private:
    Routine DestroySoon();

    static inline bool addedLocalization = false;
    bool _accepted = false;

    WIRED(PopupAnimator, PrivacyButton, PlayButton, PersonalizedAdsToggle, PrivacyPolicyToggle, Title, NameLabel,
          Message, PersonalizedAds, PrivacyPolicy, Play)
};

} // namespace CorvinaGames::Consent

namespace KVRT {
using CorvinaGames::Consent::ConsentScreen;
}
