#pragma once

#include <vector>

#include "core/namespaces.h"

namespace KVRT::GameData {

// Progress toward the next gift box.
struct BonusBoxInfoData {
    int CurrentTowerID = 1;
    int CurrentGiftConfigIndex = 0;
    int BoxesCollected = 0;

    void SetBoxesCollected(int value) { BoxesCollected = value; }
    void MoveToNewConfig(int towerID, int giftIndex) { Load(towerID, giftIndex, 0); }
    void Load(int towerID, int giftIndex, int collected) { *this = {towerID, giftIndex, collected}; }
};

// Unopened material boxes and what they have rolled.
struct MaterialBoxInfoData {
    std::vector<int> MaterialBoxList;
    int MaterialValue_1 = 0;
    int MaterialValue_2 = 0;
    int MaterialValue_3 = 0;
    int MaterialValue_4 = 0;

    // Does nothing once the floor's limit is reached.
    void AddMaterialBox(int boxIndex);
};

} // namespace KVRT::GameData
