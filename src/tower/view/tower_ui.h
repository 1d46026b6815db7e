#pragma once

#include "core/app/common_behaviour.h"
#include "data/state/game_mode_type.h"

namespace KVRT {

// TODO(tower view): the tower's action panel.
class TowerUI : public CommonBehaviour {
public:
    // Empty until the lobby has the panel.
    static Ref<TowerUI> Instance() { return {}; }

    void Refresh(bool isAction) {}
    void SetGameModeChange(GameModeType gamemode) {}

    Ref<Node> _collectionTr, _musiclistTr; // where recipes and songs fly to
};

} // namespace KVRT
