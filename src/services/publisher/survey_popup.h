/*
 * Declares the survey popup, whose web page handlers are attached in StartLoadingPage and taken
 * off in ReleaseWebView.
 */
#pragma once

#include <string>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "services/widgets_fwd.h"

namespace KVRT {
namespace Config {
// Declared by name because the header just passes a reference to it.
class SurveyConfig;
}

// Invites the player to the online survey of `SurveyConfig`, and shows its page.
class SurveyPopup : public CommonBehaviour, public IPopUp {
public:
    // Of the template that builds it.
    static constexpr auto kAddress = "Resources/Publisher/SurveyPopup";

    void OnCreate() override;
    // Covers a popup destroyed without Close, whose handlers would otherwise stay on the shared
    // view.
    void OnDestroy() override { ReleaseWebView(); }
    void Open();
    void OpenSurvey();
    void Close();
    void ClosePopUp(bool) override { Close(); }
    bool IsShowing() const { return _isShowing; }

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> _bgImage;
    float _bgAlphaMaxValue = 0.8f;
    Ref<Node> _mainUIGroup;
    Ref<Button> _okayButton, _closeButton;

private:
    void StartLoadingPage(const SurveyConfig& config);
    void ReleaseWebView();
    void PageLoaded();
    void PageError(const std::string& errorMessage);
    void PageClosed() { Close(); }
    void WebViewOrientationChanged();

    // `_isShowing` covers the popup from Open to Close; `_usingWebView` covers the time its
    // handlers are attached to the view.
    bool _isShowing = false, _usingWebView = false;

    WIRED(canvasGroup, _bgImage, _mainUIGroup, _okayButton, _closeButton)
};

} // namespace KVRT
