#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/publisher/cross_promo_manager.h"

namespace CorvinaGames::GifCrossPromo {

class GifUIPlayer : public Component {
public:
    void Play(const std::string& path);
    void Stop();

    Ref<Image> image;
    bool loop = true;

private:
    struct Frame {
        std::shared_ptr<Sprite> sprite;
        float delay = 0;
    };

    Routine Playback();

    Task playRoutine;
    std::vector<Frame> cachedFrames;

    WIRED(image)
};

// The popup of `CrossPromoManager`: the promoted app's GIF, with whichever decorations it has.
class CrossPromoView : public Component {
public:
    void OnCreate() override;
    void Initialized(CrossPromoManager& manager) { m_Manager = manager; }
    void SetEnable(bool enable);
    void Show();
    void Close();
    // Fetches the entry's pictures. The manager is ready once the GIF is there.
    void UpdateView(const RemoteCrossPromoData& entry);

    Ref<Animator> BackgroundAnimator, PopupAnimator;
    Ref<Image> UpperLeft, UpperRight, DownCenter, Particle1, Particle2, Particle3, Glow;
    Ref<GifUIPlayer> gifPlayer;

private:
    void SaveGif(const std::string& path);
    void Decorate(bool enabled, const std::string& url, std::vector<Ref<Image>> images);

    Ref<CrossPromoManager> m_Manager;
    Ref<CanvasGroup> canvasGroup;
    std::string gifPath;

    WIRED(BackgroundAnimator, PopupAnimator, UpperLeft, UpperRight, DownCenter, Particle1, Particle2, Particle3, Glow,
          gifPlayer)
};

} // namespace CorvinaGames::GifCrossPromo
