#pragma once

#include "gamemode/chart/note_type.h"

namespace KVRT::GameMode {

class GuitarGameModeUtililty {
public:
    static constexpr int STANDARD_BPM = 80;
    static constexpr int STANDARD_NOTE_LENGTH = 240;

    static GuitarGameModeUtililty& Instance();

    // The rubies that the next continue costs.
    static int ContinueNeedGoods(int continueCount);
    // The lane, from 0, on which a chart note is shown: rotated for `mirrorOption` 0, perhaps mirrored for 1.
    // A line that does not exist gives a lane that does not exist.
    static int GetShiftNoteLine(NoteLine noteLine, int noteLinesTotal, int mirrorOption, bool breverse,
                                int shiftOffset);
};

} // namespace KVRT::GameMode
