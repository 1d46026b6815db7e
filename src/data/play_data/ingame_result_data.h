#pragma once

namespace KVRT {

// What a finished song earned, as the in-game handler sends it under GAME_RESULT: named, so that the sender and the
// result popup cannot disagree on which number is which.
struct InGameResultData {
    int musicIndex = 0;
    int score = 0;
    int getStar = 0;
    int getGold = 0;              // score gold
    int getBonusGold = 0;         // the bonus notes' gold, as the song passed it
    int getStarGold = 0;          // per star
    int getTotalStarGold = 0;     // for every star the player holds
    int getTotalInteriorGold = 0; // for the objects built
    int getTicket = 0;            // for the stars
    int getBonusTicket = 0;       // 1 while a ticket boost runs
    bool isNewRecord = false;
    bool isHighLightPlay = false;
    int collectedBonusBox = 0;
};

} // namespace KVRT
