#pragma once

#include "core/view/view_controller.h"

namespace KVRT {

// The part of a list's cell that does not depend on its kind of record.
class TableViewCellBase : public ViewController {
public:
    bool HoldsRecord() const override { return true; }

    int DataIndex() const { return _dataIndex; }
    void SetDataIndex(int index) { _dataIndex = index; }

    virtual void Initialize() {}
    // Called on every cell with the index that was selected.
    virtual void SelectContent(int index) {}
    // Shows the current record anew.
    virtual void RefreshContent() {}
    // Stops whatever the cell runs, because it has no record now.
    virtual void DisableContent() {}

    float Height() const { return GetNode().SizeDelta().y; }
    void SetHeight(float height) { GetNode().SetSizeDelta({Width(), height}); }
    float Width() const { return GetNode().SizeDelta().x; }
    void SetWidth(float width) { GetNode().SetSizeDelta({width, Height()}); }

    // The anchored position, moved along one axis to that edge.
    Vec2 Top() const { return GetNode().AnchoredPosition() + ToTop(); }
    void SetTop(Vec2 top) { GetNode().SetAnchoredPosition(top - ToTop()); }
    Vec2 Bottom() const { return GetNode().AnchoredPosition() + ToBottom(); }
    void SetBottom(Vec2 bottom) { GetNode().SetAnchoredPosition(bottom - ToBottom()); }
    Vec2 Left() const { return GetNode().AnchoredPosition() + ToLeft(); }
    void SetLeft(Vec2 left) { GetNode().SetAnchoredPosition(left - ToLeft()); }
    Vec2 Right() const { return GetNode().AnchoredPosition() + ToRight(); }
    void SetRight(Vec2 right) { GetNode().SetAnchoredPosition(right - ToRight()); }

private:
    Vec2 ToTop() const { return {0, GetNode().LocalRect().Max().y}; }
    Vec2 ToBottom() const { return {0, GetNode().LocalRect().Min().y}; }
    Vec2 ToLeft() const { return {GetNode().LocalRect().Min().x, 0}; }
    Vec2 ToRight() const { return {GetNode().LocalRect().Max().x, 0}; }

    int _dataIndex = 0;
};

// Shows one record of a `TableViewController<T>` at a time.
template <class T>
class TableViewCell : public TableViewCellBase {
public:
    // Keep a copy of the record: the list's own may move.
    virtual void UpdateContent(const T& itemData) {}
};

} // namespace KVRT
