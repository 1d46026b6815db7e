#pragma once

#include "core/app/common_behaviour.h"
#include "engine/canvas/canvas.h"

namespace KVRT {

// TODO(share): takes a picture of the screen and shares it. No layout builds it yet.
class ScreenShotSharePopup : public CommonBehaviour {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/ScreenShotSharePopup.prefab";
    void Open(Ref<Canvas> screenCanvas, Action<> onClose) { onClose(); }
};

} // namespace KVRT
