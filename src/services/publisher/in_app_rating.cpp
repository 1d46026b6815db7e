/*
 * Reports success for a review request at once; AskReview first replaces both stored callbacks, so
 * those of earlier requests are dropped.
 */
#include "services/publisher/in_app_rating.h"

namespace CorvinaGames::RatingScreen {

void InAppRating::AskReview(Action<> onSuccess, Action<> onFail) {
    OnSuccess.Clear();
    OnSuccess.Add(onSuccess);
    OnFail.Clear();
    OnFail.Add(onFail);
    onSuccess();
}

Routine InAppRating::RequestAndroidReviewDialog() {
    Log::Info("[InAppRating]: Flow Started!");
    OnSuccess();
    co_return;
}

} // namespace CorvinaGames::RatingScreen
