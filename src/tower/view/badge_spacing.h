#pragma once

#include <unordered_map>
#include <vector>

#include "core/app/common_behaviour.h"

namespace KVRT {

class TowerInteriorItem;

// Keeps the badges of a floor's objects apart. Objects stand close, and the label and timer of one ("Tap to place!",
// the clock of one still building) would stand over a neighbour's: each badge that meets one placed before it rises
// above it, and comes down again when that one is gone. Badges also rise above the lobby's bottom panel, and step
// aside from where a hanging object takes touches.
class BadgeSpacing : public CommonBehaviour {
public:
    void OnLateFrame() override;

    std::vector<Ref<TowerInteriorItem>> slots; // the first keeps its place

    WIRED(slots)

private:
    std::vector<float> _lifts, _shifts;
    std::unordered_map<const Node*, Rect> _reach; // of each mark, in its own units
};

} // namespace KVRT
