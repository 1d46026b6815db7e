/*
 * Takes the player from the survey invitation to the web page and cleans up after both. Open shows
 * the invitation and records the survey's ID; OpenSurvey puts up a loading block and starts the
 * page in the shared WebView. PageLoaded then reveals the page, while PageError and PageClosed end
 * in Close. Close gives the view back and destroys the popup after its tween.
 */
#include "services/publisher/survey_popup.h"

#include "core/util/sound_manager_entry_extension.h"
#include "data/queries/language_utility.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "services/config/config_records.h"
#include "ui/popup/loading_block_utility.h"
#include "ui/popup/message_box_utility.h"
#include "ui/popup/tween_animation_utility.h"

namespace KVRT {
namespace {

constexpr float kSlideSeconds = 0.4f;

void FillScreen() {
    WebView::Instance().SetFrame(0, 0, Screen::Width(), Screen::Height());
}

} // namespace

void SurveyPopup::OnCreate() {
    _closeButton->onClick.Add(Bind(this, &SurveyPopup::Close));
    _okayButton->onClick.Add(Bind(this, &SurveyPopup::OpenSurvey));
}

void SurveyPopup::Open() {
    const auto* config = ConfigUtility::Get<SurveyConfig>();
    // Without a config nothing has changed yet, so IsShowing stays false.
    if (!config) return;

    _isShowing = true;
    SetActive(true);
    canvasGroup->SetInteractable(true);
    // The ID is saved when the invitation appears, so a player who declines is recorded too.
    DataManager::PlayerInfo.LastSurveyID = config->SurveyID();
    OffLineDataManager::Instance().SaveGameData();
    AddPopUpIInterface();
    SoundManagerEntryExtension::Play(FXSound::VipSubPopup);
    TweenAnimationUtility::OpenPopUpTween(_mainUIGroup, _bgImage, _bgAlphaMaxValue);
}

void SurveyPopup::OpenSurvey() {
    const auto* config = ConfigUtility::Get<SurveyConfig>();
    if (!config) return Close();
    // The condition given here is constantly false; PageLoaded and PageError end the block through
    // CloseLoading.
    LoadingBlockUtility::Loading(this, {[] { return false; }});
    StartLoadingPage(*config);
}

void SurveyPopup::StartLoadingPage(const SurveyConfig& config) {
    WebView& view = WebView::Instance();
    // Marks that this popup's handlers hang on the shared view, which is what ReleaseWebView goes
    // by.
    _usingWebView = true;
    // The handlers are added before the view opens, so an early event finds them in place.
    view.loaded.Add(Bind(this, &SurveyPopup::PageLoaded));
    view.failed.Add(Bind(this, &SurveyPopup::PageError));
    view.closeRequested.Add(Bind(this, &SurveyPopup::PageClosed));
    view.orientationChanged.Add(Bind(this, &SurveyPopup::WebViewOrientationChanged));
    FillScreen();
    view.Open(config.SurveyUrl());
}

void SurveyPopup::ReleaseWebView() {
    // Clearing the flag here makes a second call harmless: Close releases the view, and OnDestroy
    // calls this again when the tween destroys the node. A popup that never opened a page leaves
    // the shared view alone.
    if (!std::exchange(_usingWebView, false)) return;
    WebView& view = WebView::Instance();
    view.loaded.Remove(Bind(this, &SurveyPopup::PageLoaded));
    view.failed.Remove(Bind(this, &SurveyPopup::PageError));
    view.closeRequested.Remove(Bind(this, &SurveyPopup::PageClosed));
    view.orientationChanged.Remove(Bind(this, &SurveyPopup::WebViewOrientationChanged));
    view.Close();
}

void SurveyPopup::PageLoaded() {
    LoadingBlockUtility::CloseLoading();
    WebView::Instance().Show(kSlideSeconds);
}

void SurveyPopup::PageError(const std::string& errorMessage) {
    Close();
    LoadingBlockUtility::CloseLoading();
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("NO_INTERNET"));
    Log::Error("ErrorLoading: {}", errorMessage);
}

void SurveyPopup::WebViewOrientationChanged() {
    FillScreen();
    WebView::Instance().orientationChanged.Remove(Bind(this, &SurveyPopup::WebViewOrientationChanged));
}

void SurveyPopup::Close() {
    ReleaseWebView();
    _isShowing = false;
    // The popup stays visible during the closing tween, and its buttons must not react then.
    canvasGroup->SetInteractable(false);
    RemovePopUpIInterface();
    TweenAnimationUtility::ClosePopUpTween(_mainUIGroup, _bgImage, _bgAlphaMaxValue, Bind(GetNode(), &Node::Destroy));
}

} // namespace KVRT
