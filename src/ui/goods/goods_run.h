#pragma once

#include <vector>

#include "ui/goods/reward_panel.h"

namespace KVRT {

class GoodsGetBase;

// The icons that fly together, and what they ask of the screen. Each run has its own, so that runs can overlap.
struct GoodsRun {
    // Once played, an icon goes back to its pool by itself and may be another run's.
    std::vector<Ref<GoodsGetBase>> icons;
    int inFlight = 0;
    GoodsTotals totals; // of the latest call for each kind
    bool isUse = false;
    bool useBG = false, useAlpha = false;
    bool wantsBackdrop = false, wantsBlocker = false;
    // A tap on the blocker lands the icons still in the air at once, and then reaches what lies under it.
    bool tapLands = false, hurried = false;
    std::vector<Ref<GoodsGetBase>> flying; // played and not yet landed
};

} // namespace KVRT
