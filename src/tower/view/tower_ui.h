#pragma once

#include "core/app/common_behaviour.h"
#include "data/state/game_mode_type.h"
#include "data/tables/tower_records.h"
#include "tower/view/tower_ui_type.h"

namespace KVRT {

// TODO(tower view): the tower's action panel.
class TowerUI : public CommonBehaviour {
public:
    // Empty until the lobby has the panel.
    static Ref<TowerUI> Instance() { return {}; }

    void Refresh(bool isAction) {}
    void Init(bool isSave) {}
    void SetProgressUI(bool isAppear) {}
    void SetSelectGroup(const TowerInteriorInfoCSVData& row, int floor, TowerInteriorType itemType, TowerUIType uiType,
                        bool isFree, TowerInteriorType selectType) {}
    void SetGameModeChange(GameModeType gamemode) {}

    Ref<Node> _collectionTr, _musiclistTr; // where recipes and songs fly to
};

} // namespace KVRT
