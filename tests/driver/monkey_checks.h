// What the monkey knows about this game.
#pragma once

#include <string>

namespace driver {

// Where the player is, such as "InGame, challenge, bonus time".
std::string Situation();
// Fails when the player owns less than nothing of anything.
void CheckBalances();
// Fails when there is a save file that the next start would not accept.
void CheckSaveLoads();
// Fails when a tutorial phase is neither done nor able to run any more, unless one is running.
void CheckTutorialPhases();

} // namespace driver
