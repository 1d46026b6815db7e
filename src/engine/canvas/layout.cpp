/*
 * Measures and places the children of layout groups, one axis at a time. RebuildLayout goes
 * through the tree for widths and then again for heights, because a height may depend on the final
 * width. On the way down ArrangeTree fits a node to its content, then lets its group place the
 * children, while MeasureNode gathers sizes from the children up.
 */
#include "engine/canvas/layout.h"

#include <cmath>

#include "engine/canvas/graphic.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// Several classes share one kind, hence the cast after the kind matches. Asking `Has` first spares
// nodes without that kind the walk.
template <class T>
T* EnabledOn(const Node& node, ComponentKind kind) {
    if (!node.Has(kind)) return nullptr;
    for (Component& component : node.Components()) {
        if (component.Kind() != kind || !component.IsEnabled()) continue;
        if (auto* found = dynamic_cast<T*>(&component)) return found;
    }
    return nullptr;
}

template <class T>
T* LayoutOn(const Node& node) {
    return EnabledOn<T>(node, ComponentKind::Layout);
}

bool FitsItself(const Node& node, int axis) {
    const auto* fitter = LayoutOn<ContentSizeFitter>(node);
    return fitter && fitter->Fits(axis);
}

// Measuring and placing both go through here, so that they agree on which children count.
template <class Visit>
void ForEachPlaced(const Node& parent, Visit visit) {
    for (Node& child : parent.Children()) {
        const auto* element = LayoutOn<LayoutElement>(child);
        if (child.IsActiveSelf() && !(element && element->ignoreLayout)) visit(child);
    }
}

void ArrangeTree(Node& node, int axis) {
    if (node.Has(ComponentKind::Layout)) {
        if (FitsItself(node, axis)) {
            Vec2 size = node.Size();
            size[axis] = MeasureNode(node, axis).preferred;
            node.SetSize(size);
        }
        if (auto* group = LayoutOn<LayoutGroup>(node)) group->Arrange(axis);
    }
    // Children come after the group, since their own groups divide the size it has just given
    // them.
    for (Node& child : node.Children()) {
        if (child.IsActiveSelf()) ArrangeTree(child, axis);
    }
}

} // namespace

LayoutSize MeasureNode(const Node& node, int axis) {
    LayoutSize size;
    // A group speaks before a graphic, so a background picture does not affect the size of a node
    // with a layout.
    if (const auto* group = LayoutOn<LayoutGroup>(node)) {
        size = group->Measure(axis);
    } else if (const auto* graphic = EnabledOn<Graphic>(node, ComponentKind::Graphic)) {
        size.preferred = axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
    }
    // Replaces only the numbers that are set on the element.
    if (const auto* element = LayoutOn<LayoutElement>(node)) {
        size = {(axis == 0 ? element->minWidth : element->minHeight).value_or(size.min),
                (axis == 0 ? element->preferredWidth : element->preferredHeight).value_or(size.preferred),
                (axis == 0 ? element->flexibleWidth : element->flexibleHeight).value_or(size.flexible)};
    }
    // A least size of 50 with a preferred 30 gives 50 for both, so growing from one to the other
    // never shrinks a child.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void RebuildLayout(Node& node) {
    ArrangeTree(node, 0);
    ArrangeTree(node, 1);
}

float LayoutGroup::Room(int axis) const {
    return GetNode().Size()[axis] - padding.Total()[axis];
}

void LayoutGroup::Place(Node& child, int axis, float offset, float size) const {
    Vec2 childSize = child.Size(), position = child.AnchoredPosition();
    childSize[axis] = size;
    if (axis == 0) {
        position.x = padding.left + offset + size * child.Pivot().x;
    } else {
        // Offsets run down from the top while y runs up. Padding 10, offset 20, height 40 and
        // pivot 0.5 give -50.
        position.y = -(padding.top + offset + size * (1 - child.Pivot().y));
    }
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(childSize);
    child.SetAnchoredPosition(position);
}

LayoutSize LinearLayout::MeasureChild(const Node& child, int axis) const {
    LayoutSize size;
    if (Controls(axis)) {
        size = MeasureNode(child, axis);
    } else {
        // A child that fits itself is measured afresh, because ArrangeTree reaches it only after
        // this group and its present size may be out of date.
        size.min = size.preferred = FitsItself(child, axis) ? MeasureNode(child, axis).preferred : child.Size()[axis];
    }
    if (axis == 0 ? expandWidth : expandHeight) size.flexible = std::max(size.flexible, 1.f);
    return size;
}

LayoutSize LinearLayout::Measure(int axis) const {
    LayoutSize total;
    float gap = 0;
    ForEachPlaced(GetNode(), [&](const Node& child) {
        const LayoutSize size = MeasureChild(child, axis);
        // Along the axis sizes and gaps add up; across it the largest child decides. Square
        // children of 30 and 50 with spacing 10 and padding 5 on each side give 100 along and 60
        // across.
        if (axis == _axis) {
            total = {total.min + gap + size.min, total.preferred + gap + size.preferred,
                     total.flexible + size.flexible};
            gap = spacing;
        } else {
            total = {std::max(total.min, size.min), std::max(total.preferred, size.preferred),
                     std::max(total.flexible, size.flexible)};
        }
    });
    total.min += padding.Total()[axis];
    total.preferred += padding.Total()[axis];
    return total;
}

void LinearLayout::Arrange(int axis) {
    if (axis == _axis) {
        ArrangeAlong();
    } else {
        ArrangeAcross();
    }
}

// Children grow from their least to their preferred size together; what is left then goes to the flexible ones.
void LinearLayout::ArrangeAlong() {
    const LayoutSize total = Measure(_axis);
    const float length = GetNode().Size()[_axis], share = LeadingShare(alignment)[_axis];
    // The totals include padding, so they are held against the full length and not Room. Two
    // children of 20 to 60 without padding or spacing in a length of 100: growth is 0.75 and each
    // gets 50.
    const float growth = InverseLerp(total.min, total.preferred, length);
    const float spare = length - Lerp(total.min, total.preferred, growth);
    const float perWeight = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;

    // Flexible children use up the spare room; only without them does alignment shift the row.
    float offset = perWeight > 0 ? 0 : spare * share;
    ForEachPlaced(GetNode(), [&](Node& child) {
        const LayoutSize asked = MeasureChild(child, _axis);
        const float slot = Lerp(asked.min, asked.preferred, growth) + asked.flexible * perWeight;
        // An uncontrolled child keeps its size and is aligned within its slot, which may be
        // larger.
        const float size = Controls(_axis) ? slot : asked.preferred;
        Place(child, _axis, offset + (slot - size) * share, size);
        offset += slot + spacing;
    });
}

void LinearLayout::ArrangeAcross() {
    const int axis = 1 - _axis;
    const float room = Room(axis);
    ForEachPlaced(GetNode(), [&](Node& child) {
        const LayoutSize asked = MeasureChild(child, axis);
        const bool fills = Controls(axis) && asked.flexible > 0;
        // The least size wins even over the room: room 100, preferred 120 and least 110 give 110.
        const float size = std::max(asked.min, fills ? room : std::min(room, asked.preferred));
        Place(child, axis, (room - size) * LeadingShare(alignment)[axis], size);
    });
}

// The columns and rows in use.
glm::ivec2 GridLayout::Cells() const {
    int count = 0;
    ForEachPlaced(GetNode(), [&count](const Node&) { ++count; });
    // The clamp below needs at least one child, as its upper bound may not fall under 1.
    if (count == 0) return {0, 0};
    // A row has one gap fewer than cells, so one spacing is added first: room 320, cells of 100
    // and spacing 10 give 3. The 0.01 keeps an exact fit from losing a column to rounding.
    const float fitting = (Room(0) + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.f);
    const int across = std::clamp(columns > 0 ? columns : int(fitting), 1, count);
    // Rounds up: 7 children in 3 columns need 3 rows.
    return {across, (count + across - 1) / across};
}

float GridLayout::Span(int axis) const {
    return std::max(Cells()[axis] * (cellSize[axis] + spacing[axis]) - spacing[axis], 0.f);
}

// The rows follow from the width through Cells, so the height is right only once the width is set.
LayoutSize GridLayout::Measure(int axis) const {
    const float size = Span(axis) + padding.Total()[axis];
    return {size, size, 0};
}

void GridLayout::Arrange(int axis) {
    // Zero without children, but then the division below is never reached.
    const int across = Cells().x;
    const float start = (Room(axis) - Span(axis)) * LeadingShare(alignment)[axis];
    int index = 0;
    ForEachPlaced(GetNode(), [&](Node& child) {
        // Rows fill first: in three columns, index 4 is column 1 of row 1, counted from zero.
        const int cell = axis == 0 ? index % across : index / across;
        Place(child, axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    });
}

} // namespace engine
