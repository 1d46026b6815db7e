#pragma once

#include <vector>

#include "core/app/common_behaviour.h"

namespace KVRT {

// Shrinks its targets on a screen too small for what they show: `_contentWidth` must fit in the own node's width,
// less `_sideRoom` on either side, and `_contentHeight` in its height less `_topRoom` at the top. Each target fills
// its parent and is drawn smaller about its bottom middle, and made larger by as much, so it still covers the parent
// and what it holds stands on the same ground.
class FitRoom : public CommonBehaviour {
public:
    void OnEnable() override { Apply(); }
    void OnLateFrame() override { Apply(); }
    // 1 where there is room enough.
    float Scale() const;
    // The same in a node of that size.
    float ScaleIn(Vec2 size) const { return ScaleIn(size, _contentWidth, _sideRoom, _contentHeight, _topRoom); }
    // The same for those settings, with no node.
    static float ScaleIn(Vec2 size, float contentWidth, float sideRoom, float contentHeight, float topRoom);

    std::vector<Ref<Node>> _targets;
    float _contentWidth = 0, _contentHeight = 0;
    float _sideRoom = 0, _topRoom = 0;

private:
    void Apply();
};

} // namespace KVRT
