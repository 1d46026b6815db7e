#pragma once

namespace KVRT {

// Opens the first scene. The game, the driver and the tests all begin here, once their platform is set up.
void StartGame();

} // namespace KVRT
