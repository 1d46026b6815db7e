#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// TODO(tower view): the tower's action panel.
class TowerUI : public CommonBehaviour {
public:
    Ref<Node> _collectionTr, _musiclistTr; // where recipes and songs fly to
};

} // namespace KVRT
