#pragma once

#include <compare>
#include <cstdint>

#include "engine/scene/component.h"

namespace engine {

// Back to front.
enum class SortingLayer : std::uint8_t { BackGround, Default, Forward, Top };

// A place in the drawing order. Between equal ones the smaller z is in front, and then the later in the hierarchy.
struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const SortKey&) const = default;
};

// Something with a place of its own in the drawing order.
class Sortable {
public:
    SortKey Sorting() const { return _key; }
    void SetSorting(SortingLayer layer, int order) { _key = {layer, order}; }
    SortingLayer GetSortingLayer() const { return _key.layer; }
    void SetSortingLayer(SortingLayer layer) { _key.layer = layer; }
    int SortingOrder() const { return _key.order; }
    void SetSortingOrder(int order) { _key.order = order; }

private:
    SortKey _key;
};

// Makes the world renderers from its node down sort as one; their own keys only order them among themselves.
class SortingGroup : public Component, public Sortable {
public:
    SortingGroup() : Component(ComponentKind::SortingGroup) {}
};

} // namespace engine
