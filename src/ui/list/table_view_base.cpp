/*
 * Lays out a scrolling list and recycles its cells, so that it needs cells only for the records
 * around the view. `_cells` is a chain in display order, where a new or recycled cell is placed
 * against its neighbour at one end. Both a scroll and a change of records first refresh
 * `_visibleRect`, then move cells that have left it to the other end, and last fill the gaps.
 * Distances run from the content's start; `SpanOf` and `PlaceStart` convert them from and to
 * anchored positions.
 */
#include "ui/list/table_view_base.h"

namespace KVRT {

void TableViewBase::OnStart() {
    _cellBase->SetActive(false);
    CachedScrollRect()->onValueChanged.Add(Bind(this, &TableViewBase::OnScrollPosChanged));
}

Ref<ScrollRect> TableViewBase::CachedScrollRect() const {
    if (!cachedScrollRect) cachedScrollRect = GetComponent<ScrollRect>();
    return cachedScrollRect;
}

void TableViewBase::InitializeList() {
    for (const auto& cell : _cells) cell->Initialize();
}

void TableViewBase::RefreshContentList() {
    for (const auto& cell : _cells) cell->RefreshContent();
}

void TableViewBase::SelectContent(int selectIndex) {
    for (const auto& cell : _cells) {
        if (HasRecord(cell->DataIndex())) cell->SelectContent(selectIndex);
    }
}

void TableViewBase::DisableContent() {
    for (const auto& cell : _cells) cell->DisableContent();
}

float TableViewBase::GetContentRectPos(int selectIndex, int lineCont, float lineOffset, bool isLine) {
    const auto scroll = CachedScrollRect();
    if (scroll->horizontal) return _cells.empty() ? 0 : _cells.front()->Width() * float(selectIndex);
    UpdateContentSize();
    const float range = std::max(scroll->content->Size().y - GetNode().Size().y, 0.f);
    // With rows of 100, spacing 4 and top padding 10, record 3 starts at 322 and the answer is
    // 312, which leaves the padding above it. If the range is only 250, the answer is 250.
    return std::min(StartOf(std::clamp(selectIndex, 0, RecordCount())) - LeadingPadding(), range);
}

int TableViewBase::GetCellsFirstIndex() const {
    return _cells.empty() ? 0 : _cells.front()->DataIndex();
}

void TableViewBase::OnScrollPosChanged(Vec2 scrollPos) {
    // The normalised position also moves when the content changes size, so it cannot tell which way the list went.
    const float before = _visibleRect.start;
    UpdateVisibleRect();
    // A larger start means that the view went towards the end, so cells leave at the front and are
    // wanted at the back.
    if (_visibleRect.start != before) ReuseCells(_visibleRect.start > before ? End::Back : End::Front);
    FillVisibleRectWithCells();
}

void TableViewBase::UpdateContents() {
    UpdateContentSize();
    UpdateVisibleRect();
    if (_cells.empty()) {
        CreateFirstCell();
    } else {
        RebindChain();
        // The content may have been moved, or the records before the chain changed, since the last scroll.
        const bool gapInFront = SpanOf(*_cells.front()).start - Spacing() > _visibleRect.start;
        // When the chain begins with record 0 there is no earlier record to bind, so a gap in
        // front, as from overscrolling, is left alone.
        if (!gapInFront || GetCellsFirstIndex() > 0) ReuseCells(gapInFront ? End::Front : End::Back);
    }
    FillVisibleRectWithCells();
}

float TableViewBase::StartOf(int index) const {
    // Adds up every earlier record, so the cost grows with the index. An index equal to the record
    // count gives the end of the last record plus one spacing.
    float distance = LeadingPadding();
    for (int earlier = 0; earlier < index; ++earlier) distance += SizeOf(earlier) + Spacing();
    return distance;
}

TableViewBase::Span TableViewBase::SpanOf(const TableViewCellBase& cell) const {
    // Anchored y grows upwards while distances grow downwards, hence the minus signs: a top at y
    // -20 is 20 from the start.
    return _isVertical ? Span{-cell.Top().y, -cell.Bottom().y} : Span{cell.Left().x, cell.Right().x};
}

void TableViewBase::PlaceStart(TableViewCellBase& cell, float distance) const {
    if (_isVertical) {
        cell.SetTop({0, -distance});
    } else {
        cell.SetLeft({distance, 0});
    }
}

void TableViewBase::UpdateContentSize() {
    const int count = RecordCount();
    // Three rows of 100 with spacing 4 and paddings of 10 give 322 - 4 + 10 = 328. An empty list
    // is as long as its two paddings.
    const float length =
        StartOf(count) - (count > 0 ? Spacing() : 0) + (_isVertical ? _padding.bottom : _padding.right);
    Node& content = *CachedScrollRect()->content;
    Vec2 size = content.SizeDelta();
    (_isVertical ? size.y : size.x) = length;
    content.SetSizeDelta(size);
}

void TableViewBase::UpdateVisibleRect() {
    const int axis = _isVertical ? 1 : 0;
    const float length = (GetNode().Size() + visibleRectPadding.Total())[axis];
    // The start stays at 0 here, so `OnScrollPosChanged` sees no movement and recycles nothing.
    if (removeOptimization) {
        _visibleRect = {0, nonOptimizedViewRect[axis] != 0 ? nonOptimizedViewRect[axis] : length};
        return;
    }
    const Vec2 scrolled = CachedScrollRect()->content->AnchoredPosition();
    // Scrolling on moves vertical content to a larger y, but horizontal content to a smaller x.
    // With y at 300 and a top padding of 50, the rectangle starts at 250.
    const float start = _isVertical ? scrolled.y - visibleRectPadding.top : -scrolled.x - visibleRectPadding.left;
    _visibleRect = {start, start + length};
}

void TableViewBase::CreateFirstCell() {
    float start = LeadingPadding();
    for (int index = 0; index < RecordCount(); ++index) {
        const float end = start + SizeOf(index);
        if (_visibleRect.Contains(start) || _visibleRect.Contains(end)) {
            TableViewCellBase& cell = *_cells.emplace_back(CreateCell());
            UpdateCellForIndex(cell, index);
            // One cell is enough, as `FillVisibleRectWithCells` extends the chain from it both
            // ways. If no record qualifies, the chain stays empty.
            return PlaceStart(cell, start);
        }
        start = end + Spacing();
    }
}

void TableViewBase::RebindChain() {
    int index = GetCellsFirstIndex();
    float start = SpanOf(*_cells.front()).start;
    // In an endless list a record has no one place, so there the first cell stays where it is.
    if (!_infinityScroll) {
        // Brings the chain back after records were removed: a first index of 8 with 5 records left
        // becomes 4, and the cells after it are hidden. With no records it becomes 0.
        index = std::max(std::min(index, RecordCount() - 1), 0);
        start = StartOf(index);
    }
    for (const auto& cell : _cells) {
        UpdateCellForIndex(*cell, index);
        PlaceStart(*cell, start);
        // Read back from the cell because an endless list may have wrapped the index. The span on
        // the next line is likewise that of the newly bound size.
        index = cell->DataIndex() + 1;
        start = SpanOf(*cell).end + Spacing();
    }
}

void TableViewBase::FillVisibleRectWithCells() {
    if (_cells.empty()) return;
    while (_cells.back()->DataIndex() + 1 < RecordCount() &&
           SpanOf(*_cells.back()).end + Spacing() <= _visibleRect.end) {
        Extend(End::Back, CreateCell());
    }
    // Short rows coming in at the front can outnumber the tall ones leaving at the back.
    while (_cells.front()->DataIndex() > 0 && SpanOf(*_cells.front()).start - Spacing() > _visibleRect.start) {
        Extend(End::Front, CreateCell());
    }
    // Done last, when the order of the chain is settled.
    AssignLayers();
}

void TableViewBase::ReuseCells(End towards) {
    while (!_cells.empty()) {
        TableViewCellBase& cell = towards == End::Back ? *_cells.front() : *_cells.back();
        const Span span = SpanOf(cell);
        const bool outOfView = towards == End::Back ? span.end < _visibleRect.start : span.start > _visibleRect.end;
        // The chain is in order, so the first cell still in view ends the search.
        if (!outOfView) return;
        // Such a cell would never get anywhere.
        if (span.end - span.start + Spacing() <= 0) throw std::logic_error("A list's rows must have a size");

        // Linked at the new end before the old link is removed. With a single cell, popping first
        // would leave `Extend` no neighbour to measure from.
        Extend(towards, cell);
        if (towards == End::Back) {
            _cells.pop_front();
        } else {
            _cells.pop_back();
        }
    }
}

TableViewCellBase& TableViewBase::CreateCell() {
    const Ref<Node> parent = _cellBase->Parent();
    Node& node = _cellBase->Clone(parent);
    node.SetLocalPosition(Vec3{Vec2(node.LocalPosition()), 0});
    node.SetActive(true);

    // One layer is made with each cell, which keeps the two lists equally long.
    if (_useLayer && _layerBase) {
        Node& layer = _layerBase->Clone(parent);
        Vec2 position = layer.LocalPosition();
        (_isVertical ? position.y : position.x) = -0.5f * SizeOf(0);
        layer.SetLocalPosition(position);
        _layerList.push_back(layer);
    }
    return *node.Get<TableViewCellBase>();
}

// Binds `cell` to the next record beyond that end of the chain, and links it there. It may be the cell at that end.
void TableViewBase::Extend(End end, TableViewCellBase& cell) {
    const bool back = end == End::Back;
    const TableViewCellBase& neighbour = back ? *_cells.back() : *_cells.front();
    // Copied before the cell is bound, because the cell may be this very neighbour and binding can
    // change its size.
    const Span beside = SpanOf(neighbour);
    UpdateCellForIndex(cell, neighbour.DataIndex() + (back ? 1 : -1));

    const Span own = SpanOf(cell);
    // Uses the size after binding. In front of a neighbour that starts at 208, with spacing 4, a
    // row of 100 is placed at 104.
    PlaceStart(cell, back ? beside.end + Spacing() : beside.start - Spacing() - (own.end - own.start));
    _cells.insert(back ? _cells.end() : _cells.begin(), cell);
}

void TableViewBase::UpdateCellForIndex(TableViewCellBase& cell, int index) {
    const int count = RecordCount();
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: with 5 records, -1 becomes 4 and 5 becomes 0.
    if (_infinityScroll && count > 0) index = (index % count + count) % count;
    cell.SetDataIndex(index);
    // A cell without a record is hidden but stays in the chain with its index and its last size,
    // so its neighbours can still be placed against it.
    if (!HasRecord(index)) {
        cell.DisableContent();
        return cell.SetActive(false);
    }
    cell.GetNode().SetName(fmt::format("{}{}", _cellBase->Name(), index));
    cell.SetActive(true);
    ShowRecord(cell, index);
    if (_isVertical) {
        cell.SetHeight(SizeOf(index));
    } else {
        cell.SetWidth(SizeOf(index));
    }
}

void TableViewBase::AssignLayers() {
    auto cell = _cells.begin();
    for (auto layer = _layerList.begin(); layer != _layerList.end() && cell != _cells.end(); ++layer, ++cell) {
        Node& node = (*cell)->GetNode();
        if (node.Parent() == *layer) continue;
        // Read before the change of parent and written back after it, so that the cell's span
        // stays the same under the new layer.
        const Vec2 position = node.AnchoredPosition();
        node.SetParent(*layer, Keep::Local);
        node.SetAnchoredPosition(position);
    }
}

} // namespace KVRT
