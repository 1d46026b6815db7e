/*
 * Holds the price of a continue and the mapping from a chart line to the lane shown.
 */
#include "gamemode/clock/guitar_game_mode_utililty.h"

#include "data/queries/key_value_info_utility.h"

namespace KVRT::GameMode {

GuitarGameModeUtililty& GuitarGameModeUtililty::Instance() {
    static GuitarGameModeUtililty instance;
    return instance;
}

int GuitarGameModeUtililty::ContinueNeedGoods(int continueCount) {
    // The price grows linearly: 20 times the table value for a count of 0, 60 times for a count of
    // 2.
    return (continueCount + 1) * 20 * KeyValueInfoUtility::GetValue<int>("INGAME_CONTINUE_RUBY");
}

int GuitarGameModeUtililty::GetShiftNoteLine(NoteLine noteLine, int noteLinesTotal, int mirrorOption, bool breverse,
                                             int shiftOffset) {
    const int lane = int(noteLine) - 1;
    if (lane < 0 || lane >= noteLinesTotal) return lane;
    // With four lanes and an offset of 1, lane 3 wraps round to 0. The offset must not be
    // negative, since % would keep the sign.
    if (mirrorOption == 0) return (lane + shiftOffset) % noteLinesTotal;
    return mirrorOption == 1 && breverse ? 3 - lane : lane;
}

} // namespace KVRT::GameMode
