#pragma once

#include "core/app/singletons.h"
#include "services/namespaces.h"

namespace CorvinaGames::RatingScreen {

// The store's review flow. There is no store, so it succeeds at once.
class InAppRating : public DontDestroyOnLoadObject<InAppRating> {
public:
    static InAppRating& Instance() { return InstanceOrCreate("InApp Rating"); }

    static void AskReview(Action<> onSuccess, Action<> onFail);
    Routine RequestAndroidReviewDialog();

    static inline Event<> OnSuccess, OnFail;
};

} // namespace CorvinaGames::RatingScreen
