#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/singletons.h"
#include "core/pool/object_pool.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/color_gradient.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace engine {
class SkeletonGraphic;
}

namespace KVRT {

class GradientImage;

// The sky that the title and the lobby share, with the logo and the flight through the clouds between the two.
class DistantView : public DontDestroyOnLoadObject<DistantView> {
public:
    using Pool = ObjectPool<Ref<Node>>;

    DistantView() = default;
    DistantView(const DistantView&) = delete;

    // Turns the sky to daylight and shows the logo.
    void TitleFade();
    // The flight. `complete` runs once the clouds are well under way; after a song, without any flight.
    Routine StartAutoScroll(Action<> complete);
    void SetDefaultView() { _uiBgObject->SetActive(true); }
    void CloseBG();
    // Takes its large pictures off the device. They come back when next drawn, which stalls that frame.
    void UnloadPictures();
    void OpenLogo() {}
    // Null between flights.
    Pool* CloudPool() const { return _cloudPool.get(); }

    void OnCreate() override;
    void OnDestroy() override { _chageColorTween.Kill(); }
    // The rays' turn would draw most of the sky again at every wake of a lobby left alone, so they wait meanwhile.

    Ref<Canvas> _bgCanvas, _logoCanvas;
    Ref<Node> _uiMain, _uiBgObject, _uiLogoObject, _uiPremiumObject;
    Ref<GradientImage> _gradient;                     // with four colour keys
    std::array<Color, 4> _duskColors{}, _dayColors{}; // the sky before and after the title's daybreak
    float _changeTime = 0.5f;
    Ref<Image> _logoImg;
    Ref<SkeletonGraphic> _premiumSpine;
    Ref<SkeletonGraphic> _rays; // the sun's

    Ref<Node> _cloudRect;
    std::vector<Ref<Node>> _cloudPrefabs;
    std::vector<Ref<Node>> _startTrs; // the last is never used
    float _totalTime = 0;             // of the stream
    // A cloud's rise takes `_initDuration`, which grows ever faster with each wave, up to `_maxDuration`.
    float _accelation = 0, _initDuration = 0, _maxDuration = 1;

private:
    using ColorKeys = std::vector<ColorGradient::ColorKey>;

    void Init();
    Routine TurnToDay();
    void BlendSky(const ColorKeys& from, const ColorKeys& to, float t);
    void UpdateTitleLogo();
    Routine CreateCloudPool();
    Ref<Node> CreateCloud() const;
    Routine CloudStream();
    void LaunchCloud();
    void DropStream();
    void EndFlight();

    std::unique_ptr<Pool> _cloudPool;
    std::vector<Pool::Wrapper> _useCloudList;
    Tween _chageColorTween;
    Task _daybreak;
    std::optional<Task> _cloudProcess; // recorded until its flight is tidied up
    int _flight = 0;

    WIRED(_bgCanvas, _logoCanvas, _uiMain, _uiBgObject, _uiLogoObject, _uiPremiumObject, _gradient, _logoImg,
          _premiumSpine, _rays, _cloudRect, _cloudPrefabs, _startTrs)
};

} // namespace KVRT
