#pragma once

#include <optional>
#include <string_view>

#include "core/app/singletons.h"
#include "engine/render/camera.h"

namespace KVRT {

enum class UICameraType { None, DefaultCamera };

// Keeps the game's one camera, sized so that at least the width of a 9:16 screen is in view.
class CameraManager : public DontDestroyOnLoadObject<CameraManager> {
public:
    Ref<Camera> DefaultUICamera() const { return _defaultCamera; }
    Ref<Camera> GetCamera(UICameraType type) const;
    bool IsEnblePopupCamera() const { return _isBlur; }
    void RefreshCameraSize();

    // `layer` is a `UICameraType` value.
    static std::optional<std::string_view> GetCameraLayerName(int layer);
    static int GetCameraLayerIndex(int layer);

    void OnStart() override { RefreshCameraSize(); }

    Ref<Camera> _defaultCamera;

private:
    bool _isBlur = false;

    WIRED(_defaultCamera)
};

} // namespace KVRT
