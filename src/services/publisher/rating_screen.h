#pragma once

#include "core/app/singletons.h"
#include "services/namespaces.h"
#include "services/widgets_fwd.h"

namespace CorvinaGames::RatingScreen {

// The publisher's overlay that asks for a rating. After a rating, or a refusal, it is never offered again.
class RatingScreen : public Component {
public:
    static constexpr auto ENABLED_KEY = "cv_rating_screen";
    static constexpr auto RATING_GIVEN = "cv_rating_given";
    // Of the template that builds it.
    static constexpr auto kAddress = "Resources/Publisher/RatingScreen";

    static Ref<RatingScreen> Instance() { return _instance; }
    // The game's store link, which is a setting.
    static std::string FALLBACK_URL();
    static bool Enabled();
    static void StoreEnabled(bool enabled);
    static int Rating(); // -1 before one is given
    static void SetRating(int rating);

    void OnCreate() override;
    void Show(bool maybeBtnEnabled, bool noThanksBtnEnabled);
    void Hide();
    bool IsShowing() const { return _isShowing; }

    void GiveRating(int rating);
    void MaybeLaterClicked() { Hide(); }
    void NoThanksClicked();

    Event<int> OnRatingSelected;
    Ref<Animator> animator;
    Ref<Node> maybeBtn, noThanksBtn;

private:
    void Rated(int rating);

    static inline Ref<RatingScreen> _instance;
    bool _isShowing = false;

    WIRED(animator, maybeBtn, noThanksBtn)
};

class RatingScreenText : public Component {
public:
    void OnStart() override;

    Ref<Text> title, message, didYouEnjoy, maybeLater, noThanks;

private:
    static inline bool addedLocalization = false;

    WIRED(title, message, didYouEnjoy, maybeLater, noThanks)
};

} // namespace CorvinaGames::RatingScreen

namespace KVRT {
using CorvinaGames::RatingScreen::RatingScreen;
}
