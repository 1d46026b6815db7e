/*
 * Sizes the default camera to the screen and maps `UICameraType` values to cameras and layers.
 * `_defaultCamera` must be set before `OnStart`, which sizes it without a null check.
 */
#include "core/view/camera_manager.h"

#include "engine/render/screen.h"

namespace KVRT {
namespace {

// Indexed by `UICameraType`, so the order must match; `None` has an empty name.
constexpr std::array<std::string_view, 2> CameraLayer{"", "DefaultCameraLayer"};
constexpr float _baseScreenOrtho = 6.4f;
constexpr float kBaseAspect = 9.f / 16;

} // namespace

Ref<Camera> CameraManager::GetCamera(UICameraType type) const {
    return type == UICameraType::DefaultCamera ? _defaultCamera : nullptr;
}

void CameraManager::RefreshCameraSize() {
    const float aspect = Screen::Size().x / Screen::Size().y;
    // Screens wider than 9:16 keep 6.4. At 1:2 the factor is 0.5625 / 0.5 = 1.125, giving 7.2.
    _defaultCamera->SetOrthographicSize(std::max(kBaseAspect / aspect, 1.f) * _baseScreenOrtho);
}

std::optional<std::string_view> CameraManager::GetCameraLayerName(int layer) {
    if (layer < 0 || layer >= int(CameraLayer.size())) return {};
    return CameraLayer[layer];
}

int CameraManager::GetCameraLayerIndex(int layer) {
    const std::string_view name = GetCameraLayerName(layer).value_or("");
    // `None` and values out of range both end up as layer 0.
    return name.empty() ? 0 : LayerIndex(name);
}

} // namespace KVRT
