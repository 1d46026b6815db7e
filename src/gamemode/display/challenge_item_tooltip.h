#pragma once

#include <string>

#include "core/app/common_behaviour.h"
#include "engine/canvas/text.h"
#include "engine/tween/tween.h"

namespace KVRT {

// The one bubble that describes whichever challenge item was picked last.
class ChallengeItemTooltip : public CommonBehaviour {
public:
    void SetTooltip(Ref<Node> anchor, const std::string& text, bool show);
    void Close() { _group->SetActive(false); }

    Ref<Node> _group, _bubble;
    Ref<Text> _text;
    float _defaultTextHeight = 20; // of one line
    Vec2 _defaultSize{216, 114};
    float _overlineDelay = 0.1f; // extra lines up to this many do not grow the bubble

private:
    Tween _resize;

    WIRED(_group, _bubble, _text)
};

} // namespace KVRT
