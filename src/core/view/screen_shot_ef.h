#pragma once

#include "core/view/event_delegate_list.h"

namespace engine {
class Image;
} // namespace engine

namespace KVRT {

// A camera flash, each time its node is shown; then it hides the node.
class ScreenShotEf : public Component {
public:
    void OnEnable() override;

    Ref<Image> _bg;
    float _duration = 0.2f;
    EventDelegateList _completeEvent;

private:
    void Finish();

    Tween _fade;
};

} // namespace KVRT
