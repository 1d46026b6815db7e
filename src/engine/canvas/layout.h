// Layouts run every frame before drawing, all widths before all heights, so their fields can simply be assigned.
// An axis is 0 for x and 1 for y.
#pragma once

#include <optional>

#include "engine/canvas/align.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

// What a node asks for along one axis. `flexible` is its weight when spare room is shared out.
struct LayoutSize {
    float min = 0, preferred = 0, flexible = 0;
};

// From its layout group or else its graphic, as far as a layout element does not overrule it.
LayoutSize MeasureNode(const Node& node, int axis);
// Runs the layouts from this node down at once, for code that needs their result within the frame.
void RebuildLayout(Node& node);

// Overrules what a node asks of a layout.
class LayoutElement : public Component {
public:
    LayoutElement() : Component(ComponentKind::Layout) {}

    std::optional<float> minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight;
    bool ignoreLayout = false;
};

// Gives its node the size that the node's text, image or layout group would like.
class ContentSizeFitter : public Component {
public:
    explicit ContentSizeFitter(bool width = false, bool height = false)
        : Component(ComponentKind::Layout), fitWidth(width), fitHeight(height) {}

    bool Fits(int axis) const { return axis == 0 ? fitWidth : fitHeight; }

    bool fitWidth, fitHeight;
};

// Places its node's active children, anchoring them to its upper left corner.
class LayoutGroup : public Component {
public:
    virtual LayoutSize Measure(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

    Edges padding;
    Align alignment = Align::Center;

protected:
    LayoutGroup() : Component(ComponentKind::Layout) {}

    float Room(int axis) const; // inside the padding
    // Puts a child `offset` from the padding's left or upper edge.
    void Place(Node& child, int axis, float offset, float size) const;
};

// A row or a column.
class LinearLayout : public LayoutGroup {
public:
    LayoutSize Measure(int axis) const override;
    void Arrange(int axis) override;

    float spacing;
    // Whether it sizes the children by what they ask for; otherwise they keep their size.
    bool controlWidth = false, controlHeight = false;
    // Whether every child counts as flexible.
    bool expandWidth = false, expandHeight = false;

protected:
    LinearLayout(int axis, float gap) : spacing(gap), _axis(axis) {}

private:
    bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }
    LayoutSize MeasureChild(const Node& child, int axis) const;
    void ArrangeAlong();
    void ArrangeAcross();

    int _axis;
};

class HorizontalLayout : public LinearLayout {
public:
    explicit HorizontalLayout(float gap = 0) : LinearLayout(0, gap) {}
};

class VerticalLayout : public LinearLayout {
public:
    explicit VerticalLayout(float gap = 0) : LinearLayout(1, gap) {}
};

// Equal cells, filled row by row from the upper left.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(Vec2 cell = {100, 100}, Vec2 gap = {0, 0}, int columnCount = 0)
        : cellSize(cell), spacing(gap), columns(columnCount) {}

    LayoutSize Measure(int axis) const override;
    void Arrange(int axis) override;

    Vec2 cellSize, spacing;
    int columns; // 0: as many as fit

private:
    glm::ivec2 Cells() const;
    float Span(int axis) const;
};

} // namespace engine
