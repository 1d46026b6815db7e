#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// A touchable box, in its node's own units and on its node's layer.
class BoxCollider : public Component {
public:
    explicit BoxCollider(Vec2 size = Vec2(1), Vec2 offset = Vec2(0))
        : Component(ComponentKind::Collider), _size(size), _offset(offset) {}

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    Vec2 Offset() const { return _offset; } // of its centre
    void SetOffset(Vec2 offset) { _offset = offset; }

    Rect WorldBounds() const;
    bool Contains(Vec2 worldPoint) const;

    // Of the enabled boxes at that point whose layer's bit is set in the mask, the one with the smallest z.
    static Ref<BoxCollider> OverlapPoint(Vec2 worldPoint, std::uint32_t layerMask = ~0u);

    void OnEnable() override;
    void OnDisable() override;

private:
    Rect LocalRect() const { return Rect::Between(_offset - _size / 2.f, _offset + _size / 2.f); }

    Vec2 _size, _offset;
};

} // namespace engine
