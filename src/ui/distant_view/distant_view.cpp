#include "ui/distant_view/distant_view.h"

#include "core/app/game_manager.h"
#include "core/assets/addressable_loader.h"
#include "core/scene/scene_controll_manager.h"
#include "core/tasks/wait_second.h"
#include "core/view/gradient.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace KVRT {
namespace {

constexpr int kPooledClouds = 40, kPoolGrowth = 5, kCloudsPerWave = 3;
constexpr float kCloudCeiling = 1300;
constexpr float kMinWaveGap = 0.1f, kMaxWaveGap = 0.25f;
constexpr float kLogoFadeDelay = 0.2f, kLogoFadeSeconds = 1;
constexpr float kWellUnderWay = 0.8f; // of the stream's time
constexpr float kLingerSeconds = 2;

std::vector<ColorGradient::ColorKey> Recolored(std::vector<ColorGradient::ColorKey> keys,
                                               const std::array<Color, 4>& colors) {
    for (std::size_t i = 0; i < colors.size(); ++i) keys.at(i).color = colors[i];
    return keys;
}

void Park(Ref<Node> cloud) {
    Tween::KillAllOf(cloud);
    cloud->SetActive(false);
    cloud->SetLocalPosition(Vec3{0});
}

} // namespace

void DistantView::OnCreate() {
    DontDestroyOnLoadObject::OnCreate();
    if (!IsAlive()) return;
    const ColorKeys dusk = Recolored(_gradient->EffectGradient.colorKeys, _duskColors);
    BlendSky(dusk, dusk, 0);
    SetDefaultView();
    StartTask(CreateCloudPool());
    Init();
}

void DistantView::Init() {
    for (const auto& group : {_uiMain, _uiLogoObject, _uiPremiumObject}) group->SetActive(false);
    const std::array<Ref<Graphic>, 2> faded{_logoImg, _premiumSpine};
    for (const auto& graphic : faded) {
        Tween::KillAllOf(graphic);
        graphic->SetAlpha(1);
    }
}

void DistantView::CloseBG() {
    _uiBgObject->SetActive(false);
    // A flight that died with its scene would leave its clouds hanging over the next one.
    if (_cloudProcess) EndFlight();
}

void DistantView::UnloadPictures() {
    // The clouds share their page with the sky and the hills. The gradient is drawn on the kit's page, which every
    // screen draws: let go of, it went to the device again in the first frame of the loading and of the song.
    for (const auto& image : GetNode().GetAllInChildren<Image>(Search::All)) {
        if (image->GetSprite() && !image->GetNode().Get<GradientImage>())
            image->GetSprite()->texture->deviceCopy.reset();
    }
}

void DistantView::TitleFade() {
    if (_cloudProcess) EndFlight();
    SetDefaultView();
    _uiMain->SetActive(true);
    _uiPremiumObject->SetActive(false);
    _bgCanvas->SetSortingLayer(SortingLayer::BackGround);
    _logoCanvas->SetSortingLayer(SortingLayer::Default);

    _daybreak.Stop();
    _chageColorTween.Kill();
    UpdateTitleLogo();
    _daybreak = StartTask(TurnToDay());
}

Routine DistantView::TurnToDay() {
    const ColorKeys from = _gradient->EffectGradient.colorKeys, to = Recolored(from, _dayColors);
    _chageColorTween = Tween::Value(0, 1, _changeTime, Bind(this, &DistantView::BlendSky, from, to));
    co_await _chageColorTween.Ease(Ease::InOutQuad);
    // Also when a quick start-up has left the title, and so killed the tween, half way.
    BlendSky(to, to, 0);
}

void DistantView::BlendSky(const ColorKeys& from, const ColorKeys& to, float t) {
    ColorKeys keys = from;
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i].color = Lerp(from[i].color, to[i].color, t);
    _gradient->EffectGradient = {.colorKeys = std::move(keys), .alphaKeys = {{1, 0}, {1, 1}}};
    _gradient->RefreshGradient();
}

void DistantView::UpdateTitleLogo() {
    // Held by the picture alone, so that it goes once the logo has faded.
    auto logo = Assets::Load<Sprite>(AddressableLoader::GetAssetPath("TitleLogo/GameLogo", AssetFolder::Texture));
    if (logo) _logoImg->SetSprite(std::move(logo));
}

Routine DistantView::StartAutoScroll(Action<> complete) {
    const int flight = ++_flight;
    SetDefaultView();
    _uiMain->SetActive(true);
    co_await Wait::Frame();

    if (GameManager::SceneCtr && GameManager::SceneCtr->PrevScene() == SceneType::Ingame) {
        _uiMain->SetActive(false);
        complete();
        Init();
        co_return;
    }
    if (_cloudProcess) DropStream();

    Tween::Alpha(_logoImg, 0, kLogoFadeSeconds).Delay(kLogoFadeDelay).Ease(Ease::InOutQuad);
    Tween::Alpha(_premiumSpine, 0, kLogoFadeSeconds).Delay(kLogoFadeDelay).Ease(Ease::InOutQuad);
    if (!_cloudPool) co_await CreateCloudPool();
    _cloudProcess = StartTask(CloudStream());
    co_await WaitSecond::Get(_totalTime * kWellUnderWay);

    complete();
    co_await WaitSecond::Get(kLingerSeconds);
    // The clouds may belong to a later flight by now, or have been cleared for another screen.
    if (flight == _flight && _cloudProcess) EndFlight();
    // The logo has faded out, and only the title shows it again.
    if (flight == _flight) _logoImg->SetSprite(nullptr);
}

Routine DistantView::CreateCloudPool() {
    _cloudPool = std::make_unique<Pool>();
    _cloudPool->InitializeCreateCount = kPooledClouds;
    _cloudPool->ExpandCreateCount = kPoolGrowth;
    _cloudPool->OnTake = _cloudPool->OnRelease = &Park;
    _cloudPool->OnObjectDestroy = [](Ref<Node> cloud) { cloud->Destroy(); };
    _cloudPool->SetOnCreate(Bind(this, &DistantView::CreateCloud));
    co_await Wait::Frame();
}

Ref<Node> DistantView::CreateCloud() const {
    Node& cloud = _cloudPrefabs.at(Random::Range(0, int(_cloudPrefabs.size())))->Clone(_cloudRect);
    cloud.SetActive(false);
    return cloud;
}

Routine DistantView::CloudStream() {
    co_await Wait::Frame();
    float acceleration = 0;
    for (float elapsed = 0; elapsed <= _totalTime;) {
        elapsed += Time::SmoothDelta();
        co_await Wait::Frame();
        if (!_cloudPool) co_return;
        for (int i = 0; i < kCloudsPerWave; ++i) LaunchCloud();

        const float gap = Random::Range(kMinWaveGap, kMaxWaveGap);
        co_await Wait::Seconds(gap);
        elapsed += gap;
        acceleration += _accelation;
        _initDuration = std::min(_initDuration + acceleration, _maxDuration);
    }
}

void DistantView::LaunchCloud() {
    Node& cloud = *_useCloudList.emplace_back(_cloudPool->Take()).Value();
    const Vec2 start = _startTrs.at(Random::Range(0, int(_startTrs.size()) - 1))->LocalPosition();
    cloud.SetLocalPosition(start);
    cloud.SetActive(true);
    Tween::MoveLocal(cloud, {start.x, kCloudCeiling}, _initDuration).Ease(Ease::OutQuad);
}

void DistantView::DropStream() {
    for (const auto& cloud : std::exchange(_useCloudList, {})) cloud.Release();
    if (const auto stream = std::exchange(_cloudProcess, std::nullopt)) stream->Stop();
    if (const auto pool = std::exchange(_cloudPool, nullptr)) pool->Dispose();
}

void DistantView::EndFlight() {
    DropStream();
    Init();
}

} // namespace KVRT
