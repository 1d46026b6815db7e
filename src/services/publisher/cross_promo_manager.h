#pragma once

#include <optional>
#include <string>

#include "core/app/singletons.h"
#include "services/publisher/cross_promo_data.h"
#include "services/widgets_fwd.h"

namespace CorvinaGames::GifCrossPromo {

class CrossPromoView;

// Advertises another of the publisher's apps, at most once a session: picks one by priority and by what the player has
// seen or clicked, and has the view fetch its pictures.
class CrossPromoManager : public DontDestroyOnLoadObject<CrossPromoManager> {
public:
    using ButtonCallback = Action<const std::string&>; // given the app's bundle id

    static constexpr auto SHOWN = "Shown";
    static constexpr auto CLICKED = "ClickedCrossPromo";
    // Of the template that builds it.
    static constexpr auto kAddress = "Resources/Publisher/CrossPromo";

    // The instance, built from its template if no scene has placed one.
    static CrossPromoManager& Ensure();
    void OnCreate() override;

    void Initialize(bool isEnabled, std::optional<RemoteCrossPromoDataRoot> data);
    void RefreshView();
    // Whether the popup opened.
    bool ShowRequest(ButtonCallback onPositive, ButtonCallback onNegative);
    void OnPositiveButtonClicked();
    void OnNegativeButtonClicked();
    void Disable();

    Ref<CrossPromoView> view;
    bool ForceShow = false; // ignores what was seen and clicked
    bool Initialized = false;
    bool IsReady = false; // the GIF is on disk
    static inline bool ShownInThisSession = false;

private:
    Routine InitRoutine();
    std::optional<RemoteCrossPromoData> GetCrossPromoToShow();
    std::optional<RemoteCrossPromoData> FirstOnOffer();
    void ResetViewedCrossPromos(bool force);
    void ClearMarks(bool alsoClicks);

    Ref<CanvasGroup> canvasGroup;
    bool isCrossPromoEnabled = false;
    std::optional<RemoteCrossPromoDataRoot> crossPromoData;
    std::optional<RemoteCrossPromoData> currentlyDisplayingCrossPromoData;
    ButtonCallback onPositiveButtonClicked, onNegativeButtonClicked;

    WIRED(view)
};

} // namespace CorvinaGames::GifCrossPromo

namespace KVRT {
using CorvinaGames::GifCrossPromo::CrossPromoManager;
}
