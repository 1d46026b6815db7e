#pragma once

#include <utility>
#include <vector>

#include "core/app/common_behaviour.h"

namespace KVRT {

// Keeps the shown tiles of a column (a `VerticalLayout` of children that keep their own size) within its height. On a
// screen too short for them all, the gaps narrow first, then the room above the first tile, and then every tile grows
// shorter by the same share, never below `_minShare` of its own height; a tile draws its picture smaller to match
// (`FitRoom` on its art), and its word stays as large.
class FitColumn : public CommonBehaviour {
public:
    void OnLateFrame() override { Apply(); }
    // The share of their own height that the tiles keep now.
    float Share() const { return _share; }

    float _gap = 0, _minGap = 0;
    float _top = 0, _minTop = 0;
    float _bottom = 0; // kept clear below the last tile
    float _minShare = 0.8f;

private:
    void Apply();
    float OwnHeight(Node& tile);

    std::vector<std::pair<Ref<Node>, float>> _heights; // as each tile was first seen
    float _share = 1;
};

} // namespace KVRT
