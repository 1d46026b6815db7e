#pragma once

#include <memory>

#include "core/app/common_behaviour.h"
#include "data/state/tower_info_data.h"
#include "data/tables/tower_types.h"
#include "tower/view/tower_ui_type.h"

namespace KVRT {

class TowerInteriorItem;

// The panel's commands to the tower view, which names slots by tower, floor and order. The view lives in the lobby
// only; without it there is nothing to show, and a road that waits on the view ends at once.
class TowerViewLink {
public:
    static void AppearTopUI();
    // Before a song: the previews and the visitors go.
    static void ReleaseForSong();
    static void DestroyPreview();

    // The visitors that a finished slot calls start waiting.
    static void StartSupport(int order, int tower, int floor);
    static void CreateTowerInteriorItem(int order, TowerInteriorType type, Action<> complete);
    static void ImmdiateTowerInteriorItem(int order, int tower, int floor, TowerInteriorType type, Action<> complete);
    static void SwapTowerInteriorItem(int order, int tower, int floor, TowerInteriorType type, Action<> complete);
    static void PreviewTowerInteriorItem(int order, int tower, int floor, TowerInteriorType type, TowerUIType uiType);
    static void SwapStartTowerInteriorItem(int order, int tower, int floor, TowerInteriorType type);
    static void SwapEndTowerInteriorItem(int tower, int floor);
    static void BatchCompleteTowerInteriorItem(int order, int tower, int floor);
    // Opens the panel's sheet on a slot; for an install or a finish the style offered first is `TypeA`.
    static void SetTowerUI(int order, int tower, int floor, TowerInteriorType itemType, TowerUIType uiType);

    // The previewed copy that paid tickets fade in, or that speed-up clocks run down; empty without a preview.
    static Ref<TowerInteriorItem> BatchTarget(TowerInteriorType type);
    static Ref<TowerInteriorItem> AccelTarget(TowerInteriorType type);
    // Where the paid icons fly: the previewed object, or the middle of the screen.
    static Vec2 PreviewTarget();

    // Whether the current floor has its last object bought: one of them still building or waiting to be placed, or
    // every one placed.
    static bool IsFloorDone();

    static void SetPreLoadTower(Action<> complete);
    static void PreviewTower(int towerIndex, FloorBgType bgType);
    static Routine SetNextTower(int towerIndex);
};

} // namespace KVRT
