#pragma once

#include "core/namespaces.h"

namespace KVRT::Config {
struct BonusBoxGiftConfig;
struct TowerBonusBoxConfig;
} // namespace KVRT::Config

namespace KVRTUtility {

// Progress toward the gift that bonus boxes fill. Without a current gift everything answers false or 0 and does
// nothing.
class BonusBoxUtility {
public:
    static const BonusBoxGiftConfig* GetCurrentGiftConfig();
    static bool SafeToUse();
    // The most bonus boxes that one song can add.
    static int GetMaxGiftsInGameplay();
    static bool IsBoxFull();
    static void AddBoxes(int count);
    // Fills the gift, for the tutorial.
    static void FTUEFinishCurrentConfig();
    // After a gift was opened. The last gift repeats.
    static void MoveToNextGiftConfig();

    // Of the remote configuration: -1 and null without one.
    static int GetTowerID();
    static const TowerBonusBoxConfig* GetCurrentTowerConfig();
};

} // namespace KVRTUtility
