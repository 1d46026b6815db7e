/*
 * Shows the promotion popup and plays its GIF. UpdateView starts the downloads, SaveGif notes
 * where the GIF lies and marks the manager ready, and Show then plays it from that path.
 * Initialized has to be called before any of these, since they go through the manager.
 */
#include "services/publisher/cross_promo_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/platform/files.h"
#include "engine/skeleton/animator.h"
#include "services/publisher/internet_utils.h"

namespace CorvinaGames::GifCrossPromo {

void GifUIPlayer::Play(const std::string& path) {
    Stop();
    // All frames are decoded and turned into sprites up front, so playback only swaps sprites. If
    // there are no frames, no routine is started.
    for (const GifFrame& frame : DecodeGif(Files::Read(path).value_or(""))) {
        cachedFrames.push_back({InternetUtils::SpriteOf(frame.picture), frame.seconds});
    }
    if (!cachedFrames.empty()) playRoutine = StartTask(Playback());
}

void GifUIPlayer::Stop() {
    // The routine has to end before the frames are cleared, because it holds a reference into that
    // vector while it waits.
    playRoutine.Stop();
    cachedFrames.clear();
}

Routine GifUIPlayer::Playback() {
    // The test comes after the pass, so the GIF plays once even with loop off.
    do {
        for (const Frame& frame : cachedFrames) {
            image->SetSprite(frame.sprite);
            co_await Wait::Seconds(frame.delay);
        }
    } while (loop);
}

void CrossPromoView::OnCreate() {
    canvasGroup = GetComponent<CanvasGroup>();
    SetEnable(false);
}

void CrossPromoView::SetEnable(bool enable) {
    canvasGroup->SetAlpha(enable);
    canvasGroup->SetBlocksRaycasts(enable);
    canvasGroup->SetInteractable(enable);
}

void CrossPromoView::Show() {
    if (!m_Manager->IsReady) return;
    SetEnable(true);
    BackgroundAnimator->Play("CrossPromoFadeIn");
    PopupAnimator->Play("PopupAppear");
    if (!gifPath.empty()) gifPlayer->Play(gifPath);
}

void CrossPromoView::Close() {
    BackgroundAnimator->Play("CrossPromoFadeOut");
    PopupAnimator->Play("PopupDisappear");
    gifPlayer->Stop();
}

void CrossPromoView::UpdateView(const RemoteCrossPromoData& entry) {
    // Only the GIF decides whether the manager is ready; a decoration that fails to load does not
    // hold the popup back.
    InternetUtils::DownloadFile(*this, entry.GifURL, Bind(this, &CrossPromoView::SaveGif),
                                Bind(m_Manager, [](CrossPromoManager& manager) { manager.IsReady = false; }));
    Decorate(entry.UpperLeftElementEnabled, entry.UpperLeftElementURL, {UpperLeft});
    Decorate(entry.UpperRightElementEnabled, entry.UpperRightElementURL, {UpperRight});
    Decorate(entry.DownCenterElementEnabled, entry.DownCenterElementURL, {DownCenter});
    // One download supplies all three particle images.
    Decorate(entry.ParticleElementEnabled, entry.ParticleElementURL, {Particle1, Particle2, Particle3});
    Decorate(entry.GlowElementEnabled, entry.GlowElementURL, {Glow});
}

void CrossPromoView::SaveGif(const std::string& path) {
    gifPath = path;
    m_Manager->IsReady = true;
}

void CrossPromoView::Decorate(bool enabled, const std::string& url, std::vector<Ref<Image>> images) {
    // The list is captured by value because the download can finish long after Decorate has
    // returned.
    const auto show = [images](std::shared_ptr<Sprite> sprite) {
        for (const auto& image : images) {
            image->SetSprite(sprite);
            image->SetActive(sprite != nullptr);
        }
    };
    // Hides the images at once, so an earlier entry's picture does not linger while the new one
    // loads, or when it is disabled or fails.
    show(nullptr);
    if (enabled) InternetUtils::DownloadImage(*this, url, show, {});
}

} // namespace CorvinaGames::GifCrossPromo
