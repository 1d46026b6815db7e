/*
 * Recomputes the column's layout on every late frame from the settings and the tiles' first-seen
 * heights, never from the previous result. Gap, top padding and tile heights then give way in turn
 * until the overflow is used up.
 */
#include "core/view/fit_column.h"

#include <algorithm>

#include "engine/canvas/layout.h"

namespace KVRT {

float FitColumn::OwnHeight(Node& tile) {
    const Ref<Node> ref(tile);
    // `Apply` overwrites the tile's height, so measuring it again would shrink a shrunken tile
    // further each frame.
    const auto known = std::ranges::find(_heights, ref, &std::pair<Ref<Node>, float>::first);
    if (known != _heights.end()) return known->second;
    return _heights.emplace_back(ref, tile.SizeDelta().y).second;
}

void FitColumn::Apply() {
    const auto layout = GetNode().Get<VerticalLayout>();
    if (!layout) return;
    std::vector<std::pair<Node*, float>> shown;
    float tiles = 0;
    for (Node& child : GetNode().Children()) {
        if (!child.IsActiveSelf()) continue;
        shown.emplace_back(&child, OwnHeight(child));
        tiles += shown.back().second;
    }
    // The lower bound of 1 keeps the unsigned subtraction from wrapping when no tile is shown.
    const float gaps = float(std::max<size_t>(shown.size(), 1) - 1);
    float gap = _gap, top = _top;
    // Three tiles of 150 with gaps of 20 and a top of 40 exceed a height of 500 by 30. With both
    // minimums at 10, the gaps give 20, the top gives 10, and the share stays 1.
    float over = top + tiles + gaps * gap - (GetNode().Size().y - _bottom);
    // What is given up first is the room that nobody reads or presses.
    const auto give = [&over](float& length, float least) {
        const float taken = std::clamp(over, 0.f, std::max(0.f, length - least));
        length -= taken;
        over -= taken;
    };
    if (gaps > 0) {
        float all = gap * gaps;
        give(all, _minGap * gaps);
        gap = all / gaps;
    }
    give(top, _minTop);
    _share = over > 0 && tiles > 0 ? std::max(_minShare, (tiles - over) / tiles) : 1;
    layout->spacing = gap;
    layout->padding.top = top;
    for (const auto& [tile, own] : shown) {
        const Vec2 size{tile->SizeDelta().x, own * _share};
        if (tile->SizeDelta() != size) tile->SetSizeDelta(size);
    }
}

} // namespace KVRT
