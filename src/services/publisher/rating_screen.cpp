/*
 * Keeps the rating overlay's stored state and carries a chosen rating through to its listeners.
 * GiveRating hides the overlay and asks for an in-app review; both of its callbacks end in Rated,
 * which stores the result and raises OnRatingSelected. Show does not look at Enabled, so the
 * caller has to.
 */
#include "services/publisher/rating_screen.h"

#include "engine/canvas/text.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/skeleton/animator.h"
#include "services/publisher/in_app_rating.h"
#include "services/publisher/localization_manager.h"

namespace CorvinaGames::RatingScreen {

std::string RatingScreen::FALLBACK_URL() {
    return Settings::Text("publisher/ratingFallbackUrl");
}

bool RatingScreen::Enabled() {
    // Without a stored value the default 1 counts as enabled; StoreEnabled writes 1 or 0.
    return Preferences::Instance().GetInt(ENABLED_KEY, 1) == 1;
}

void RatingScreen::StoreEnabled(bool enabled) {
    Preferences::Instance().SetInt(ENABLED_KEY, enabled);
}

int RatingScreen::Rating() {
    return Preferences::Instance().GetInt(RATING_GIVEN, -1);
}

void RatingScreen::SetRating(int rating) {
    Preferences::Instance().SetInt(RATING_GIVEN, rating);
}

void RatingScreen::OnCreate() {
    _instance = this;
    // The parent is kept, not just this node, so the whole overlay survives a scene change and
    // `_instance` stays usable.
    GetNode().Parent()->KeepAcrossScenes();
}

void RatingScreen::Show(bool maybeBtnEnabled, bool noThanksBtnEnabled) {
    animator->SetBool("Show", true);
    maybeBtn->SetActive(maybeBtnEnabled);
    noThanksBtn->SetActive(noThanksBtnEnabled);
    _isShowing = true;
}

void RatingScreen::Hide() {
    animator->SetBool("Show", false);
    _isShowing = false;
}

void RatingScreen::GiveRating(int rating) {
    Hide();
    // The second callback opens the store link itself, then records the rating as the first one
    // does.
    InAppRating::AskReview(Bind(this, &RatingScreen::Rated, rating), Bind(this, [rating](RatingScreen& self) {
                               UrlOpener::Instance().Open(FALLBACK_URL());
                               self.Rated(rating);
                           }));
}

void RatingScreen::Rated(int rating) {
    StoreEnabled(false);
    SetRating(rating);
    // Raised last, so listeners that read Enabled or Rating find the new values.
    OnRatingSelected(rating);
}

void RatingScreen::NoThanksClicked() {
    Hide();
    // No rating is stored, so Rating keeps what it had, -1 if none was given.
    StoreEnabled(false);
}

void RatingScreenText::OnStart() {
    // The flag is static: the folder is loaded once for all instances, and before the first text
    // is asked for.
    if (!std::exchange(addedLocalization, true)) LocalizationManager::AddLocalization("Rating Localization");
    title->SetText(LocalizationManager::GetMessage("RATING_TITLE"));
    message->SetText(LocalizationManager::GetMessage("RATING_MSG"));
    didYouEnjoy->SetText(LocalizationManager::GetMessage("RATING_FEEDBACK"));
    maybeLater->SetText(LocalizationManager::GetMessage("RATING_LATER"));
    noThanks->SetText(LocalizationManager::GetMessage("RATING_NO"));
}

} // namespace CorvinaGames::RatingScreen
