// Overlays for developers. Each hides itself unless its switch in `GlobalValueUtility` is on.
#pragma once

#include "core/app/common_behaviour.h"
#include "engine/canvas/text.h"

namespace KVRTUtility {

class FPSDisplay : public CommonBehaviour {
public:
    void OnStart() override;
    void OnFrame() override;

    Ref<Text> _text;

private:
    Routine ShowEverySecond();

    float _deltaTime = 0;
};

class MemoryDisplay : public CommonBehaviour {
public:
    enum class ObjectType { UIImage, SpriteTexture };

    void OnStart() override;
    void Refresh();

    Ref<Text> _text;
    ObjectType _type = ObjectType::UIImage;
};

} // namespace KVRTUtility
