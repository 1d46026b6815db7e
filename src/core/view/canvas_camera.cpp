/*
 * Does nothing unless both the canvas and the camera manager exist; `None` hands the canvas a null
 * camera.
 */
#include "core/view/canvas_camera.h"

#include "engine/canvas/canvas.h"

namespace KVRT {

void CanvasCamera::SetCanvasCamera(UICameraType cameraType) {
    const auto canvas = GetComponent<Canvas>();
    const auto cameras = CameraManager::Instance();
    if (canvas && cameras) canvas->SetCamera(cameras->GetCamera(cameraType));
}

} // namespace KVRT
