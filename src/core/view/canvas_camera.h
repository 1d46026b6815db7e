#pragma once

#include "core/view/camera_manager.h"

namespace KVRT {

// Binds the canvas on its node to the game's camera.
class CanvasCamera : public CommonBehaviour {
public:
    void SetCanvasCamera(UICameraType cameraType);
    void OnCreate() override { SetCanvasCamera(_cameraType); }

    UICameraType _cameraType = UICameraType::DefaultCamera;
};

} // namespace KVRT
