#pragma once

#include <list>
#include <vector>

#include "engine/canvas/scroll_rect.h"
#include "engine/render/sprite.h"
#include "ui/list/table_view_cell.h"

namespace KVRT {

// The layout and recycling of a `TableViewController`, whatever its records. It sits on the node of a scroll view.
// Anchor the content and the cell template to the top (a vertical list) or to the left (a horizontal one).
// A cell is named after its template and its record: "SongRow3".
class TableViewBase : public ViewController {
public:
    // With the spacing, a record's size must be above 0.
    virtual float CellHeightAtIndex(int index) const { return 0; }
    virtual float CellWidthAtIndex(int index) const { return 0; }

    virtual void InitializeList();
    virtual void RefreshContentList();
    virtual void SelectContent(int selectIndex);
    virtual void DisableContent();
    // How far to move the content to have a record at the start of the view. A vertical list knows the height of
    // every row, line rows included, so it needs only the index; it never answers beyond the end of its range.
    virtual float GetContentRectPos(int selectIndex, int lineCont = 0, float lineOffset = 0, bool isLine = false);
    virtual int GetCellsFirstIndex() const;
    virtual void OnScrollPosChanged(Vec2 scrollPos);

    Ref<ScrollRect> CachedScrollRect() const;
    // In display order. Those without a record are hidden.
    const std::list<Ref<TableViewCellBase>>& Cells() const { return _cells; }

    void OnStart() override;

    bool _isVertical = true;
    bool _infinityScroll = false;
    bool _useLayer = false; // the k-th cell is kept under the k-th copy of `_layerBase`
    Ref<Node> _layerBase;
    Edges _padding;
    float _spacingWidth = 4, _spacingHeight = 4;
    Ref<Node> _cellBase;             // a hidden child of the content
    Edges visibleRectPadding;        // how far beyond the list cells are kept
    bool removeOptimization = false; // keep the cells of a fixed rectangle, and recycle none
    Vec2 nonOptimizedViewRect{0};    // its size; 0 for the list's own

protected:
    // Lays the list out. Call it whenever the records have changed.
    void UpdateContents();
    bool HasRecord(int index) const { return index >= 0 && index < RecordCount(); }

    virtual int RecordCount() const = 0;
    virtual void ShowRecord(TableViewCellBase& cell, int index) = 0;

private:
    // Distances from the content's start, the way the records run: down or to the right.
    struct Span {
        float start = 0, end = 0;
        bool Contains(float distance) const { return distance >= start && distance <= end; }
    };
    enum class End { Front, Back };

    float Spacing() const { return _isVertical ? _spacingHeight : _spacingWidth; }
    float SizeOf(int index) const { return _isVertical ? CellHeightAtIndex(index) : CellWidthAtIndex(index); }
    float LeadingPadding() const { return _isVertical ? _padding.top : _padding.left; }
    float StartOf(int index) const;
    Span SpanOf(const TableViewCellBase& cell) const;
    void PlaceStart(TableViewCellBase& cell, float distance) const;

    void UpdateContentSize();
    void UpdateVisibleRect();
    void CreateFirstCell();
    void RebindChain();
    void FillVisibleRectWithCells();
    void ReuseCells(End towards);
    TableViewCellBase& CreateCell();
    void Extend(End end, TableViewCellBase& cell);
    void UpdateCellForIndex(TableViewCellBase& cell, int index);
    void AssignLayers();

    mutable Ref<ScrollRect> cachedScrollRect;
    Span _visibleRect;
    std::list<Ref<TableViewCellBase>> _cells;
    std::vector<Ref<Node>> _layerList;
};

} // namespace KVRT
