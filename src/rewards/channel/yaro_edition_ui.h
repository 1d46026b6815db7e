#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// The channel edition's sign on the first screen. Its scene starts the channel's services through `InitSdk`, which
// shows the object that hosts them.
class YaroLogo : public CommonBehaviour {
public:
    void InitSdk();

    Ref<Node> skdObj;

    WIRED(skdObj)
};

// Marks the top bar of the channel edition: the rectangle its layout is built around.
class YaroSetTopUI : public CommonBehaviour {
public:
    Ref<Node> topUi;

    WIRED(topUi)
};

} // namespace KVRT
