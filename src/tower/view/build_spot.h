#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

class TowerInteriorItem;

// The mark of a place to build, on a slot that shows no object yet: a new floor shows where its objects will stand
// instead of an empty room. It follows whatever the slot shows, by whichever road that changed.
class BuildSpot : public CommonBehaviour {
public:
    void OnFrame() override;

    Ref<TowerInteriorItem> slot;
    Ref<Node> mark;

    WIRED(slot, mark)
};

} // namespace KVRT
