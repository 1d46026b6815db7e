#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace engine {
class Text;
} // namespace engine

namespace KVRT {

// Makes a line as wide as a text.
class UnderLineText : public Component {
public:
    void UpdateLine();
    void OnStart() override { UpdateLine(); }

    Ref<Text> _text;
    Ref<Node> _rt;
    float _heightOffset = 0; // the line's height
    float _widthOffset = 0;
};

} // namespace KVRT
