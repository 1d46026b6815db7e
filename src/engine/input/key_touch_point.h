#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// A mouse cannot play a chord. While this is enabled, holding its key is a finger on its node.
class KeyTouchPoint : public Component {
public:
    explicit KeyTouchPoint(char key) : _key(key) {}

    char Key() const { return _key; }
    // Where the finger lands, in the world; asked when the key goes down.
    virtual Vec2 WorldPoint() const;

    // Nothing when no enabled point has that key.
    static std::optional<Vec2> ScreenPointOf(char key);

private:
    char _key;
};

} // namespace engine
