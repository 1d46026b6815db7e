/*
 * Picks the app to promote and drives the popup from opening to click or dismissal. Initialize
 * comes first; after a short delay RefreshView chooses an entry and gives it to the view, which
 * sets IsReady once the GIF has been fetched. Only then can ShowRequest open the popup. Marks in
 * the preferences record which apps were shown and which GIFs were clicked, and they steer later
 * choices.
 */
#include "services/publisher/cross_promo_manager.h"

#include "engine/canvas/canvas.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/template.h"
#include "services/publisher/cross_promo_view.h"

namespace CorvinaGames::GifCrossPromo {
namespace {

constexpr float kStartDelay = 1;

std::string ShownKey(const RemoteCrossPromoData& app) {
    return app.BundleID + CrossPromoManager::SHOWN;
}

// The third GIF of an app "abc" gets the key "abcClickedCrossPromo2".
std::string ClickedKey(const RemoteCrossPromoData& app, int gif) {
    return app.BundleID + CrossPromoManager::CLICKED + std::to_string(gif);
}

} // namespace

CrossPromoManager& CrossPromoManager::Ensure() {
    return Instance() ? *Instance() : Template::Find(kAddress)->Instantiate<CrossPromoManager>();
}

void CrossPromoManager::OnCreate() {
    DontDestroyOnLoadObject::OnCreate();
    // The base call can leave this instance no longer alive, and then nothing more may be set up
    // on it.
    if (!IsAlive()) return;
    canvasGroup = GetComponent<CanvasGroup>();
    canvasGroup->SetInteractable(false);
}

void CrossPromoManager::Initialize(bool isEnabled, std::optional<RemoteCrossPromoDataRoot> data) {
    // The first call wins: later ones are ignored, even if they bring other data.
    if (std::exchange(Initialized, true)) return;
    isCrossPromoEnabled = isEnabled;
    crossPromoData = std::move(data);
    StartTask(InitRoutine());
}

Routine CrossPromoManager::InitRoutine() {
    view->Initialized(*this);
    co_await Wait::Seconds(kStartDelay);
    RefreshView();
}

void CrossPromoManager::RefreshView() {
    if (!crossPromoData) return Log::Info("No cross promotion is available");
    if (const auto entry = GetCrossPromoToShow()) {
        currentlyDisplayingCrossPromoData = entry;
        view->UpdateView(*entry);
    }
}

std::optional<RemoteCrossPromoData> CrossPromoManager::GetCrossPromoToShow() {
    // A stable sort keeps apps of equal priority in the order they came in. FirstOnOffer needs the
    // sorted list, both for its choice and for isLast.
    std::ranges::stable_sort(crossPromoData->crossPromoDataArray, std::greater(), &RemoteCrossPromoData::Priority);
    if (const auto entry = FirstOnOffer()) return entry;
    // Everything has been shown or clicked, so all marks go and the choice starts afresh. The
    // second try still finds nothing if the list is empty or no app has a GIF.
    ClearMarks(true);
    return FirstOnOffer();
}

std::optional<RemoteCrossPromoData> CrossPromoManager::FirstOnOffer() {
    const auto isMarked = [&](const std::string& key) {
        return !ForceShow && Preferences::Instance().GetInt(key) != 0;
    };
    auto& apps = crossPromoData->crossPromoDataArray;
    for (RemoteCrossPromoData& app : apps) {
        if (isMarked(ShownKey(app))) continue;
        // Takes the first GIF not yet clicked: if number 0 is marked and number 1 is not, the
        // index becomes 1.
        for (int gif = 0; gif < std::ssize(app.GifURLs); ++gif) {
            if (isMarked(ClickedKey(app, gif))) continue;
            app.CurrentlyDisplayingGifIndex = gif;
            app.GifURL = app.GifURLs[gif];
            break;
        }
        if (app.GifURL.empty()) continue;
        // Compares addresses, so app has to be a reference into the list and not a copy.
        app.isLast = &app == &apps.back();
        return app;
    }
    return std::nullopt;
}

void CrossPromoManager::ResetViewedCrossPromos(bool force) {
    // After the last app of the list the shown marks are cleared, so the next choice starts again
    // from the top. Without force the click marks stay, and clicked GIFs are still passed over.
    if (currentlyDisplayingCrossPromoData->isLast) ClearMarks(force);
}

void CrossPromoManager::ClearMarks(bool alsoClicks) {
    for (const RemoteCrossPromoData& app : crossPromoData->crossPromoDataArray) {
        Preferences::Instance().DeleteKey(ShownKey(app));
        for (int gif = 0; alsoClicks && gif < std::ssize(app.GifURLs); ++gif)
            Preferences::Instance().DeleteKey(ClickedKey(app, gif));
    }
}

bool CrossPromoManager::ShowRequest(ButtonCallback onPositive, ButtonCallback onNegative) {
    // IsReady also vouches for the entry whose value is taken below. A refusal leaves the earlier
    // callbacks in place.
    if (!isCrossPromoEnabled || !Initialized || ShownInThisSession || !IsReady) return false;
    onPositiveButtonClicked = onPositive;
    onNegativeButtonClicked = onNegative;
    view->Show();
    // Opening the popup is enough to count as shown, whichever button follows.
    Preferences::Instance().SetInt(ShownKey(currentlyDisplayingCrossPromoData.value()), 1);
    ShownInThisSession = true;
    canvasGroup->SetInteractable(true);
    return true;
}

void CrossPromoManager::OnPositiveButtonClicked() {
    const RemoteCrossPromoData app = currentlyDisplayingCrossPromoData.value();
    canvasGroup->SetInteractable(false);
    Disable();
    view->gifPlayer->Stop();
    Preferences::Instance().SetInt(ClickedKey(app, app.CurrentlyDisplayingGifIndex), 1);
    onPositiveButtonClicked(app.BundleID);
    ResetViewedCrossPromos(false);
    UrlOpener::Instance().Open(app.DeepLink.empty() ? "market://details?id=" + app.BundleID : app.DeepLink);
    // Must come after ResetViewedCrossPromos, which reads the entry. IsReady falls with it, so
    // that ShowRequest cannot reach for an entry that is gone.
    currentlyDisplayingCrossPromoData.reset();
    IsReady = false;
}

void CrossPromoManager::OnNegativeButtonClicked() {
    canvasGroup->SetInteractable(false);
    onNegativeButtonClicked(currentlyDisplayingCrossPromoData.value().BundleID);
    ResetViewedCrossPromos(false);
    // The entry and IsReady stay as they are; ShownInThisSession is what keeps the popup from
    // opening again.
    view->Close();
}

void CrossPromoManager::Disable() {
    view->SetEnable(false);
}

} // namespace CorvinaGames::GifCrossPromo
